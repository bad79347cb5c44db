// numorika-bench-puzzle-folder DIR... [--repeat K]: the complete solver on every puzzle file of each
// folder (any format the analyser reads), each solved K times (default 5) and its median kept; prints the
// per-puzzle median, p90, worst and the total, and the verdicts. --times FILE appends one line per
// puzzle (folder, file name, microseconds) for comparing runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/puzzle_formats.h"

namespace {

namespace fs = std::filesystem;

// Puzzles are read and parsed into this form before any timing starts, so the measured times hold
// no disk or parsing work.
struct Loaded {
    std::string name;
    solver::Clues clues;
};

// Loads the folder's puzzles, solves each one repeat times and prints the figures over the
// per-puzzle medians. repeat must be at least 1, because the median is taken from the runs; main
// ensures this.
void BenchFolder(const fs::path& folder, int repeat, std::FILE* timesOut) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    // directory_iterator gives no fixed order; sorting keeps the lines written to timesOut in the
    // same order from run to run.
    std::sort(paths.begin(), paths.end());
    std::vector<Loaded> puzzles;
    for (const fs::path& p : paths) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        solver::PuzzleFile file;
        std::string error;
        // A file that cannot be read as a puzzle is reported and left out of every figure; the
        // rest of the folder still runs.
        if (!solver::ReadPuzzle(s.str(), file, error)) {
            std::fprintf(stderr, "%s: %s (skipped)\n", p.c_str(), error.c_str());
            continue;
        }
        puzzles.push_back({p.filename().string(), file.clues});
    }
    // The figures below index sorted and call back(), so they need at least one puzzle.
    if (puzzles.empty()) {
        std::printf("%s: no puzzle\n", folder.c_str());
        return;
    }
    std::vector<double> times;
    int verdicts[3] = {}, lineSolvable = 0;
    long long nodes = 0;
    std::string worstName;
    // Below any duration, so the first puzzle always fills worstName and worstResult.
    double worst = -1;
    solver::SolveResult worstResult;
    for (const Loaded& p : puzzles) {
        std::vector<double> runs;
        solver::SolveResult result;
        for (int k = 0; k < repeat; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            result = solver::SolveNonogram(p.clues);
            runs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(runs.begin(), runs.end());
        // With 5 runs this is runs[2], the third fastest; an even count takes the upper of the two
        // middle runs.
        const double t = runs[runs.size() / 2];
        times.push_back(t);
        if (timesOut) std::fprintf(timesOut, "%s %s %.2f\n", folder.filename().c_str(), p.name.c_str(), t);
        if (t > worst) worst = t, worstName = p.name, worstResult = result;
        // The verdict's numeric value is the index: 0 none, 1 unique, 2 multiple, as the summary
        // line prints them.
        ++verdicts[static_cast<int>(result.verdict)];
        lineSolvable += result.lineSolvable;
        nodes += result.searchNodes;
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double t : times) total += t;
    const size_t n = sorted.size();
    // A folder given with a trailing slash has an empty filename(), so the whole path is printed
    // instead. For p90, 20 puzzles give index 18, the second slowest.
    std::printf("%-28s %5zu puzzles  median %9.1f us  p90 %9.1f us  worst %10.1f us (%s)  total %9.2f ms\n",
                folder.filename().empty() ? folder.c_str() : folder.filename().c_str(), n, sorted[n / 2],
                sorted[std::min(n - 1, n * 9 / 10)], sorted.back(), worstName.c_str(), total / 1000);
    std::printf("%-28s verdicts: %d unique (%d line-solvable), %d multiple, %d none; %lld search nodes\n", "",
                verdicts[1], lineSolvable, verdicts[2], verdicts[0], nodes);
    std::printf("%-28s the worst: %lld search nodes, %lld probes, %lld line solves, %lld cache hits\n", "",
                worstResult.searchNodes, worstResult.probes, worstResult.lineSolves, worstResult.cacheHits);
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 5;
    std::vector<fs::path> folders;
    std::FILE* timesOut = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so max turns that, 0 and negative values
            // into one run.
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--times") == 0 && i + 1 < argc) {
            timesOut = std::fopen(argv[++i], "a");
            if (!timesOut) {
                std::fprintf(stderr, "cannot write %s\n", argv[i]);
                return 2;
            }
        } else {
            folders.emplace_back(argv[i]);
        }
    }
    if (folders.empty()) {
        std::fprintf(stderr, "usage: numorika-bench-puzzle-folder DIR... [--repeat K] [--times FILE]\n"
                             "(numorika-puzzle-sets OUT writes the random and shipped sets)\n");
        return 2;
    }
    // Folders run only after all arguments are parsed, so an option applies to every folder, even
    // those named before it.
    for (const fs::path& f : folders) BenchFolder(f, repeat, timesOut);
    if (timesOut) std::fclose(timesOut);
    return 0;
}
