// Line rules 1 to 28: whole-line counts, a single clue, gaps and long runs, and the first clue measured from F.
// Each rule keeps its exact conditions, including which cells it may overwrite:
// the probe step finds contradictions through the rules that overwrite marked cells.
#include <bit>

#include "solver/line_rules.h"

namespace solver {

// ---- Whole-line counts ----

// 1. Empty line and exact fit.
void Rule01(WorkLine& w) {
    int S = 0;
    if (w.n > 0) S = w.ClueSum(0, 9) + w.n - 1;
    if (S == 0) w.SetRange(0, 19, Crossed);
    if (S == 20) {
        w.SetRange(0, 19, Filled);
        int p = 0;
        for (int k = 0; k < 10; ++k) {
            if (w.C[k] == 0) continue;
            p += w.C[k];
            if (p < 20) {
                w.Set(p, Crossed);
                ++p;
            }
        }
    }
}

// 2. All filled cells present: the rest is empty.
void Rule02(WorkLine& w) {
    const int T = w.ClueSum(0, 9);
    if (w.CountIn(0, 19, Filled) == T) w.CrossBlanks(0, 19);
}

// 3. All empty cells present: the rest is filled. Consumed cells count as Crossed while their clues
// are no longer in T, which keeps the test right.
void Rule03(WorkLine& w) {
    const int T = w.ClueSum(0, 9);
    if (w.CountIn(0, 19, Crossed) == 20 - T) w.FillBlanks(0, 19);
}

// ---- A single clue ----

static bool SingleClue(const WorkLine& w) { return w.C[0] != 0 && w.C[1] == 0; }

// 4. Join the first and last filled cells.
void Rule04(WorkLine& w) {
    if (!SingleClue(w)) return;
    if (w.CountIn(0, 19, Filled) < 2) return;
    w.SetRange(w.First(Filled), w.Last(Filled), Filled);
}

// 5. Reach: nothing lies farther than the clue from the first or the last filled cell.
void Rule05(WorkLine& w) {
    if (!SingleClue(w)) return;
    const int p = w.First(Filled);
    if (p < 0) return;
    w.SetRange(p + w.C[0], 19, Crossed);
    const int q = w.Last(Filled);
    if (q < 0) return;
    w.SetRange(0, q - w.C[0], Crossed);
}

// ---- Gaps and long runs ----

// 6. A gap shorter than the smallest clue, closed by a cross or the line's end, is crossed. A blank cell
// after a cross (or at the start) looks on to the first Filled or Crossed cell; the starts are found again
// after each cross, since a crossed cell makes the next blank one a start.
void Rule06(WorkLine& w) {
    if (w.C[0] == 0 || w.MIN <= 1) return;
    for (int m = 0; m < 20; ++m) {
        const uint32_t starts = w.blank & (w.crossed << 1 | 1u) & WorkLine::Range(m, 19);
        if (starts == 0) return;
        m = std::countr_zero(starts);
        const uint32_t marked = (w.filled | w.crossed) & ~((1u << m) - 1);
        const int q = marked ? std::countr_zero(marked) : 20;
        if (q <= m + w.MIN - 1 && !w.IsFilled(q)) w.Set(m, Crossed);
    }
}

// 7. A run as long as the longest clue is closed on both sides. The scan takes every filled cell as a
// start, so a longer run is matched by its last MAX cells: its end is closed, its start is not.
void Rule07(WorkLine& w) {
    if (w.C[0] == 0) return;
    for (uint32_t runs = w.filled; runs != 0;) {
        const int a = std::countr_zero(runs);
        const int length = std::countr_one(runs >> a);
        runs &= ~WorkLine::Range(a, a + length - 1);
        if (length < w.MAX) continue;
        if (length == w.MAX && a > 0) w.CrossBlank(a - 1);
        w.CrossBlank(a + length);
    }
}

// 8. With clues no longer than 2, a blank between two filled cells is empty.
void Rule08(WorkLine& w) {
    if (w.n < 2 || w.MAX >= 3) return;
    w.SetMask((w.filled << 1) & w.blank & (w.filled >> 1), Crossed);
}

// 9. One long clue among ones: a filled cell outside the windows of the long clue is a 1.
void Rule09(WorkLine& w) {
    if (w.n < 2 || w.MAX <= 1 || w.maxCount != 1) return;
    if (w.n - w.ones != 1 || w.ones < 1) return;
    // The first and the last pair of filled cells: the long clue's windows from the first pair on and
    // up to the last pair (crosses left out).
    const uint32_t pairs = w.filled & (w.filled >> 1);
    if (pairs == 0) return;
    const int i1 = std::countr_zero(pairs), i2 = 31 - std::countl_zero(pairs);
    const uint32_t windows = (WorkLine::Range(i1, i1 + w.MAX - 1) | WorkLine::Range(i2 + 2 - w.MAX, i2 + 1)) & ~w.crossed;
    // In order, as the line now stands: crossing the cell after i may take a filled cell out of the walk.
    for (uint32_t outside = w.filled & ~windows; outside != 0; outside &= outside - 1) {
        const int i = std::countr_zero(outside);
        if (!w.IsFilled(i)) continue;
        if (i > 0) w.Set(i - 1, Crossed);
        if (i < 19) w.Set(i + 1, Crossed);
    }
}

// 10. A blank whose filling would join two runs into one longer than the longest clue is empty.
void Rule10(WorkLine& w) {
    if (w.n < 2 || w.MAX >= 20) return;
    // Crossing a blank changes no filled cell, so the blanks between two filled cells stay the same.
    for (uint32_t gaps = (w.filled << 1) & w.blank & (w.filled >> 1); gaps != 0; gaps &= gaps - 1) {
        const int k = std::countr_zero(gaps);
        const int c = 1 + w.RunEndingAt(k - 1) + w.RunFrom(k + 1);
        if (c > w.MAX) w.Set(k, Crossed);
    }
}

// ---- The first clue, measured from the first open cell F ----

// 11. A filled cell right after F.
void Rule11(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (F < 19 && w.IsFilled(F + 1)) {
        if (c0 == 1) {
            w.Set(F, Crossed);
            w.Set(F + 2, Crossed);
        } else if (c0 > 2) {
            w.SetRange(F + 2, F + c0 - 1, Filled);
        }
    } else if (F < 19 && w.IsCrossed(F + 1) && c0 > 1) {
        w.Set(F, Crossed);
    }
}

// 12. A first clue of 2 at F+1 leaves F+2 empty before a filled F+3.
void Rule12(WorkLine& w) {
    const int F = w.F;
    if (w.C[0] != 2 || w.C[1] == 0 || F >= 17) return;
    if (w.IsFilled(F + 1) && w.IsBlank(F + 2) && w.IsFilled(F + 3)) w.Set(F + 2, Crossed);
}

// u: the number of leading clues equal to 1, for rules 13 to 15.
static int LeadingOnes(const WorkLine& w) {
    int u = 0;
    while (u <= 8 && w.C[u] == 1) ++u;
    return u;
}

// 13. Leading ones: a filled cell at F+2u-1 leaves the cell before it empty.
void Rule13(WorkLine& w) {
    const int u = LeadingOnes(w), F = w.F;
    if (u > 0 && F + 2 * u - 1 <= 19 && w.IsFilled(F + 2 * u - 1)) w.Set(F + 2 * u - 2, Crossed);
}

// 14. Leading ones: a filled cell at F+2u leaves the cell before it empty.
void Rule14(WorkLine& w) {
    const int u = LeadingOnes(w), F = w.F;
    if (u > 0 && F + 2 * u <= 19 && w.IsFilled(F + 2 * u)) w.Set(F + 2 * u - 1, Crossed);
}

// 15. Leading ones: a filled cell among the first 2u open cells is a 1, empty on both sides.
void Rule15(WorkLine& w) {
    const int u = LeadingOnes(w), F = w.F;
    if (u == 0) return;
    for (int j = 0; j <= 2 * u - 1; ++j) {
        if (!w.IsFilled(F + j)) continue;
        if (F + j > 0) w.Set(F + j - 1, Crossed);
        if (F + j < 19) w.Set(F + j + 1, Crossed);
    }
}

// 16. A first clue followed only by ones: a filled cell past the reach of the first clue is a 1.
void Rule16(WorkLine& w) {
    int count = 0;
    for (int k = 1; k <= 9 && w.C[k] != 0; ++k) {
        if (w.C[k] != 1) return;
        ++count;
    }
    if (count == 0) return;
    const int first = w.First(Filled);
    const int x = first >= 0 ? first + w.C[0] : 0;
    for (int i = x; i < 20; ++i) {
        if (!w.IsFilled(i)) continue;
        if (i > 0) w.Set(i - 1, Crossed);
        if (i < 19) w.Set(i + 1, Crossed);
    }
}

// 17. A cross right after the room of the first clue plus one: its inner cells are filled.
void Rule17(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1 || F + c0 + 1 > 19 || !w.IsCrossed(F + c0 + 1)) return;
    if (w.AnyIn(F + 1, F + c0 - 1, Filled)) w.SetRange(F + 1, F + c0 - 1, Filled);
}

// 18. A blank window of the first clue followed by a blank and a filled stretch as long as the clue.
void Rule18(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1) return;
    if (w.AllIn(F, F + c0 - 1, Blank) && w.AllIn(F + c0 + 1, F + 2 * c0, Filled) && F + c0 <= 19 &&
        w.IsBlank(F + c0))
        w.Set(F + c0, Crossed);
}

// 19. Two equal first clues: a blank window, a blank, a filled stretch and a blank.
void Rule19(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 == 0 || w.C[1] != c0 || F + 2 * c0 + 1 > 19) return;
    if (w.AllIn(F, F + c0 - 1, Blank) && w.AllIn(F + c0 + 1, F + 2 * c0, Filled) && w.IsBlank(F + c0) &&
        w.IsBlank(F + 2 * c0 + 1))
        w.Set(F + c0, Crossed);
}

// 20. Measured from cell 0: a run after the cross at C[0] too long for the first clue.
void Rule20(WorkLine& w) {
    const int c0 = w.C[0];
    if (c0 == 0 || c0 >= w.C[1]) return;
    if (w.AnyIn(0, c0 - 1, Crossed) || !w.IsCrossed(c0)) return;
    int x = c0;
    while (w.IsCrossed(x)) ++x;
    const int c = w.RunFrom(x);
    if (c > c0) w.SetRange(0, c0 - 1, Filled);
}

// 21. Measured from cell 0: a filled cell at C[0]-1 and a cross at 2C[0].
void Rule21(WorkLine& w) {
    const int c0 = w.C[0];
    if (c0 == 0 || c0 > w.C[1]) return;
    if (!w.AnyIn(0, c0 - 2, Crossed) && w.AllIn(c0, 2 * c0 - 1, Blank) && w.IsFilled(c0 - 1) &&
        w.IsCrossed(2 * c0) && 2 * c0 - 1 <= 19)
        w.Set(2 * c0 - 1, Crossed);
}

// 22. A filled end of the first window with a filled cell one clue length after its first filled cell.
void Rule22(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1 || F + c0 - 1 > 19 || !w.IsFilled(F + c0 - 1)) return;
    int e = 0;
    while (!w.IsFilled(F + e)) ++e;  // ends at F + c0 - 1 at the latest
    if (F + e + c0 <= 19 && w.IsFilled(F + e + c0) && F + e - 1 >= 0) w.Set(F + e - 1, Filled);
}

// 23. A first window with a filled cell and no cross.
void Rule23(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 2) return;
    const int end = F + c0 - 1;
    if (!w.AnyIn(F, end, Filled) || w.AnyIn(F, end, Crossed)) return;
    if ((F + c0 <= 19 && w.IsCrossed(F + c0)) || c0 == 20) {
        w.SetRange(F, end, Filled);
    } else {
        int first = F;
        while (!w.IsFilled(first)) ++first;
        w.SetRange(first, end, Filled);
    }
}

// 24. A cross inside the first window before any filled cell empties the cells before it.
void Rule24(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 2) return;
    for (int j = F; j <= F + c0 - 1; ++j) {
        if (w.IsBlank(j)) continue;
        if (w.IsCrossed(j)) w.SetRange(F, j - 1, Crossed);
        break;
    }
}

// 25. A blank first window followed by a filled cell: F is empty.
void Rule25(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1 || F + c0 > 19) return;
    if (w.IsFilled(F + c0) && w.AllIn(F, F + c0 - 1, Blank)) w.Set(F, Crossed);
}

// 26. A filled end of the first window followed by a cross: the window is the first clue.
void Rule26(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1 || F + c0 > 19) return;
    if (w.IsFilled(F + c0 - 1) && w.IsCrossed(F + c0)) w.SetRange(F, F + c0 - 1, Filled);
}

// 27. A filled cell right after the first window followed by a cross: the clue sits one cell on.
void Rule27(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1 || F + c0 + 1 > 19) return;
    if (w.IsFilled(F + c0) && w.IsCrossed(F + c0 + 1)) {
        w.SetRange(F + 1, F + c0, Filled);
        w.Set(F, Crossed);
    }
}

// 28. A run through the end of the first window: the cells before it, as many as the run is long
// past the window, are empty.
void Rule28(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1 || F + c0 > 19) return;
    if (!(w.IsFilled(F + c0 - 1) && w.IsFilled(F + c0))) return;
    const int c = w.RunFrom(F + c0);
    w.SetRange(F, F + c - 1, Crossed);
}

// The rules in their order, in one body (each is small once its early tests fail).
[[gnu::flatten]] void ApplyRules01To28(WorkLine& w) {
    Rule01(w), Rule02(w), Rule03(w), Rule04(w), Rule05(w), Rule06(w), Rule07(w), Rule08(w), Rule09(w);
    Rule10(w), Rule11(w), Rule12(w), Rule13(w), Rule14(w), Rule15(w), Rule16(w), Rule17(w), Rule18(w);
    Rule19(w), Rule20(w), Rule21(w), Rule22(w), Rule23(w), Rule24(w), Rule25(w), Rule26(w), Rule27(w);
    Rule28(w);
}

}  // namespace solver
