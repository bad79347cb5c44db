// PNG pictures in a build without libpng (Windows): the other formats are read as everywhere, and a PNG is
// refused with a plain reason.
#include "solver/puzzle_formats.h"

namespace solver::formats {

bool ReadPng(std::string_view, PuzzleFile&, std::string& error) {
    error = "PNG: pictures are not read by this build of the program";
    return false;
}

}  // namespace solver::formats
