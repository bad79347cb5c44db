// Reading clue lines, cell lines and puzzle files; writing boards as text.
#include "solver/puzzle_text.h"

#include <cstring>
#include <vector>

#include "shell/game_state.h"
#include "solver/puzzle_formats.h"
#include "solver/text_lines.h"

namespace solver {

using text::SplitLines;
using text::TextLine;
using text::Trim;
using text::Where;
using text::Shown;
using text::IsSpace;

namespace {

// Parses a clue line of the file and checks that it fits into length cells.
bool ParseFileClues(const TextLine& line, const char* what, int index, int length, uint8_t clues[10],
                    std::string& error) {
    std::string message;
    const std::string where = Where(line) + what + " " + std::to_string(index + 1) + ": ";
    if (!ParseClueLine(line.text, clues, message)) {
        error = where + message;
        return false;
    }
    // Ten 10s are legal numbers one by one, so the fit is tested separately: 10 and 10 need 10 +
    // 10 + 1 = 21 cells and are refused for a length of 20.
    const int need = ClueLength(clues);
    if (need > length) {
        error = where + "the clues need " + std::to_string(need) + " cells, more than the " +
                std::to_string(length) + " of the line";
        return false;
    }
    return true;
}

// Works on lines already split; separator is the index of the '--' line, which is also the number
// of lines before it. Rows are read from index 0 and columns from separator + 1, and the first
// failure ends the reading with out partly filled, which the public overload then clears.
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
    // Cannot wrap below zero, since separator is a valid index and first is at most lines.size().
    // An empty 20th column counts only when its own newline is there, because SplitLines starts no
    // line after the final one.
    const size_t columns = lines.size() - first;
    if (columns < 20) {
        error = "line " + std::to_string(lines[separator].number) + ": only " + std::to_string(columns) +
                " column lines follow '--'; there must be 20 (an empty line is a column without clue)";
        return false;
    }
    for (int c = 0; c < 20; ++c)
        if (!ParseFileClues(lines[first + c], "column", c, 20, out.columnClues[c], error)) return false;
    // Blank lines at the end are tolerated; anything else there would be a clue line that no
    // column takes.
    for (size_t i = first + 20; i < lines.size(); ++i)
        if (!Trim(lines[i].text).empty()) {
            error = Where(lines[i]) + "text after the 20th column line";
            return false;
        }
    out.width = out.height = 20;
    return true;
}

}  // namespace

// Scans the text once and packs the numbers to the front of clues, leaving zeros behind them. On
// failure, clues keeps the numbers stored before the fault.
bool ParseClueLine(std::string_view text, uint8_t clues[10], std::string& error) {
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
            // The value stops growing once it passes 100, so a long digit string cannot overflow
            // the int: "99999" stays at 999 and is still refused as above 20.
            if (value <= 100) value = value * 10 + (text[end] - '0');
            ++end;
        }
        // At most 12 digits are quoted, which keeps the message short however long the number is.
        const std::string token(text.substr(i, end - i < 12 ? end - i : 12));
        i = end;
        if (value == 0) {
            zeroSeen = true;
            continue;
        }
        if (value > 20) {
            error = "the number " + token + " is not in 1..20";
            return false;
        }
        // Tested before the store, as an eleventh number would be written past the end of clues.
        if (count == 10) {
            error = "more than 10 numbers";
            return false;
        }
        clues[count++] = static_cast<uint8_t>(value);
    }
    // Decided only after the whole line is read, so "0 3" and "3 0" are refused alike, while "0 0"
    // passes as an empty line.
    if (zeroSeen && count > 0) {
        error = "0 stands among other numbers (a lone 0 is a line without clue)";
        return false;
    }
    return true;
}

// Zeros are skipped wherever they stand, so the numbers need not be packed: 3 and 5 give 8 + 2 - 1
// = 9.
int ClueLength(const uint8_t clues[10]) {
    int sum = 0, count = 0;
    for (int k = 0; k < 10; ++k)
        if (clues[k] != 0) {
            sum += clues[k];
            ++count;
        }
    return count == 0 ? 0 : sum + count - 1;
}

// Cells are written as they are read, so a bad character leaves those before it already changed.
bool ParseCells(std::string_view text, uint8_t cells[20], std::string& error) {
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

// Rows are always 20 cells apart in board, whatever the width: row 1 of a board 5 wide still
// starts at index 20.
std::string FormatBoard(const uint8_t board[400], int width, int height) {
    std::string out;
    for (int r = 0; r < height && r < 20; ++r) {
        for (int c = 0; c < width && c < 20; ++c) out += CellChar(board[r * 20 + c]);
        out += '\n';
    }
    return out;
}

bool HasSeparatorLine(std::string_view text) {
    for (const TextLine& line : SplitLines(text))
        if (Trim(line.text) == "--") return true;
    return false;
}

// The first '--' line settles the split and the result; a later one is read as ordinary text and
// refused.
bool ParseTwentyAndTwenty(std::string_view text, PuzzleText& out, std::string& error) {
    out = PuzzleText{};
    const std::vector<TextLine> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i)
        if (Trim(lines[i].text) == "--") {
            if (ParseTwentyAndTwenty(lines, i, out, error)) return true;
            out = PuzzleText{};
            return false;
        }
    error = "no '--' line between the row and the column clue lines";
    return false;
}

// One loop covers both tables, rows first: with a height of 15, l = 14 is row 15 and l = 15 is
// column 1 in messages. The clues must hold height rows and width columns.
bool ToTables(const Clues& clues, PuzzleText& out, std::string& error) {
    out = PuzzleText{};
    if (clues.width > 20 || clues.height > 20) {
        error = "the puzzle is " + std::to_string(clues.width) + " x " + std::to_string(clues.height) +
                "; the game's tables take up to 20 x 20";
        return false;
    }
    for (int l = 0; l < clues.width + clues.height; ++l) {
        const bool row = l < clues.height;
        const std::vector<int>& runs = row ? clues.rows[l] : clues.columns[l - clues.height];
        if (runs.size() > 10) {
            error = std::string(row ? "row " : "column ") + std::to_string(row ? l + 1 : l - clues.height + 1) +
                    ": more than 10 numbers";
            return false;
        }
        // The narrowing cast relies on runs that already fit their line; their values are not
        // checked here.
        for (size_t k = 0; k < runs.size(); ++k)
            (row ? out.rowClues[l] : out.columnClues[l - clues.height])[k] = static_cast<uint8_t>(runs[k]);
    }
    out.width = clues.width;
    out.height = clues.height;
    return true;
}

// A '--' line commits the text to the 20-and-20 form, so its errors speak of that form and no
// other reader is tried.
bool ParsePuzzleText(std::string_view text, PuzzleText& out, std::string& error) {
    out = PuzzleText{};
    if (HasSeparatorLine(text)) return ParseTwentyAndTwenty(text, out, error);
    PuzzleFile file;
    return ReadPuzzle(text, file, error) && ToTables(file.clues, out, error);
}

}  // namespace solver
