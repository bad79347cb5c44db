// The parts of the board screen drawn alike in play and under the clear animation.
#include "play/play_draw.h"

#include "play/play_layout.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/surfaces.h"

using namespace play_layout;

namespace {

void Copy(const BitmapRect& r, Point at) { DrawArt(r, at.x, at.y); }

bool MouseIn(Band x, Band y) { return x.Contains(g.mouseX) && y.Contains(g.mouseY); }

}  // namespace

bool ColumnAreaRaised() {
    for (const auto& line : g.columnClues)
        if (line[9] != 0) return true;
    return false;
}

bool BoardHasMarks() {
    for (uint8_t v : g.board)
        if (v != Blank) return true;
    return false;
}

void DrawColumnTopEdge() { Copy(kColumnTopEdge, kColumnTopEdgeAt); }

void DrawIllustrationOrCover() {
    if (g.options.showIllustration != 1) {
        Copy(kIllustrationCover, kIllustrationCoverAt);
        return;
    }
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            if (g.board[r * 20 + c] == Filled) Copy(kIllustrationDot, {kIllustrationAt.x + 5 * c, kIllustrationAt.y + 5 * r});
}

void DrawClockOrCover() {
    if (g.options.showClock != 1) {
        Copy(kClockCover, kClockCoverAt);
        return;
    }
    // The clock never passes 99:59; the digits are taken modulo 10 so a stray value cannot pick art
    // beyond the digit row.
    int m = g.clockMinutes, s = g.clockSeconds;
    Copy(ClockDigit(m / 10 % 10), {kClockMinuteTensX, kClockY});
    Copy(ClockDigit(m % 10), {kClockMinuteUnitsX, kClockY});
    Copy(kClockColon, {kClockColonX, kClockY});
    Copy(ClockDigit(s / 10 % 10), {kClockSecondTensX, kClockY});
    Copy(ClockDigit(s % 10), {kClockSecondUnitsX, kClockY});
}

void DrawHelpSlots(bool live) {
    for (int i = 0; i < 3; ++i) {
        if (g.helpAvailable[i] == 0) {
            Copy(kUsedUpBar, HelpSlotAt(i));
            continue;
        }
        bool hovered = live && g.helpUnlocked[i] == 1 && MouseIn(kHelpSlotX, HelpSlotBand(i));
        BitmapRect r = g.helpUnlocked[i] == 1 ? ToolButton(i, hovered) : LockedSlot(i);
        // Slot 1 turns into COMBO and slot 2 into CROSS once those unlock.
        if (i > 0 && g.helpUnlocked[i + 2] == 1) r = ToolButton(i + 2, hovered);
        Copy(r, HelpSlotAt(i));
    }
    if (live) {
        if (g.checkResult != 0) Copy(g.checkResult == 1 ? kVerdictOk : kVerdictError, HelpSlotAt(0));
        if (g.helpMode == 1 || g.helpMode == 3) Copy(ArmedTool(g.helpMode), HelpSlotAt(1));
        if (g.helpMode == 2 || g.helpMode == 4) Copy(ArmedTool(g.helpMode), HelpSlotAt(2));
    }
    // From 30 minutes on CHECK can be used without limit; the plus mark says so (not over a verdict).
    if (g.clockMinutes >= 30 && (!live || g.checkResult == 0)) {
        bool hovered = live && MouseIn(kHelpSlotX, HelpSlotBand(0));
        Copy(hovered ? kPlusMarkHovered : kPlusMark, kPlusMarkAt);
    }
}

void DrawRowClues(int highlightedRow) {
    for (int r = 0; r < 20; ++r) {
        bool highlight = r + 1 == highlightedRow;
        int x = kRowClueRightX;
        for (int k = 9; k >= 0; --k) {
            int v = g.rowClues[r][k];
            if (v == 0) continue;
            Copy(ClueNumberTile(v, highlight), {x, RowClueY(r)});
            x -= kRowClueStep;
        }
    }
}

void DrawColumnClues(int highlightedColumn) {
    for (int c = 0; c < 20; ++c) {
        bool highlight = c + 1 == highlightedColumn;
        int y = kColumnClueBottomY;
        for (int k = 9; k >= 0; --k) {
            int v = g.columnClues[c][k];
            if (v == 0) continue;
            Copy(ClueNumberTile(v, highlight), {ColumnClueX(c), y});
            y -= kColumnClueStep;
        }
    }
}
