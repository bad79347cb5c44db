// The maker's editor through the window: palette bands, pen and thick pen strokes, shapes, fill, edits,
// buttons, derived clues and chosen pixels of its frame.
#include <gtest/gtest.h>

#include "maker_support.h"
#include "puzzle/puzzle_sets.h"

namespace {

using Grid = std::vector<std::string>;

class MakerEditTest : public MakerTest {};

TEST_F(MakerEditTest, EntryResetsToolsAndReadsTheSlots) {
    std::vector<uint8_t> slot(400, 1);
    slot[0] = 0;
    WriteFile("tmp/make004.tmp", slot);
    g.makerTool = 5, g.makerColour = 0, g.shapeAnchorColumn = 3, g.board[7] = 1;
    EnterMaker();
    EXPECT_EQ(g.scene, MakerEdit);
    EXPECT_EQ(g.makerTool, 0);
    EXPECT_EQ(g.makerColour, 1);
    EXPECT_EQ(g.shapeAnchorColumn, 99);
    EXPECT_EQ(g.board[7], 0);
    EXPECT_EQ(g.soundRequest.ok, 1);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g.makerSlotPresent[s], s == 4 ? 1 : 0) << s;
    EXPECT_EQ(std::vector<uint8_t>(g.slotPictures[4], g.slotPictures[4] + 400), slot);
}

TEST_F(MakerEditTest, PaletteBandsChooseToolsAndColour) {
    struct Case {
        int p, q, tool;
    } cases[] = {{4, 0, 7}, {5, 0, 6}, {6, 0, 5}, {4, 1, 4}, {5, 1, 3}, {6, 1, 2}, {4, 2, 1}, {5, 2, 0}};
    for (Case c : cases) {
        ClickPalette(c.p, c.q);
        EXPECT_EQ(g.makerTool, c.tool) << c.p << "," << c.q;
    }
    // Both ends of a square's band hit; the pixel beyond does not.
    maker_layout::Point at = maker_layout::PaletteAt(4, 0);
    platform::SendLeftClick(at.x + 30, at.y + 30);
    EXPECT_EQ(g.makerTool, 7);
    g.makerTool = 0;
    platform::SendLeftClick(at.x + 31, at.y + 15);
    platform::SendLeftClick(at.x - 1, at.y + 15);
    EXPECT_EQ(g.makerTool, 0);
    g.soundRequest = {};
    ClickPalette(6, 2);
    EXPECT_EQ(g.makerColour, 0);
    EXPECT_EQ(g.makerTool, 0);
    EXPECT_EQ(g.soundRequest.select, 1);
    ClickPalette(6, 2);
    EXPECT_EQ(g.makerColour, 1);
    // Empty places do nothing.
    for (auto [p, q] : {std::pair{0, 1}, {2, 1}, {3, 1}, {3, 2}}) {
        g.soundRequest = {};
        ClickPalette(p, q);
        EXPECT_EQ(g.soundRequest.select, 0);
    }
}

TEST_F(MakerEditTest, PenDragJudgesEachCellOnceFromTheStartValue) {
    SetBoard({"..#"});
    Press(CellX(0), CellY(0));
    EXPECT_EQ(g.soundRequest.paint, 1);
    for (int c : {1, 2, 3, 1}) {
        platform::SendMove(CellX(c), CellY(0));
        PaintFrame();
    }
    Release();
    EXPECT_EQ(Rows(g.board, 5, 1), Grid{"####."});
}

TEST_F(MakerEditTest, PenWithoutJudgeOnceTogglesEveryEnteredCell) {
    g.options.judgeOnce = 0;
    SetBoard({"..#"});
    Press(CellX(0), CellY(0));
    for (int c : {1, 2, 1}) {
        platform::SendMove(CellX(c), CellY(0));
        PaintFrame();
    }
    Release();
    EXPECT_EQ(Rows(g.board, 4, 1), Grid{"#..."});
}

TEST_F(MakerEditTest, ThickPenPaintsOnlyTheOtherColourAndClipsAtTheEdge) {
    ChooseTool(1);
    ClickCell(0, 0);
    EXPECT_EQ(Rows(g.board, 4, 3), (Grid{"##..", "##..", "...."}));
    // Erasing: colour 0 clears a 3 x 3 block out of a filled area.
    SetBoard({"#####", "#####", "#####", "#####", "#####"});
    ClickPalette(6, 2);
    ClickCell(2, 2);
    EXPECT_EQ(Rows(g.board, 5, 5), (Grid{"#####", "#...#", "#...#", "#...#", "#####"}));
    EXPECT_EQ(g.rowClues[1][0], 1);
    EXPECT_EQ(g.rowClues[1][1], 1);
    // While held it paints along the path, frame by frame.
    ClickPalette(6, 2);
    SetBoard({});
    Press(CellX(10), CellY(10));
    platform::SendMove(CellX(14), CellY(10));
    PaintFrame();
    Release();
    EXPECT_EQ(Rows(g.board + 9 * 20 + 9, 7, 3), (Grid{"###.###", "###.###", "###.###"}));
}

struct ShapeCase {
    const char* name;
    int tool, ax, ay, hx, hy;
    Grid cells;  // top-left 6 x 6
};

TEST_F(MakerEditTest, ShapesPreviewThenCommitOnTheSecondClick) {
    const ShapeCase cases[] = {
        {"line, rounded at .5", 2, 0, 0, 3, 1, {"##....", "..##..", "......", "......", "......", "......"}},
        {"line, steep", 2, 0, 0, 1, 3, {"#.....", "#.....", ".#....", ".#....", "......", "......"}},
        {"line, one row", 2, 4, 2, 1, 2, {"......", "......", ".####.", "......", "......", "......"}},
        {"rectangle", 3, 3, 3, 0, 0, {"####..", "#..#..", "#..#..", "####..", "......", "......"}},
        {"filled rectangle", 6, 0, 0, 2, 1, {"###...", "###...", "......", "......", "......", "......"}},
        {"ellipse 5 x 5", 4, 0, 0, 4, 4, {".###..", "#...#.", "#...#.", "#...#.", ".###..", "......"}},
        {"filled ellipse 5 x 5", 7, 4, 4, 0, 0, {".###..", "#####.", "#####.", "#####.", ".###..", "......"}},
        {"ellipse 2 x 2", 4, 0, 0, 1, 1, {"......", "......", "......", "......", "......", "......"}},
        {"ellipse 1 x 5", 4, 0, 0, 0, 4, {"......", "#.....", "#.....", "#.....", "......", "......"}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard({});
        ChooseTool(c.tool);
        ClickCell(c.ax, c.ay);
        EXPECT_EQ(g.shapeAnchorColumn, c.ax);
        EXPECT_EQ(g.shapeAnchorRow, c.ay);
        EXPECT_EQ(Rows(g.board, 6, 6), Grid(6, "......"));
        platform::SendMove(CellX(c.hx), CellY(c.hy));
        EXPECT_EQ(Rows(g.shapePreview, 6, 6), c.cells);
        ClickCell(c.hx, c.hy);
        EXPECT_EQ(Rows(g.board, 6, 6), c.cells);
        EXPECT_EQ(g.shapeAnchorColumn, 99);
    }
}

TEST_F(MakerEditTest, ShapesPaintTheChosenColourAndCanBeDropped) {
    SetBoard({"####", "####", "####"});
    ClickPalette(6, 2);
    ChooseTool(6);
    ClickCell(1, 0);
    ClickCell(2, 2);
    EXPECT_EQ(Rows(g.board, 4, 3), (Grid{"#..#", "#..#", "#..#"}));
    // A right press drops a pending shape; so does choosing a tool.
    ChooseTool(3);
    ClickCell(0, 0);
    platform::SendMove(CellX(5), CellY(5));
    platform::SendRightClick(CellX(5), CellY(5));
    EXPECT_EQ(g.shapeAnchorColumn, 99);
    ClickCell(0, 0);
    platform::SendMove(CellX(5), CellY(5));
    ChooseTool(2);
    EXPECT_EQ(g.shapeAnchorColumn, 99);
    ClickCell(5, 5);  // the first point of a new line, not a commit
    EXPECT_EQ(Rows(g.board, 4, 3), (Grid{"#..#", "#..#", "#..#"}));
}

TEST_F(MakerEditTest, FillGrowsThroughTheOtherColourOnly) {
    ChooseTool(5);
    SetBoard({"..#..", "..#..", "###..", "....."});
    ClickCell(0, 0);
    EXPECT_EQ(Rows(g.board, 5, 4), (Grid{"###..", "###..", "###..", "....."}));
    // Started on a cell that already has the colour: the neighbouring blank region is filled.
    // Blank cells that touch only Filled ones stay blank.
    SetBoard({".#.#", "####", "...."});
    ClickCell(1, 1);
    EXPECT_EQ(Rows(g.board, 4, 3), (Grid{".#.#", "####", "####"}));
    EXPECT_EQ(g.board[19 * 20 + 19], 1);
    EXPECT_EQ(g.leftHeld, 0);
}

TEST_F(MakerEditTest, EditCommandsTransformTheWholePicture) {
    // One filled cell at row 1, column 2, and one at row 0, column 0.
    struct Case {
        int p, q;
        int cells[2][2];  // expected (row, column) of the two cells
    } cases[] = {
        {1, 0, {{17, 1}, {19, 0}}},  // rotate anticlockwise
        {2, 0, {{18, 2}, {19, 0}}},  // flip
        {3, 0, {{1, 17}, {0, 19}}},  // mirror
        {1, 2, {{2, 2}, {1, 0}}},    // shift down
        {2, 2, {{1, 3}, {0, 1}}},    // shift right
        {1, 1, {{0, 2}, {-1, -1}}},  // shift up: row 0 falls off
        {0, 2, {{1, 1}, {-1, -1}}},  // shift left: column 0 falls off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << "," << c.q);
        SetBoard({"#", "..#"});
        g.soundRequest = {};
        ClickPalette(c.p, c.q);
        uint8_t expected[400] = {};
        for (auto& cell : c.cells)
            if (cell[0] >= 0) expected[cell[0] * 20 + cell[1]] = 1;
        EXPECT_EQ(Rows(g.board), Rows(expected));
        EXPECT_EQ(g.soundRequest.select, 1);
    }
    SetBoard({"#"});
    ClickPalette(0, 0);
    EXPECT_EQ(g.board[0], 0);
    EXPECT_EQ(g.board[1], 1);
    EXPECT_EQ(g.board[399], 1);
    EXPECT_EQ(g.rowClues[0][0], 19);
    EXPECT_EQ(g.rowClues[1][0], 20);
}

TEST_F(MakerEditTest, CluesFollowEveryEdit) {
    ClickCell(0, 0);
    ClickCell(1, 0);
    ClickCell(3, 0);
    ClickCell(3, 1);
    EXPECT_EQ(g.rowClues[0][0], 2);
    EXPECT_EQ(g.rowClues[0][1], 1);
    EXPECT_EQ(g.rowClues[0][2], 0);
    EXPECT_EQ(g.rowClues[1][0], 1);
    EXPECT_EQ(g.columnClues[3][0], 2);
    EXPECT_EQ(g.columnClues[2][0], 0);
    ClickCell(3, 0);
    EXPECT_EQ(g.columnClues[3][0], 1);
}

TEST_F(MakerEditTest, ButtonsClearAnalyseSaveAndLoad) {
    // An empty board: analysing and saving do nothing, loading works.
    ClickButton(1);
    ClickButton(2);
    EXPECT_EQ(g.scene, MakerEdit);
    EXPECT_FALSE(Exists("tmp/make009.tmp"));
    ClickButton(3);
    EXPECT_EQ(g.scene, MakerLoad);
    platform::SendRightClick(500, 300);
    EXPECT_EQ(g.scene, MakerEdit);

    SetBoard({"#.#"});
    ClickCell(0, 1);
    ClickButton(1);
    std::vector<uint8_t> expected(400, 1);
    expected[0] = expected[2] = expected[20] = 0;
    EXPECT_EQ(ReadFile("tmp/make009.tmp"), expected);
    EXPECT_EQ(std::vector<uint8_t>(g.slotPictures[9], g.slotPictures[9] + 400), expected);
    EXPECT_EQ(g.makerSlotPresent[9], 1);
    EXPECT_EQ(Rows(g.board), Rows(std::vector<uint8_t>(400, 0).data()));
    EXPECT_EQ(g.rowClues[0][0], 1);  // the stored picture's clues stay on show
    EXPECT_EQ(g.rowClues[0][1], 1);

    ClickCell(5, 5);
    ClickButton(2);
    EXPECT_EQ(g.scene, MakerSave);
    platform::SendRightClick(500, 300);
    ClickButton(0);
    EXPECT_EQ(g.board[5 * 20 + 5], 0);
    EXPECT_EQ(g.rowClues[5][0], 0);
}

TEST_F(MakerEditTest, FrameShowsCellsPreviewPinPaletteAndBadge) {
    using platform::Pixel;
    SetBoard({"#"});
    ChooseTool(3);
    ClickCell(2, 2);
    platform::SendMove(CellX(4), CellY(3));
    const platform::Surface& f = PaintFrame();
    SaveFrame("maker_edit_rectangle");
    // A Filled cell off the highlighted lines, a blank cell, a preview cell, the hovered cell.
    EXPECT_EQ(f.At(359 + 10, 199 + 10), BitmapPixel(4, 31 + 10, 101 + 10));
    EXPECT_EQ(f.At(359 + 24 * 10 + 10, 199 + 24 * 10 + 10), BitmapPixel(4, 1 + 10, 101 + 10));
    EXPECT_EQ(f.At(359 + 24 * 3 + 10, 199 + 24 * 2 + 10), BitmapPixel(4, 211 + 10, 101 + 10));
    // The lit look of the chosen tool and the grey look of another.
    EXPECT_EQ(f.At(245 + 15, 92 + 15), BitmapPixel(9, 390 + 15, 30 + 15));
    EXPECT_EQ(f.At(210 + 15, 57 + 15), BitmapPixel(9, 150 + 15, 15));
    // The pin over the anchor cell (2, 2): red where its mask is black, the yellow preview tile where the
    // mask is white; the pin's left edge is 8 pixels into the cell, its top 3 pixels above it.
    int pinPixels = 0, cellPixels = 0;
    for (int y = 3; y < 18; ++y)
        for (int x = 0; x < 15; ++x) {
            Pixel mask = BitmapPixel(9, 400 + x, 80 + y), shown = f.At(415 + x, 244 + y);
            if (mask == 0) {
                EXPECT_EQ(shown, BitmapPixel(9, 400 + x, 60 + y)) << x << "," << y;
                ++pinPixels;
            } else if (mask == 0xFFFFFF && BitmapPixel(9, 400 + x, 60 + y) == 0) {
                EXPECT_EQ(shown, BitmapPixel(4, 211 + x + 8, 101 + y - 3)) << x << "," << y;
                ++cellPixels;
            }
        }
    EXPECT_GT(pinPixels, 10);
    EXPECT_GT(cellPixels, 10);
    // Every cell Filled: the OK badge.
    std::memset(g.board, 1, sizeof g.board);
    const platform::Surface& full = PaintFrame();
    EXPECT_EQ(full.At(17 + 70, 610 + 16), BitmapPixel(5, 470 + 70, 40 + 16));
}

}  // namespace
