// The title picture that any click dismisses, and the main menu that leads to every other screen.
#include <cstring>

#include "maker/maker.h"
#include "play/play_flow.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/menu_layout.h"
#include "shell/presentation.h"
#include "shell/scenes.h"

namespace {

using namespace menu_layout;

// Drawing and pressing both ask this, so an extra entry that is not drawn cannot be clicked
// either.
bool EntryShown(const MenuEntry& e) { return !e.extra || kExtraMenuEntries; }

// All four edges belong to the band. The hover bullet and the press share this test, which keeps
// the highlight in step with what a click does.
bool InBand(const MenuEntry& e) {
    return g.mouseX >= kBandLeft && g.mouseX <= kBandRight && g.mouseY >= BandTop(e) && g.mouseY <= BandBottom(e);
}

// Both puzzle entries show their group of sets from its first set, with nothing hovered.
void EnterPuzzleSelect(int set) {
    LoadPuzzleSet(set);
    RefreshSuspendedFlags();
    g.scene = PuzzleSelect;
    g.puzzleNumber = 0;
}

// Leftovers of an earlier puzzle or analysis are wiped before the entry screen appears. The chosen
// number starts at 1 because that screen ignores slot presses while it is outside 1 to 20.
void EnterAnalyser() {
    std::memset(g.board, Blank, sizeof g.board);
    std::memset(g.rowClues, 0, sizeof g.rowClues);
    std::memset(g.columnClues, 0, sizeof g.columnClues);
    g.entryNumber = 1;
    g.scene = AnalyserEntry;
}

void Act(MenuAction action) {
    switch (action) {
    case MenuAction::ChoosePuzzle: EnterPuzzleSelect(0); break;
    case MenuAction::BonusSet: EnterPuzzleSelect(10); break;
    case MenuAction::Settings: g.scene = Settings; break;
    case MenuAction::Resolution: g.scene = Resolution; break;
    case MenuAction::FrameRate: g.scene = FrameRate; break;
    case MenuAction::Analyser: EnterAnalyser(); break;
    case MenuAction::HowToPlay:
        // Reset here so that the screen opens at its first page and not where it was last left.
        g.howToPlayPage = 0;
        g.scene = HowToPlay;
        break;
    case MenuAction::DeleteSave:
        g.deleteDone = 0;
        g.scene = DeleteSave;
        break;
    case MenuAction::Maker: EnterMaker(); break;
    }
    // Shared by every action; the sound itself plays after the next painted frame.
    g.soundRequest.ok = 1;
}

}  // namespace

void TitleDraw() {
    using namespace title_layout;
    DrawCommonBackground();
    CopyFromBitmap(kPicture, kPictureX, kPictureY);
    CopyFromBitmap(kBlank, kBlankX, kBlankY);
}

void TitleLeftPress() {
    g.scene = MainMenu;
    g.soundRequest.ok = 1;
}

void MainMenuDraw() {
    DrawCommonBackground();
    for (const MenuEntry& e : kEntries) {
        if (!EntryShown(e)) continue;
        CopyFromBitmap(InBand(e) ? kBulletHover : kBullet, kBulletX, e.top);
        CopyFromBitmap(e.text, kTextX, e.top);
    }
}

// WndProc routes a press before it maps the press's own coordinates, so the bands are tested
// against the mouse position stored by the previous message. Returning after the first hit lets
// one press act once only.
void MainMenuLeftPress() {
    for (const MenuEntry& e : kEntries)
        if (EntryShown(e) && InBand(e)) {
            Act(e.action);
            return;
        }
}
