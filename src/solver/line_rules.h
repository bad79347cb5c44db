// The working-line record of the line procedure and the 52 line rules that work on it.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "shell/game_state.h"

namespace solver {

// One line in working order: its cells as bit masks (bit i is working cell i), clues, consumed cells and
// the placements of rule 40. The short names are the ones the rules are written in.
struct WorkLine {
    // A cell is in at most one of the three masks. A cell in none holds a value that is none of the three
    // (tests of it are false for every value); it keeps that value unless a rule sets it.
    uint32_t filled = 0, crossed = 0, blank = 0;
    uint32_t K = 0;      // cells of completed runs taken out of the problem
    uint8_t C[10] = {};  // clue slots, packed to the front
    int n = 0;           // non-zero clues
    int F = 0;           // index of the first cell that is not Crossed (20 when all are)
    int MAX = 0;         // largest clue, 0 if none
    int MIN = 0;         // smallest non-zero clue, 0 if none
    int maxCount = 0;    // clues equal to MAX
    int ones = 0;        // clues equal to 1
    int16_t sums[11] = {};  // sums[k]: the sum of slots 0..k-1
    // Rule 40's leftmost and rightmost placement of each clue slot (cells as masks; 0 for empty slots).
    uint32_t leftmost[10], rightmost[10];

    static constexpr uint32_t kLine = (1u << 20) - 1;
    // The cells a..b that lie in the line (0 when none does).
    static uint32_t Range(int a, int b) {
        const int from = std::clamp(a, 0, 20), to = std::clamp(b + 1, 0, 20);  // cells from <= i < to
        return ((1u << to) - 1) & ~((1u << from) - 1);
    }
    static uint32_t Bit(int i) { return i >= 0 && i < 20 ? 1u << i : 0; }
    uint32_t& Mask(uint8_t v) { return v == Filled ? filled : v == Crossed ? crossed : blank; }
    uint32_t Mask(uint8_t v) const { return v == Filled ? filled : v == Crossed ? crossed : blank; }

    // The cells in working order, and back.
    void Load(const uint8_t cells[20]) {
        filled = crossed = blank = 0;
        for (int i = 0; i < 20; ++i) {
            const uint32_t bit = 1u << i;
            if (cells[i] == Filled) filled |= bit;
            if (cells[i] == Crossed) crossed |= bit;
            if (cells[i] == Blank) blank |= bit;
        }
    }
    uint8_t Cell(int i, uint8_t otherwise) const {
        const uint32_t bit = 1u << i;
        return filled & bit ? uint8_t{Filled} : crossed & bit ? uint8_t{Crossed} : blank & bit ? uint8_t{Blank} : otherwise;
    }
    void Store(uint8_t cells[20]) const {
        for (int i = 0; i < 20; ++i) cells[i] = Cell(i, cells[i]);
    }

    // Tests of a position outside 0..19 are false for every value.
    bool Is(int i, uint8_t v) const { return (Mask(v) & Bit(i)) != 0; }
    bool IsBlank(int i) const { return (blank & Bit(i)) != 0; }
    bool IsFilled(int i) const { return (filled & Bit(i)) != 0; }
    bool IsCrossed(int i) const { return (crossed & Bit(i)) != 0; }

    // To set writes whatever the cell held; to fill or cross a Blank cell writes Blank cells only.
    // Writes outside 0..19 do nothing.
    void SetMask(uint32_t m, uint8_t v) {
        filled &= ~m;
        crossed &= ~m;
        blank &= ~m;
        Mask(v) |= m;
    }
    void Set(int i, uint8_t v) { SetMask(Bit(i), v); }
    void SetRange(int a, int b, uint8_t v) { SetMask(Range(a, b), v); }
    void FillBlank(int i) { FillBlankMask(Bit(i)); }
    void CrossBlank(int i) { CrossBlankMask(Bit(i)); }
    void FillBlankMask(uint32_t m) {
        m &= blank;
        blank &= ~m;
        filled |= m;
    }
    void CrossBlankMask(uint32_t m) {
        m &= blank;
        blank &= ~m;
        crossed |= m;
    }
    void FillBlanks(int a, int b) { FillBlankMask(Range(a, b)); }
    void CrossBlanks(int a, int b) { CrossBlankMask(Range(a, b)); }

    // Clue slots outside 0..9 read as 0.
    int Clue(int k) const { return k >= 0 && k < 10 ? C[k] : 0; }
    // Sum of the clue slots a..b.
    int ClueSum(int a, int b) const {
        if (a < 0) a = 0;
        if (b > 9) b = 9;
        return a > b ? 0 : sums[b + 1] - sums[a];
    }
    // Number of non-zero clues equal to v.
    int CluesEqual(int v) const {
        int count = 0;
        for (int k = 0; k < 10; ++k)
            if (C[k] != 0 && C[k] == v) ++count;
        return count;
    }

    // F, n, MAX and MIN from the cells and clues as they stand, and the sums of the clues.
    void Measure() {
        F = std::countr_one(crossed);
        n = MAX = maxCount = ones = 0;
        int least = 1000;
        sums[0] = 0;
        for (int k = 0; k < 10; ++k) {
            const int c = C[k];
            sums[k + 1] = static_cast<int16_t>(sums[k] + c);
            n += c != 0;
            MAX = std::max(MAX, c);
            least = std::min(least, c != 0 ? c : 1000);
            ones += c == 1;
        }
        MIN = least == 1000 ? 0 : least;
        for (int k = 0; k < 10; ++k) maxCount += C[k] != 0 && C[k] == MAX;
    }

    // Some cell of L[a..b] holds v (cells outside the line never do).
    bool AnyIn(int a, int b, uint8_t v) const { return (Mask(v) & Range(a, b)) != 0; }
    // Every cell of L[a..b] holds v: true for an empty range, false when the range leaves the line.
    bool AllIn(int a, int b, uint8_t v) const {
        if (a > b) return true;
        if (a < 0 || b > 19) return false;
        const uint32_t r = Range(a, b);
        return (Mask(v) & r) == r;
    }
    int CountIn(int a, int b, uint8_t v) const { return Count(Mask(v) & Range(a, b)); }
    // First and last cell holding v, or -1.
    int First(uint8_t v) const {
        const uint32_t m = Mask(v);
        return m ? std::countr_zero(m) : -1;
    }
    int Last(uint8_t v) const {
        const uint32_t m = Mask(v);
        return m ? 31 - std::countl_zero(m) : -1;
    }
    // Length of the run starting at i: consecutive Filled cells from i upwards.
    int RunFrom(int i) const { return i >= 0 && i < 20 ? std::countr_one(filled >> i) : 0; }
    // Length of the stretch of consecutive Filled cells ending at i, counted downwards.
    int RunEndingAt(int i) const { return i >= 0 && i < 20 ? std::countl_one(filled << (31 - i)) : 0; }

    // Cells in a mask; the baseline x86-64 target has no population count instruction, so it is done
    // by halves instead of a library call.
    static int Count(uint32_t m) {
        m = m - ((m >> 1) & 0x55555555u);
        m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
        m = (m + (m >> 4)) & 0x0F0F0F0Fu;
        return static_cast<int>((m * 0x01010101u) >> 24);
    }
};

// Rules 1 to 28: whole-line counts, a single clue, gaps and long runs, the first clue from F.
void Rule01(WorkLine& w);
void Rule02(WorkLine& w);
void Rule03(WorkLine& w);
void Rule04(WorkLine& w);
void Rule05(WorkLine& w);
void Rule06(WorkLine& w);
void Rule07(WorkLine& w);
void Rule08(WorkLine& w);
void Rule09(WorkLine& w);
void Rule10(WorkLine& w);
void Rule11(WorkLine& w);
void Rule12(WorkLine& w);
void Rule13(WorkLine& w);
void Rule14(WorkLine& w);
void Rule15(WorkLine& w);
void Rule16(WorkLine& w);
void Rule17(WorkLine& w);
void Rule18(WorkLine& w);
void Rule19(WorkLine& w);
void Rule20(WorkLine& w);
void Rule21(WorkLine& w);
void Rule22(WorkLine& w);
void Rule23(WorkLine& w);
void Rule24(WorkLine& w);
void Rule25(WorkLine& w);
void Rule26(WorkLine& w);
void Rule27(WorkLine& w);
void Rule28(WorkLine& w);

// Rules 1 to 28 in their order.
void ApplyRules01To28(WorkLine& w);

// Rules 29 to 52: clue shapes, anchoring walks, run matching, placements, clue pairs, fixed patterns.
void Rule29(WorkLine& w);
void Rule30(WorkLine& w);
void Rule31(WorkLine& w);
void Rule32(WorkLine& w);
void Rule33(WorkLine& w);
void Rule34(WorkLine& w);
void Rule35(WorkLine& w);
void Rule36(WorkLine& w);
void Rule37(WorkLine& w);
void Rule38(WorkLine& w);
void Rule39(WorkLine& w);
void Rule40(WorkLine& w);
void Rule41(WorkLine& w);
void Rule42(WorkLine& w);
void Rule43(WorkLine& w);
void Rule44(WorkLine& w);
void Rule45(WorkLine& w);
void Rule46(WorkLine& w);
void Rule47(WorkLine& w);
void Rule48(WorkLine& w);
void Rule49(WorkLine& w);
void Rule50(WorkLine& w);
void Rule51(WorkLine& w);
void Rule52(WorkLine& w);

// Rules 29 to 52 in their order.
void ApplyRules29To52(WorkLine& w);

}  // namespace solver
