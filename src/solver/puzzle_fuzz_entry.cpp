// The entry the fuzz targets call: every reader on the same bytes, then the solver on what was read when
// it is small, so that whatever a reader accepts is also fit for the solver.
#include "solver/puzzle_formats.h"
#include "solver/puzzle_text.h"

namespace solver {

int FuzzPuzzleReaders(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    PuzzleFile file;
    const bool read = ReadPuzzle(bytes, file, error);
    if (read && !ValidateClues(file.clues).empty()) __builtin_trap();  // a reader let bad clues through
    if (!read && error.empty()) __builtin_trap();                      // a refusal must say why
    if (read && file.clues.width * file.clues.height <= 64) SolveNonogram(file.clues);
    // The readers on their own, whatever the content looks like.
    formats::ReadNon(bytes, file, error);
    formats::ReadXml(bytes, file, error);
    formats::ReadPng(bytes, file, error);
    PuzzleText tables;
    ParsePuzzleText(bytes, tables, error);
    return read ? 1 : 0;
}

}  // namespace solver
