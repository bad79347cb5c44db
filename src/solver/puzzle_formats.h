// Puzzle files of any size up to 100 x 100, their format told from the content: the 20-and-20 clue text,
// the .non text, the XML that puzzle sites export for black-and-white puzzles, and a PNG picture whose
// dark pixels are the picture cells. Errors name the line (or line and column, or the PNG) at fault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solver/nonogram.h"

namespace solver {

struct PuzzleFile {
    Clues clues;
    std::string format;               // "20-and-20", "non", "xml" or "png"
    std::string title, author, copyright;
    std::vector<uint8_t> goal;        // width x height, 1 picture cell, 2 empty; empty when the file has none
};

// Reads a whole file's bytes. Returns false with one line of message in error (no file name) when the
// bytes are not a puzzle of a known form or a part does not fit.
bool ReadPuzzle(std::string_view data, PuzzleFile& out, std::string& error);

// The clues of a width x height picture (1 picture cell, anything else empty).
Clues CluesOfPicture(const std::vector<uint8_t>& picture, int width, int height);

// A PNG of one or more boards side by side (each width x height, 1 picture cell), cell pixels square;
// false when the file cannot be written.
bool WriteBoardsPng(const char* path, const std::vector<std::vector<uint8_t>>& boards, int width, int height);

// The readers' entry for fuzzing: any bytes, never a crash; returns 1 when they were a puzzle.
int FuzzPuzzleReaders(const uint8_t* data, size_t size);

namespace formats {
// Each reader on its own (ReadPuzzle picks one); the same contract as ReadPuzzle.
bool ReadNon(std::string_view text, PuzzleFile& out, std::string& error);
bool ReadXml(std::string_view text, PuzzleFile& out, std::string& error);
bool ReadPng(std::string_view data, PuzzleFile& out, std::string& error);
bool LooksLikePng(std::string_view data);
// Numbers separated by spaces or commas ("" or a lone 0: no runs) that fit into length cells.
bool ParseRunList(std::string_view text, int length, std::vector<int>& runs, std::string& error);
bool LooksLikeXml(std::string_view data);
}  // namespace formats

}  // namespace solver
