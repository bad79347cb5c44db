// The complete solver. The board is kept by rows and by columns as bit masks (one word per line) with a
// trail of the lines each level changed, so a probe or a branch is undone instead of copied. Line logic
// works from a set of dirty lines; results of the line solver are cached by the line's known cells.
#include "solver/nonogram.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <memory>
#include <type_traits>

#include "solver/line_bits.h"

namespace solver {

namespace {

using bits::Wide;

constexpr int kMaxRuns = kMaxSide / 2 + 1;

// Results of the line solver for one solve: direct-mapped, replaced on collision; an entry belongs to
// the current solve when its epoch matches, so a new solve needs no clearing. Lines of up to 32 cells
// (kNarrow) pack their known cells into one word and their result into another: half the memory, so
// more of the table stays in the processor's cache.
template <typename W, bool kNarrow>
struct LineCache {
    struct WideEntry {
        W f, e, rf, re;
        uint32_t epoch = 0;
        int32_t clue = -1;
        bool ok = false;
    };
    struct NarrowEntry {
        uint64_t key, result;  // filled | empty << 32; the same after solving, or kFailed
        uint32_t epoch = 0;
        int32_t clue = -1;
    };
    using Entry = std::conditional_t<kNarrow, NarrowEntry, WideEntry>;
    static constexpr uint64_t kFailed = ~uint64_t(0);  // no line has a cell both filled and empty
    static constexpr int kBits = 16;
    std::vector<Entry> entries;  // grown to the largest part a solve has used
    uint32_t epoch = 0;

    int bits = kBits;  // the part of the table this solve uses: small puzzles stay in the processor's cache
    size_t Slot(int clue, W f, W e) const {
        uint64_t h = static_cast<uint64_t>(clue) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(f) * 0xC2B2AE3D27D4EB4Full;
        h ^= static_cast<uint64_t>(e) * 0x165667B19E3779F9ull;
        if constexpr (sizeof(W) > 8) {
            h ^= static_cast<uint64_t>(f >> 64) * 0x27D4EB2F165667C5ull;
            h ^= static_cast<uint64_t>(e >> 64) * 0x94D049BB133111EBull;
        }
        h ^= h >> 29;
        return static_cast<size_t>(h >> (64 - bits));
    }
    static uint64_t Pack(W f, W e) { return static_cast<uint64_t>(f) | static_cast<uint64_t>(e) << 32; }

    // The entry for these known cells, and whether it holds their result.
    Entry& Find(int clue, W f, W e, bool& found) {
        Entry& entry = entries[Slot(clue, f, e)];
        if constexpr (kNarrow)
            found = entry.epoch == epoch && entry.clue == clue && entry.key == Pack(f, e);
        else
            found = entry.epoch == epoch && entry.clue == clue && entry.f == f && entry.e == e;
        return entry;
    }
    static bool Read(const Entry& entry, W& f, W& e) {
        if constexpr (kNarrow) {
            if (entry.result == kFailed) return false;
            f = static_cast<W>(entry.result & 0xFFFFFFFFu);
            e = static_cast<W>(entry.result >> 32);
            return true;
        } else {
            f = entry.rf;
            e = entry.re;
            return entry.ok;
        }
    }
    void Write(Entry& entry, int clue, W f, W e, bool ok, W rf, W re) const {
        entry.epoch = epoch;
        entry.clue = clue;
        if constexpr (kNarrow) {
            entry.key = Pack(f, e);
            entry.result = ok ? Pack(rf, re) : kFailed;
        } else {
            entry.f = f;
            entry.e = e;
            entry.rf = rf;
            entry.re = re;
            entry.ok = ok;
        }
    }
};

template <typename W, bool kNarrow>
LineCache<W, kNarrow>& CacheForThisThread() {
    thread_local std::unique_ptr<LineCache<W, kNarrow>> cache;
    if (!cache) cache = std::make_unique<LineCache<W, kNarrow>>();
    if (++cache->epoch == 0) {
        for (auto& entry : cache->entries) entry.epoch = 0;
        cache->epoch = 1;
    }
    return *cache;
}

// The rows both values of each probed cell led to (see Reusable): up to a few MB for the largest boards
// kept, so the storage is kept by the thread and grown, never cleared; a flag per cell says what is valid.
template <typename W>
struct KeptProbes {
    std::vector<W> f[2], e[2];
    std::vector<int> decided[2];
};

template <typename W>
KeptProbes<W>& KeptProbesForThisThread() {
    thread_local std::unique_ptr<KeptProbes<W>> kept;
    if (!kept) kept = std::make_unique<KeptProbes<W>>();
    return *kept;
}

template <typename W, bool kNarrow>
class GridSolver {
public:
    GridSolver(const Clues& clues, const SolveOptions& options, SolveResult& result)
        : options_(options), result_(result), width_(clues.width), height_(clues.height),
          lines_(clues.width + clues.height), total_(clues.width * clues.height) {
        size_t runCount = 0;
        for (const auto& runs : clues.rows) runCount += runs.size();
        for (const auto& runs : clues.columns) runCount += runs.size();
        runs_.reserve(runCount);
        start_.reserve(lines_);
        count_.reserve(lines_);
        length_.reserve(lines_);
        for (int l = 0; l < lines_; ++l) {
            const std::vector<int>& runs = l < height_ ? clues.rows[l] : clues.columns[l - height_];
            start_.push_back(static_cast<int>(runs_.size()));
            count_.push_back(static_cast<int>(runs.size()));
            length_.push_back(l < height_ ? width_ : height_);
            runs_.insert(runs_.end(), runs.begin(), runs.end());
        }
        filled_.assign(lines_, 0);
        empty_.assign(lines_, 0);
        stamp_.assign(lines_, 0);
        limit_ = std::max<long long>(2, options_.maxSolutions);
    }

    // What only the search needs: most puzzles are done by line logic alone, where the cache would only
    // be written and never read.
    void PrepareSearch() {
        snapF_.assign(height_, 0);
        snapE_.assign(height_, 0);
        trail_.reserve(static_cast<size_t>(lines_) * 4);
        if (options_.cache) {
            // Lines of the same length and runs share their cached results.
            clueId_.resize(lines_);
            for (int l = 0; l < lines_; ++l) {
                int id = l;
                for (int o = 0; o < l && id == l; ++o)
                    if (length_[o] == length_[l] && count_[o] == count_[l] &&
                        std::equal(runs_.begin() + start_[l], runs_.begin() + start_[l] + count_[l],
                                   runs_.begin() + start_[o]))
                        id = clueId_[o];
                clueId_[l] = id;
            }
            cache_ = &CacheForThisThread<W, kNarrow>();
            // 256 entries a line, or 512 of the packed entries, which are half the size.
            const unsigned wanted = static_cast<unsigned>(lines_) << (kNarrow ? 9 : 8);
            cache_->bits = std::clamp(static_cast<int>(std::bit_width(wanted)), 10, LineCache<W, kNarrow>::kBits);
            if (cache_->entries.size() < (size_t(1) << cache_->bits)) cache_->entries.resize(size_t(1) << cache_->bits);
        }
        keep_ = static_cast<long long>(total_) * height_ <= (1 << 18);
        if (keep_) {
            KeptProbes<W>& store = KeptProbesForThisThread<W>();
            const size_t rows = static_cast<size_t>(total_) * height_;
            for (int v = 0; v < 2; ++v) {
                if (store.f[v].size() < rows) store.f[v].resize(rows);
                if (store.e[v].size() < rows) store.e[v].resize(rows);
                if (store.decided[v].size() < static_cast<size_t>(total_)) store.decided[v].resize(total_);
                keptF_[v] = store.f[v].data();
                keptE_[v] = store.e[v].data();
                keptDecided_[v] = store.decided[v].data();
            }
            kept_.assign(total_, 0);
        }
    }

    void Run() {
        for (int l = 0; l < lines_; ++l) MarkDirty(l);
        const bool consistent = Propagate(true);
        result_.lineContradiction = !consistent;
        result_.lineBoard = Board(false);
        if (!consistent) return Finish(true);
        if (decided_ == total_) {
            result_.lineSolvable = true;
            Record();
            return Finish(true);
        }
        if (options_.maxSolutions <= 0) return;  // line logic only
        PrepareSearch();
        Search();
        Finish(result_.count < limit_);
    }

private:
    // ----- the board and its trail -----
    bool Known(int r, int c) const { return ((filled_[r] | empty_[r]) >> c & 1) != 0; }

    void Save(int l) {
        if (stamp_[l] == level_) return;
        stamp_[l] = level_;
        trail_.push_back({l, filled_[l], empty_[l]});
    }

    struct Mark {
        size_t trail;
        int decided;
        uint32_t level;
    };
    Mark Enter() {
        const Mark mark{trail_.size(), decided_, level_};
        level_ = ++levels_;
        return mark;
    }
    void Leave(const Mark& mark) {
        while (trail_.size() > mark.trail) {
            const Saved& s = trail_.back();
            filled_[s.line] = s.f;
            empty_[s.line] = s.e;
            trail_.pop_back();
        }
        decided_ = mark.decided;
        level_ = mark.level;
        std::fill(std::begin(dirty_), std::end(dirty_), 0);
    }

    // Rows in the first kDirtyWords words, columns in the next.
    static constexpr int kDirtyWords = (kMaxSide + 63) / 64;
    void MarkDirty(int l) {
        const int i = l < height_ ? l : kDirtyWords * 64 + (l - height_);
        dirty_[static_cast<size_t>(i >> 6)] |= uint64_t(1) << (i & 63);
    }

    // Sets the new cells of line l (which are unknown in it) and the crossing lines, marking those dirty.
    void Apply(int l, W newF, W newE) {
        Save(l);
        filled_[l] |= newF;
        empty_[l] |= newE;
        const int base = l < height_ ? height_ : 0;
        const int index = l < height_ ? l : l - height_;
        // The cells are counted as they are walked: a popcount is a library call on the baseline target.
        int count = 0;
        for (W m = newF; m; m &= m - 1, ++count) {
            const int x = base + bits::LowestBit(m);
            Save(x);
            filled_[x] |= W(1) << index;
            MarkDirty(x);
        }
        for (W m = newE; m; m &= m - 1, ++count) {
            const int x = base + bits::LowestBit(m);
            Save(x);
            empty_[x] |= W(1) << index;
            MarkDirty(x);
        }
        decided_ += count;
    }

    void SetCell(int cell, bool fill) {
        const int r = cell / width_, c = cell % width_;
        const W bit = W(1) << c;
        Apply(r, fill ? bit : W(0), fill ? W(0) : bit);
        MarkDirty(r);
    }

    // ----- line logic -----
    bool SolveCached(int l, W& f, W& e) {
        const int* runs = runs_.data() + start_[l];
        if (!cache_) {
            ++result_.lineSolves;
            return bits::SolveLine<W, kMaxRuns>(runs, count_[l], length_[l], f, e);
        }
        bool found;
        auto& entry = cache_->Find(clueId_[l], f, e, found);
        if (found) {
            ++result_.cacheHits;
            return cache_->Read(entry, f, e);
        }
        const W f0 = f, e0 = e;
        ++result_.lineSolves;
        const bool ok = bits::SolveLine<W, kMaxRuns>(runs, count_[l], length_[l], f, e);
        cache_->Write(entry, clueId_[l], f0, e0, ok, f, e);
        return ok;
    }

    // Solves dirty lines until none is left: all dirty rows, then all dirty columns (the other way round
    // when lineOrder is 1). The fixed point does not depend on the order. Returns false on a contradiction.
    // Solving a row only makes columns dirty and the other way round, so each half takes its dirty set
    // whole.
    bool Propagate(bool count) {
        const bool rowsFirst = options_.lineOrder == 0;
        for (;;) {
            bool any = false, changed = false;
            for (int half = 0; half < 2; ++half) {
                const bool rows = (half == 0) == rowsFirst;
                uint64_t* dirty = rows ? &dirty_[0] : &dirty_[kDirtyWords];
                const int base = rows ? 0 : height_;
                for (int k = 0; k < kDirtyWords; ++k) {
                    uint64_t word = dirty[k];
                    if (!word) continue;
                    dirty[k] = 0;
                    any = true;
                    for (; word; word &= word - 1) {
                        const int l = base + k * 64 + std::countr_zero(word);
                        W f = filled_[l], e = empty_[l];
                        if (!SolveCached(l, f, e)) {
                            std::fill(std::begin(dirty_), std::end(dirty_), 0);
                            return false;
                        }
                        const W newF = f & ~filled_[l], newE = e & ~empty_[l];
                        if (!(newF | newE)) continue;
                        changed = true;
                        if (count) ++result_.lineUpdates;
                        Apply(l, newF, newE);
                    }
                }
            }
            if (count && changed) ++result_.lineSweeps;
            if (!any) return true;
        }
    }

    // ----- solutions -----
    std::vector<uint8_t> Board(bool solution) const {
        std::vector<uint8_t> board(static_cast<size_t>(total_));
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < width_; ++c) {
                const bool f = (filled_[r] >> c & 1) != 0, e = (empty_[r] >> c & 1) != 0;
                board[static_cast<size_t>(r * width_ + c)] = f ? 1 : (e || solution) ? 2 : 0;
            }
        return board;
    }

    void Record() {
        if (result_.solutions.size() < 2) result_.solutions.push_back(Board(true));
        ++result_.count;
    }

    void Finish(bool exhausted) {
        (void)exhausted;
        result_.verdict = result_.count == 0 ? Verdict::None : result_.count == 1 ? Verdict::Unique : Verdict::Multiple;
        if (result_.verdict != Verdict::Unique) result_.lineSolvable = false;
    }

    bool Full() const { return result_.count >= limit_; }

    // A cell probed at state S led to the fixed points G0 and G1. At a later state S' with S <= S' <= G0
    // and S' <= G1 the same probe gives the same G0 and G1, so it is not run again. Every state after S
    // in the same node or below it contains S; a backtrack forgets all kept probes.
    bool Reusable(int cell) const {
        if (!keep_ || !kept_[cell]) return false;
        const size_t base = static_cast<size_t>(cell) * height_;
        for (int v = 0; v < 2; ++v)
            for (int r = 0; r < height_; ++r)
                if ((filled_[r] & ~keptF_[v][base + r]) | (empty_[r] & ~keptE_[v][base + r])) return false;
        return true;
    }

    enum class Probed { Exhausted, Open };

    // Probes undecided cells in board order, round and round, until a whole round changes nothing.
    // Each value of a cell runs line logic on the trail and is undone. A value that contradicts, or that
    // completes the board (a solution, counted), leaves the other value as the only way on; cells that
    // both values decide alike are decided. The branch is chosen among the cells of the last round (see
    // Score). Exhausted: every completion of this node has been counted (or the limit met).
    Probed Probe(int& branch, bool& branchFill) {
        int position = 0, quiet = 0;
        long long bestScore = -1;
        branch = -1;
        while (quiet < total_) {
            const int cell = position;
            position = position + 1 == total_ ? 0 : position + 1;
            ++quiet;
            const int r = cell / width_, c = cell % width_;
            if (Known(r, c)) continue;
            int gained[2] = {0, 0};
            if (Reusable(cell)) {
                gained[0] = keptDecided_[0][cell] - decided_;
                gained[1] = keptDecided_[1][cell] - decided_;
                Score(cell, gained, bestScore, branch, branchFill);
                continue;
            }
            ++result_.probes;
            bool open[2];
            for (int v = 1; v >= 0; --v) {
                // When filling the cell is ruled out, emptying it is what follows, trial or not.
                if (v == 0 && !open[1]) {
                    open[0] = true;
                    break;
                }
                const int before = decided_;
                const Mark mark = Enter();
                SetCell(cell, v == 1);
                open[v] = Propagate(false);
                if (open[v] && decided_ == total_) {
                    Record();
                    open[v] = false;
                    if (Full()) {
                        Leave(mark);
                        return Probed::Exhausted;
                    }
                }
                if (open[v]) {
                    gained[v] = decided_ - before;
                    const size_t base = static_cast<size_t>(cell) * height_;
                    if (keep_) {
                        std::copy(filled_.begin(), filled_.begin() + height_, keptF_[v] + base);
                        std::copy(empty_.begin(), empty_.begin() + height_, keptE_[v] + base);
                        keptDecided_[v][cell] = decided_;
                    }
                    if (v == 1) {
                        if (!keep_) {
                            std::copy(filled_.begin(), filled_.begin() + height_, snapF_.begin());
                            std::copy(empty_.begin(), empty_.begin() + height_, snapE_.begin());
                        }
                    } else if (open[1]) {
                        // Cells both values decided: only rows this value changed can hold them, and the
                        // trail has each such row as it was before the probe.
                        const W* fillF = keep_ ? keptF_[1] + base : snapF_.data();
                        const W* fillE = keep_ ? keptE_[1] + base : snapE_.data();
                        for (size_t i = mark.trail; i < trail_.size(); ++i) {
                            const int l = trail_[i].line;
                            if (l >= height_) continue;
                            const W newF = fillF[l] & filled_[l] & ~trail_[i].f;
                            const W newE = fillE[l] & empty_[l] & ~trail_[i].e;
                            if (newF | newE) common_.push_back({l, newF, newE});
                        }
                    }
                }
                Leave(mark);
            }
            if (!open[0] && !open[1]) return Probed::Exhausted;
            if (keep_) kept_[cell] = open[0] && open[1];
            bool progress = false;
            if (open[0] != open[1]) {
                SetCell(cell, open[1]);
                progress = true;
            } else {
                for (const Saved& c : common_) {
                    Apply(c.line, c.f, c.e);
                    MarkDirty(c.line);
                    progress = true;
                }
            }
            common_.clear();
            if (progress) {
                if (!Propagate(false)) return Probed::Exhausted;
                quiet = 0;
                bestScore = -1;
                branch = -1;
                if (decided_ == total_) {
                    Record();
                    return Probed::Exhausted;
                }
                continue;
            }
            Score(cell, gained, bestScore, branch, branchFill);
        }
        return Probed::Open;
    }

    // The branch is the cell whose two values together decide the most, by the product of (cells decided
    // + 1), so a cell that splits the board well on both sides wins. Its weaker value goes first: it leaves
    // the most open, so it is the likelier way to a solution, and a puzzle with two is proved multiple
    // sooner. When the weaker value decides under a quarter of what the stronger one does, it would hardly
    // move the search on (emptying one cell of a permutation decides nothing else), so the stronger goes first.
    void Score(int cell, const int gained[2], long long& bestScore, int& branch, bool& branchFill) const {
        const long long g0 = gained[0], g1 = gained[1];
        const long long score = (g0 + 1) * (g1 + 1);
        if (score > bestScore) {
            bestScore = score;
            branch = cell;
            const bool weakerIsFill = g1 < g0;
            branchFill = 4 * std::min(g0, g1) >= std::max(g0, g1) ? weakerIsFill : !weakerIsFill;
        }
    }

    // At a line-logic fixed point with undecided cells: probe, then try both values of the branch cell.
    void Search() {
        int branch = -1;
        bool fillFirst = true;
        if (options_.probing) {
            if (Probe(branch, fillFirst) == Probed::Exhausted) return;
        } else {
            for (int cell = 0; cell < total_ && branch < 0; ++cell)
                if (!Known(cell / width_, cell % width_)) branch = cell;
        }
        assert(branch >= 0);
        for (int k = 0; k < 2 && !Full(); ++k) {
            const bool fill = k == 0 ? fillFirst : !fillFirst;
            ++result_.searchNodes;
            const Mark mark = Enter();
            SetCell(branch, fill);
            if (Propagate(false)) {
                if (decided_ == total_)
                    Record();
                else
                    Search();
            }
            Leave(mark);
            if (keep_) std::fill(kept_.begin(), kept_.end(), 0);
        }
    }

    struct Saved {
        int line;
        W f, e;
    };

    const SolveOptions& options_;
    SolveResult& result_;
    const int width_, height_, lines_, total_;
    long long limit_ = 2;
    std::vector<int> runs_, start_, count_, length_, clueId_;
    std::vector<W> filled_, empty_;
    std::vector<uint32_t> stamp_;
    std::vector<Saved> trail_;
    uint64_t dirty_[2 * kDirtyWords] = {};
    uint32_t level_ = 0, levels_ = 0;
    int decided_ = 0;
    // The rows filling the probed cell led to, when they are not kept; cells both values decided.
    std::vector<W> snapF_, snapE_;
    std::vector<Saved> common_;
    // The rows both values of each probed cell led to, while they still hold (see Reusable).
    bool keep_ = false;
    W* keptF_[2] = {};
    W* keptE_[2] = {};
    int* keptDecided_[2] = {};
    std::vector<uint8_t> kept_;
    LineCache<W, kNarrow>* cache_ = nullptr;
};

}  // namespace

std::string ValidateClues(const Clues& clues) {
    auto size = [](int n) { return n >= 1 && n <= kMaxSide; };
    if (!size(clues.width) || !size(clues.height))
        return "the size " + std::to_string(clues.width) + " x " + std::to_string(clues.height) +
               " is outside 1 x 1 .. " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
    if (static_cast<int>(clues.rows.size()) != clues.height || static_cast<int>(clues.columns.size()) != clues.width)
        return "there are " + std::to_string(clues.rows.size()) + " row and " + std::to_string(clues.columns.size()) +
               " column clue lines for a " + std::to_string(clues.width) + " x " + std::to_string(clues.height) +
               " puzzle";
    for (int l = 0; l < clues.width + clues.height; ++l) {
        const bool row = l < clues.height;
        const std::vector<int>& runs = row ? clues.rows[l] : clues.columns[l - clues.height];
        const int length = row ? clues.width : clues.height;
        const std::string name = (row ? "row " : "column ") + std::to_string(row ? l + 1 : l - clues.height + 1);
        if (static_cast<int>(runs.size()) > length / 2 + 1)
            return name + ": " + std::to_string(runs.size()) + " numbers, more than half the length plus one";
        for (int run : runs)
            if (run < 1 || run > length)
                return name + ": the number " + std::to_string(run) + " is not in 1.." + std::to_string(length);
    }
    return "";
}

SolveResult SolveNonogram(const Clues& clues, const SolveOptions& options) {
    assert(ValidateClues(clues).empty());
    SolveResult result;
    if (std::max(clues.width, clues.height) + 2 <= 64) {
        if (std::max(clues.width, clues.height) <= 32) {
            GridSolver<uint64_t, true> grid(clues, options, result);
            grid.Run();
        } else {
            GridSolver<uint64_t, false> grid(clues, options, result);
            grid.Run();
        }
    } else {
        GridSolver<Wide, false> grid(clues, options, result);
        grid.Run();
    }
    return result;
}

bool SolveLineBits(const int* runs, int count, int length, uint64_t filled[2], uint64_t empty[2]) {
    assert(length >= 0 && length <= kMaxSide && count >= 0 && count <= kMaxRuns);
    Wide f = (Wide(filled[1]) << 64) | filled[0], e = (Wide(empty[1]) << 64) | empty[0];
    if (!bits::SolveLine<Wide, kMaxRuns>(runs, count, length, f, e)) return false;
    filled[0] = static_cast<uint64_t>(f);
    filled[1] = static_cast<uint64_t>(f >> 64);
    empty[0] = static_cast<uint64_t>(e);
    empty[1] = static_cast<uint64_t>(e >> 64);
    return true;
}

}  // namespace solver
