// Times the complete solver's verdict per puzzle over generated 20 x 20 picture puzzles.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "puzzle/board.h"
#include "solver/complete_solver.h"

namespace {

// A picture of a few filled blobs with smooth edges, like the shapes of the game's puzzles.
void BlobPicture(std::mt19937& rng, uint8_t grid[400]) {
    float field[400] = {};
    const int blobs = 2 + static_cast<int>(rng() % 4);
    for (int b = 0; b < blobs; ++b) {
        const float cx = static_cast<float>(rng() % 20), cy = static_cast<float>(rng() % 20);
        const float rx = 3.0f + static_cast<float>(rng() % 60) / 10.0f, ry = 3.0f + static_cast<float>(rng() % 60) / 10.0f;
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c) {
                const float dx = (c - cx) / rx, dy = (r - cy) / ry;
                // A blob adds 1 at its centre and 0.5 at one radius out, since 1 / (1 + 1) = 0.5;
                // contributions sum, so blobs that lie close together merge into one shape.
                field[r * 20 + c] += 1.0f / (1.0f + dx * dx + dy * dy);
            }
    }
    // The cut at 0.5 turns a lone blob into an ellipse with radii rx and ry. A picture cell is 0
    // here and an empty one 1.
    for (int i = 0; i < 400; ++i) grid[i] = field[i] > 0.5f ? 0 : 1;
    // A few holes and specks so that not every line is one run.
    for (int k = 0; k < 12; ++k) grid[rng() % 400] ^= 1;
}

void RandomPicture(std::mt19937& rng, uint8_t grid[400]) {
    for (int i = 0; i < 400; ++i) grid[i] = rng() % 2;
}

void Run(const char* name, void (*make)(std::mt19937&, uint8_t*)) {
    // The fixed seed gives both runs of the program the same 100 puzzles per generator, so their
    // timings can be compared.
    std::mt19937 rng(2024);
    std::vector<double> times;
    int unique = 0, lineSolvable = 0, multiple = 0;
    for (int n = 0; n < 100; ++n) {
        uint8_t grid[400], rows[20][10], cols[20][10];
        make(rng, grid);
        DeriveCluesInto(grid, false, rows, cols);
        const int repeats = 5;
        solver::CheckResult result;
        const auto start = std::chrono::steady_clock::now();
        // Only CheckPuzzle lies between the two clock reads; five calls on the same clues are
        // averaged into one figure.
        for (int k = 0; k < repeats; ++k) result = solver::CheckPuzzle(rows, cols);
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count() / repeats);
        unique += result.verdict == solver::Verdict::Unique;
        lineSolvable += result.lineSolvable;
        multiple += result.verdict == solver::Verdict::Multiple;
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    // The fixed indices need the loop's 100 entries: after the sort times[50] is the 51st
    // smallest, times[90] has 90 figures before it and times[99] is the slowest puzzle.
    std::printf("%-22s 100 puzzles: mean %.3f ms, median %.3f ms, 90%% %.3f ms, max %.3f ms per puzzle\n", name,
                sum / 100, times[50], times[90], times[99]);
    std::printf("%-22s verdicts: %d unique (%d line-solvable), %d multiple\n", "", unique, lineSolvable, multiple);
}

}  // namespace

int main() {
    Run("blob pictures", BlobPicture);
    Run("random 50% pictures", RandomPicture);
    return 0;
}
