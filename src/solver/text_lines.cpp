// Small text helpers shared by the puzzle readers.
#include "solver/text_lines.h"

namespace solver::text {

// The lines are views into text, so the caller must keep its bytes alive while using them. Empty
// lines are kept and numbered; empty text gives no lines.
std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({number++, line});
        // Without a last newline this passes the end of text by one, which simply ends the loop.
        start = end + 1;
    }
    return lines;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string Shown(char c) {
    // Unsigned, so that bytes from 0x80 up give a valid hex index: 0xe9 shows as "byte 0xe9".
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    static const char hex[] = "0123456789abcdef";
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

std::string Where(const TextLine& line) { return "line " + std::to_string(line.number) + ": "; }

// Stops at the first character that is not an ASCII letter, so "Width 20" gives "width".
std::string Keyword(std::string_view s) {
    s = Trim(s);
    std::string word;
    for (size_t n = 0; n < s.size() && ((s[n] >= 'a' && s[n] <= 'z') || (s[n] >= 'A' && s[n] <= 'Z')); ++n)
        word += static_cast<char>(s[n] >= 'A' && s[n] <= 'Z' ? s[n] - 'A' + 'a' : s[n]);
    return word;
}

}  // namespace solver::text
