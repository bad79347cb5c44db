// Text forms of clues, lines and boards, and the puzzle-file reader shared by the analyser CLI, the
// content tool and the tests. Errors come back as messages that name the line and what is wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "solver/nonogram.h"

namespace solver {

// Clues of a puzzle up to 20 x 20, placed at the top left of the 20 x 20 clue tables, lines left-aligned.
struct PuzzleText {
    uint8_t rowClues[20][10] = {};
    uint8_t columnClues[20][10] = {};
    int width = 20;
    int height = 20;
};

// Reads a puzzle file of up to 20 x 20 into out: the 20-and-20 form (20 lines of row clues, a line "--",
// and 20 lines of column clues; numbers separated by spaces, an empty line or a lone 0 is a line without
// clue), or any form ReadPuzzle takes (puzzle_formats.h) whose size fits the tables.
// Returns false with a message in error when the text is not a puzzle or a line does not fit.
bool ParsePuzzleText(std::string_view text, PuzzleText& out, std::string& error);

// The 20-and-20 form alone; HasSeparatorLine tells whether a text is meant to be one.
bool HasSeparatorLine(std::string_view text);
bool ParseTwentyAndTwenty(std::string_view text, PuzzleText& out, std::string& error);

// Clues of up to 20 x 20 with at most 10 numbers a line into the tables; false with a message otherwise.
bool ToTables(const Clues& clues, PuzzleText& out, std::string& error);

// One clue line: up to ten numbers 1..20 separated by spaces or commas; "" or "0" is an empty line.
// Does not check that the numbers fit into a line (the caller knows the length).
bool ParseClueLine(std::string_view text, uint8_t clues[10], std::string& error);

// Cells needed by a clue line: the sum of its numbers plus one gap between neighbours (0 when empty).
int ClueLength(const uint8_t clues[10]);

// 20 cells written '.' Blank, '#' Filled, 'x' Crossed.
bool ParseCells(std::string_view text, uint8_t cells[20], std::string& error);
char CellChar(uint8_t value);
// A board (400 cells) as 20 lines of 20 characters, each ending in '\n'; or its width x height area.
std::string FormatBoard(const uint8_t board[400], int width = 20, int height = 20);

}  // namespace solver
