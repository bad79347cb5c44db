// The lines of the how-to-play pages in Shift-JIS, made at build time from assets/howtoplay.txt.
#pragma once

#include <iterator>

// One array per block of lines, in drawing order; an empty string is an empty line that keeps its place.
// The sizes here and in the text source must agree, or the generated definitions do not compile.
extern const char* const kHowToPlayIndexRules[4];
extern const char* const kHowToPlayIndexTopics[10];
extern const char* const kHowToPlayMarker[1];  // "　●", laid over a topic's "　〇"
extern const char* const kHowToPlayPage1[11];
extern const char* const kHowToPlayPage2[13];
extern const char* const kHowToPlayPage3[15];
extern const char* const kHowToPlayPage4[14];
extern const char* const kHowToPlayPage5[15];
extern const char* const kHowToPlayPage6[13];

struct TextLines {
    const char* const* lines;
    int count;
};

// The lines of explanation page p (1..6) at index p; index 0, the index page, has its own two blocks.
inline constexpr TextLines kPageLines[7] = {
    {nullptr, 0},
    {kHowToPlayPage1, static_cast<int>(std::size(kHowToPlayPage1))},
    {kHowToPlayPage2, static_cast<int>(std::size(kHowToPlayPage2))},
    {kHowToPlayPage3, static_cast<int>(std::size(kHowToPlayPage3))},
    {kHowToPlayPage4, static_cast<int>(std::size(kHowToPlayPage4))},
    {kHowToPlayPage5, static_cast<int>(std::size(kHowToPlayPage5))},
    {kHowToPlayPage6, static_cast<int>(std::size(kHowToPlayPage6))},
};
