// The window and desktop icon: a small nonogram, a heart drawn on a 5 x 5 grid with clue bars beside it.
#include "bitmaps.h"
#include "style.h"

namespace art {

Image DrawIcon(int size) {
    // Drawn on a 64-unit square and scaled, so that every size comes out with the same proportions.
    const double u = size / 64.0;
    Image img(size, size, kWhite);
    auto box = [&](double x0, double y0, double x1, double y1, Rgb c, double radius = 0.0) {
        img.FillShape({0, 0, size, size}, c, RoundRectShape(x0 * u, y0 * u, x1 * u, y1 * u, radius * u));
    };
    box(0, 0, 64, 64, {30, 62, 132}, 10);
    box(3, 3, 61, 61, kWhite, 8);

    constexpr const char* kHeart[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
    constexpr double kLeft = 19, kTop = 19, kCell = 7.9;
    box(kLeft - 1, kTop - 1, kLeft + 5 * kCell, kTop + 5 * kCell, kLineLight);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            Rgb colour = kHeart[r][c] == '#' ? kRed : (r == 3 ? kHighlight : kCellBlank);
            if (r == 3 && kHeart[r][c] == '#') colour = Rgb{200, 0, 30};
            double x = kLeft + c * kCell, y = kTop + r * kCell;
            box(x, y, x + kCell - 1, y + kCell - 1, colour);
        }
    // Clue bars: one short dark bar per run, beside each row and above each column.
    constexpr int kRowRuns[5] = {2, 1, 1, 1, 1};
    constexpr int kColumnRuns[5] = {1, 1, 1, 1, 1};
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < kRowRuns[r]; ++i) {
            double y = kTop + r * kCell + 2.4, x = kLeft - 5 - 5 * i;
            box(x - 3, y, x, y + 3.2, kLineHeavy, 1);
        }
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < kColumnRuns[c]; ++i) {
            double x = kLeft + c * kCell + 2.4, y = kTop - 5 - 5 * i;
            box(x, y - 3, x + 3.2, y, kLineHeavy, 1);
        }
    return img;
}

}  // namespace art
