// Draws contact sheets: ten tiles a row, each a picture at 6 pixels a cell with two lines of text.
#include "contact_sheet.h"

#include <vector>

#include "glyph_render.h"
#include "platform/png.h"
#include "platform/surface.h"

namespace content {

namespace {

// Lays the text drawn into the grey layer over the sheet, then writes it.
bool InkAndWrite(const std::string& path, platform::Surface& sheet, const std::vector<uint8_t>& text) {
    // The text layer holds one byte a pixel, row by row at the sheet's own width, so both buffers
    // must have been made from the same width and height. A zero byte means no ink and leaves the
    // picture below it as it is.
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (const uint8_t a = text[static_cast<size_t>(y) * sheet.width + x]) {
                // Full ink, 255, gives black and 100 gives grey 155. The pixel is replaced, not
                // mixed with what was there, which looks the same as mixing only where the ground
                // is white.
                const int v = 255 - a;
                sheet.At(x, y) = platform::Rgb(v, v, v);
            }
    return platform::WritePng(path.c_str(), sheet);
}

}  // namespace

bool WriteContactSheet(const std::string& path, const std::vector<SheetTile>& tiles) {
    constexpr int kCell = 6, kTileW = 150, kTileH = 162, kPerRow = 10;
    // Rounds up, so 11 tiles give (11 + 9) / 10 = 2 rows. With no tiles the count is 0, and the
    // height below still allows for one row, so the sheet never has zero height.
    const int rows = (static_cast<int>(tiles.size()) + kPerRow - 1) / kPerRow;
    const int width = kTileW * kPerRow, height = kTileH * std::max(rows, 1);
    std::vector<uint8_t> text(static_cast<size_t>(width) * height, 0);
    platform::Surface sheet(width, height, platform::Rgb(255, 255, 255));
    for (size_t t = 0; t < tiles.size(); ++t) {
        // The top left corner of the picture: tile 13 is in column 3 of row 1, so ox = 3 * 150 +
        // 15 = 465 and oy = 162 + 6 = 168. The picture is 120 pixels wide, which leaves 15 on
        // either side.
        const int ox = static_cast<int>(t % kPerRow) * kTileW + 15, oy = static_cast<int>(t / kPerRow) * kTileH + 6;
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c) {
                // Empty cells take one of two pale tints by 5 x 5 blocks, like a chessboard, so
                // that cells can be counted by eye. Row 7, column 3 lies in block (1, 0), an odd
                // sum, and gets the bluish tint.
                const platform::Pixel colour = tiles[t].picture[r * 20 + c] ? platform::Rgb(20, 20, 20)
                                               : ((r / 5 + c / 5) % 2 ? platform::Rgb(236, 236, 244)
                                                                      : platform::Rgb(250, 250, 250));
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x) sheet.At(ox + c * kCell + x, oy + r * kCell + y) = colour;
            }
        DrawText(text.data(), width, height, ox - 10, oy + 20 * kCell + 15, 13, tiles[t].label);
        DrawText(text.data(), width, height, ox - 10, oy + 20 * kCell + 31, 11, tiles[t].caption);
    }
    return InkAndWrite(path, sheet, text);
}

bool WriteBlindSheet(const std::string& path, const std::vector<Picture>& pictures, int first) {
    // A tile is 240 x 250 pixels for a board of 200 x 200; the rest holds the frame, the number
    // above the board and the gap to the next tile.
    constexpr int kCell = 10, kPerRow = 5, kTileW = 20 * kCell + 40, kTileH = 20 * kCell + 50;
    const int rows = (static_cast<int>(pictures.size()) + kPerRow - 1) / kPerRow;
    const int width = kTileW * kPerRow + 20, height = kTileH * std::max(rows, 1) + 10;
    std::vector<uint8_t> text(static_cast<size_t>(width) * height, 0);
    platform::Surface sheet(width, height, platform::Rgb(255, 255, 255));
    for (size_t t = 0; t < pictures.size(); ++t) {
        const int ox = static_cast<int>(t % kPerRow) * kTileW + 30, oy = static_cast<int>(t / kPerRow) * kTileH + 36;
        // A thin frame round the board, then the cells with a faint grid, as the finished board looks.
        for (int y = -2; y < 20 * kCell + 2; ++y)
            for (int x = -2; x < 20 * kCell + 2; ++x) sheet.At(ox + x, oy + y) = platform::Rgb(150, 150, 160);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c) {
                const platform::Pixel colour =
                    pictures[t][r * 20 + c] ? platform::Rgb(0, 0, 0) : platform::Rgb(255, 255, 255);
                // Painting 9 of the 10 pixels each way leaves the last row and column of each cell
                // in the frame's grey. That remainder is the grid, so the grey square has to be
                // painted before the cells.
                for (int y = 0; y < kCell - 1; ++y)
                    for (int x = 0; x < kCell - 1; ++x) sheet.At(ox + c * kCell + x, oy + r * kCell + y) = colour;
            }
        const int number = first + static_cast<int>(t);
        // The number goes on from the caller's first: with first = 25 the fourth picture is marked
        // 28. Numbers below 10 get a leading zero, as TwoDigits does in the key files, so that
        // sheet and key read alike.
        DrawText(text.data(), width, height, ox, oy - 10, 20, (number < 10 ? "0" : "") + std::to_string(number));
    }
    return InkAndWrite(path, sheet, text);
}

}  // namespace content
