// Telling puzzles apart: names that are spellings or kinds of one another, and pictures that differ in only
// a few cells. The content build refuses both unless the pair is recorded as different things.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "picture.h"

namespace content {

// Decodes UTF-8; malformed bytes give U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

// The text with katakana written as hiragana, so ネコ and ねこ compare equal.
std::u32string FoldKana(const std::string& text);

// Two names are related when, kana folded, they are equal or one of at least two characters begins or ends
// the other (トラック, 軽トラック; ボウリング, ボウリング球): the usual shapes of a repeat in Japanese names.
bool NamesRelated(const std::string& a, const std::string& b);

// Cells in which two pictures differ, at the best shift of up to one cell each way, over the cells either
// fills. 0 for the same shape; pictures below kAlikePictures look like one puzzle drawn twice.
double PictureDistance(const Picture& a, const Picture& b);
constexpr double kAlikePictures = 0.10;

// The same comparison between the pictures' shapes: each cut to its ink, centred in a square and resampled to
// 10 x 10 coverage, so a picture drawn again larger, smaller or elsewhere on the board is still seen as one.
// Shapes below kAlikeShapes read as the same picture to a player.
double ShapeDistance(const Picture& a, const Picture& b);
constexpr double kAlikeShapes = 0.13;

// The recorded judgements (tools/content/sets/likeness.txt):
//   same NAME NAME ...    names of one thing; no two of them may both be answers
//   distinct NAME NAME    two entries the checks relate that are different things (titles of the entries)
struct Likeness {
    std::vector<std::vector<std::string>> same;
    std::set<std::pair<std::string, std::string>> distinct;  // each pair in both orders

    bool Distinct(const std::string& a, const std::string& b) const { return distinct.count({a, b}) != 0; }
};
bool ReadLikeness(const std::string& path, Likeness& likeness, std::string& error);

// One puzzle as the checks see it.
struct Named {
    std::string id;      // where it is, for messages ("03-17")
    std::string title;   // the entry's title, the name the judgements use
    std::string answer;  // empty when the set has one fixed answer for all
    int set = 0;
    Picture picture{};
};

// Every repeat among the puzzles as one message each: equal or related answers, names of one thing, pictures
// alike. Kanji (set 11) are letters, not pictures, so two of them are never alike by shape.
std::vector<std::string> FindRepeats(const std::vector<Named>& puzzles, const Likeness& likeness);

}  // namespace content
