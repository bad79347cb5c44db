// Contact sheets: a PNG of up to 100 solved pictures, each with its number and texts, for review by eye.
#pragma once

#include <string>
#include <vector>

#include "picture.h"

namespace content {

struct SheetTile {
    Picture picture;
    std::string label;    // first line, e.g. "01 コウモリ"
    std::string caption;  // second line, e.g. the hint
};

bool WriteContactSheet(const std::string& path, const std::vector<SheetTile>& tiles);

// A sheet for a blind review: pictures only, large, as a finished board shows them, each under its
// number (first + its place on the sheet). Five to a row.
bool WriteBlindSheet(const std::string& path, const std::vector<Picture>& pictures, int first);

}  // namespace content
