// Pictures: edits, the proof by the complete solver and the search for a small repair.
#include "picture.h"

#include <algorithm>
#include <cstdio>

#include "puzzle/board.h"
#include "solver/complete_solver.h"

namespace content {

// Checks whether a picture's clues have one solution and searches for a few pixel flips that let
// line logic solve it. The picture is inverted into an answer grid and reduced to row and column
// clues, which are what the solver gets to see. ProvePicture reports the verdict and the effort,
// while FindRepair scores altered pictures by the cells line logic decides. Edits have a short
// text form that EditText writes and ParseEdit reads back.
std::string EditText(const Edit& edit) {
    return "r" + std::to_string(edit.row) + "c" + std::to_string(edit.col) + (edit.fill ? "+" : "-");
}

bool ParseEdit(const std::string& text, Edit& edit) {
    int row = -1, col = -1;
    char sign = 0;
    int used = 0;
    // %n stores the characters consumed and is not counted in the result, so success is 3.
    // Comparing it with the length rejects trailing text: "r4c5+x" consumes 5 of 6.
    if (std::sscanf(text.c_str(), "r%dc%d%c%n", &row, &col, &sign, &used) != 3 || used != static_cast<int>(text.size()))
        return false;
    if (row < 0 || row > 19 || col < 0 || col > 19 || (sign != '+' && sign != '-')) return false;
    // Assigned after the checks, so a failed parse leaves the caller's edit alone.
    edit = {row, col, sign == '+'};
    return true;
}

// Rows and columns must lie in 0 to 19, as ParseEdit ensures. An edit sets a value instead of
// toggling it, so applying the same list twice changes nothing more.
void ApplyEdits(Picture& picture, const std::vector<Edit>& edits) {
    for (const Edit& e : edits) picture[e.row * 20 + e.col] = e.fill ? 1 : 0;
}

int FilledCells(const Picture& picture) { return static_cast<int>(std::count(picture.begin(), picture.end(), 1)); }

std::array<uint8_t, 400> ToAnswerGrid(const Picture& picture) {
    std::array<uint8_t, 400> grid;
    for (int i = 0; i < 400; ++i) grid[i] = picture[i] ? 0 : 1;
    return grid;
}

Proof ProvePicture(const Picture& picture) {
    uint8_t rows[20][10], cols[20][10];
    const auto grid = ToAnswerGrid(picture);
    DeriveCluesInto(grid.data(), false, rows, cols);
    const solver::CheckResult result = solver::CheckPuzzle(rows, cols);
    Proof proof;
    proof.unique = result.verdict == solver::Verdict::Unique;
    proof.lineSolvable = result.lineSolvable;
    proof.sweeps = result.lineSweeps;
    proof.updates = result.lineUpdates;
    // A line-solvable puzzle has its 400 cells decided, so line logic runs separately just for the
    // others, to tell how far it gets.
    proof.decided = proof.lineSolvable ? 400 : solver::LineLogic(rows, cols).decided;
    return proof;
}

namespace {

int DecidedByLineLogic(const Picture& picture) {
    uint8_t rows[20][10], cols[20][10];
    const auto grid = ToAnswerGrid(picture);
    DeriveCluesInto(grid.data(), false, rows, cols);
    return solver::LineLogic(rows, cols).decided;
}

// The picture's border is not an edge by itself: a filled corner with two filled neighbours does
// not qualify.
bool OnEdge(const Picture& p, int r, int c) {
    const uint8_t v = p[r * 20 + c];
    return (r > 0 && p[(r - 1) * 20 + c] != v) || (r < 19 && p[(r + 1) * 20 + c] != v) ||
           (c > 0 && p[r * 20 + c - 1] != v) || (c < 19 && p[r * 20 + c + 1] != v);
}

// The edits lead from the original picture to this one; score is the number of cells line logic
// decides, 400 being a full solution.
struct Candidate {
    Picture picture;
    std::vector<Edit> edits;
    int score = 0;
};

}  // namespace

// A beam search: each round flips every edge pixel of the best few pictures so far and keeps those whose
// clues let line logic decide the most cells; a picture line logic solves completely is the repair.
bool FindRepair(const Picture& picture, int maxEdits, std::vector<Edit>& edits) {
    // Bounds the cost: a round tries at most 8 x 400 flips, each with its own line-logic run.
    constexpr int kBeam = 8;
    edits.clear();
    std::vector<Candidate> beam{{picture, {}, DecidedByLineLogic(picture)}};
    if (beam[0].score == 400) return true;
    // Candidates made in a round have one edit more than those of the round before, so shorter
    // repairs are tried first. The beam drops weaker pictures, so a false result does not prove
    // that no repair exists.
    for (int round = 0; round < maxEdits; ++round) {
        std::vector<Candidate> next;
        for (const Candidate& base : beam) {
            const int filled = FilledCells(base.picture);
            for (int r = 0; r < 20; ++r)
                for (int c = 0; c < 20; ++c) {
                    if (!OnEdge(base.picture, r, c)) continue;
                    // Flipping a pixel again would undo an earlier edit and waste a round.
                    bool touched = false;
                    for (const Edit& e : base.edits) touched |= e.row == r && e.col == c;
                    if (touched) continue;
                    const bool fill = base.picture[r * 20 + c] == 0;
                    const int newFilled = filled + (fill ? 1 : -1);
                    if (newFilled < kMinFilled || newFilled > kMaxFilled) continue;
                    Candidate cand{base.picture, base.edits, 0};
                    cand.picture[r * 20 + c] = fill ? 1 : 0;
                    cand.edits.push_back({r, c, fill});
                    cand.score = DecidedByLineLogic(cand.picture);
                    if (cand.score == 400) {
                        edits = cand.edits;
                        return true;
                    }
                    next.push_back(std::move(cand));
                }
        }
        // The stable sort leaves equal scores in scan order, which keeps the choice of the beam
        // repeatable.
        std::stable_sort(next.begin(), next.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        // Drop repeats (the same pixels flipped in another order).
        std::vector<Candidate> kept;
        for (Candidate& cand : next) {
            bool seen = false;
            for (const Candidate& k : kept) seen |= k.picture == cand.picture;
            if (!seen) kept.push_back(std::move(cand));
            if (static_cast<int>(kept.size()) == kBeam) break;
        }
        // Reached when no flip was allowed: from 40 filled cells, both 39 and 41 lie outside the
        // fill limits.
        if (kept.empty()) return false;
        beam = std::move(kept);
    }
    return false;
}

}  // namespace content
