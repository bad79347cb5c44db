// The working-line record of the line procedure and the 52 line rules that work on it.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace solver {

// One line in working order: cells, clues, consumed marks and the scratch arrays of the rules.
// The short names are the ones the rules are written in.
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

// The 52 rules in the order the line procedure applies them.
using LineRule = void (*)(WorkLine&);
extern const LineRule kLineRules[52];

}  // namespace solver
