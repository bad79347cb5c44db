// Times the analyser on mid-solve 20 x 20 boards: the line-rule pass alone (plain, and with finished lines
// skipped), one Z as the game presses it (the pass keeps the results of lines read as in the presses
// before), and one X (a probe of a Blank cell: ten passes, then the check). Goals are judged on p99 and
// the maximum: a pass under 100 us, a probe under 1 ms. The dearest board's and press's fastest times
// tell a dear board from a run the shared machine interrupted.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "puzzle/board.h"
#include "shell/game_state.h"
#include "solver/line_solver.h"
#include "solver/probe.h"

namespace {

using Clock = std::chrono::steady_clock;

// A random picture of 45 to 65 % picture cells, in Board encoding: such pictures keep the rules busy for
// several passes.
void RandomPicture(std::mt19937& rng, uint8_t picture[400]) {
    const unsigned percent = 45 + rng() % 21;
    for (int i = 0; i < 400; ++i) picture[i] = rng() % 100 < percent ? Filled : Crossed;
}

struct Figures {
    double median, p90, p99, max;
};

Figures Summarise(std::vector<double> us) {
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10], us[us.size() * 99 / 100], us.back()};
}

double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

}  // namespace

int main() {
    std::mt19937 rng(1234);
    std::vector<double> zTimes, xTimes, probeTimes, plainTimes, passTimes, sequenceTimes;
    int boards = 0, blankShare = 0;
    // The dearest board's own cost: for each board the fastest of its runs, then the slowest board. A
    // maximum far above it is a run the machine interrupted, not a dearer board.
    double plainBoardWorst = 0, passBoardWorst = 0, pressWorst = 0;
    for (int puzzle = 0; puzzle < 60; ++puzzle) {
        uint8_t picture[400];
        RandomPicture(rng, picture);
        ResetGameState();
        g.scene = AnalyserSolve;
        DeriveClues(picture, true);
        // Mid-solve: passes from a blank board until no more than 300 cells are Blank (at most three).
        for (int pass = 0; pass < 3; ++pass) {
            int blank = 0;
            for (uint8_t v : g.board) blank += v == Blank;
            if (blank <= 300) break;
            LineSolver();
        }
        uint8_t start[400];
        std::memcpy(start, g.board, sizeof start);
        // Z as the game presses it: from a blank board until a press changes nothing. The figures take the
        // first sequence; four more give each press's fastest time, for the dearest press's own cost.
        {
            double best[100];
            int presses = 0;
            for (int repeat = 0; repeat < 5; ++repeat) {
                std::memset(g.board, Blank, sizeof g.board);
                std::memset(g.checkedBoard, 0, sizeof g.checkedBoard);
                for (int press = 0; press < 100; ++press) {
                    uint8_t before[400];
                    std::memcpy(before, g.board, sizeof before);
                    const auto s0 = Clock::now();
                    AnalyserKeyZ();
                    const double us = Micros(s0, Clock::now());
                    if (repeat == 0) {
                        sequenceTimes.push_back(us);
                        best[press] = us;
                        presses = press + 1;
                    } else if (press < presses) {
                        best[press] = std::min(best[press], us);
                    }
                    if (std::memcmp(before, g.board, sizeof before) == 0) break;
                }
            }
            for (int press = 0; press < presses; ++press) pressWorst = std::max(pressWorst, best[press]);
            std::memcpy(g.board, start, sizeof start);
        }
        int blanks = 0;
        for (uint8_t v : start) blanks += v == Blank;
        if (blanks < 60) continue;  // nearly solved already: not a mid-solve board
        ++boards;
        blankShare += blanks;

        double plainBest = 1e30, passBest = 1e30;
        for (int run = 0; run < 30; ++run) {
            // The pass alone on the mid-solve board, without results of earlier passes.
            uint8_t board[400];
            std::memcpy(board, start, sizeof start);
            auto p0 = Clock::now();
            solver::LinePass(board, g.rowClues, g.columnClues, nullptr, false);
            auto p1 = Clock::now();
            plainTimes.push_back(Micros(p0, p1));
            plainBest = std::min(plainBest, plainTimes.back());
            std::memcpy(board, start, sizeof start);
            p0 = Clock::now();
            solver::LinePass(board, g.rowClues, g.columnClues, nullptr, true);
            p1 = Clock::now();
            passTimes.push_back(Micros(p0, p1));
            passBest = std::min(passBest, passTimes.back());

            std::memcpy(g.board, start, sizeof start);
            // As after an earlier key: the check compares every marked cell.
            for (int i = 0; i < 400; ++i) g.checkedBoard[i] = start[i];
            auto t0 = Clock::now();
            AnalyserKeyZ();
            auto t1 = Clock::now();
            zTimes.push_back(Micros(t0, t1));

            // Put the cursor just before a Blank cell, so that the probe runs its ten passes.
            std::memcpy(g.board, start, sizeof start);
            int cell;
            do cell = static_cast<int>(rng() % 400);
            while (start[cell] != Blank);
            const int before = (cell + 399) % 400;
            g.probeRow = static_cast<uint8_t>(before / 20);
            g.probeColumn = static_cast<uint8_t>(before % 20);
            t0 = Clock::now();
            AnalyserKeyX();
            t1 = Clock::now();
            xTimes.push_back(Micros(t0, t1));

            std::memcpy(g.board, start, sizeof start);
            g.probeRow = static_cast<uint8_t>(cell / 20);
            g.probeColumn = static_cast<uint8_t>(cell % 20);
            t0 = Clock::now();
            ProbeStep();
            t1 = Clock::now();
            probeTimes.push_back(Micros(t0, t1));
        }
        plainBoardWorst = std::max(plainBoardWorst, plainBest);
        passBoardWorst = std::max(passBoardWorst, passBest);
    }
    if (boards == 0) {
        std::printf("no mid-solve board was generated\n");
        return 1;
    }
    const Figures z = Summarise(zTimes), x = Summarise(xTimes), p = Summarise(probeTimes);
    const Figures plain = Summarise(plainTimes), pass = Summarise(passTimes), seq = Summarise(sequenceTimes);
    std::printf("mid-solve boards: %d (on average %d Blank cells of 400), %zu runs each figure; %zu Z presses "
                "from blank boards\n", boards, blankShare / boards, zTimes.size(), sequenceTimes.size());
    std::printf("%-40s %10s %10s %10s %10s\n", "", "median us", "p90 us", "p99 us", "max us");
    auto row = [](const char* name, const Figures& f) {
        std::printf("%-40s %10.1f %10.1f %10.1f %10.1f\n", name, f.median, f.p90, f.p99, f.max);
    };
    row("pass alone, every line (plain)", plain);
    row("pass alone, finished lines skipped", pass);
    row("Z key, presses from a blank board", seq);
    row("Z key again on the same board", z);
    row("X key (probe + check)", x);
    row("ProbeStep alone", p);
    std::printf("dearest board, fastest of its 30 runs: pass plain %.1f us, finished lines skipped %.1f us\n",
                plainBoardWorst, passBoardWorst);
    std::printf("dearest Z press from a blank board, fastest of 5 sequences: %.1f us\n", pressWorst);
    std::printf("pass goal 100 us on p99 / max: %s / %s\n", pass.p99 < 100.0 ? "met" : "NOT met",
                pass.max < 100.0 ? "met" : "NOT met");
    std::printf("probe goal 1000 us on p99 / max: %s / %s\n", x.p99 < 1000.0 ? "met" : "NOT met",
                x.max < 1000.0 ? "met" : "NOT met");
    return 0;
}
