// Telling the puzzle formats apart, the .non reader, and the clues of a picture.
#include "solver/puzzle_formats.h"

#include <algorithm>

#include "solver/puzzle_text.h"
#include "solver/text_lines.h"

namespace solver {

using text::SplitLines;
using text::TextLine;
using text::Trim;
using text::Where;

namespace formats {

// Numbers separated by spaces or commas; "" or a lone 0 is a line without picture cells. The runs must
// fit into length cells with one empty cell between neighbours.
bool ParseRunList(std::string_view s, int length, std::vector<int>& runs, std::string& error) {
    runs.clear();
    bool zeroSeen = false;
    // Each run adds its length plus one gap, and the last run has no gap after it, hence the start
    // at -1. Runs 3 and 4 give -1 + 4 + 5 = 8 and just fit a line of 8. A line without runs stays
    // at -1 and passes the length test.
    long need = -1;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (text::IsSpace(c) || c == ',') {
            ++i;
            continue;
        }
        if (c < '0' || c > '9') {
            error = "unexpected " + text::Shown(c) + " (clues are numbers separated by commas or spaces)";
            return false;
        }
        size_t end = i;
        long value = 0;
        while (end < s.size() && s[end] >= '0' && s[end] <= '9') {
            // Further digits are skipped once the value is above 1000, so a very long number
            // cannot overflow: 12345 stops at 1234.
            if (value <= 1000) value = value * 10 + (s[end] - '0');
            ++end;
        }
        const std::string token(s.substr(i, std::min<size_t>(end - i, 12)));
        i = end;
        if (value == 0) {
            // Whether a zero is allowed depends on numbers that may still follow, so it is only
            // noted here and judged after the loop. Several zeros with nothing else pass as a line
            // without clue.
            zeroSeen = true;
            continue;
        }
        if (value > kMaxSide) {
            error = "the number " + token + " is not in 1.." + std::to_string(kMaxSide);
            return false;
        }
        // This bounds the list before the exact test on need. For an even length it lets one run
        // too many through: a line of 20 accepts 11 numbers here, but eleven 1s need 21 cells and
        // fail below.
        if (static_cast<int>(runs.size()) == length / 2 + 1) {
            error = "more than " + std::to_string(length / 2 + 1) + " numbers for a line of " + std::to_string(length);
            return false;
        }
        runs.push_back(static_cast<int>(value));
        need += value + 1;
    }
    if (zeroSeen && !runs.empty()) {
        error = "0 stands among other numbers (a lone 0 is a line without clue)";
        return false;
    }
    if (need > length) {
        error = "the clues need " + std::to_string(need) + " cells, more than the " + std::to_string(length) +
                " of the line";
        return false;
    }
    return true;
}

namespace {

// The value after a keyword, without the quotes around it.
std::string Value(std::string_view line, size_t keywordLength) {
    // The inner Trim comes first so that indentation does not shift the cut after the keyword.
    std::string_view v = Trim(Trim(line).substr(keywordLength));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(v.substr(0, 400));
}

bool ParseSize(const TextLine& line, const std::string& keyword, int& value, std::string& error) {
    const std::string rest = Value(line.text, keyword.size());
    int v = 0;
    // At most three characters keeps v small enough for an int. Leading zeros are accepted within
    // that limit, so 007 reads as 7.
    bool ok = !rest.empty() && rest.size() <= 3;
    for (size_t i = 0; ok && i < rest.size(); ++i) {
        if (rest[i] < '0' || rest[i] > '9') ok = false;
        v = v * 10 + (rest[i] - '0');
    }
    // The lower bound of 1 matters to ReadNon, which takes a size of 0 to mean that the keyword
    // has not been seen yet.
    if (!ok || v < 1 || v > kMaxSide) {
        error = Where(line) + keyword + " must be a number from 1 to " + std::to_string(kMaxSide) + ", not '" +
                rest.substr(0, 20) + "'";
        return false;
    }
    value = v;
    return true;
}

// The picture of a goal line: 0 and 1 (or '.' and '#'), quotes and spaces ignored.
bool ParseGoal(const TextLine& line, std::vector<uint8_t>& goal, std::string& error) {
    goal.clear();
    // The 4 is the length of the word goal. The caller must have recognised that keyword already,
    // since substr throws on a shorter line.
    const std::string_view v = Trim(line.text).substr(4);
    for (char c : v) {
        if (c == '"' || text::IsSpace(c)) continue;
        if (c == '0' || c == '.') {
            // 2 is an empty cell and 1 a filled one; CluesOfPicture counts only cells equal to 1.
            goal.push_back(2);
        } else if (c == '1' || c == '#') {
            goal.push_back(1);
        } else {
            error = Where(line) + "the goal holds " + text::Shown(c) + "; it is written with 0 and 1";
            return false;
        }
        // One cell more than the largest picture is enough: the count can then no longer equal
        // width x height, so ReadNon rejects the goal without the rest being read.
        if (goal.size() > static_cast<size_t>(kMaxSide * kMaxSide)) break;
    }
    return true;
}

// One section of clue lines, rows or columns: the lines up to the next keyword. Blank lines between the
// clue lines are skipped when the other lines are exactly the count; otherwise a blank line is a line
// without clue.
bool ReadSection(const std::vector<TextLine>& lines, size_t& i, const std::string& word, int count, int length,
                 std::vector<std::vector<int>>& out, std::string& error) {
    const TextLine& head = lines[i];
    const bool rows = word == "rows";
    size_t end = i + 1;
    while (end < lines.size() && text::Keyword(lines[end].text).empty()) ++end;
    // The pointers refer to elements of lines, which stays unchanged while they are in use.
    std::vector<const TextLine*> section, nonBlank;
    for (size_t k = i + 1; k < end; ++k) {
        section.push_back(&lines[k]);
        if (!Trim(lines[k].text).empty()) nonBlank.push_back(&lines[k]);
    }
    std::vector<const TextLine*> used;
    const size_t n = static_cast<size_t>(count);
    // With a count of 3, the lines "1", blank, "2", "3" have three that are not blank, so the
    // blank is dropped. With "1", blank, "3" there are only two, so the next branch takes the
    // blank as the second line, without clue.
    if (nonBlank.size() == n) {
        used = nonBlank;
    } else if (section.size() >= n &&
               std::all_of(section.begin() + static_cast<long>(n), section.end(),
                           [](const TextLine* l) { return Trim(l->text).empty(); })) {
        // The first n lines count as they stand, blank or not; blank lines after them are ignored.
        used.assign(section.begin(), section.begin() + static_cast<long>(n));
    } else if (nonBlank.size() > n) {
        // nonBlank[n] is the first surplus line, so the message points at it.
        error = Where(*nonBlank[n]) + "the '" + word + "' section has more than " + std::to_string(count) +
                " lines (the " + (rows ? "height" : "width") + ")";
        return false;
    } else {
        // Too few lines: the message names the keyword line that cut the section short or, at the
        // end of the text, the line of the section's heading.
        const std::string read = std::to_string(nonBlank.size()) + " of " + std::to_string(count) + " lines";
        if (end < lines.size())
            error = Where(lines[end]) + "the '" + word + "' section ends after " + read;
        else
            error = "the '" + word + "' section at line " + std::to_string(head.number) + " ends after " + read;
        return false;
    }
    out.assign(n, {});
    for (size_t k = 0; k < n; ++k) {
        std::string message;
        if (!ParseRunList(used[k]->text, length, out[k], message)) {
            error = Where(*used[k]) + (rows ? "row " : "column ") + std::to_string(k + 1) + ": " + message;
            return false;
        }
    }
    // Leaves i on the next keyword line, or past the end, so the caller must not advance it again.
    i = end;
    return true;
}

}  // namespace

// Goes through the lines once and lets the keyword choose what happens. ReadSection consumes the
// clue lines itself, so a line without keyword that reaches this loop lies outside both sections.
// On failure out may be partly filled; ReadPuzzle clears it.
bool ReadNon(std::string_view data, PuzzleFile& out, std::string& error) {
    out = PuzzleFile{};
    out.format = "non";
    const std::vector<TextLine> lines = SplitLines(data);
    int width = 0, height = 0;
    bool haveRows = false, haveColumns = false;
    // The goal may come before the sizes, so its line is remembered and its cell count compared
    // after the loop. A later goal replaces an earlier one.
    const TextLine* goalLine = nullptr;
    size_t i = 0;
    while (i < lines.size()) {
        const TextLine& line = lines[i];
        const std::string_view trimmed = Trim(line.text);
        if (trimmed.empty()) {
            ++i;
            continue;
        }
        const std::string word = text::Keyword(trimmed);
        if (word.empty()) {
            error = Where(line) + "clue numbers outside a 'rows' or 'columns' section";
            return false;
        }
        if (word == "width" || word == "height") {
            int& size = word == "width" ? width : height;
            if (size != 0) {
                error = Where(line) + "a second '" + word + "'";
                return false;
            }
            if (!ParseSize(line, word, size, error)) return false;
            ++i;
            continue;
        }
        if (word == "rows" || word == "columns") {
            const bool rows = word == "rows";
            if (!Trim(trimmed.substr(word.size())).empty()) {
                error = Where(line) + "'" + word + "' must stand alone on its line";
                return false;
            }
            bool& have = rows ? haveRows : haveColumns;
            if (have) {
                error = Where(line) + "a second '" + word + "' section";
                return false;
            }
            // The section needs its number of lines to tell blank lines from lines without clue,
            // so the height must come before rows and the width before columns.
            const int count = rows ? height : width;
            if (count == 0) {
                error = Where(line) + "'" + word + "' before '" + (rows ? "height" : "width") + "'";
                return false;
            }
            have = true;
            if (!ReadSection(lines, i, word, count, rows ? width : height, rows ? out.clues.rows : out.clues.columns,
                             error))
                return false;
            // No ++i here, because ReadSection has already moved i to the line after the section.
            continue;
        }
        if (word == "goal") {
            if (!ParseGoal(line, out.goal, error)) return false;
            goalLine = &line;
        } else if (word == "title") {
            out.title = Value(line.text, word.size());
        } else if (word == "by" || word == "author") {
            out.author = Value(line.text, word.size());
        } else if (word == "copyright") {
            out.copyright = Value(line.text, word.size());
        }
        ++i;  // catalogue, license, color and the like do not concern the clues
    }
    if (width == 0 || height == 0 || !haveRows || !haveColumns) {
        // Collects every missing keyword into one message: a text with only a width reports
        // 'height', 'rows', 'columns'.
        std::string missing;
        for (auto [ok, name] : {std::pair{width != 0, "width"}, std::pair{height != 0, "height"},
                                std::pair{haveRows, "rows"}, std::pair{haveColumns, "columns"}})
            if (!ok) missing += std::string(missing.empty() ? "" : ", ") + "'" + name + "'";
        error = "the .non text has no " + missing;
        return false;
    }
    // Tests goalLine rather than an empty goal, so a goal keyword without cells is an error and
    // not taken as absent. Only the number of cells is compared, not the picture with the clues.
    if (goalLine && out.goal.size() != static_cast<size_t>(width * height)) {
        error = Where(*goalLine) + "the goal has " + std::to_string(out.goal.size()) + " cells, not " +
                std::to_string(width * height) + " (width x height)";
        return false;
    }
    out.clues.width = width;
    out.clues.height = height;
    return true;
}

// The eight signature bytes contain no zero byte, so comparing with the plain literal covers them
// all.
bool LooksLikePng(std::string_view data) { return data.size() >= 8 && data.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }

// Skips a UTF-8 byte order mark and leading white space, then looks at one character. The view is
// a copy, so the caller still passes the complete data to ReadXml.
bool LooksLikeXml(std::string_view data) {
    if (data.size() >= 3 && data.substr(0, 3) == "\xEF\xBB\xBF") data.remove_prefix(3);
    while (!data.empty() && (text::IsSpace(data.front()) || data.front() == '\n' || data.front() == '\r'))
        data.remove_prefix(1);
    return !data.empty() && data.front() == '<';
}

}  // namespace formats

// The first test that matches decides the format, and a failure in its reader is final: text with
// a separator line is not tried as .non afterwards. The PNG test comes first, before the data is
// looked at as text.
bool ReadPuzzle(std::string_view data, PuzzleFile& out, std::string& error) {
    out = PuzzleFile{};
    if (formats::LooksLikePng(data)) return formats::ReadPng(data, out, error);
    if (formats::LooksLikeXml(data)) return formats::ReadXml(data, out, error);
    if (HasSeparatorLine(data)) {
        // Parsing goes into a local table, so out is still empty when it fails.
        PuzzleText tables;
        if (!ParseTwentyAndTwenty(data, tables, error)) return false;
        out.format = "20-and-20";
        out.clues.width = out.clues.height = 20;
        out.clues.rows.assign(20, {});
        out.clues.columns.assign(20, {});
        // Zeros in the ten fixed slots are left out: 3, 1, 0, 0 and so on becomes {3, 1}, and a
        // line of zeros becomes an empty list, as ParseRunList gives for a lone 0.
        for (int l = 0; l < 20; ++l)
            for (int k = 0; k < 10; ++k) {
                if (tables.rowClues[l][k]) out.clues.rows[l].push_back(tables.rowClues[l][k]);
                if (tables.columnClues[l][k]) out.clues.columns[l].push_back(tables.columnClues[l][k]);
            }
        return true;
    }
    // Other keywords such as title do not settle the format, so the search passes over them.
    // ReadNon then starts again from the beginning and picks them up.
    for (const TextLine& line : SplitLines(data)) {
        const std::string word = text::Keyword(line.text);
        if (word == "width" || word == "height" || word == "rows" || word == "columns") {
            if (formats::ReadNon(data, out, error)) return true;
            // Drops what was read before the error, such as a title or the rows.
            out = PuzzleFile{};
            return false;
        }
    }
    error = "not a puzzle: neither a '--' line between 20 row and 20 column clue lines, nor the width, height, "
            "rows and columns of a .non text, nor puzzle XML, nor a PNG picture";
    return false;
}

// The picture is stored row by row and must hold at least width x height cells; this is not
// checked here.
Clues CluesOfPicture(const std::vector<uint8_t>& picture, int width, int height) {
    Clues clues;
    clues.width = width;
    clues.height = height;
    auto runsOf = [&](int start, int step, int length) {
        std::vector<int> runs;
        int run = 0;
        // Runs one step past the end so that a run touching the edge is closed too: cells 1 1 2 1
        // push 2 at i = 2 and 1 at i = 4. The i < length test must stay first, as it keeps that
        // extra step from reading the picture.
        for (int i = 0; i <= length; ++i) {
            if (i < length && picture[static_cast<size_t>(start + i * step)] == 1) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        return runs;
    };
    for (int r = 0; r < height; ++r) clues.rows.push_back(runsOf(r * width, 1, width));
    // A column starts at its own index and steps by the width: in a picture 5 wide, column 2 reads
    // cells 2, 7, 12.
    for (int c = 0; c < width; ++c) clues.columns.push_back(runsOf(c, width, height));
    return clues;
}

}  // namespace solver
