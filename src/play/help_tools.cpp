// The play clock, the help tools it unlocks as the minutes pass, and what each tool does when used.
#include "play/help_tools.h"

#include "play/help_layout.h"
#include "platform/platform.h"
#include "shell/game_state.h"

namespace {

using namespace help_layout;

constexpr int kMsPerMinute = 60000;
constexpr int kMaxMinutes = 99;

bool InSlot(int slot) {
    const Band& b = kSlotBands[slot];
    return g.mouseX >= b.left && g.mouseX <= b.right && g.mouseY >= b.top && g.mouseY <= b.bottom;
}

bool Usable(Tool t) { return g.helpAvailable[t] == 1; }
bool Unlocked(Tool t) { return g.helpUnlocked[t] == 1; }

// CHECK judges only the marks made: a Filled cell off the picture or a Crossed cell on it is wrong.
void RunCheck() {
    g.checkResult = 1;
    for (int i = 0; i < 400; ++i) {
        bool picture = g.answer[i] == 0;
        if ((g.board[i] == Filled && !picture) || (g.board[i] == Crossed && picture)) {
            g.checkResult = 2;
            break;
        }
    }
    g.helpAvailable[Check] = 0;
    g.soundRequest.select = 1;
}

void Arm(Mode mode, Tool used, Tool alsoUsed) {
    g.helpAvailable[used] = 0;
    g.helpAvailable[alsoUsed] = 0;
    g.helpMode = mode;
    g.soundRequest.select = 1;
}

// The tool buttons, in the order they are tried. True when one fired.
bool PressToolButton() {
    if (InSlot(0) && Unlocked(Check) && Usable(Check) && g.checkResult == 0) {
        bool untouched = true;
        for (uint8_t cell : g.board) untouched = untouched && cell == Blank;
        if (!untouched) RunCheck();  // an untouched board is not judged and keeps the tool
        return true;
    }
    if (InSlot(1) && Unlocked(Point) && !Unlocked(Combo) && Usable(Point)) {
        Arm(ArmedPoint, Point, Point);
        return true;
    }
    if (InSlot(2) && Unlocked(Line) && !Unlocked(Cross) && Usable(Line)) {
        Arm(ArmedLine, Line, Line);
        return true;
    }
    if (InSlot(1) && Unlocked(Combo) && Usable(Combo)) {
        Arm(ArmedCombo, Point, Combo);
        return true;
    }
    if (InSlot(2) && Unlocked(Cross) && Usable(Cross)) {
        Arm(ArmedCross, Line, Cross);
        return true;
    }
    return false;
}

// A revealed cell holds the true value and is locked against painting. Returns whether it is empty.
bool Reveal(int column, int row) {
    int i = row * 20 + column;
    g.helpRevealed[i] = 1;
    bool empty = g.answer[i] != 0;
    g.board[i] = empty ? Crossed : Filled;
    return empty;
}

// From the clicked cell one step at a time in direction (dc, dr) to the edge, stopping after the
// first empty cell.
void RevealRun(int column, int row, int dc, int dr) {
    for (int c = column, r = row; c >= 0 && c < 20 && r >= 0 && r < 20; c += dc, r += dr)
        if (Reveal(c, r)) return;
}

void ApplyArmedTool() {
    if (g.hoverColumn == 0 || g.hoverRow == 0 || g.hoverColumn > 20 || g.hoverRow > 20) return;
    int c = g.hoverColumn - 1, r = g.hoverRow - 1, i = r * 20 + c;
    bool walks = g.helpMode == ArmedLine || g.helpMode == ArmedCross;
    // LINE and CROSS may start again from a revealed picture cell; POINT and COMBO need a fresh cell.
    if (g.helpRevealed[i] != 0 && !(g.answer[i] == 0 && walks)) return;

    bool empty = Reveal(c, r);
    switch (g.helpMode) {
    case ArmedPoint: g.helpMode = Unarmed; break;
    case ArmedLine:
    case ArmedCross:
        RevealRun(c, r, 1, 0);
        RevealRun(c, r, -1, 0);
        if (g.helpMode == ArmedCross) {
            RevealRun(c, r, 0, 1);
            RevealRun(c, r, 0, -1);
        }
        g.helpMode = Unarmed;
        break;
    case ArmedCombo:
        if (empty) g.helpMode = Unarmed;  // COMBO goes on while it finds picture cells
        break;
    }
    g.soundRequest.select = 1;
}

}  // namespace

void PlayClock() {
    if (g.scene != Play) return;
    // The difference of two 32-bit ticks stays right across a wrap of the tick counter.
    int32_t elapsed = static_cast<int32_t>(platform::Current().TickMs() - static_cast<uint32_t>(g.clockStart));
    if (elapsed < 0) elapsed = 0;
    if (elapsed / kMsPerMinute > kMaxMinutes) {
        g.clockMinutes = kMaxMinutes;
        g.clockSeconds = 59;
        g.clockHundredths = 99;
    } else {
        g.clockMinutes = static_cast<uint8_t>(elapsed / kMsPerMinute);
        g.clockSeconds = static_cast<uint8_t>(elapsed % kMsPerMinute / 1000);
        g.clockHundredths = static_cast<uint8_t>(elapsed % 1000 / 10);
    }

    // While a tool is armed nothing unlocks, so an unlock time passed meanwhile counts only afterwards.
    if (g.helpMode > 0) return;
    int m = g.clockMinutes;
    if (m >= kCheckMinutes) g.helpUnlocked[Check] = 1;
    if (m >= kPointMinutes) g.helpUnlocked[Point] = 1;
    if (m >= kLineMinutes) g.helpUnlocked[Line] = 1;
    if (m >= kComboMinutes && Usable(Point)) g.helpUnlocked[Combo] = 1;
    if (m >= kCrossMinutes && Usable(Line)) g.helpUnlocked[Cross] = 1;
    if (m >= kCheckAgainMinutes) {
        g.helpUnlocked[Check] = 1;
        g.helpAvailable[Check] = 1;  // from here on CHECK can be used any number of times
    }
}

bool HelpToolsLeftPress() {
    if (g.options.helpTools == 0) return false;
    if (g.helpMode == Unarmed) return PressToolButton();
    if (g.helpMode >= ArmedPoint && g.helpMode <= ArmedCross) ApplyArmedTool();
    return false;
}
