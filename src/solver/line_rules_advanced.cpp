// Line rules 29 to 52: particular clue shapes, anchoring walks, matching runs to clues, the leftmost and
// rightmost placement, clue pairs around a gap, and two fixed patterns.
// As with rules 1 to 28, which cells a rule may overwrite is part of the rule: the probe step relies on it.
#include <algorithm>
#include <bit>

#include "solver/line_rules.h"

namespace solver {

namespace {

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

// Cell i is set when some cell of m[i .. i+c-1] is (SmearDown), or of m[i-c+1 .. i] (SmearUp); c >= 1.
uint32_t SmearDown(uint32_t m, int c) {
    for (int length = 1; length < c;) {
        const int step = std::min(length, c - length);
        m |= m >> step;
        length += step;
    }
    return m;
}
uint32_t SmearUp(uint32_t m, int c) {
    for (int length = 1; length < c;) {
        const int step = std::min(length, c - length);
        m |= m << step;
        length += step;
    }
    return m;
}
// Cell i is set when all of m[i .. i+c-1] are, inside the line.
uint32_t Windows(uint32_t m, int c) { return ~SmearDown(~m, c) & WorkLine::kLine; }

// Slot of the last non-zero clue, reading slots from 0 up to the first 0; 0 if there is none.
int LastClueSlot(const WorkLine& w) {
    int k = 0;
    while (k + 1 <= 9 && w.C[k + 1] != 0) ++k;
    return k;
}

// The pair test of rules 43 and 44: can clue m end at k-1 while clue m+1 starts at k+1?
bool PairPossible(const WorkLine& w, int k, int m) {
    const int cm = w.C[m], cn = w.C[m + 1];  // m is 0..8
    if (cm == 0 || cn == 0) return false;
    // a. the cells of clue m hold a cross or lie before the start of the line
    if (k - cm < 0 || w.AnyIn(k - cm, k - 1, Crossed)) return false;
    // b. the cell before clue m is filled
    if (w.IsFilled(k - cm - 1)) return false;
    // c. a filled cell before the first clue
    if (m == 0 && w.AnyIn(0, k - 2 - w.C[0], Filled)) return false;
    // d. clues 0..m do not fit before k
    if (k < w.sums[m + 1] + m) return false;
    // e. the cells of clue m+1 hold a cross or lie past the end of the line
    if (k + cn > 19 || w.AnyIn(k + 1, k + cn, Crossed)) return false;
    // f. the cell after clue m+1 is filled
    if (w.IsFilled(k + cn + 1)) return false;
    // g. a filled cell after the last clue
    const bool last = m == 8 || w.C[m + 2] == 0;
    if (last && w.AnyIn(k + cn + 2, 19, Filled)) return false;
    // h. clues m+1.. do not fit after k (the clues are packed: they run to slot n - 1)
    if (19 - k < w.sums[10] - w.sums[m + 1] + (w.n - m - 1) - 1) return false;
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

}  // namespace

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
    if (w.C[0] <= 1 || w.C[0] != w.MAX || w.maxCount != 1) return;
    for (uint32_t runs = w.filled; runs != 0;) {
        const int a = std::countr_zero(runs);
        const int length = std::countr_one(runs >> a);
        runs &= ~WorkLine::Range(a, a + length - 1);
        if (length == w.MAX) {
            w.SetRange(0, w.First(Filled) - 1, Crossed);
            return;
        }
    }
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
    if (w.MAX <= 2 || w.maxCount != 1) return;
    const uint32_t runs = Windows(w.filled, w.MAX);
    if (runs == 0) return;
    int slot = 0;
    while (w.C[slot] != w.MAX) ++slot;
    AnchorWalk(w, slot + 1, std::countr_zero(runs) + w.MAX);
}

// ---- Matching runs to clues ----

// 36. When the runs read forwards and backwards are the clues in order, everything outside them is empty.
// Forwards, each run start takes the cells of the next clue from it (up to a cross or the line's end);
// backwards, each run end the cells of the clue before. Any cell taken twice in one direction, or by two
// different clues in the two directions, is a conflict, and so are runs left over for clues.
void Rule36(WorkLine& w) {
    if (w.n < 2) return;
    uint32_t forward[10] = {}, backward[10] = {};  // at most 10 runs fit in a line
    uint32_t takenForward = 0, takenBackward = 0;

    int k = 0;
    for (uint32_t starts = w.filled & ~(w.filled << 1); starts != 0; starts &= starts - 1, ++k) {
        const int s = std::countr_zero(starts);
        const uint32_t crossedAfter = w.crossed & ~((1u << s) - 1);
        const int stop = crossedAfter ? std::countr_zero(crossedAfter) - 1 : 19;
        const uint32_t cells = WorkLine::Range(s, std::min(s + w.Clue(k) - 1, stop));
        if (cells & takenForward) return;
        takenForward |= cells;
        forward[k] = cells;
    }
    if (w.Clue(k + 1) != 0) return;

    k = LastClueSlot(w);
    for (uint32_t ends = w.filled & ~(w.filled >> 1); ends != 0; --k) {
        const int e = 31 - std::countl_zero(ends);
        ends &= ~(1u << e);
        const uint32_t crossedBefore = w.crossed & ((2u << e) - 1);
        const int stop = crossedBefore ? 32 - std::countl_zero(crossedBefore) : 0;
        const uint32_t cells = WorkLine::Range(std::max(e - w.Clue(k) + 1, stop), e);
        if (cells & takenBackward) return;
        takenBackward |= cells;
        if (k >= 0) backward[k] = cells;
    }
    if (k >= 0) return;
    for (int j = 0; j < 10; ++j)
        if (forward[j] & takenBackward & ~backward[j]) return;

    w.SetMask(WorkLine::kLine & ~(takenForward | takenBackward), Crossed);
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
    const bool uniqueMax = w.maxCount == 1;
    for (int k = 0; k < 10; ++k) w.leftmost[k] = w.rightmost[k] = 0;

    // Leftmost: each clue from p on, moved onto the unique longest clue's run where there is one, past
    // the crosses of its window (20 steps at most) and past a run that touches its end.
    int p = w.F;
    for (int k = 0; k < 10; ++k) {
        const int c = w.C[k];
        if (c == 0) continue;
        if (c == w.MAX && uniqueMax) {
            const uint32_t runs = Windows(w.filled, c) & WorkLine::Range(p, 19 - c);
            if (runs) p = std::countr_zero(runs);
        }
        if (p < 20) p = std::countr_zero(~SmearDown(w.crossed, c) & ~((1u << p) - 1));
        if (p + c <= 19 && w.IsFilled(p + c)) p += w.RunFrom(p + c);
        w.leftmost[k] = WorkLine::Range(p, p + c - 1);
        p = p + c + 1;
    }

    // Rightmost: the same from the end.
    p = 19;
    for (int k = 9; k >= 0; --k) {
        const int c = w.C[k];
        if (c == 0) continue;
        if (c == w.MAX && uniqueMax) {
            const uint32_t runs = Windows(w.filled, c) & WorkLine::Range(1, p - c + 1);
            if (runs) p = 31 - std::countl_zero(runs) + c - 1;
        }
        if (p >= 0) {
            const uint32_t free = ~SmearUp(w.crossed, c) & WorkLine::Range(0, p);
            p = free ? 31 - std::countl_zero(free) : -1;
        }
        if (p - c >= 0 && w.IsFilled(p - c)) p -= w.RunEndingAt(p - c);
        w.rightmost[k] = WorkLine::Range(p - c + 1, p);
        p = p - c - 1;
    }

    // The placements of one direction do not overlap each other, so a cell lies in both placements of
    // clue k exactly when both directions give it the same clue. Free cells lie in no placement.
    uint32_t placed = 0, overlaps = 0;
    for (int k = 0; k < 10; ++k) {
        placed |= w.leftmost[k] | w.rightmost[k];
        overlaps |= w.leftmost[k] & w.rightmost[k];
    }
    w.SetMask(overlaps, Filled);
    // An overlap whose two sides are free (or the line's ends) is the whole clue: its sides are empty.
    const uint32_t free = WorkLine::kLine & ~placed;
    const uint32_t freeBefore = free << 1 | 1u, freeAfter = free >> 1 | 1u << 19;
    for (int k = 0; k < 10; ++k) {
        const uint32_t o = w.leftmost[k] & w.rightmost[k];
        if (o == 0 || WorkLine::Count(o & freeBefore) + WorkLine::Count(o & freeAfter) != 2) continue;
        w.SetMask(((o << 1) | (o >> 1)) & free, Crossed);
    }
}

// 41. A unique longest first clue: a filled stretch longer than every other clue belongs to it.
void Rule41(WorkLine& w) {
    if (w.C[0] != w.MAX || w.MAX <= 1 || w.maxCount != 1) return;
    int other = 0;
    for (int k = 0; k < 10; ++k)
        if (w.C[k] != w.MAX && w.C[k] > other) other = w.C[k];
    const int s = 1 + other;
    // The last stretch of s filled cells that ends at F + s - 1 or later.
    const uint32_t stretches = Windows(w.filled, s) & WorkLine::Range(w.F + 1, 19);
    if (stretches) w.SetRange(0, 31 - std::countl_zero(stretches) + s - 1 - w.MAX, Crossed);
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
    // The blanks between two filled cells, found again from k on after each fill (a filled cell can
    // make the next blank one of them).
    for (int k = 1; k <= 18; ++k) {
        const uint32_t gaps = (w.filled << 1) & w.blank & (w.filled >> 1) & WorkLine::Range(k, 18);
        if (gaps == 0) return;
        k = std::countr_zero(gaps);
        bool any = false;
        for (int m = 0; m <= 8 && !any; ++m) any = PairPossible(w, k, m);
        if (!any) w.Set(k, Filled);
    }
}

// 44. A cross between two filled cells that only one pair of clues can have as their gap.
void Rule44(WorkLine& w) {
    if (w.n < 2) return;
    for (int k = 1; k <= 18; ++k) {
        const uint32_t gaps = (w.filled << 1) & w.crossed & (w.filled >> 1) & WorkLine::Range(k, 18);
        if (gaps == 0) return;
        k = std::countr_zero(gaps);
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
    if (w.C[0] != 1 || w.C[1] != 2 || w.MAX != 2 || w.ones != 1) return;
    OneTwoWalk(w, false);
}

// 48. Clues 1, 2, ..., 2, 1.
void Rule48(WorkLine& w) {
    if (w.C[0] != 1 || w.C[1] != 2 || w.MAX != 2 || w.ones != 2) return;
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
        const uint32_t starts = w.filled & (w.crossed << 1) & WorkLine::Range(k, 18);
        if (starts == 0) return;
        k = std::countr_zero(starts);
        const uint32_t before = WorkLine::Range(0, k - 1);
        const int openBefore = k - WorkLine::Count(w.crossed & before);
        const int filledBefore = WorkLine::Count(w.filled & before);
        int possible = 0, j = -1;
        for (int m = 0; m < w.n; ++m) {  // the clues are packed
            const int cm = w.C[m];
            if (w.AnyIn(k, k + cm - 1, Crossed)) continue;  // a
            if (w.IsFilled(k + cm)) continue;               // b
            const int cluesBefore = w.sums[m], cluesAfter = w.sums[10] - w.sums[m + 1];
            if (openBefore < cluesBefore) continue;    // c
            if (filledBefore > cluesBefore) continue;  // d
            const int tail = k + 1 + cm;
            const uint32_t after = WorkLine::Range(tail, 19);
            const int tailCells = tail <= 19 ? 20 - tail : 0;
            if (tailCells - WorkLine::Count(w.crossed & after) < cluesAfter) continue;  // e
            if (WorkLine::Count(w.filled & after) > cluesAfter) continue;               // f
            ++possible;
            j = m;
        }
        if (possible != 1) continue;
        const int cj = w.C[j];
        w.SetRange(k, k + cj - 1, Filled);
        w.Set(k + cj, Crossed);
        const int P = w.sums[j];
        if (P == 0)
            w.CrossBlanks(0, k - 1);
        else if (P == k - w.CountIn(0, k - 1, Crossed))
            w.FillBlanks(0, k - 1);
        const int Q = w.sums[10] - w.sums[j];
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

// The rules in their order, in one body (each is small once its early tests fail).
[[gnu::flatten]] void ApplyRules29To52(WorkLine& w) {
    Rule29(w), Rule30(w), Rule31(w), Rule32(w), Rule33(w), Rule34(w), Rule35(w), Rule36(w), Rule37(w);
    Rule38(w), Rule39(w), Rule40(w), Rule41(w), Rule42(w), Rule43(w), Rule44(w), Rule45(w), Rule46(w);
    Rule47(w), Rule48(w), Rule49(w), Rule50(w), Rule51(w), Rule52(w);
}

}  // namespace solver
