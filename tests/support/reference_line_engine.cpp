// The line procedure and the pass written cell by cell, as the rule catalogue words them: the engine as it
// stood before it worked on bit masks, kept as the oracle that the engine's results are compared with.
#include "support/reference_line_engine.h"

#include "shell/game_state.h"

namespace reference {

namespace {

struct WorkLine {
    uint8_t L[20] = {};  // cells, Cell values, in direction order
    uint8_t C[10] = {};  // clue slots, packed to the front
    uint8_t K[20] = {};  // 1: cell of a completed run taken out of the problem
    int n = 0;           // non-zero clues
    int F = 0;           // index of the first cell that is not Crossed (20 when all are)
    int MAX = 0;         // largest clue, 0 if none
    int MIN = 0;         // smallest non-zero clue, 0 if none
    uint8_t A[20] = {};  // scratch: clue numbers counted from 1, 0 = none
    uint8_t B[20] = {};

    // Tests of a position outside 0..19 are false for every value.
    bool Is(int i, uint8_t v) const { return i >= 0 && i < 20 && L[i] == v; }
    bool IsBlank(int i) const { return Is(i, Blank); }
    bool IsFilled(int i) const { return Is(i, Filled); }
    bool IsCrossed(int i) const { return Is(i, Crossed); }

    // To set writes whatever the cell held; to fill or cross a Blank cell writes Blank cells only.
    // Writes outside 0..19 do nothing.
    void Set(int i, uint8_t v) {
        if (i >= 0 && i < 20) L[i] = v;
    }
    void SetRange(int a, int b, uint8_t v) {
        for (int i = a; i <= b; ++i) Set(i, v);
    }
    void FillBlank(int i) {
        if (IsBlank(i)) L[i] = Filled;
    }
    void CrossBlank(int i) {
        if (IsBlank(i)) L[i] = Crossed;
    }
    void FillBlanks(int a, int b) {
        for (int i = a; i <= b; ++i) FillBlank(i);
    }
    void CrossBlanks(int a, int b) {
        for (int i = a; i <= b; ++i) CrossBlank(i);
    }

    // Clue slots outside 0..9 read as 0.
    int Clue(int k) const { return k >= 0 && k < 10 ? C[k] : 0; }
    // Sum of the clue slots a..b.
    int ClueSum(int a, int b) const {
        int s = 0;
        for (int k = a; k <= b; ++k) s += Clue(k);
        return s;
    }
    // Number of non-zero clues equal to v.
    int CluesEqual(int v) const {
        int count = 0;
        for (int k = 0; k < 10; ++k)
            if (C[k] != 0 && C[k] == v) ++count;
        return count;
    }

    // Some cell of L[a..b] holds v (cells outside the line never do).
    bool AnyIn(int a, int b, uint8_t v) const {
        for (int i = a; i <= b; ++i)
            if (Is(i, v)) return true;
        return false;
    }
    // Every cell of L[a..b] holds v: true for an empty range, false when the range leaves the line.
    bool AllIn(int a, int b, uint8_t v) const {
        for (int i = a; i <= b; ++i)
            if (!Is(i, v)) return false;
        return true;
    }
    int CountIn(int a, int b, uint8_t v) const {
        int count = 0;
        for (int i = a; i <= b; ++i)
            if (Is(i, v)) ++count;
        return count;
    }
    // First and last cell holding v, or -1.
    int First(uint8_t v) const {
        for (int i = 0; i < 20; ++i)
            if (L[i] == v) return i;
        return -1;
    }
    int Last(uint8_t v) const {
        for (int i = 19; i >= 0; --i)
            if (L[i] == v) return i;
        return -1;
    }
    // Length of the run starting at i: consecutive Filled cells from i upwards.
    int RunFrom(int i) const {
        int length = 0;
        while (IsFilled(i + length)) ++length;
        return length;
    }
    // Length of the stretch of consecutive Filled cells ending at i, counted downwards.
    int RunEndingAt(int i) const {
        int length = 0;
        while (IsFilled(i - length)) ++length;
        return length;
    }
};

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

// 6. A gap shorter than the smallest clue, closed by a cross or the line's end, is crossed.
void Rule06(WorkLine& w) {
    if (w.C[0] == 0 || w.MIN <= 1) return;
    for (int m = 0; m < 20; ++m) {
        if (!w.IsBlank(m) || !(m == 0 || w.IsCrossed(m - 1))) continue;
        for (int j = m; j <= m + w.MIN - 1; ++j) {
            if (w.IsFilled(j)) break;
            if (j > 19 || w.IsCrossed(j)) {
                w.Set(m, Crossed);
                break;
            }
        }
    }
}

// 7. A run as long as the longest clue is closed on both sides.
void Rule07(WorkLine& w) {
    if (w.C[0] == 0) return;
    int s = 0;
    while (s < 20) {
        const int c = w.RunFrom(s);
        if (w.IsFilled(s) && c == w.MAX) {
            if (s > 0) w.CrossBlank(s - 1);
            if (s + c <= 19) w.CrossBlank(s + c);
            s = s + c + 1;
        } else {
            s = s + 1;
        }
    }
}

// 8. With clues no longer than 2, a blank between two filled cells is empty.
void Rule08(WorkLine& w) {
    if (w.n < 2 || w.MAX >= 3) return;
    for (int i = 0; i <= 17; ++i)
        if (w.IsFilled(i) && w.IsBlank(i + 1) && w.IsFilled(i + 2)) w.Set(i + 1, Crossed);
}

// 9. One long clue among ones: a filled cell outside the windows of the long clue is a 1.
void Rule09(WorkLine& w) {
    if (w.n < 2 || w.MAX <= 1 || w.CluesEqual(w.MAX) != 1) return;
    if (w.n - w.CluesEqual(1) != 1 || w.CluesEqual(1) < 1) return;
    for (uint8_t& a : w.A) a = 0;
    int i1 = -1;
    for (int i = 0; i <= 18; ++i)
        if (w.IsFilled(i) && w.IsFilled(i + 1)) {
            i1 = i;
            break;
        }
    if (i1 >= 0)
        for (int j = i1; j <= i1 + w.MAX - 1; ++j)
            if (j <= 19 && !w.IsCrossed(j)) w.A[j] = 1;
    int i2 = -1;
    for (int i = 18; i >= 0; --i)
        if (w.IsFilled(i) && w.IsFilled(i + 1)) {
            i2 = i;
            break;
        }
    if (i2 >= 0)
        for (int j = i2 + 1; j >= i2 + 2 - w.MAX; --j)
            if (j >= 0 && !w.IsCrossed(j)) w.A[j] = 1;
    if (i1 < 0 && i2 < 0) return;
    for (int i = 0; i < 20; ++i) {
        if (!w.IsFilled(i) || w.A[i] != 0) continue;
        if (i > 0) w.Set(i - 1, Crossed);
        if (i < 19) w.Set(i + 1, Crossed);
    }
}

// 10. A blank whose filling would join two runs into one longer than the longest clue is empty.
void Rule10(WorkLine& w) {
    if (w.n < 2 || w.MAX >= 20) return;
    for (int k = 1; k <= 18; ++k) {
        if (!(w.IsFilled(k - 1) && w.IsBlank(k) && w.IsFilled(k + 1))) continue;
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

// No clue of slots a..9 exceeds v.
bool NoClueAbove(const WorkLine& w, int a, int v) {
    for (int k = a; k < 10; ++k)
        if (w.C[k] > v) return false;
    return true;
}

// The walk of rules 34 and 35: from p, every filled cell met after a cross or the start is the start of
// clue k, k+1, ...; a filled cell met when the clues have run out is crossed.
void AnchorWalk(WorkLine& w, int k, int p) {
    for (int step = 0; step < 20; ++step) {
        if (p > 19 || w.IsBlank(p)) return;
        if (w.IsCrossed(p)) {
            ++p;
        } else if (w.IsFilled(p)) {
            const int c = w.Clue(k);
            w.SetRange(p, p + c - 1, Filled);
            p += c;
            w.Set(p, Crossed);
            ++p;
            ++k;
        }
    }
}

// Slot of the last non-zero clue, reading slots from 0 up to the first 0; 0 if there is none.
int LastClueSlot(const WorkLine& w) {
    int k = 0;
    while (k + 1 <= 9 && w.C[k + 1] != 0) ++k;
    return k;
}

// The pair test of rules 43 and 44: can clue m end at k-1 while clue m+1 starts at k+1?
bool PairPossible(const WorkLine& w, int k, int m) {
    const int cm = w.Clue(m), cn = w.Clue(m + 1);
    if (cm == 0 || cn == 0) return false;
    // a. the cells of clue m hold a cross or lie before the start of the line
    if (k - cm < 0 || w.AnyIn(k - cm, k - 1, Crossed)) return false;
    // b. the cell before clue m is filled
    if (w.IsFilled(k - cm - 1)) return false;
    // c. a filled cell before the first clue
    if (m == 0 && w.AnyIn(0, k - 2 - w.C[0], Filled)) return false;
    // d. clues 0..m do not fit before k
    if (k < w.ClueSum(0, m) + m) return false;
    // e. the cells of clue m+1 hold a cross or lie past the end of the line
    if (k + cn > 19 || w.AnyIn(k + 1, k + cn, Crossed)) return false;
    // f. the cell after clue m+1 is filled
    if (w.IsFilled(k + cn + 1)) return false;
    // g. a filled cell after the last clue
    const bool last = m == 8 || w.Clue(m + 2) == 0;
    if (last && w.AnyIn(k + cn + 2, 19, Filled)) return false;
    // h. clues m+1.. do not fit after k
    int need = 0, count = 0;
    for (int j = m + 1; j < 10 && w.C[j] != 0; ++j) {
        need += w.C[j];
        ++count;
    }
    if (19 - k < need + count - 1) return false;
    return true;
}

// The first cell that is not Crossed as the line now stands, or -1.
int FirstOpen(const WorkLine& w) {
    for (int i = 0; i < 20; ++i)
        if (!w.IsCrossed(i)) return i;
    return -1;
}

// The cells L[i..] read the pattern (cells past the end match nothing).
bool Reads(const WorkLine& w, int i, const uint8_t* pattern, int length) {
    for (int j = 0; j < length; ++j)
        if (!w.Is(i + j, pattern[j])) return false;
    return true;
}


// ---- Rules for particular clue shapes ----

// 29. A long first clue, the rest ones: every cell farther than the clue before the last long run's end
// is empty.
void Rule29(WorkLine& w) {
    if (w.C[0] <= 1 || w.C[1] != 1 || !NoClueAbove(w, 1, 1)) return;
    for (int k = 19; k >= 0; --k)
        if (w.IsFilled(k) && (k == 0 || w.IsFilled(k - 1)) && (k == 19 || !w.IsFilled(k + 1)))
            w.SetRange(0, k - w.C[0], Crossed);
}

// 30. A long first clue then a 1: two filled cells just past the blank first window.
void Rule30(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 <= 1 || w.C[1] != 1) return;
    if (w.AllIn(F, F + c0, Blank) && w.IsFilled(F + c0 + 1) && w.IsFilled(F + c0 + 2)) {
        w.Set(F, Crossed);
        w.Set(F + 1, Crossed);
        w.Set(F + 2, Crossed);
    }
}

// 31. A second clue longer than the first: a filled cell before a cross inside the room of the second.
void Rule31(WorkLine& w) {
    const int F = w.F, c0 = w.C[0], c1 = w.C[1];
    if (c1 <= 2 || c0 >= c1) return;
    int i = -1;
    for (int j = c1; j >= 0; --j)
        if (w.IsCrossed(F + j)) {
            i = j;
            break;
        }
    if (i < 0 || !w.AnyIn(F, F + i - 1, Filled)) return;
    int p = 0;
    while (p <= c1 - 1 && !w.IsFilled(F + p)) ++p;
    for (int j = p - c0; j >= 0; --j) w.Set(F + j, Crossed);
    for (int j = p; j <= c1 - 1; ++j) {
        if (j == p + c0) {
            w.Set(F + p + c0, Crossed);
            break;
        }
        if (w.IsCrossed(F + j)) break;
    }
}

// 32. A unique longest first clue whose run is complete: everything before the first filled cell is empty.
void Rule32(WorkLine& w) {
    if (w.C[0] <= 1 || w.C[0] != w.MAX || w.CluesEqual(w.MAX) != 1) return;
    bool found = false;
    for (int i = 0; i < 20 && !found; ++i)
        if (w.IsFilled(i) && (i == 0 || !w.IsFilled(i - 1)) && w.RunFrom(i) == w.MAX) found = true;
    if (found) w.SetRange(0, w.First(Filled) - 1, Crossed);
}

// 33. Clues 1 and c > 2: the second to the last filled cell belong to c.
void Rule33(WorkLine& w) {
    if (w.C[0] != 1 || w.C[1] <= 2 || w.C[2] != 0) return;
    if (w.CountIn(0, 19, Filled) <= 2) return;
    int second = w.First(Filled) + 1;
    while (!w.IsFilled(second)) ++second;
    w.SetRange(second, w.Last(Filled), Filled);
}

// ---- Anchoring walks ----

// 34. From the start of the open part.
void Rule34(WorkLine& w) {
    if (w.C[0] == 0) return;
    AnchorWalk(w, 0, w.F);
}

// 35. From the end of the unique longest clue's complete run.
void Rule35(WorkLine& w) {
    if (w.MAX <= 2 || w.CluesEqual(w.MAX) != 1) return;
    for (int i = 0; i < 20; ++i) {
        if (!w.AllIn(i, i + w.MAX - 1, Filled)) continue;
        int slot = 0;
        while (w.C[slot] != w.MAX) ++slot;
        AnchorWalk(w, slot + 1, i + w.MAX);
        return;
    }
}

// ---- Matching runs to clues ----

// 36. When the runs read forwards and backwards are the clues in order, everything outside them is empty.
void Rule36(WorkLine& w) {
    if (w.n < 2) return;
    for (int i = 0; i < 20; ++i) w.A[i] = w.B[i] = 0;
    bool conflict = false;

    int k = 0;
    for (int s = 0; s < 20 && !conflict; ++s) {
        if (!(w.IsFilled(s) && (s == 0 || !w.IsFilled(s - 1)))) continue;
        for (int t = 0; t <= w.Clue(k) - 1; ++t) {
            if (s + t > 19 || w.IsCrossed(s + t)) break;
            if (w.A[s + t] == 0) {
                w.A[s + t] = static_cast<uint8_t>(k + 1);
            } else if (w.A[s + t] != k + 1) {
                conflict = true;
                break;
            }
        }
        if (!conflict) ++k;
    }
    if (w.Clue(k + 1) != 0) conflict = true;

    k = LastClueSlot(w);
    bool backwardEnded = false;
    for (int e = 19; e >= 0 && !backwardEnded; --e) {
        if (!(w.IsFilled(e) && (e == 19 || !w.IsFilled(e + 1)))) continue;
        for (int t = 0; t <= w.Clue(k) - 1; ++t) {
            if (e - t < 0 || w.IsCrossed(e - t)) break;
            if (w.B[e - t] == 0) {
                w.B[e - t] = static_cast<uint8_t>(k + 1);
            } else if (w.B[e - t] != k + 1) {
                conflict = true;
                backwardEnded = true;
                break;
            }
        }
        if (!backwardEnded) --k;
    }
    if (k >= 0) conflict = true;
    for (int i = 0; i < 20; ++i)
        if (w.A[i] != 0 && w.B[i] != 0 && w.A[i] != w.B[i]) conflict = true;

    if (conflict) return;
    for (int i = 0; i < 20; ++i)
        if (w.A[i] == 0 && w.B[i] == 0) w.Set(i, Crossed);
}

// 37. All clues at least 2: a run after a cross is at least MIN long.
void Rule37(WorkLine& w) {
    if (w.C[0] <= 1 || w.MIN <= 1) return;
    for (int m = 0; m <= 18; ++m)
        if (w.IsCrossed(m) && w.IsFilled(m + 1)) w.SetRange(m + 1, m + w.MIN, Filled);
}

static bool OneThenLonger(const WorkLine& w) { return w.C[0] == 1 && w.C[1] > 1 && w.C[2] == 0; }

// 38. Clues 1 and c > 1: two filled cells after cell 0 belong to c, which cannot reach farther.
void Rule38(WorkLine& w) {
    if (!OneThenLonger(w)) return;
    for (int i = 0; i <= 18; ++i)
        if (w.IsFilled(i) && w.IsFilled(i + 1)) {
            if (i > 0) w.SetRange(i + w.C[1], 19, Crossed);
            return;
        }
}

// 39. Clues 1 and c > 1: a single filled cell between crosses is the 1.
void Rule39(WorkLine& w) {
    if (!OneThenLonger(w)) return;
    for (int i = 0; i < 20; ++i)
        if (w.IsFilled(i) && (i == 0 || w.IsCrossed(i - 1)) && (i == 19 || w.IsCrossed(i + 1))) {
            w.SetRange(0, i - 2, Crossed);
            return;
        }
}

// ---- Leftmost and rightmost placement ----

// 40. Overlap of the leftmost and rightmost placements of every clue.
void Rule40(WorkLine& w) {
    if (w.C[0] == 0) return;
    for (int i = 0; i < 20; ++i) w.A[i] = w.B[i] = 0;
    const bool uniqueMax = w.CluesEqual(w.MAX) == 1;

    int p = w.F, v = 1;
    for (int k = 0; k < 10; ++k) {
        const int c = w.C[k];
        if (c == 0) continue;
        if (c == w.MAX && uniqueMax)
            for (int i = p; i < 20 - c; ++i)
                if (w.AllIn(i, i + c - 1, Filled)) {
                    p = i;
                    break;
                }
        for (int step = 0; step < 20 && w.AnyIn(p, p + c - 1, Crossed); ++step) ++p;
        if (p + c <= 19 && w.IsFilled(p + c)) p += w.RunFrom(p + c);
        for (int j = p; j <= p + c - 1; ++j)
            if (j >= 0 && j < 20) w.A[j] = static_cast<uint8_t>(v);
        p = p + c + 1;
        ++v;
    }

    p = 19;
    int wn = w.n;
    for (int k = 9; k >= 0; --k) {
        const int c = w.C[k];
        if (c == 0) continue;
        if (c == w.MAX && uniqueMax)
            for (int i = p; i >= c; --i)
                if (w.AllIn(i - c + 1, i, Filled)) {
                    p = i;
                    break;
                }
        for (int step = 0; step < 20 && w.AnyIn(p - c + 1, p, Crossed); ++step) --p;
        if (p - c >= 0 && w.IsFilled(p - c)) p -= w.RunEndingAt(p - c);
        for (int j = p; j >= p - c + 1; --j)
            if (j >= 0 && j < 20) w.B[j] = static_cast<uint8_t>(wn);
        p = p - c - 1;
        --wn;
    }

    for (int j = 0; j < 20; ++j)
        if (w.A[j] == w.B[j] && w.A[j] != 0) w.Set(j, Filled);

    // The overlap of clue i + 1 is the set of cells with A = B = i + 1; its free sides are counted for
    // all clues in one sweep. The crosses below change neither A nor B, so crossing clue by clue or all
    // at once gives the same line.
    auto isFree = [&](int j) { return w.A[j] == 0 && w.B[j] == 0; };
    int sides[11] = {};
    for (int j = 0; j < 20; ++j) {
        if (w.A[j] == 0 || w.A[j] != w.B[j]) continue;
        if (j == 0 || isFree(j - 1)) ++sides[w.A[j]];
        if (j == 19 || isFree(j + 1)) ++sides[w.A[j]];
    }
    for (int j = 0; j < 20; ++j) {
        if (w.A[j] == 0 || w.A[j] != w.B[j] || sides[w.A[j]] != 2) continue;
        if (j > 0 && isFree(j - 1)) w.Set(j - 1, Crossed);
        if (j < 19 && isFree(j + 1)) w.Set(j + 1, Crossed);
    }
}

// 41. A unique longest first clue: a filled stretch longer than every other clue belongs to it.
void Rule41(WorkLine& w) {
    if (w.C[0] != w.MAX || w.MAX <= 1 || w.CluesEqual(w.MAX) != 1) return;
    int other = 0;
    for (int k = 0; k < 10; ++k)
        if (w.C[k] != w.MAX && w.C[k] > other) other = w.C[k];
    const int s = 1 + other;
    for (int k = 19; k >= w.F + s; --k)
        if (w.AllIn(k - s + 1, k, Filled)) {
            w.SetRange(0, k - w.MAX, Crossed);
            return;
        }
}

// 42. A cross inside the room of the second clue with a filled cell before it: that cell is within
// reach of the first clue.
void Rule42(WorkLine& w) {
    const int F = w.F, c0 = w.C[0], c1 = w.C[1];
    if (c0 <= 1 || c1 <= 1) return;
    if (!w.AnyIn(F + c0, F + c0 + c1 - 1, Crossed)) return;
    bool crossSeen = false;
    for (int i = F + c0 + c1 - 1; i >= F + c0; --i) {
        if (!crossSeen) {
            crossSeen = w.IsCrossed(i);
        } else if (w.IsFilled(i)) {
            w.SetRange(0, i - c0, Crossed);
            return;
        }
    }
}

// ---- Testing clue pairs around a gap ----

// 43. A blank between two filled cells that no pair of clues can have as their gap is filled.
void Rule43(WorkLine& w) {
    if (w.n < 2) return;
    for (int k = 1; k <= 18; ++k) {
        if (!(w.IsFilled(k - 1) && w.IsBlank(k) && w.IsFilled(k + 1))) continue;
        bool any = false;
        for (int m = 0; m <= 8 && !any; ++m) any = PairPossible(w, k, m);
        if (!any) w.Set(k, Filled);
    }
}

// 44. A cross between two filled cells that only one pair of clues can have as their gap.
void Rule44(WorkLine& w) {
    if (w.n < 2) return;
    for (int k = 1; k <= 18; ++k) {
        if (!(w.IsFilled(k - 1) && w.IsCrossed(k) && w.IsFilled(k + 1))) continue;
        int possible = 0, y = -1;
        for (int m = 0; m <= 8; ++m)
            if (PairPossible(w, k, m)) {
                ++possible;
                y = m;
            }
        if (possible != 1) continue;
        const int cy = w.Clue(y), cz = w.Clue(y + 1);
        w.SetRange(k - cy, k - 1, Filled);
        w.Set(k - cy - 1, Crossed);
        w.SetRange(k + 1, k + cz, Filled);
        w.Set(k + cz + 1, Crossed);
    }
}

// ---- The second clue behind the first ----

// 45. A filled end of the first window and a filled cell in the room of the second clue.
void Rule45(WorkLine& w) {
    const int F = w.F, c0 = w.C[0], c1 = w.C[1];
    if (w.n < 2 || !w.IsFilled(F + c0 - 1)) return;
    if (!w.AllIn(F + c0, F + 2 * c0 - 2, Blank) || !w.IsBlank(F + 2 * c0 - 1)) return;
    const int a = F + 2 * c0, b = F + 2 * c0 + c1 - 1;
    if (!w.AnyIn(a, b, Filled) || w.AnyIn(a, b, Crossed)) return;
    for (int i = F + c0 + 1; i <= F + c0 + c1; ++i)
        if (w.IsFilled(i)) {
            w.SetRange(i, F + c0 + c1, Filled);
            return;
        }
}

// 46. A filled end of the first window with a cross soon after it: the first clue reaches back.
void Rule46(WorkLine& w) {
    const int F = w.F, c0 = w.C[0];
    if (c0 == 0 || !w.IsFilled(F + c0 - 1)) return;
    for (int c = F + c0; c <= F + 2 * c0 - 2; ++c)
        if (w.IsCrossed(c)) {
            w.SetRange(c - c0, F + c0 - 1, Filled);
            return;
        }
}

// The walk shared by rules 47 and 48 over the filled cells after the first one.
// second: 48's variant (handled only with a filled cell beyond i+1, other bounds on the second part).
static void OneTwoWalk(WorkLine& w, bool second) {
    int first = -1;
    for (int i = 0; i < 20; ++i) {
        if (first < 0) {
            if (w.IsFilled(i)) first = i;
            continue;
        }
        if (i == first + 1 || !w.IsFilled(i)) continue;
        if (second && !w.AnyIn(i + 2, 19, Filled)) continue;
        if (i > 0 && w.IsCrossed(i - 1)) {
            w.Set(i + 1, Filled);
            w.Set(i + 2, Crossed);
        }
        if (i < 19 && w.IsCrossed(i + 1)) {
            if (!second) {
                if (i - 1 > 0) w.Set(i - 1, Filled);
                if (i != 2 && i - 2 >= 0) w.Set(i - 2, Crossed);
            } else {
                if (i != 1 && i - 1 >= 0) w.Set(i - 1, Filled);
                if (i - 2 > 0) w.Set(i - 2, Crossed);
            }
        }
    }
}

// 47. Clues 1, 2, 2, ...: every filled cell after the first pair is one end of a 2.
void Rule47(WorkLine& w) {
    if (w.C[0] != 1 || w.C[1] != 2 || w.MAX != 2 || w.CluesEqual(1) != 1) return;
    OneTwoWalk(w, false);
}

// 48. Clues 1, 2, ..., 2, 1.
void Rule48(WorkLine& w) {
    if (w.C[0] != 1 || w.C[1] != 2 || w.MAX != 2 || w.CluesEqual(1) != 2) return;
    int secondOne = -1, ones = 0;
    for (int k = 0; k < 10; ++k)
        if (w.C[k] == 1 && ++ones == 2) secondOne = k;
    for (int k = secondOne + 1; k < 10; ++k)
        if (w.C[k] == 2) return;
    OneTwoWalk(w, true);
}

// 49. When only one clue can start at a filled cell after a cross, place it and settle both sides.
void Rule49(WorkLine& w) {
    if (w.n < 2) return;
    for (int k = 2; k <= 18; ++k) {
        if (!(w.IsFilled(k) && w.IsCrossed(k - 1))) continue;
        int possible = 0, j = -1;
        for (int m = 0; m < 10; ++m) {
            const int cm = w.C[m];
            if (cm == 0) continue;
            if (w.AnyIn(k, k + cm - 1, Crossed)) continue;  // a
            if (w.IsFilled(k + cm)) continue;               // b
            const int before = w.ClueSum(0, m - 1), after = w.ClueSum(m + 1, 9);
            const int tail = k + 1 + cm;
            if (k - w.CountIn(0, k - 1, Crossed) < before) continue;  // c
            if (w.CountIn(0, k - 1, Filled) > before) continue;       // d
            const int tailCells = tail <= 19 ? 20 - tail : 0;
            if (tailCells - w.CountIn(tail, 19, Crossed) < after) continue;  // e
            if (w.CountIn(tail, 19, Filled) > after) continue;               // f
            ++possible;
            j = m;
        }
        if (possible != 1) continue;
        const int cj = w.C[j];
        w.SetRange(k, k + cj - 1, Filled);
        w.Set(k + cj, Crossed);
        const int P = w.ClueSum(0, j - 1);
        if (P == 0)
            w.CrossBlanks(0, k - 1);
        else if (P == k - w.CountIn(0, k - 1, Crossed))
            w.FillBlanks(0, k - 1);
        const int Q = w.ClueSum(j, 9);
        if (Q == (20 - k) - w.CountIn(k, 19, Crossed)) w.FillBlanks(k, 19);
    }
}

// 50. A first clue that would have to stop at a blank before a cross in the room of the second.
void Rule50(WorkLine& w) {
    if (w.n < 2) return;
    const int f = FirstOpen(w);
    if (f < 0) return;
    const int b = f + w.C[0];
    if (!w.AnyIn(f, b - 1, Filled) || b > 19 || !w.IsBlank(b) || !w.AnyIn(b + 1, b + w.C[1], Crossed)) return;
    const int p = w.First(Filled);
    const int q = p + w.C[0];
    if (w.AnyIn(p, q - 1, Crossed) || q > 19 || !w.IsBlank(q)) return;
    for (int i = q; i < q + w.C[1] && i <= 19 && !w.IsCrossed(i); ++i) w.Set(i, Crossed);
}

// ---- Two fixed patterns, at the first cell that is not Crossed ----

// 51. Clues 1, 1, c > 2.
void Rule51(WorkLine& w) {
    if (w.C[0] != 1 || w.C[1] != 1 || w.C[2] <= 2) return;
    const int i = FirstOpen(w);
    if (i < 0 || w.IsFilled(i) || i > 11) return;
    static const uint8_t first[7] = {Blank, Blank, Blank, Crossed, Blank, Filled, Crossed};
    static const uint8_t second[7] = {Blank, Blank, Blank, Crossed, Filled, Blank, Crossed};
    if (Reads(w, i, first, 7))
        w.Set(i + 4, Crossed);
    else if (Reads(w, i, second, 7))
        w.Set(i + 5, Crossed);
}

// 52. Clues 2, 3, c with c = 1 or c > 2.
void Rule52(WorkLine& w) {
    if (w.C[0] != 2 || w.C[1] != 3 || !(w.C[2] == 1 || w.C[2] > 2)) return;
    const int i = FirstOpen(w);
    if (i < 0 || w.IsFilled(i) || i > 9) return;
    static const uint8_t pattern[10] = {Blank, Blank, Blank, Filled, Blank, Blank, Blank, Filled, Filled, Crossed};
    if (Reads(w, i, pattern, 10)) w.Set(i + 6, Filled);
}


using LineRule = void (*)(WorkLine&);
const LineRule kLineRules[52] = {
    Rule01, Rule02, Rule03, Rule04, Rule05, Rule06, Rule07, Rule08, Rule09, Rule10, Rule11, Rule12, Rule13,
    Rule14, Rule15, Rule16, Rule17, Rule18, Rule19, Rule20, Rule21, Rule22, Rule23, Rule24, Rule25, Rule26,
    Rule27, Rule28, Rule29, Rule30, Rule31, Rule32, Rule33, Rule34, Rule35, Rule36, Rule37, Rule38, Rule39,
    Rule40, Rule41, Rule42, Rule43, Rule44, Rule45, Rule46, Rule47, Rule48, Rule49, Rule50, Rule51, Rule52,
};

// Moves the zero slots of the clues to the back, keeping the order of the numbers. (Ten sweeps that swap
// a 0 with its right neighbour pack ten slots completely; one stable compaction gives the same slots.)
void PackClues(uint8_t C[10]) {
    int to = 0;
    for (int j = 0; j < 10; ++j)
        if (C[j] != 0) C[to++] = C[j];
    while (to < 10) C[to++] = 0;
}

// Completed runs closed by a cross at the start of the line are the first clues: they are held as
// crosses (K = 1) and their clues removed.
void ConsumeAtStart(WorkLine& w) {
    int c = 0;
    for (int s = 0; s <= 18; ++s) {
        if (w.L[s] == Blank) break;
        if (w.L[s] == Filled && w.L[s + 1] == Crossed) {
            for (int i = s; i >= 0 && w.L[i] == Filled; --i) {
                w.L[i] = Crossed;
                w.K[i] = 1;
            }
            if (c <= 9) w.C[c] = 0;
            ++c;
        }
    }
    PackClues(w.C);
}

// The same at the end of the line, against the last clues. Runs beyond the clues left are still held.
void ConsumeAtEnd(WorkLine& w) {
    int c = 0;
    for (int k = 9; k >= 0; --k)
        if (w.C[k] != 0) {
            c = k;
            break;
        }
    for (int s = 19; s >= 1; --s) {
        if (w.L[s] == Blank) break;
        if (w.L[s] == Filled && w.L[s - 1] == Crossed) {
            for (int i = s; i <= 19 && w.L[i] == Filled; ++i) {
                w.L[i] = Crossed;
                w.K[i] = 1;
            }
            if (c >= 0) w.C[c] = 0;
            --c;
        }
    }
}

void ComputeMeasures(WorkLine& w) {
    w.F = 0;
    while (w.F < 20 && w.L[w.F] == Crossed) ++w.F;
    w.n = 0;
    w.MAX = 0;
    w.MIN = 0;
    for (int k = 0; k < 10; ++k) {
        const int c = w.C[k];
        if (c == 0) continue;
        ++w.n;
        if (c > w.MAX) w.MAX = c;
        if (w.MIN == 0 || c < w.MIN) w.MIN = c;
    }
}

// Board index of working cell i of line r in direction d.
int CellIndex(int d, int r, int i) {
    switch (d) {
        case 0: return r * 20 + i;
        case 1: return r * 20 + (19 - i);
        case 2: return i * 20 + r;
        default: return (19 - i) * 20 + r;
    }
}

}  // namespace

void LineProcedure(uint8_t cells[20], const uint8_t clues[10], bool reversed) {
    WorkLine w;
    for (int i = 0; i < 20; ++i) w.L[i] = cells[i];
    for (int k = 0; k < 10; ++k) w.C[k] = clues[k];
    if (reversed) PackClues(w.C);
    ConsumeAtStart(w);
    ConsumeAtEnd(w);
    ComputeMeasures(w);
    for (LineRule rule : kLineRules) rule(w);
    for (int i = 0; i < 20; ++i)
        if (w.K[i] == 1) w.L[i] = Filled;
    for (int i = 0; i < 20; ++i) cells[i] = w.L[i];
}

void LinePass(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10]) {
    for (int d = 0; d < 4; ++d) {
        const bool reversed = d == 1 || d == 3;
        const uint8_t(*table)[10] = d < 2 ? rowClues : columnClues;
        for (int r = 0; r < 20; ++r) {
            uint8_t cells[20], clues[10];
            for (int i = 0; i < 20; ++i) cells[i] = board[CellIndex(d, r, i)];
            for (int k = 0; k < 10; ++k) clues[k] = table[r][reversed ? 9 - k : k];
            LineProcedure(cells, clues, reversed);
            for (int i = 0; i < 20; ++i) board[CellIndex(d, r, i)] = cells[i];
        }
    }
}

bool ProbeCell(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int row,
               int column) {
    const int P = row * 20 + column;
    if (board[P] != Blank) return false;
    uint8_t trial[400];
    for (int c = 0; c < 400; ++c) trial[c] = board[c];
    trial[P] = Filled;
    for (int pass = 0; pass < 10; ++pass) LinePass(trial, rowClues, columnClues);
    for (int c = 0; c < 400; ++c)
        if (board[c] != Blank && board[c] != trial[c]) {
            board[P] = Crossed;
            return true;
        }
    return false;
}

}  // namespace reference
