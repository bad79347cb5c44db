// The window procedure: press order, board-cell capture, keys, timer changes, the frame's edge.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/window.h"
#include "support/game_fixture.h"

namespace {


using platform::Send;
using platform::SendKey;
using platform::SendMove;

class Window : public GameTest {};

// Cell (c, r) covers x 359 + 24c .. 383 + 24c and y 199 + 24r .. 223 + 24r.
TEST_F(Window, BoardCellCaptureUsesTheLastMoveAndPrefersHigherCells) {
    g.scene = Play;
    g.options.releaseOutsideFrame = 0;  // the press lands off the board; keep the button held there
    for (int i = 0; i < 400; ++i) g.board[i] = static_cast<uint8_t>(i % 3);
    struct Case {
        int x, y, column, row;
    } cases[] = {
        {359, 199, 1, 1},    // top-left corner of the board
        {383, 210, 2, 1},    // the border line of columns 0 and 1 belongs to column 1
        {370, 223, 1, 2},    // the border line of rows 0 and 1 belongs to row 1
        {838, 678, 20, 20},  // inside the last cell
        {839, 679, 20, 20},  // its far border still counts
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        std::memset(g.dragVisited, 1, sizeof g.dragVisited);
        SendMove(c.x, c.y);
        // The Play handler paints the cell after the capture, so remember what it held before.
        uint8_t before = g.board[(c.row - 1) * 20 + c.column - 1];
        // The press itself happens far away: its own position is stored only after the handler ran.
        Send(Msg::LButtonDown, 0, MakePointParam(10, 10));
        EXPECT_EQ(g.dragOriginColumn, c.column);
        EXPECT_EQ(g.dragOriginRow, c.row);
        EXPECT_EQ(g.dragStartValue, before);
        EXPECT_EQ(g.dragVisited[123], 0);
        EXPECT_EQ(g.mouseX, 10);
        EXPECT_EQ(g.leftHeld, 1);
        Send(Msg::LButtonUp, 0, MakePointParam(10, 10));
    }
}

TEST_F(Window, APressOffTheBoardOrInOtherScenesKeepsTheOrigin) {
    g.dragOriginColumn = 4, g.dragOriginRow = 5, g.dragStartValue = 2, g.dragVisited[7] = 1;
    g.scene = Play;
    for (auto [x, y] : {std::pair{358, 300}, {840, 300}, {500, 198}, {500, 680}}) {
        SendMove(x, y);
        Send(Msg::RButtonDown, 0, MakePointParam(x, y));
        Send(Msg::RButtonUp, 0, MakePointParam(x, y));
    }
    // Other scenes never capture (their own handlers may start something else, so use quiet ones).
    g.scene = Resolution;
    SendMove(400, 300);
    Send(Msg::LButtonDown, 0, MakePointParam(400, 300));
    g.scene = MakerLoad;
    Send(Msg::RButtonDown, 0, MakePointParam(400, 300));
    EXPECT_EQ(g.dragOriginColumn, 4);
    EXPECT_EQ(g.dragOriginRow, 5);
    EXPECT_EQ(g.dragStartValue, 2);
    EXPECT_EQ(g.dragVisited[7], 1);
}

TEST_F(Window, ButtonReleasesAndTheMakerGuard) {
    g.scene = Title;
    g.makerClickGuard = 1;
    g.leftHeld = g.rightHeld = 1;
    Send(Msg::RButtonUp);
    EXPECT_EQ(g.rightHeld, 0);
    EXPECT_EQ(g.makerClickGuard, 1);
    Send(Msg::LButtonUp);
    EXPECT_EQ(g.leftHeld, 0);
    EXPECT_EQ(g.makerClickGuard, 0);
}

TEST_F(Window, LeavingTheClientAreaEndsADragOnlyInPlay) {
    g.leftHeld = g.rightHeld = 1;
    g.scene = MakerEdit;
    Send(Msg::NcMouseMove);
    EXPECT_EQ(g.leftHeld + g.rightHeld, 2);
    g.scene = Play;
    Send(Msg::NcMouseMove);
    EXPECT_EQ(g.leftHeld + g.rightHeld, 0);
}

TEST_F(Window, Keys) {
    // Enter: to the title from anywhere, with the ok sound and nothing written.
    g.scene = Play;
    SendKey(13);
    EXPECT_EQ(g.scene, Title);
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_FALSE(Exists("data/save.dat"));

    // A: only in Play, cycling 0, 1, 2, 0 with the select sound each time.
    g.scene = PuzzleSelect;
    SendKey(65);
    EXPECT_EQ(g.options.crossColour, 0);
    EXPECT_EQ(g.soundRequest.select, 0);
    g.scene = Play;
    for (int expected : {1, 2, 0}) {
        g.soundRequest.select = 0;
        SendKey(65);
        EXPECT_EQ(g.options.crossColour, expected);
        EXPECT_EQ(g.soundRequest.select, 1);
    }
    EXPECT_FALSE(Exists("data/save.dat"));
}

TEST_F(Window, EscapeSavesThePositionAndQuitsFromAnyScene) {
    CreateWindow();
    g.scene = Settings;
    platform_.windowX = -8;
    platform_.windowY = 77;
    SendKey(27);
    EXPECT_TRUE(platform_.quitPosted);
    EXPECT_EQ(platform_.exitCode, 0);
    EXPECT_EQ(platform_.timerPeriod, 0) << "the frame timer is killed";
    EXPECT_EQ(ReadFile("data/win_xy.dat"), (std::vector<uint8_t>{0xF8, 0xFF, 0xFF, 0xFF, 77, 0, 0, 0}));
    // The window then closes; the steps do not run twice.
    std::filesystem::remove(Path("data/win_xy.dat"));
    Send(Msg::Destroy);
    EXPECT_FALSE(Exists("data/win_xy.dat"));
}

TEST_F(Window, CreationReadsTheFilesAndStartsTheTimer) {
    WriteFile("data/fps.dat", {30, 0, 0, 0, 1, 0, 0, 0});
    std::vector<uint8_t> save(2611, 0);
    save[42] = 1;
    save[2610] = 2;
    WriteFile("data/save.dat", save);
    CreateWindow();
    EXPECT_EQ(g.frameRate, 30);
    EXPECT_EQ(g.showFps, 1);
    EXPECT_EQ(platform_.timerPeriod, 30);
    EXPECT_EQ(g.clearedFlags[42], 1);
    EXPECT_EQ(g.options.crossColour, 2);
    EXPECT_EQ(g.scene, Title);
    EXPECT_EQ(BackBuffer.width, 860);
    EXPECT_EQ(BitmapSlot[1].width, 860);
    EXPECT_EQ(BitmapSlot[15].height, 500);
    EXPECT_EQ(ThumbnailSurface.width, 480);
}

TEST_F(Window, AFrameRateChangeTakesEffectAtTheNextMessage) {
    CreateWindow();
    EXPECT_EQ(platform_.timerPeriod, 10);
    g.frameRate = 30;
    g.frameRateChanged = 1;
    Send(Msg::Timer);
    EXPECT_EQ(platform_.timerPeriod, 30);
    EXPECT_EQ(g.frameRateChanged, 0);
    EXPECT_TRUE(platform_.invalidated);
    g.frameRate = 60;
    g.frameRateChanged = 1;
    SendMove(1, 1);
    EXPECT_EQ(platform_.timerPeriod, 10);
}

TEST_F(Window, PositionAndScaleAreClampedAtStart) {
    struct Case {
        int32_t x, y, scale;
        int desktopW, desktopH;
        int wantX, wantY, wantScale, wantClientW;
    } cases[] = {
        {-32000, -32000, 0, 1920, 1080, 0, 0, 0, 860},
        {5000, 40, 0, 1920, 1080, 5000, 40, 0, 860},   // beyond the desktop stays
        {0, 0, 1, 1920, 1080, 0, 0, 1, 1290},
        {0, 0, 1, 1289, 1080, 0, 0, 0, 860},
        {0, 0, 2, 1920, 1080, 0, 0, 0, 860},           // 1720 x 1400 does not fit
        {0, 0, 2, 1720, 1400, 0, 0, 2, 1720},
        {0, 0, 3, 4000, 4000, 0, 0, 0, 860},
        {0, 0, 4, 4000, 4000, 0, 0, 0, 860},
        {0, 0, -1, 4000, 4000, 0, 0, 0, 860},
        {0, 0, 5, 4000, 4000, 0, 0, 0, 860},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " on " << c.desktopW << "x" << c.desktopH);
        ResetGameState();
        std::vector<uint8_t> xy(8), size(4);
        std::memcpy(xy.data(), &c.x, 4);
        std::memcpy(xy.data() + 4, &c.y, 4);
        std::memcpy(size.data(), &c.scale, 4);
        WriteFile("data/win_xy.dat", xy);
        WriteFile("data/win_size.dat", size);
        platform_.desktopWidth = c.desktopW;
        platform_.desktopHeight = c.desktopH;
        WindowPlan plan = PlanWindow();
        EXPECT_EQ(plan.x, c.wantX);
        EXPECT_EQ(plan.y, c.wantY);
        EXPECT_EQ(g.windowScale, c.wantScale);
        EXPECT_EQ(plan.clientWidth, c.wantClientW);
        EXPECT_EQ(g.scaleAvailable[0], 1);
    }
}

TEST_F(Window, MouseMappingAtScaleOne) {
    g.windowScale = 1;
    SendMove(1289, 1049);
    EXPECT_EQ(g.mouseX, 859);
    EXPECT_EQ(g.mouseY, 699);
}

}  // namespace

namespace {

// A still scene is not rebuilt while only timer ticks arrive; any other message, a scene that moves
// on its own, the frame counter, or a paint the timer did not ask for builds the frame again.
TEST_F(Window, TimerRepaintsOfAStillFrameAreSkipped) {
    CreateWindow();
    auto timerPaint = [] { Send(Msg::Paint, kPaintIfChanged); };
    timerPaint();
    int built = platform_.presentCount;
    EXPECT_EQ(built, 1);
    Send(Msg::Timer);
    timerPaint();
    timerPaint();
    EXPECT_EQ(platform_.presentCount, built);
    g.soundRequest.select = 1;  // sounds still play after every paint
    timerPaint();
    EXPECT_EQ(g.soundRequest.select, 0);

    SendMove(5, 5);
    timerPaint();
    EXPECT_EQ(platform_.presentCount, ++built);
    Send(Msg::Paint);  // uncovered window
    EXPECT_EQ(platform_.presentCount, ++built);

    for (int16_t moving : {int16_t(Clear), int16_t(MakerEdit)}) {
        g.scene = moving;
        timerPaint();
        timerPaint();
        built += 2;
        EXPECT_EQ(platform_.presentCount, built) << moving;
    }

    // Play is drawn again when what it shows changes: the clock's seconds, not its hundredths.
    g.scene = Play;
    g.clockStart = 0;
    platform_.tick = 61000;
    timerPaint();
    EXPECT_EQ(platform_.presentCount, ++built);
    EXPECT_EQ(g.clockSeconds, 1);
    platform_.tick = 61990;
    timerPaint();
    EXPECT_EQ(g.clockHundredths, 99);
    EXPECT_EQ(platform_.presentCount, built) << "only the hundredths changed";
    platform_.tick = 62000;
    timerPaint();
    EXPECT_EQ(platform_.presentCount, ++built);
    g.board[0] = Filled;  // a change the frame shows, even without a message
    timerPaint();
    EXPECT_EQ(platform_.presentCount, ++built);
    g.scene = MainMenu;
    timerPaint();
    EXPECT_EQ(platform_.presentCount, built);
    g.showFps = 1;
    timerPaint();
    EXPECT_EQ(platform_.presentCount, built + 1);
}

}  // namespace
