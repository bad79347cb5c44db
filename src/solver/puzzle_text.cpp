// Reading clue lines, cell lines and puzzle files; writing boards as text.
#include "solver/puzzle_text.h"

#include <cstring>
#include <vector>

#include "shell/game_state.h"

namespace solver {

namespace {

// The text is a view into the caller's string and owns nothing, so a TextLine must not outlive the
// text given to SplitLines. The number is stored with it so that an error can still name the line
// after sections and blanks have been stepped over.
struct TextLine {
    int number;  // 1-based line number in the file
    std::string_view text;
};

// Splits at '\n', dropping a '\r' before it; a final newline does not start another line.
std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    size_t start = 0;
    int number = 1;
    // Empty lines are kept as entries, because the twenty-and-twenty form reads them as lines
    // without clue: "3\n\n5" gives three lines, the second empty.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({number++, line});
        // Without a closing '\n', end is text.size(), so start moves one past it and the loop
        // stops.
        start = end + 1;
    }
    return lines;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A character as it can be shown in a message.
std::string Shown(char c) {
    // A plain char may be signed; without the cast a byte such as 0x81 could turn negative and
    // index outside hex. Space (0x20) lies below the printable range used here and is shown as
    // "byte 0x20".
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    static const char hex[] = "0123456789abcdef";
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

std::string Where(const TextLine& line) { return "line " + std::to_string(line.number) + ": "; }

// The first word of a line, lower case letters only ("" when it does not start with a letter).
std::string_view Keyword(std::string_view s) {
    // Capitals count as letters and keep their case, so callers lower-case a copy before
    // comparing. The word ends at the first other character: "Width 15" gives "Width", "3 5" gives
    // "".
    s = Trim(s);
    size_t n = 0;
    while (n < s.size() && ((s[n] >= 'a' && s[n] <= 'z') || (s[n] >= 'A' && s[n] <= 'Z'))) ++n;
    return s.substr(0, n);
}

// A whole number 1..20 after the keyword of a line such as "width 15".
bool ParseSize(const TextLine& line, std::string_view keyword, int& value, std::string& error) {
    // The keyword must be the first word of this same line; only its length is used to cut it off,
    // so its case does not matter here.
    std::string_view rest = Trim(Trim(line.text).substr(keyword.size()));
    int v = 0;
    // Three characters at most keep v below 1000, so it cannot overflow. "015" is read as 15,
    // while "0015" is refused.
    bool ok = !rest.empty() && rest.size() <= 3;
    for (size_t i = 0; ok && i < rest.size(); ++i) {
        if (rest[i] < '0' || rest[i] > '9') ok = false;
        v = v * 10 + (rest[i] - '0');
    }
    if (!ok || v < 1 || v > 20) {
        error = Where(line) + std::string(keyword) + " must be a number from 1 to 20, not '" +
                std::string(rest.substr(0, 20)) + "'";
        return false;
    }
    value = v;
    return true;
}

// Parses a clue line of the file and checks that it fits into length cells.
bool ParseFileClues(const TextLine& line, const char* what, int index, int length, uint8_t clues[10],
                    std::string& error) {
    std::string message;
    const std::string where = Where(line) + what + " " + std::to_string(index + 1) + ": ";
    if (!ParseClueLine(line.text, clues, message)) {
        error = where + message;
        return false;
    }
    // ParseClueLine has checked each number alone; the total can still be too long. Two tens need
    // 10 + 10 + 1 = 21 cells and fail at length 20.
    const int need = ClueLength(clues);
    if (need > length) {
        error = where + "the clues need " + std::to_string(need) + " cells, more than the " +
                std::to_string(length) + " of the line";
        return false;
    }
    return true;
}

// The separator is the index of the "--" line, which equals the number of lines before it. It must
// be a valid index into lines; that also keeps the subtraction for columns from wrapping below
// zero.
bool ParseTwentyAndTwenty(const std::vector<TextLine>& lines, size_t separator, PuzzleText& out,
                          std::string& error) {
    if (separator != 20) {
        error = Where(lines[separator]) + "'--' follows " + std::to_string(separator) +
                " row lines; there must be 20 (an empty line is a row without clue)";
        return false;
    }
    for (int r = 0; r < 20; ++r)
        if (!ParseFileClues(lines[r], "row", r, 20, out.rowClues[r], error)) return false;
    const size_t first = separator + 1;
    const size_t columns = lines.size() - first;
    // SplitLines adds no line for a final newline, so an empty 20th column line counts only if it
    // has a newline of its own.
    if (columns < 20) {
        error = "line " + std::to_string(lines[separator].number) + ": only " + std::to_string(columns) +
                " column lines follow '--'; there must be 20 (an empty line is a column without clue)";
        return false;
    }
    for (int c = 0; c < 20; ++c)
        if (!ParseFileClues(lines[first + c], "column", c, 20, out.columnClues[c], error)) return false;
    for (size_t i = first + 20; i < lines.size(); ++i)
        if (!Trim(lines[i].text).empty()) {
            error = Where(lines[i]) + "text after the 20th column line";
            return false;
        }
    out.width = out.height = 20;
    return true;
}

// The .non form: keywords width, height, rows, columns; other keyword lines are skipped.
bool ParseNon(const std::vector<TextLine>& lines, PuzzleText& out, std::string& error) {
    // 0 means "not seen yet". ParseSize accepts 1 to 20 only, so a size that was read can never be
    // mistaken for a missing one.
    int width = 0, height = 0;
    bool haveRows = false, haveColumns = false;
    // The outer loop and the section loop below share this index: a section consumes its own clue
    // lines, and the outer loop resumes after them.
    size_t i = 0;
    while (i < lines.size()) {
        const TextLine& line = lines[i];
        const std::string_view trimmed = Trim(line.text);
        if (trimmed.empty()) {
            ++i;
            continue;
        }
        std::string word(Keyword(trimmed));
        for (char& c : word)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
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
            if (!ParseSize(line, Keyword(trimmed), size, error)) return false;
            ++i;
            continue;
        }
        if (word != "rows" && word != "columns") {
            ++i;  // title, author, goal and the like do not concern the clues
            continue;
        }
        const bool rows = word == "rows";
        // Lower-casing keeps the length, so word.size() still cuts the original spelling off
        // correctly.
        if (Trim(trimmed.substr(word.size())).size() != 0) {
            error = Where(line) + "'" + word + "' must stand alone on its line";
            return false;
        }
        bool& have = rows ? haveRows : haveColumns;
        if (have) {
            error = Where(line) + "a second '" + word + "' section";
            return false;
        }
        // The row count is the height and the column count is the width, so the size has to come
        // before its section. With width 15 and height 10, "rows" reads 10 lines, each checked
        // against 15 cells.
        const int count = rows ? height : width;
        if (count == 0) {
            error = Where(line) + "'" + word + "' before '" + (rows ? "height" : "width") + "'";
            return false;
        }
        have = true;
        ++i;
        int read = 0;
        while (read < count) {
            if (i >= lines.size()) {
                error = "the '" + word + "' section at line " + std::to_string(line.number) + " ends after " +
                        std::to_string(read) + " of " + std::to_string(count) + " lines";
                return false;
            }
            const TextLine& clueLine = lines[i++];
            const std::string_view t = Trim(clueLine.text);
            // Blank lines are not counted here, unlike in the twenty-and-twenty form; a row
            // without clue has to be written as 0.
            if (t.empty()) continue;
            if (!Keyword(t).empty()) {
                error = Where(clueLine) + "the '" + word + "' section ends after " + std::to_string(read) +
                        " of " + std::to_string(count) + " lines";
                return false;
            }
            // read stays below count, which is at most 20, so the index stays inside the clue
            // tables.
            uint8_t* clues = rows ? out.rowClues[read] : out.columnClues[read];
            if (!ParseFileClues(clueLine, rows ? "row" : "column", read, rows ? width : height, clues, error))
                return false;
            ++read;
        }
    }
    if (width == 0 || height == 0 || !haveRows || !haveColumns) {
        std::string missing;
        // The pairs deduce const char* for the names, which gives them one common type although
        // the literals differ in length; the braced list needs that.
        for (auto [ok, name] : {std::pair{width != 0, "width"}, std::pair{height != 0, "height"},
                                std::pair{haveRows, "rows"}, std::pair{haveColumns, "columns"}})
            if (!ok) missing += std::string(missing.empty() ? "" : ", ") + "'" + name + "'";
        error = "the .non text has no " + missing;
        return false;
    }
    out.width = width;
    out.height = height;
    return true;
}

}  // namespace

bool ParseClueLine(std::string_view text, uint8_t clues[10], std::string& error) {
    // Slots past the last number stay 0, which ClueLength takes as unused. On failure the numbers
    // read so far remain in clues.
    std::memset(clues, 0, 10);
    int count = 0;
    bool zeroSeen = false;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSpace(c) || c == ',') {
            ++i;
            continue;
        }
        if (c < '0' || c > '9') {
            error = "unexpected " + Shown(c) + " (clues are numbers separated by spaces)";
            return false;
        }
        size_t end = i;
        int value = 0;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            // Growth stops once the value passes 100, so a long run of digits cannot overflow:
            // "99999" goes 9, 99, 999 and stays there, still above 20 and refused. All digits are
            // consumed regardless, so the rest is not read as another number.
            if (value <= 100) value = value * 10 + (text[end] - '0');
            ++end;
        }
        const std::string token(text.substr(i, end - i < 12 ? end - i : 12));
        i = end;
        // A zero takes no slot and is only remembered. Whether it was allowed is known after the
        // whole line is read, since "0 3" and "3 0" are both refused while "0 0" passes as empty.
        if (value == 0) {
            zeroSeen = true;
            continue;
        }
        if (value > 20) {
            error = "the number " + token + " is not in 1..20";
            return false;
        }
        // Tested before the write, so an eleventh number is refused instead of landing beyond the
        // ten slots.
        if (count == 10) {
            error = "more than 10 numbers";
            return false;
        }
        clues[count++] = static_cast<uint8_t>(value);
    }
    if (zeroSeen && count > 0) {
        error = "0 stands among other numbers (a lone 0 is a line without clue)";
        return false;
    }
    return true;
}

// Zeros may stand anywhere, not just at the end: 3, 0, 5 counts as two numbers and needs 3 + 5 + 1
// = 9 cells. The separate case for no numbers avoids a result of -1.
int ClueLength(const uint8_t clues[10]) {
    int sum = 0, count = 0;
    for (int k = 0; k < 10; ++k)
        if (clues[k] != 0) {
            sum += clues[k];
            ++count;
        }
    return count == 0 ? 0 : sum + count - 1;
}

bool ParseCells(std::string_view text, uint8_t cells[20], std::string& error) {
    // Nothing is trimmed, so a trailing space or newline makes the length wrong. The check also
    // keeps the loop inside both text and cells.
    if (text.size() != 20) {
        error = "the cells must be 20 characters, not " + std::to_string(text.size());
        return false;
    }
    for (int i = 0; i < 20; ++i) {
        switch (text[i]) {
            case '.': cells[i] = Blank; break;
            case '#': cells[i] = Filled; break;
            case 'x': cells[i] = Crossed; break;
            default:
                error = "cell " + std::to_string(i) + " is " + Shown(text[i]) +
                        "; a cell is '.' (blank), '#' (filled) or 'x' (crossed)";
                return false;
        }
    }
    return true;
}

char CellChar(uint8_t value) {
    switch (value) {
        case Blank: return '.';
        case Filled: return '#';
        case Crossed: return 'x';
        default: return '?';
    }
}

std::string FormatBoard(const uint8_t board[400], int width, int height) {
    std::string out;
    for (int r = 0; r < height && r < 20; ++r) {
        // A board row is 20 cells wide in memory whatever width is shown, so the step is always
        // 20; a 5 x 3 area prints cells 0..4, 20..24 and 40..44.
        for (int c = 0; c < width && c < 20; ++c) out += CellChar(board[r * 20 + c]);
        out += '\n';
    }
    return out;
}

bool ParsePuzzleText(std::string_view text, PuzzleText& out, std::string& error) {
    out = PuzzleText{};
    const std::vector<TextLine> lines = SplitLines(text);
    // The first "--" line settles the form before any keyword is looked at, and its index tells
    // the parser how many row lines came before it.
    for (size_t i = 0; i < lines.size(); ++i)
        if (Trim(lines[i].text) == "--") return ParseTwentyAndTwenty(lines, i, out, error);
    // This loop only detects the form. ParseNon then starts again from the first line, so lines
    // before the first keyword found here are checked as well.
    for (const TextLine& line : lines) {
        std::string word(Keyword(line.text));
        for (char& c : word)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (word == "width" || word == "height" || word == "rows" || word == "columns") {
            if (ParseNon(lines, out, error)) return true;
            // ParseNon writes clues as it goes; the reset drops the rows or columns stored before
            // the error.
            out = PuzzleText{};
            return false;
        }
    }
    error = "not a puzzle: neither a '--' line between 20 row and 20 column clue lines, nor the "
            "width, height, rows and columns of a .non text";
    return false;
}

}  // namespace solver
