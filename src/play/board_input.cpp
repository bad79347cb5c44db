// The play screen's mouse: hover, the order in which a click tries the screen's controls, the paint rule
// that fills, crosses and erases cells (and so makes drags paint), and the clue-strip shortcut.
#include "play/completion.h"
#include "play/help_tools.h"
#include "play/play_flow.h"
#include "play/play_layout.h"
#include "shell/game_state.h"
#include "shell/scenes.h"

using namespace play_layout;

namespace {

enum class Variant { Left, Right };

bool MouseIn(Band x, Band y) { return x.Contains(g.mouseX) && y.Contains(g.mouseY); }

// 1-based board cell under the mouse, both 0 off the board. On a shared border line the higher column
// (and the higher row) wins, as for the press origin the window records.
void CellUnderMouse(uint8_t& column, uint8_t& row) {
    column = row = 0;
    for (int c = 19; c >= 0 && column == 0; --c)
        if (CellColumnBand(c).Contains(g.mouseX)) column = static_cast<uint8_t>(c + 1);
    for (int r = 19; r >= 0 && row == 0; --r)
        if (CellRowBand(r).Contains(g.mouseY)) row = static_cast<uint8_t>(r + 1);
    if (column == 0 || row == 0) column = row = 0;
}

// A click while a CHECK verdict is on show only takes the verdict away.
void DismissVerdict() {
    g.checkResult = 0;
    g.leftHeld = 0;
    g.rightHeld = 0;
    g.soundRequest.select = 1;
}

// Judges the hovered cell for the press in progress. Returns true when the cell was judged (also when
// its value stayed), false when it was refused.
bool PaintRule(Variant variant) {
    const int c = g.hoverColumn, r = g.hoverRow;
    if (c < 1 || c > 20 || r < 1 || r > 20) return false;
    const int i = (r - 1) * 20 + (c - 1);
    if (g.helpRevealed[i] == 1) return false;  // revealed cells are locked
    if (g.options.axisLock == 1 && c != g.dragOriginColumn && r != g.dragOriginRow) return false;
    if (g.options.judgeOnce == 1 && (g.dragVisited[i] != 0 || g.board[i] != g.dragStartValue)) return false;

    // Each button toggles its own mark and leaves the other button's mark alone.
    const uint8_t own = variant == Variant::Left ? Filled : Crossed;
    const uint8_t before = g.board[i];
    if (before == Blank) g.board[i] = own;
    else if (before == own) g.board[i] = Blank;
    if (g.board[i] != before) g.soundRequest.paint = 1;

    g.dragVisited[i] = 1;
    g.lastJudgedColumn = static_cast<uint8_t>(c);
    g.lastJudgedRow = static_cast<uint8_t>(r);
    return true;
}

// A click on the clue strip of an empty line crosses the whole line; on a line whose clue is 20 it fills
// it. Any other clue does nothing. Only the first strip under the mouse counts.
void FillLineFromClue(const uint8_t clue[10], int start, int step) {
    uint8_t value;
    if (clue[0] == 0) value = Crossed;
    else if (clue[0] == 20) value = Filled;
    else return;
    for (int k = 0; k < 20; ++k) g.board[start + k * step] = value;
    g.soundRequest.select = 1;
}

void ColumnClueClick() {
    for (int c = 0; c < 20; ++c) {
        // A column with ten numbers has a strip that reaches 10 pixels higher.
        if (!MouseIn(ColumnStripX(c), ColumnStripY(g.columnClues[c][9] != 0))) continue;
        FillLineFromClue(g.columnClues[c], c, 20);
        return;
    }
}

void RowClueClick() {
    for (int r = 0; r < 20; ++r) {
        if (!MouseIn(kRowStripX, RowStripY(r))) continue;
        FillLineFromClue(g.rowClues[r], r * 20, 1);
        return;
    }
}

}  // namespace

void PlayMouseMove() {
    if (g.checkResult != 0) return;  // the verdict freezes the hover state
    for (int i = 0; i < 2; ++i) g.buttonHover[i] = MouseIn(kButtonX, ButtonBand(i)) ? 1 : 0;
    CellUnderMouse(g.hoverColumn, g.hoverRow);
    if (g.options.releaseOutsideFrame == 1 && !MouseIn(kBoardFrameX, kBoardFrameY)) {
        g.leftHeld = 0;
        g.rightHeld = 0;
    }
}

void PlayLeftPress() {
    if (g.checkResult != 0) {
        DismissVerdict();
        return;
    }
    if (g.buttonHover[0] == 1) {
        RetryPuzzle();
        return;
    }
    if (g.buttonHover[1] == 1) {
        SuspendOrChangePuzzle();
        return;
    }
    if (g.options.helpTools != 0) {
        if (HelpToolsLeftPress()) return;  // a tool button fired
        // Applying an armed tool may have revealed the last cells.
        if (g.hoverColumn != 0 && g.hoverRow != 0 && CompletionTest()) return;
    }
    if (PaintRule(Variant::Left) && CompletionTest()) return;
    ColumnClueClick();
    RowClueClick();
    CompletionTest();
}

void PlayRightPress() {
    if (g.checkResult != 0) {
        DismissVerdict();
        return;
    }
    if (g.helpMode >= 1 && g.helpMode <= 4) return;  // an armed tool waits for the left button
    if (PaintRule(Variant::Right) && CompletionTest()) return;
    ColumnClueClick();
    RowClueClick();
    CompletionTest();
}
