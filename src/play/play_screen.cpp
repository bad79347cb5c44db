// One frame of the play screen: the held-button repeat that makes drags paint, the clock, and the board
// screen with its buttons, help slots, clue numbers, highlights, cell tiles and tool explanations.
#include "play/help_tools.h"
#include "play/play_draw.h"
#include "play/play_layout.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scenes.h"
#include "shell/surfaces.h"

using namespace play_layout;

namespace {

void Copy(const BitmapRect& r, Point at) { DrawArt(r, at.x, at.y); }

bool MouseIn(Band x, Band y) { return x.Contains(g.mouseX) && y.Contains(g.mouseY); }

// A line's clue strip lights up under the mouse only when a click there would act on it: an empty clue
// list (the whole line is crossed) or the single number 20 (the whole line is filled).
bool ClickableClue(const uint8_t line[10]) { return line[0] == 0 || line[0] == 20; }

// 1-based row whose clue strip is under the mouse and clickable, or 0.
int RowHover() {
    for (int r = 0; r < 20; ++r)
        if (MouseIn(kRowStripX, RowStripY(r)) && ClickableClue(g.rowClues[r])) return r + 1;
    return 0;
}

// The same for the column strips, which reach higher when the column area is raised.
int ColumnHover(bool raised) {
    for (int c = 0; c < 20; ++c)
        if (MouseIn(ColumnStripX(c), ColumnStripY(raised)) && ClickableClue(g.columnClues[c])) return c + 1;
    return 0;
}

// While a button is held, the handler runs again whenever the pointer has reached a cell the paint rule
// has not judged last; a refused cell is offered again on every frame.
void HeldButtonRepeat() {
    if (g.hoverColumn == 0 || g.hoverRow == 0) return;
    if (g.hoverColumn == g.lastJudgedColumn && g.hoverRow == g.lastJudgedRow) return;
    if (g.leftHeld == 1) PlayLeftPress();
    if (g.rightHeld == 1) PlayRightPress();
}

void DrawButtons() {
    Copy(RetryButton(g.buttonHover[0] ? 1 : 0), ButtonAt(0));
    int hover = g.buttonHover[1] ? 1 : 0;
    Copy(BoardHasMarks() ? SuspendButton(hover) : ChangePuzzleButton(hover), ButtonAt(1));
}

// The tile of every cell: line highlight on the hovered row and column and on a lit clue strip's line,
// the cursor colour on the hovered cell, the help colour on revealed cells, and the cross colour on
// crosses that nothing else colours.
void DrawCells(int rowHover, int columnHover) {
    const int revealedTop = g.options.helpTools == 2 ? kRevealedRedTop : kCellTileTop;
    const int cursor = g.options.highlightCursorCell != 0 ? kCursorHighlight : 0;
    const int crossColour = g.options.crossColour;
    for (int r = 0; r < 20; ++r) {
        const bool inRow = r + 1 == g.hoverRow;
        const bool inLitRow = r + 1 == rowHover;
        for (int c = 0; c < 20; ++c) {
            const int i = r * 20 + c;
            const int v = g.board[i];
            const bool inColumn = c + 1 == g.hoverColumn;
            int h = 0;
            if (inColumn || inRow) h = kLineHighlight;
            if (inColumn && inRow) h = cursor;
            if (inLitRow || c + 1 == columnHover) h = kLineHighlight;
            const bool revealed = g.helpRevealed[i] == 1;
            BitmapRect tile;
            if (revealed)
                tile = CellTile(v, kRevealedOffset, revealedTop);
            else if (crossColour != 0 && v == Crossed && h == 0)
                tile = ColouredCrossTile(crossColour);
            else
                tile = CellTile(v, h);
            Copy(tile, CellAt(c, r));
        }
    }
}

// A tool's explanation while the mouse rests on its slot and no tool is armed.
void DrawExplanations() {
    if (g.options.helpTools == 0 || g.helpMode != 0) return;
    const int* unlocked = g.helpUnlocked;
    const int* available = g.helpAvailable;
    if (MouseIn(kHelpSlotX, HelpSlotBand(0))) {
        if (unlocked[0] == 1 && available[0] == 1 && g.checkResult == 0) Copy(kCheckExplanation, kCheckExplanationAt);
        if (g.clockMinutes >= 30) Copy(kPlusExplanation, kPlusExplanationAt);
    }
    if (MouseIn(kHelpSlotX, HelpSlotBand(1))) {
        if (unlocked[1] == 1 && unlocked[3] == 0 && available[1] == 1) Copy(kPointExplanation, kSlot1ExplanationAt);
        if (unlocked[3] == 1 && available[3] == 1) Copy(kComboExplanation, kSlot1ExplanationAt);
    }
    if (MouseIn(kHelpSlotX, HelpSlotBand(2))) {
        if (unlocked[2] == 1 && unlocked[4] == 0 && available[2] == 1) Copy(kLineExplanation, kSlot2ExplanationAt);
        if (unlocked[4] == 1 && available[4] == 1) Copy(kCrossExplanation, kSlot2ExplanationAt);
    }
}

}  // namespace

void PlayFrameLogic() {
    HeldButtonRepeat();
    PlayClock();
}

void PlayDrawScreen() {
    BeginPlayFrame();
    const bool raised = ColumnAreaRaised();
    if (raised) DrawColumnTopEdge();
    DrawButtons();
    DrawIllustrationOrCover();
    if (g.options.helpTools != 0) DrawHelpSlots(true);
    DrawClockOrCover();

    const int rowHover = RowHover();
    const int highlightedRow = rowHover != 0 ? rowHover : g.hoverRow;
    if (highlightedRow != 0) Copy(kRowHighlight, RowHighlightAt(highlightedRow - 1));
    DrawRowClues(highlightedRow);

    const int columnHover = ColumnHover(raised);
    const int highlightedColumn = columnHover != 0 ? columnHover : g.hoverColumn;
    if (highlightedColumn != 0) {
        Copy(kColumnHighlight, ColumnHighlightAt(highlightedColumn - 1));
        if (raised) Copy(kColumnHighlightExtension, ColumnHighlightExtensionAt(highlightedColumn - 1));
    }
    DrawColumnClues(highlightedColumn);

    DrawCells(rowHover, columnHover);
    DrawExplanations();
}

void PlayDraw() {
    PlayFrameLogic();
    PlayDrawScreen();
}
