// Clue derivation: the run lengths of every row and column of a 20 x 20 picture.
#include "puzzle/board.h"

#include <cstring>

#include "shell/game_state.h"

namespace {

// Scans one line of 20 working cells (0 = picture) and stores its runs, at most ten.
template <typename CellAt>
void ScanLine(CellAt cellAt, uint8_t out[10]) {
    int k = 0, n = 0;
    for (int i = 0; i < 20 && k < 10; ++i) {
        if (cellAt(i) == 0) {
            ++n;
        } else if (n > 0) {
            out[k++] = static_cast<uint8_t>(n);
            n = 0;
        }
        if (i == 19 && n > 0 && k < 10) {
            out[k++] = static_cast<uint8_t>(n);
            n = 0;
        }
    }
}

}  // namespace

void DeriveCluesInto(const uint8_t grid[400], bool invert, uint8_t rowClues[20][10], uint8_t columnClues[20][10]) {
    uint8_t work[400];
    std::memcpy(work, grid, sizeof work);
    if (invert)
        for (uint8_t& v : work) v = static_cast<uint8_t>((v + 1) & 1);
    std::memset(rowClues, 0, 200);
    std::memset(columnClues, 0, 200);
    for (int r = 0; r < 20; ++r) ScanLine([&](int c) { return work[r * 20 + c]; }, rowClues[r]);
    for (int c = 0; c < 20; ++c) ScanLine([&](int r) { return work[r * 20 + c]; }, columnClues[c]);
}

void DeriveClues(const uint8_t grid[400], bool invert) { DeriveCluesInto(grid, invert, g.rowClues, g.columnClues); }
