// The routing table: every scene's entries, and scene codes without a row.
#include <gtest/gtest.h>

#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scenes.h"
#include "support/game_fixture.h"

namespace {

using H = void (*)();

// One expected line of the table. The handlers are plain function pointers, so the test compares
// them by address, and nullptr states that the scene must have no handler for that event.
struct Row {
    int16_t scene;
    H left, right, move, draw;
};

// A scene that gains, loses or swaps a handler needs the same change here. Scenes missing from
// this list are not looked up by the test below.
const Row kExpected[] = {
    {Title, TitleLeftPress, nullptr, nullptr, TitleDraw},
    {MainMenu, MainMenuLeftPress, nullptr, nullptr, MainMenuDraw},
    {PuzzleSelect, PuzzleSelectLeftPress, BackToMainMenu, PuzzleSelectMouseMove, PuzzleSelectDraw},
    {Play, PlayLeftPress, PlayRightPress, PlayMouseMove, PlayDraw},
    {Clear, ClearLeftPress, ClearRightPress, nullptr, ClearDraw},
    {AnalyserSolve, AnalyserSolveLeftPress, nullptr, nullptr, AnalyserSolveDraw},
    {AnalyserEntry, AnalyserEntryLeftPress, AnalyserEntryRightPress, nullptr, AnalyserEntryDraw},
    {MakerEdit, MakerEditLeftPress, MakerEditRightPress, MakerEditMouseMove, MakerEditDraw},
    {MakerSave, MakerSaveLeftPress, BackToMakerEdit, MakerSaveMouseMove, MakerSaveDraw},
    {MakerLoad, MakerLoadLeftPress, BackToMakerEdit, MakerLoadMouseMove, MakerLoadDraw},
    {Settings, SettingsLeftPress, BackToMainMenu, nullptr, SettingsDraw},
    {DeleteSave, DeleteSaveLeftPress, BackToMainMenu, nullptr, DeleteSaveDraw},
    {Resolution, nullptr, BackToMainMenu, nullptr, ResolutionDraw},
    {FrameRate, FrameRateLeftPress, FrameRateRightPress, nullptr, FrameRateDraw},
    {HowToPlay, HowToPlayLeftPress, HowToPlayRightPress, nullptr, HowToPlayDraw},
};

// The null check is an ASSERT because the lines after it dereference the route. The trace adds the
// scene code to a failure, which the pointer values alone would not reveal.
TEST(Routing, EveryScenesEntriesAreItsOwn) {
    for (const Row& want : kExpected) {
        SCOPED_TRACE(want.scene);
        const SceneRoute* route = FindRoute(want.scene);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->left, want.left);
        EXPECT_EQ(route->right, want.right);
        EXPECT_EQ(route->move, want.move);
        EXPECT_EQ(route->draw, want.draw);
    }
}

class RoutingGame : public GameTest {};

// Both clicks and the draw go through the real entry points, so an unknown code has to be ignored
// in each of them and not only by FindRoute.
TEST_F(RoutingGame, SceneCodesWithoutARowDoNothing) {
    CreateWindow();
    for (int16_t code : {int16_t(1), int16_t(-1), int16_t(199), int16_t(201), int16_t(900), int16_t(32767)}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FindRoute(code), nullptr);
        g.scene = code;
        // Fills the whole 860 x 700 frame with a marker colour. The pixel read back later, (430,
        // 350), is its centre, so a routine that repaints the frame in another colour is noticed.
        platform::FillRect(BackBuffer, 0, 0, 860, 700, 0x123456);
        platform::SendLeftClick(400, 300);
        platform::SendRightClick(400, 300);
        RouteDraw();
        EXPECT_EQ(g.scene, code);
        EXPECT_EQ(BackBuffer.At(430, 350), 0x123456u) << "no drawing routine touched the frame";
        EXPECT_EQ(g.soundRequest.ok + g.soundRequest.select + g.soundRequest.paint, 0);
    }
}

// Each press must change the scene and ask for exactly one ok sound.
TEST_F(RoutingGame, RightPressLeavesTheSimpleScreens) {
    struct Case {
        int16_t from, to;
    } cases[] = {{PuzzleSelect, MainMenu}, {Settings, MainMenu}, {DeleteSave, MainMenu}, {Resolution, MainMenu},
                 {MakerSave, MakerEdit}, {MakerLoad, MakerEdit}};
    for (Case c : cases) {
        SCOPED_TRACE(c.from);
        g.scene = c.from;
        // Cleared before each click, so that a request left from the previous case cannot count
        // for this one.
        g.soundRequest = {};
        platform::SendRightClick(10, 10);
        EXPECT_EQ(g.scene, c.to);
        EXPECT_EQ(g.soundRequest.ok, 1);
    }
    // These scenes have nullptr as their right handler in kExpected, so the press must change
    // neither the scene nor the ok request.
    for (int16_t quiet : {int16_t(Title), int16_t(MainMenu), int16_t(AnalyserSolve)}) {
        g.scene = quiet;
        g.soundRequest = {};
        platform::SendRightClick(10, 10);
        EXPECT_EQ(g.scene, quiet);
        EXPECT_EQ(g.soundRequest.ok, 0);
    }
}

}  // namespace
