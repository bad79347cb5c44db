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

}  // namespace content
