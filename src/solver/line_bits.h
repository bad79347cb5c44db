// The exact line solver on bit masks: one word holds a whole line (uint64_t up to 62 cells, a 128-bit
// word up to 126), so each run is placed for every start position at once with a few shifts and adds.
#pragma once

#include <bit>
#include <cstdint>

namespace solver::bits {

using Wide = unsigned __int128;

template <typename W>
constexpr int kWordBits = static_cast<int>(sizeof(W) * 8);

template <typename W>
inline W Low(int n) {
    return n >= kWordBits<W> ? ~W(0) : (W(1) << n) - 1;
}

inline int LowestBit(uint64_t w) { return std::countr_zero(w); }
inline int LowestBit(Wide w) {
    const uint64_t lo = static_cast<uint64_t>(w);
    return lo ? std::countr_zero(lo) : 64 + std::countr_zero(static_cast<uint64_t>(w >> 64));
}
inline int Count(uint64_t w) { return std::popcount(w); }
inline int Count(Wide w) { return std::popcount(static_cast<uint64_t>(w)) + std::popcount(static_cast<uint64_t>(w >> 64)); }

// Positions reached from the seeds x by steps p-1 -> p allowed where bit p of m is set. One addition
// carries every seed through its stretch of allowed steps.
template <typename W>
inline W FillUp(W x, W m) {
    const W z = m | x;
    return (((z + x) ^ z) | x) & z;
}

// Positions reached from the seeds x by steps p+1 -> p allowed where bit p of m is set, for positions
// below `span`; by doubling.
template <typename W>
inline W FillDown(W x, W m, int span) {
    for (int s = 1; s < span; s <<= 1) {
        x |= (x >> s) & m;
        m &= m >> s;
    }
    return x;
}

// Bit s set when bits s .. s+len-1 of a are all set (len >= 1).
template <typename W>
inline W Window(W a, int len) {
    int cur = 1;
    while (cur * 2 <= len) {
        a &= a >> cur;
        cur *= 2;
    }
    if (cur < len) a &= a >> (len - cur);
    return a;
}

// Bits s .. s+len-1 for every bit s of v (len >= 1).
template <typename W>
inline W Smear(W v, int len) {
    int cur = 1;
    while (cur * 2 <= len) {
        v |= v << cur;
        cur *= 2;
    }
    if (cur < len) v |= v << (len - cur);
    return v;
}

// Positions 0 .. n+1 are the boundaries before each cell, with a virtual empty cell n at the end so the
// last run needs no special case. P[j]: runs 0..j-1 fit before the position with every cell in between
// accounted for; Q[j]: runs j.. fit from the position on. A start s of run j is possible when s is in
// P[j], the run's cells can all be filled, the cell after it can be empty, and s+len+1 is in Q[j+1].
// count must be at most kMaxRuns; n + 2 at most the word's bits.
template <typename W, int kMaxRuns>
bool SolveLine(const int* runs, int count, int n, W& filled, W& empty) {
    const W full = Low<W>(n);
    const W F = filled & full, E = empty & full;
    if (F & E) return false;
    if (count == 0) {
        if (F) return false;
        filled = F;
        empty = full;
        return true;
    }
    const W notF = ~F & Low<W>(n + 1);
    const W canHold = ~E & full;
    const W up = notF << 1;
    W P[kMaxRuns + 1];
    W place[kMaxRuns];
    P[0] = FillUp(W(1), up);
    for (int j = 0; j < count; ++j) {
        const int len = runs[j];
        if (len > n) return false;
        const W pl = Window(canHold, len) & (notF >> len);
        place[j] = pl;
        const W s = P[j] & pl;
        if (!s) return false;
        P[j + 1] = FillUp(W(s << (len + 1)), up);
    }
    if (!(P[count] >> (n + 1) & 1)) return false;

    const int span = n + 2;
    W Q = FillDown(W(W(1) << (n + 1)), notF, span);
    W canFill = 0;
    W canEmpty = P[count] & (Q >> 1);
    for (int j = count - 1; j >= 0; --j) {
        const int len = runs[j];
        const W t = place[j] & (Q >> (len + 1));
        const W v = P[j] & t;
        canFill |= Smear(v, len);
        canEmpty |= v << len;
        Q = FillDown(t, notF, span);
        canEmpty |= P[j] & (Q >> 1);
    }
    canEmpty &= notF & full;
    filled = F | (full & ~canEmpty);
    empty = E | (full & ~canFill);
    return true;
}

}  // namespace solver::bits
