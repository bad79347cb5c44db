// The maker's picture geometry: edits, lines, rectangles, ellipses and the fill region.
#include "maker/maker_shapes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Turns picked cells into marks on a 20 x 20 grid, and edits whole grids in place. MarkShape
// chooses the line, rectangle or ellipse steps, which set cells through Mark, where anything
// outside the grid is dropped. Shapes add to the marks already there, while MarkFillRegion clears
// them first.
void Mark(uint8_t marks[400], int x, int y) {
    if (x >= 0 && x < 20 && y >= 0 && y < 20) marks[y * 20 + x] = 1;
}

void MarkLine(int ax, int ay, int hx, int hy, uint8_t marks[400]) {
    if (ax == hx && ay == hy) return Mark(marks, ax, ay);
    if (ay == hy) {
        for (int x = std::min(ax, hx); x <= std::max(ax, hx); ++x) Mark(marks, x, ay);
        return;
    }
    if (ax == hx) {
        for (int y = std::min(ay, hy); y <= std::max(ay, hy); ++y) Mark(marks, ax, y);
        return;
    }
    // Fixed point in ten-thousandths; the slope is truncated once, then rounded per step at .5.
    bool alongX = std::abs(hx - ax) > std::abs(hy - ay);
    int u0 = alongX ? ax : ay, w0 = alongX ? ay : ax, u1 = alongX ? hx : hy, w1 = alongX ? hy : hx;
    // Starting from the smaller coordinate gives the same cells whichever end was picked first.
    if (u0 > u1) std::swap(u0, u1), std::swap(w0, w1);
    // From (0,0) to (3,1) the slope is 3333, and the steps 0, 3333, 6666 and 9999 round to rows 0,
    // 0, 1 and 1, so the truncated slope still reaches the end cell.
    int slope = (w1 - w0) * 10000 / (u1 - u0);
    for (int u = u0; u <= u1; ++u) {
        int v = slope * (u - u0) + w0 * 10000;
        if ((v % 10000) / 1000 >= 5) v += 10000;
        int w = v / 10000;
        if (w < 0 || w > 19) continue;
        if (alongX) Mark(marks, u, w);
        else Mark(marks, w, u);
    }
}

// One quadrant of the ellipse in whole cells from its centre (first index vertical), mirrored into a
// 60 x 60 canvas whose middle is the box's centre, then read back over the box.
void MarkEllipse(int x0, int y0, int x1, int y1, bool filled, uint8_t marks[400]) {
    int w = x1 - x0, h = y1 - y0;
    int a = 100 * w / 2, b = 100 * h / 2;
    // Room for a box of up to 60 cells a side; both outlive the call, so they are cleared first.
    static uint8_t q[30][30], canvas[60][60];
    std::memset(q, 0, sizeof q);
    std::memset(canvas, 0, sizeof canvas);
    // Works in hundredths of a cell and rounds up only from .70: in a 5 x 5 box, i = 1 gives t =
    // 30000 and s = 173, so the reach is 2.
    auto reach = [](int major, int minor, int i) {
        int t = (major * major * (100 - (i * i * 1000000) / (minor * minor))) / 100;
        int s = static_cast<int>(std::sqrt(static_cast<double>(t)));
        return s % 100 >= 70 ? s / 100 + 1 : s / 100;
    };
    if (b > 0)
        for (int i = 0; i < b / 100; ++i) {
            int s = reach(a, b, i);
            for (int c = filled ? 0 : s; c <= s; ++c) q[i][c] = 1;
        }
    // The second pass walks the other axis and closes the gaps the first leaves where the outline
    // runs flat.
    if (a > 0)
        for (int i = 0; i < a / 100; ++i) {
            int s = reach(b, a, i);
            for (int r = filled ? 0 : s; r <= s; ++r) q[r][i] = 1;
        }
    // An odd number of cells has one middle line, shared by both halves (1); an even number has
    // two (0).
    int px = 1 - w % 2, py = 1 - h % 2;
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c) {
            if (!q[r][c]) continue;
            canvas[29 - r][c + 30 - px] = canvas[29 - r][29 - c] = 1;
            canvas[r + 30 - py][c + 30 - px] = canvas[r + 30 - py][29 - c] = 1;
        }
    int ox = 29 - w / 2, oy = 29 - h / 2;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (canvas[oy + y - y0][ox + x - x0]) Mark(marks, x, y);
}

}  // namespace

void ApplyEdit(maker_layout::Edit edit, uint8_t grid[400]) {
    using maker_layout::Edit;
    uint8_t old[400];
    std::memcpy(old, grid, sizeof old);
    // Cells beyond the border read as 0, so a shift brings in an empty row or column.
    auto at = [&](int r, int c) -> uint8_t { return r < 0 || r > 19 || c < 0 || c > 19 ? 0 : old[r * 20 + c]; };
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            uint8_t& v = grid[r * 20 + c];
            switch (edit) {
            case Edit::Invert: v = (old[r * 20 + c] + 1) % 2; break;
            // A quarter turn anticlockwise: the old right column becomes the top row.
            case Edit::Rotate: v = at(c, 19 - r); break;
            case Edit::Flip: v = at(19 - r, c); break;
            case Edit::Mirror: v = at(r, 19 - c); break;
            case Edit::ShiftUp: v = at(r + 1, c); break;
            case Edit::ShiftDown: v = at(r - 1, c); break;
            case Edit::ShiftLeft: v = at(r, c + 1); break;
            case Edit::ShiftRight: v = at(r, c - 1); break;
            }
        }
}

// Tools 3 and 4 give outlines, 6 and 7 the filled forms; a number other than these and 2 marks
// nothing.
void MarkShape(int tool, int ax, int ay, int hx, int hy, uint8_t marks[400]) {
    if (tool == 2) return MarkLine(ax, ay, hx, hy, marks);
    int x0 = std::min(ax, hx), x1 = std::max(ax, hx), y0 = std::min(ay, hy), y1 = std::max(ay, hy);
    if (tool == 3 || tool == 6) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (tool == 6 || y == y0 || y == y1 || x == x0 || x == x1) Mark(marks, x, y);
    } else if (tool == 4 || tool == 7) {
        MarkEllipse(x0, y0, x1, y1, tool == 7, marks);
    }
}

void MarkFillRegion(const uint8_t grid[400], int column, int row, uint8_t through, uint8_t marks[400]) {
    std::memset(marks, 0, 400);
    // The start cell is marked whatever its value and without a range check, so column and row
    // must be 0 to 19.
    marks[row * 20 + column] = 1;
    // Breadth by passes until one adds nothing; the grid is small.
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < 400; ++i) {
            if (!marks[i]) continue;
            int r = i / 20, c = i % 20;
            const int next[4][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[0] > 19 || n[1] < 0 || n[1] > 19) continue;
                int j = n[0] * 20 + n[1];
                if (!marks[j] && grid[j] == through) marks[j] = 1, grew = true;
            }
        }
    }
}
