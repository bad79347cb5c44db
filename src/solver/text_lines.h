// Small text helpers shared by the puzzle readers: lines with their numbers, trimming, shown bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solver::text {

struct TextLine {
    int number;  // 1-based line number in the file
    std::string_view text;
};

// Splits at '\n', dropping a '\r' before it; a final newline does not start another line.
std::vector<TextLine> SplitLines(std::string_view text);

inline bool IsSpace(char c) { return c == ' ' || c == '\t'; }
std::string_view Trim(std::string_view s);
// A character as it can be shown in a message: 'a' or byte 0x01.
std::string Shown(char c);
// "line N: "
std::string Where(const TextLine& line);
// The first word of a line, letters only, lower-cased ("" when it does not start with a letter).
std::string Keyword(std::string_view s);

}  // namespace solver::text
