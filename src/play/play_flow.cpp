// Starting a puzzle, starting it over, putting it aside in its suspend file and taking it up again.
#include "play/play_flow.h"

#include <cassert>
#include <cstring>

#include "platform/platform.h"
#include "puzzle/board.h"
#include "shell/game_state.h"
#include "shell/save_files.h"

namespace {

// Every tool usable again, nothing unlocked, armed, revealed or on show.
void ResetHelpState() {
    g.helpMode = 0;
    g.checkResult = 0;
    for (int t = 0; t < 5; ++t) {
        g.helpAvailable[t] = 1;
        g.helpUnlocked[t] = 0;
    }
    std::memset(g.helpRevealed, 0, sizeof g.helpRevealed);
}

void ResetClock() {
    g.clockMinutes = g.clockSeconds = g.clockHundredths = 0;
    g.clockStart = static_cast<int32_t>(platform::Current().TickMs());
}

bool BoardUntouched() {
    for (uint8_t cell : g.board)
        if (cell != Blank) return false;
    return true;
}

int ProgressIndex() {
    assert(g.currentSet < 13 && g.puzzleNumber < 100);
    return g.currentSet * 100 + g.puzzleNumber;
}

}  // namespace

void StartPuzzle(bool quest) {
    --g.puzzleNumber;  // from here on the 0-based index of the puzzle in its set
    assert(!quest || g.puzzleNumber < 100);

    g.hoverColumn = g.hoverRow = 0;
    g.lastJudgedColumn = g.lastJudgedRow = 0;
    std::memset(g.buttonHover, 0, sizeof g.buttonHover);
    g.leftHeld = 0;
    g.dragStartValue = 0;
    g.probeRow = g.probeColumn = 0;

    ResetClock();
    std::memset(g.board, Blank, sizeof g.board);
    std::memset(g.answer, 1, sizeof g.answer);
    if (quest) std::memcpy(g.answer, &g.questBuffer[g.puzzleNumber * 400], sizeof g.answer);
    // The clues always come from the quest picture, even when a suspend file then replaces the answer.
    DeriveClues(g.answer, false);
    ResetHelpState();

    if (!quest || g.suspendedFlags[ProgressIndex()] != 1) return;
    // Resume: the suspended game becomes the running one and is no longer marked, on disk as well,
    // before its file is read. A missing file leaves the fresh start above.
    g.suspendedFlags[ProgressIndex()] = 0;
    WriteSaveFile();
    ReadSuspendFile();
    int32_t stored = g.clockMinutes * 60000 + g.clockSeconds * 1000 + g.clockHundredths * 10;
    g.clockStart = static_cast<int32_t>(platform::Current().TickMs() - static_cast<uint32_t>(stored));
}

void RetryPuzzle() {
    std::memset(g.board, Blank, sizeof g.board);
    if (g.options.retryResetsClock == 1) ResetClock();
    ResetHelpState();
    g.soundRequest.select = 1;
}

void SuspendOrChangePuzzle() {
    if (BoardUntouched()) {
        g.scene = PuzzleSelect;
        g.puzzleNumber = 0;
        g.soundRequest.ok = 1;
        return;
    }
    if (g.helpMode != 0) return;  // an armed tool must be applied first
    // The mark is kept only when both the game and the mark are on disk; otherwise the select screen
    // would offer a game that is not there (or resume an older one), so the player is told instead.
    bool kept = WriteSuspendFile();
    if (kept) {
        g.suspendedFlags[ProgressIndex()] = 1;
        kept = WriteSaveFile();
        if (!kept) g.suspendedFlags[ProgressIndex()] = 0;
    }
    if (!kept)
        platform::Current().MessageBox("中断できませんでした",
                                       "中断したゲームを保存できませんでした。このゲームは残りません。");
    g.scene = PuzzleSelect;
    g.soundRequest.ok = 1;
}
