// The maker's slot screens: saving to a slot and over a quest picture (file bytes), loading back, the
// set switch, the click guard after a load and the MakerLoad preview marks.
#include <gtest/gtest.h>

#include "maker_support.h"
#include "puzzle/puzzle_sets.h"

namespace {

using Grid = std::vector<std::string>;

class MakerSlotsTest : public MakerTest {
protected:
    static void ClickSlot(int s) { platform::SendLeftClick(95 + 50 * s, 630); }
    static void ClickThumb(int n) { platform::SendLeftClick(95 + 50 * (n % 10), 110 + 50 * (n / 10)); }
};

TEST_F(MakerSlotsTest, SaveToASlotThenLoadItBack) {
    SetBoard({"#..#", ".##."});
    g.board[399] = 1;
    ClickButton(2);
    ASSERT_EQ(g.scene, MakerSave);
    ClickSlot(3);
    std::vector<uint8_t> expected(400, 1);
    for (int i : {0, 3, 21, 22, 399}) expected[i] = 0;
    EXPECT_EQ(ReadFile("tmp/make003.tmp"), expected);
    EXPECT_EQ(g.makerSlotPresent[3], 1);
    EXPECT_EQ(g.scene, MakerSave);
    EXPECT_EQ(g.board[0], 1);  // the picture is unchanged
    const platform::Surface& f = PaintFrame();
    SaveFrame("maker_save_slot3");
    EXPECT_EQ(f.At(75 + 150, 610), BitmapPixel(3, 0, 68));  // black swatch of the slot's first cell
    EXPECT_EQ(f.At(667, 530), BitmapPixel(4, 185, 0));      // preview dot of the board's first cell

    platform::SendRightClick(500, 300);
    EXPECT_EQ(g.scene, MakerEdit);
    ClickButton(0);
    EXPECT_EQ(g.board[0], 0);
    ClickButton(3);
    ASSERT_EQ(g.scene, MakerLoad);
    ClickSlot(5);  // never filled: nothing
    EXPECT_EQ(g.scene, MakerLoad);
    ClickSlot(3);
    EXPECT_EQ(g.scene, MakerEdit);
    EXPECT_EQ(Rows(g.board, 4, 2), (Grid{"#..#", ".##."}));
    EXPECT_EQ(g.board[399], 1);
    EXPECT_EQ(g.rowClues[0][0], 1);
    EXPECT_EQ(g.rowClues[0][1], 1);
    EXPECT_EQ(g.rowClues[1][0], 2);
    EXPECT_EQ(g.makerClickGuard, 0);  // the click's release cleared it
}

TEST_F(MakerSlotsTest, ThePressThatLoadsDoesNotPaint) {
    SetBoard({"#"});
    ClickButton(2);
    ClickSlot(0);
    platform::SendRightClick(500, 300);
    ClickButton(0);
    ClickButton(3);
    Press(95, 630);
    EXPECT_EQ(g.scene, MakerEdit);
    EXPECT_EQ(g.makerClickGuard, 1);
    platform::SendMove(CellX(5), CellY(5));
    PaintFrame();
    EXPECT_EQ(g.board[5 * 20 + 5], 0);
    Release();
    ClickCell(5, 5);
    EXPECT_EQ(g.board[5 * 20 + 5], 1);
}

TEST_F(MakerSlotsTest, SaveOverAQuestPictureRewritesTheSetFile) {
    std::vector<uint8_t> quest(kQuestFileSize, 1);
    quest[5] = 0;
    WriteFile("quest/data002.dat", quest);
    SetBoard({"##"});
    ClickButton(2);
    g.soundRequest = {};
    platform::SendLeftClick(635, 120 + 80);  // set button 2
    EXPECT_EQ(g.currentSet, 2);
    EXPECT_EQ(g.soundRequest.select, 1);
    g.soundRequest = {};
    platform::SendLeftClick(635, 120 + 80);  // the current set: nothing
    EXPECT_EQ(g.soundRequest.select, 0);
    ClickThumb(57);
    std::vector<uint8_t> written = ReadFile("quest/data002.dat");
    ASSERT_EQ(written.size(), size_t(kQuestFileSize));
    std::vector<uint8_t> expected = quest;
    expected[57 * 400 + 0] = expected[57 * 400 + 1] = 0;
    EXPECT_EQ(written, expected);
    EXPECT_EQ(g.board[0], 1);

    // Loading that quest picture back brings the same picture.
    platform::SendRightClick(500, 300);
    ClickButton(0);
    ClickButton(3);
    ClickThumb(57);
    EXPECT_EQ(g.scene, MakerEdit);
    EXPECT_EQ(Rows(g.board, 3, 1), Grid{"##."});
    EXPECT_EQ(g.rowClues[0][0], 2);
}

TEST_F(MakerSlotsTest, LoadScreenPreviewsAndMarksAnEmptyEdge) {
    std::vector<uint8_t> quest(kQuestFileSize, 0);
    for (int c = 0; c < 20; ++c) quest[400 * 1 + c] = 1;  // picture 1: top row empty
    WriteFile("quest/data000.dat", quest);
    EnterMaker();
    ClickButton(3);
    platform::SendMove(95, 110);  // picture 0: all black, no empty edge
    const platform::Surface& full = PaintFrame();
    EXPECT_EQ(full.At(667, 530), BitmapPixel(4, 185, 0));
    EXPECT_EQ(full.At(620 + 15, 580 + 15), BitmapPixel(2, 15, 15));
    platform::SendMove(145, 110);  // picture 1
    const platform::Surface& f = PaintFrame();
    SaveFrame("maker_load_empty_edge");
    EXPECT_EQ(f.At(620 + 15, 580 + 15), BitmapPixel(3, 210 + 15, 30 + 15));
    EXPECT_EQ(f.At(667, 530), BitmapPixel(4, 200 + 3, 3));   // top row: no dot
    EXPECT_EQ(f.At(667, 534), BitmapPixel(4, 185, 0));       // second row: dot
}

}  // namespace
