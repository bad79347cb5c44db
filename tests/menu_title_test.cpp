// The title picture and the main menu: what they draw, where the entries' bullets act, what each entry does.
#include <gtest/gtest.h>

#include <cstring>

#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/menu_layout.h"
#include "shell/scenes.h"
#include "support/frame_checks.h"
#include "support/game_fixture.h"

namespace {

using namespace menu_layout;

// Looks an entry up by its action, so the tests do not depend on the order of kEntries. If none
// matches, the test is marked failed and the first entry is returned, because the caller needs a
// valid reference to carry on with.
const MenuEntry& Entry(MenuAction action) {
    for (const MenuEntry& e : kEntries)
        if (e.action == action) return e;
    ADD_FAILURE() << "no entry";
    return kEntries[0];
}

// Every test here starts with a window already created, so that pointer input and paints go
// through the window as they do in the game.
class Menu : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
    }
    // Puts the menu back and clears the sound request before the click, so each click is judged
    // alone. Without this, a scene or sound left by the previous click could pass for the result
    // of this one.
    void ClickMenuAt(int x, int y) {
        g.scene = MainMenu;
        g.soundRequest = {};
        platform::SendLeftClick(x, y);
    }
};

TEST_F(Menu, TitleShowsThePictureWithoutThePlusSign) {
    const platform::Surface& frame = PaintFrame();
    SaveFrame("menu-title");
    const platform::Pixel white = BitmapPixel(2, 0, 0);
    int wrong = 0, covered = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 560; ++x) {
            // The block at (500, 30) of the picture, 60 x 80, shows the blank corner instead.
            bool cover = x >= 500 && y >= 30 && y < 110;
            // A covered pixel is expected from the bitmap's lower left corner: picture place (500,
            // 30) shows bitmap pixel (0, 300), and the block's last place (559, 109) shows (59,
            // 379). Other places show their own pixel. The picture's top left lies at (150, 170)
            // in the frame.
            platform::Pixel want = cover ? BitmapPixel(0, x - 500, 300 + y - 30) : BitmapPixel(0, x, y);
            if (frame.At(150 + x, 170 + y) != want) ++wrong;
            // Counted apart from the mismatches, because a corner that was not blank would still
            // match its own source. All 4800 covered pixels must be white as well.
            if (cover && frame.At(150 + x, 170 + y) == white) ++covered;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(covered, 60 * 80) << "the plus sign must be gone";
    // Reads the bitmap, not the frame. The area lies inside the covered block, and if it held only
    // white the checks above would pass without any cover being needed.
    int plusPixels = 0;
    for (int y = 36; y <= 96; ++y)
        for (int x = 501; x <= 551; ++x) plusPixels += BitmapPixel(0, x, y) != white;
    EXPECT_GT(plusPixels, 0) << "the art has a plus sign to cover";
    // Both points lie outside the picture, which spans x 150 to 709 and y 170 to 569, so they show
    // the background.
    EXPECT_EQ(frame.At(10, 10), white);
    EXPECT_EQ(frame.At(855, 695), white);
}

TEST_F(Menu, AnyLeftPressOnTheTitleOpensTheMenu) {
    for (auto [x, y] : {std::pair{0, 0}, {430, 350}, {859, 699}}) {
        // The previous click has already left the title, so the scene is set again for each place.
        g.scene = Title;
        g.soundRequest = {};
        platform::SendLeftClick(x, y);
        EXPECT_EQ(g.scene, MainMenu);
        EXPECT_EQ(g.soundRequest.ok, 1);
    }
}

TEST_F(Menu, DrawsTheShownEntriesWithAHoverMarkUnderThePointer) {
    g.scene = MainMenu;
    const MenuEntry& hovered = kEntries[2];
    platform::SendMove(kBandLeft, BandTop(hovered));
    const platform::Surface& frame = PaintFrame();
    SaveFrame("menu-hover-resolution");
    for (const MenuEntry& e : kEntries) {
        SCOPED_TRACE(e.top);
        // With the extra entries switched off, their whole strip, from the bullet to the end of
        // the text and 30 rows high, must equal the background.
        if (e.extra && !kExtraMenuEntries) {
            int marks = 0;
            for (int y = e.top; y < e.top + 30; ++y)
                for (int x = kBulletX; x < kTextX + e.text.w; ++x) marks += frame.At(x, y) != BitmapPixel(2, 0, 0);
            EXPECT_EQ(marks, 0) << "an entry of the extra build is drawn";
            continue;
        }
        // The hovered entry is recognised by its address, which works because both references
        // point into kEntries.
        EXPECT_EQ(Mismatches(frame, kBulletX, e.top, &e == &hovered ? kBulletHover : kBullet), 0);
        EXPECT_EQ(Mismatches(frame, kTextX, e.top, e.text), 0);
    }
    // If the two bullets looked alike, the comparison above would succeed whichever one was drawn.
    int differ = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            differ += BitmapPixel(12, kBullet.x + x, kBullet.y + y) != BitmapPixel(12, kBulletHover.x + x, kBulletHover.y + y);
    EXPECT_GT(differ, 0) << "the art's two bullets must look different";
}

TEST_F(Menu, TheHoverMarkFollowsOnlyTheBulletsBand) {
    g.scene = MainMenu;
    const MenuEntry& e = kEntries[0];
    // The band covers x 304 to 326 and y 164 to 186, both ends included. Two opposite corners
    // light the bullet, and one pixel beyond each of the four sides does not. The numbers are
    // written out, so a shifted band fails here, while the next test moves along with the layout's
    // constants.
    struct Case {
        int x, y;
        bool lit;
    } cases[] = {{304, 164, true}, {326, 186, true}, {303, 170, false}, {327, 170, false},
                 {315, 163, false}, {315, 187, false}, {340, 170, false}};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        platform::SendMove(c.x, c.y);
        EXPECT_EQ(Mismatches(PaintFrame(), kBulletX, e.top, c.lit ? kBulletHover : kBullet), 0);
    }
}

// Every band at its edges: x 304 and 326 and the first and last y act; one pixel further does not.
TEST_F(Menu, EntriesActOnlyInsideTheirBulletBands) {
    for (const MenuEntry& e : kEntries) {
        if (e.extra && !kExtraMenuEntries) continue;
        SCOPED_TRACE(e.top);
        int16_t before = MainMenu;
        for (auto [x, y] : {std::pair{kBandLeft, BandTop(e)}, {kBandRight, BandBottom(e)}, {kBandLeft, BandBottom(e)},
                            {kBandRight, BandTop(e)}}) {
            ClickMenuAt(x, y);
            EXPECT_NE(g.scene, before) << x << "," << y << " should act";
            EXPECT_EQ(g.soundRequest.ok, 1);
        }
        // One pixel past each side in turn, then a point on the entry's text, which does not act
        // either.
        for (auto [x, y] : {std::pair{kBandLeft - 1, BandTop(e)}, {kBandRight + 1, BandBottom(e)},
                            {kBandLeft, BandTop(e) - 1}, {kBandRight, BandBottom(e) + 1}, {kTextX + 20, BandTop(e) + 5}}) {
            ClickMenuAt(x, y);
            EXPECT_EQ(g.scene, MainMenu) << x << "," << y << " should not act";
            EXPECT_EQ(g.soundRequest.ok, 0);
        }
    }
}

TEST_F(Menu, EachEntryEntersItsScreenWithWhatThatScreenNeeds) {
    struct Case {
        MenuAction action;
        int16_t scene;
    } cases[] = {{MenuAction::Settings, Settings}, {MenuAction::Resolution, Resolution},
                 {MenuAction::FrameRate, FrameRate}, {MenuAction::Analyser, AnalyserEntry},
                 {MenuAction::HowToPlay, HowToPlay}, {MenuAction::ChoosePuzzle, PuzzleSelect}};
    for (Case c : cases) {
        const MenuEntry& e = Entry(c.action);
        // Values no screen would start with, so that a reset and an untouched field can be told
        // apart. The analyser must blank the board, zero the clues and set the entry number from 9
        // to 1; the other entries must leave all of these alone.
        std::memset(g.board, Filled, sizeof g.board);
        std::memset(g.rowClues, 7, sizeof g.rowClues);
        std::memset(g.columnClues, 7, sizeof g.columnClues);
        g.entryNumber = 9;
        g.howToPlayPage = 4;
        uint8_t cleared = 1;
        g.clearedFlags[5] = cleared;
        ClickMenuAt(kBandLeft + 5, BandTop(e) + 5);
        EXPECT_EQ(g.scene, c.scene);
        EXPECT_EQ(g.soundRequest.ok, 1);
        bool analyser = c.action == MenuAction::Analyser;
        EXPECT_EQ(g.board[123], analyser ? Blank : Filled);
        EXPECT_EQ(g.rowClues[19][9], analyser ? 0 : 7);
        EXPECT_EQ(g.columnClues[0][0], analyser ? 0 : 7);
        EXPECT_EQ(g.entryNumber, analyser ? 1 : 9);
        EXPECT_EQ(g.howToPlayPage, c.action == MenuAction::HowToPlay ? 0 : 4);
        EXPECT_EQ(g.clearedFlags[5], cleared) << "the menu touches no progress";
    }
    EXPECT_FALSE(Exists("data/save.dat")) << "the menu writes no file";
}

TEST_F(Menu, ChoosingAPuzzleAlwaysShowsSetZeroAndDropsStaleSuspendMarks) {
    std::vector<uint8_t> quest(40000, 1);
    // A single 0 among ones, at byte 2803 (picture 7, cell 3), shows later that this file was read
    // into the buffer.
    quest[7 * 400 + 3] = 0;
    WriteFile("quest/data000.dat", quest);
    WriteFile("tmp/data004.tmp", std::vector<uint8_t>(2423, 0));
    WriteFile("tmp/data006.tmp", std::vector<uint8_t>(2423, 0));
    // Starts from another set and puzzle, so that the return to set 0 and puzzle 0 is a visible
    // change.
    LoadPuzzleSet(3);
    g.puzzleNumber = 42;
    g.suspendedFlags[4] = 1;    // its file is there: the mark stays
    g.suspendedFlags[5] = 1;    // no file: the mark goes
    // Index 305 is set 3, puzzle 5. It has no suspend file either, yet its mark stays, since only
    // the marks of the set being opened are checked.
    g.suspendedFlags[305] = 1;  // another set: untouched
    const MenuEntry& e = Entry(MenuAction::ChoosePuzzle);
    // The handler on its own: through the window the press is followed by the select screen's mouse
    // move, which hovers the puzzle under the pointer at once.
    g.scene = MainMenu;
    // The handler takes no arguments and finds the pointer in the game state, so the place is
    // stored there first.
    g.mouseX = kBandLeft;
    g.mouseY = BandTop(e);
    MainMenuLeftPress();
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_EQ(g.currentSet, 0);
    EXPECT_EQ(g.puzzleNumber, 0);
    EXPECT_EQ(g.questBuffer[7 * 400 + 3], 0) << "set 0's quest file is read";
    EXPECT_STREQ(g.puzzleLabels[7], "007");
    EXPECT_STREQ(g.suspendPaths[4], "tmp/data004.tmp");
    EXPECT_EQ(g.suspendedFlags[4], 1);
    EXPECT_EQ(g.suspendedFlags[5], 0);
    EXPECT_EQ(g.suspendedFlags[305], 1);
    // A suspend file without a mark does not get one.
    EXPECT_EQ(g.suspendedFlags[6], 0);
}

TEST_F(Menu, TheExtraEntriesFollowTheBuildSwitch) {
    const int16_t expected[] = {PuzzleSelect, DeleteSave, MakerEdit};
    const MenuAction actions[] = {MenuAction::BonusSet, MenuAction::DeleteSave, MenuAction::Maker};
    for (int i = 0; i < 3; ++i) {
        const MenuEntry& e = Entry(actions[i]);
        EXPECT_TRUE(e.extra);
        // Both start away from the values expected after the click, so a reset shows.
        g.deleteDone = 1;
        g.currentSet = 4;
        for (int y : {BandTop(e), BandBottom(e)}) {
            ClickMenuAt(kBandLeft, y);
            if (!kExtraMenuEntries) {
                EXPECT_EQ(g.scene, MainMenu);
                EXPECT_EQ(g.soundRequest.ok, 0);
                EXPECT_EQ(g.currentSet, 4);
                continue;
            }
            EXPECT_EQ(g.scene, expected[i]);
            EXPECT_EQ(g.soundRequest.ok, 1);
            if (actions[i] == MenuAction::BonusSet) {
                EXPECT_EQ(g.currentSet, 10);
                EXPECT_STREQ(g.puzzleLabels[7], "A07");
            }
            if (actions[i] == MenuAction::DeleteSave) { EXPECT_EQ(g.deleteDone, 0); }
            if (actions[i] == MenuAction::Maker) {
                EXPECT_EQ(g.currentSet, 0);
                EXPECT_EQ(g.board[0], Blank);
                EXPECT_EQ(g.rowClues[0][0], 0) << "the maker starts from an empty picture with no clues";
            }
            // The click may have switched the set, so it is put back before the band's other edge
            // is tried.
            g.currentSet = 4;
        }
    }
}

}  // namespace
