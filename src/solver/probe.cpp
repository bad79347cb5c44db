// The probe step, the consistency check and the X and Z keys of the analyser.
#include "solver/probe.h"

#include <cstring>

#include "shell/game_state.h"
#include "solver/line_solver.h"

namespace solver {

bool ProbeCell(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int row,
               int column) {
    uint8_t saved[400];
    std::memcpy(saved, board, sizeof saved);
    if (row < 0 || row > 19 || column < 0 || column > 19) return false;
    const int P = row * 20 + column;
    bool crossed = false;
    if (board[P] == Blank) {
        board[P] = Filled;
        // Ten passes; a pass depends on the board alone, so once one changes nothing the rest would not
        // either, and stopping there gives the same board. Lines unchanged since the pass before reuse
        // their result.
        PassMemo memo;
        for (int pass = 0; pass < 10; ++pass) {
            uint8_t before[400];
            std::memcpy(before, board, sizeof before);
            LinePass(board, rowClues, columnClues, &memo);
            if (std::memcmp(before, board, sizeof before) == 0) break;
        }
        // Only cells marked before the trial are compared; those deduced from it are thrown away.
        for (int c = 0; c < 400; ++c)
            if (saved[c] != Blank && saved[c] != board[c]) {
                saved[P] = Crossed;
                crossed = true;
                break;
            }
    }
    std::memcpy(board, saved, sizeof saved);
    return crossed;
}

}  // namespace solver

namespace {

bool EngineScene() { return g.scene == Play || g.scene == AnalyserSolve || g.scene == MakerEdit; }

// Clue sum of a line and the Filled and Crossed cells it holds.
void CheckLineCounts(const uint8_t clues[10], int filled, int crossed) {
    int T = 0;
    for (int k = 0; k < 10; ++k) T += clues[k];
    if (T < filled) g.analysisFailed = 1;
    if (20 - T < crossed) g.analysisFailed = 1;
}

}  // namespace

void ProbeStep() {
    if (!EngineScene()) return;
    solver::ProbeCell(g.board, g.rowClues, g.columnClues, g.probeRow, g.probeColumn);
}

void ConsistencyCheck() {
    for (int c = 0; c < 400; ++c)
        if (g.checkedBoard[c] != 0 && g.checkedBoard[c] != g.board[c]) {
            g.analysisFailed = 1;
            break;
        }
    for (int c = 0; c < 400; ++c) g.checkedBoard[c] = g.board[c];
    for (int r = 0; r < 20; ++r) {
        int filled = 0, crossed = 0;
        for (int c = 0; c < 20; ++c) {
            filled += g.board[r * 20 + c] == Filled;
            crossed += g.board[r * 20 + c] == Crossed;
        }
        CheckLineCounts(g.rowClues[r], filled, crossed);
    }
    for (int c = 0; c < 20; ++c) {
        int filled = 0, crossed = 0;
        for (int r = 0; r < 20; ++r) {
            filled += g.board[r * 20 + c] == Filled;
            crossed += g.board[r * 20 + c] == Crossed;
        }
        CheckLineCounts(g.columnClues[c], filled, crossed);
    }
}

void AnalyserKeyX() {
    if (g.scene != AnalyserSolve) return;
    // The cursor moves before probing, so the first X after the cursor was set to 0, 0 probes 0, 1.
    g.probeColumn = static_cast<uint8_t>(g.probeColumn + 1);
    if (g.probeColumn >= 20) {
        g.probeColumn = 0;
        g.probeRow = static_cast<uint8_t>((g.probeRow + 1) % 20);
    }
    ProbeStep();
    if (g.scene == AnalyserSolve) ConsistencyCheck();
}

void AnalyserKeyZ() {
    if (g.scene != AnalyserSolve) return;
    LineSolver();
    if (g.scene == AnalyserSolve) ConsistencyCheck();
}
