// The analyser's clue entry: palette and slot hit bands at their edges, placing, refusing and emptying
// numbers, the clear-all, analyse and title buttons, and the pixels of the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include "shell/presentation.h"
#include "platform/text.h"
#include "puzzle/texts.h"
#include "shell/game_state.h"
#include "shell/menu_layout.h"
#include "shell/scenes.h"
#include "solver/analyser_layout.h"
#include "support/frame_checks.h"
#include "support/game_fixture.h"

namespace {

using namespace analyser_layout;
using platform::Surface;

// The faces of bitmap 127 as the art draws them: the やり直す row is lit at x 160, the analyser's rows at x 0.
constexpr BitmapRect kRetryPlain{5, 0, 0, 146, 33}, kRetryLit{5, 160, 0, 146, 33};
constexpr BitmapRect kAnalysePlain{5, 160, 200, 146, 33}, kAnalyseLit{5, 0, 200, 146, 33};
constexpr BitmapRect kTitlePlain{5, 160, 240, 146, 33}, kTitleLit{5, 0, 240, 146, 33};
constexpr Point kLabelAt{400, 253};
constexpr Point kHelpAt[6] = {{380, 407}, {380, 444}, {380, 481}, {380, 518}, {380, 555}, {380, 585}};

class AnalyserEntryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
        // Through the menu, which clears the board and the clues and chooses the number 1.
        g.scene = MainMenu;
        for (const menu_layout::MenuEntry& e : menu_layout::kEntries)
            if (e.action == menu_layout::MenuAction::Analyser)
                platform::SendLeftClick(menu_layout::kBandLeft, menu_layout::BandTop(e));
        ASSERT_EQ(g.scene, AnalyserEntry);
        ASSERT_EQ(g.entryNumber, 1);
        g.soundRequest = {};
    }
    void Click(int x, int y) {
        g.soundRequest = {};
        platform::SendLeftClick(x, y);
    }
    void RightClick(int x, int y) {
        g.soundRequest = {};
        platform::SendRightClick(x, y);
    }
    void ChooseNumber(int v) {
        Click(PaletteAt(v - 1).x + 8, PaletteAt(v - 1).y + 7);
        ASSERT_EQ(g.entryNumber, v);
    }
    static int NumbersIn(const uint8_t (&clues)[20][10]) {
        int n = 0;
        for (const auto& line : clues)
            for (uint8_t v : line) n += v != 0;
        return n;
    }
    static void ExpectOnly(const uint8_t (&clues)[20][10], int line, int slot, int v) {
        EXPECT_EQ(clues[line][slot], v) << "line " << line << " slot " << slot;
        EXPECT_EQ(NumbersIn(clues), 1) << "line " << line << " slot " << slot;
    }
};

TEST_F(AnalyserEntryTest, PaletteBandsChooseTheirNumberUpToTheirEdges) {
    // The outermost corners: 1 from (407, 297), 20 up to (789, 357).
    for (auto [x, y, v] : {std::tuple{407, 297, 1}, {789, 357, 20}, {406, 297, 5}, {407, 296, 5}, {790, 357, 5}, {789, 358, 5}}) {
        g.entryNumber = 5;
        Click(x, y);
        EXPECT_EQ(g.entryNumber, v) << x << ", " << y;
    }
    for (int i = 0; i < 20; ++i) {
        const Area a = PalettePress(i);
        SCOPED_TRACE(i + 1);
        for (auto [x, y] : {std::pair{a.x.lo, a.y.lo}, {a.x.hi, a.y.hi}, {a.x.lo, a.y.hi}, {a.x.hi, a.y.lo}}) {
            g.entryNumber = i == 0 ? 2 : 1;
            Click(x, y);
            EXPECT_EQ(g.entryNumber, i + 1) << x << ", " << y;
            EXPECT_EQ(g.soundRequest.select, 1);
        }
        for (auto [x, y] : {std::pair{a.x.lo - 1, a.y.lo}, {a.x.hi + 1, a.y.hi}, {a.x.lo, a.y.lo - 1}, {a.x.hi, a.y.hi + 1}}) {
            g.entryNumber = 7;
            Click(x, y);
            EXPECT_EQ(g.entryNumber, 7) << x << ", " << y;
            EXPECT_EQ(g.soundRequest.select, 0);
        }
    }
    EXPECT_EQ(NumbersIn(g.rowClues) + NumbersIn(g.columnClues), 0);
    // Choosing the number already chosen still answers with the sound.
    ChooseNumber(7);
    ChooseNumber(7);
    EXPECT_EQ(g.soundRequest.select, 1);
}

// Each slot takes a left press from one pixel before its frame to two (rows) or one (columns) after it;
// where neighbours overlap, the slot nearer the grid is tried first.
TEST_F(AnalyserEntryTest, LeftPressesReachEachSlotUpToItsBandEdges) {
    g.entryNumber = 4;
    // The outermost corners of the row and column slots.
    struct Anchor {
        int x, y;
        bool isRow;
        int line, slot;  // slot -1: nothing is placed
    };
    for (Anchor a : {Anchor{338, 201, true, 0, 9}, {185, 677, true, 19, 0}, {359, 15, false, 0, 0}, {837, 195, false, 19, 9},
                     {184, 677, true, 19, -1}, {185, 678, true, 19, -1}, {358, 15, false, 0, -1}, {359, 14, false, 0, -1}}) {
        std::memset(g.rowClues, 0, sizeof g.rowClues);
        std::memset(g.columnClues, 0, sizeof g.columnClues);
        Click(a.x, a.y);
        if (a.slot < 0)
            EXPECT_EQ(NumbersIn(g.rowClues) + NumbersIn(g.columnClues), 0) << a.x << ", " << a.y;
        else
            ExpectOnly(a.isRow ? g.rowClues : g.columnClues, a.line, a.slot, 4);
    }
    for (int line = 0; line < 20; ++line)
        for (int j = 0; j < 10; ++j) {
            SCOPED_TRACE("line " + std::to_string(line) + " slot " + std::to_string(j));
            const Area row = RowSlotPress(line, j), column = ColumnSlotPress(line, j);
            // The part of the band a nearer neighbour does not share.
            const int rowRight = j == 9 ? row.x.hi : row.x.hi - 2, columnBottom = j == 9 ? column.y.hi : column.y.hi - 1;
            for (auto [x, y] : {std::pair{row.x.lo, row.y.lo}, {rowRight, row.y.hi}, {row.x.lo, row.y.hi}}) {
                std::memset(g.rowClues, 0, sizeof g.rowClues);
                Click(x, y);
                ExpectOnly(g.rowClues, line, j, 4);
                EXPECT_EQ(g.soundRequest.select, 1);
            }
            for (auto [x, y] : {std::pair{column.x.lo, column.y.lo}, {column.x.hi, columnBottom}, {column.x.hi, column.y.lo}}) {
                std::memset(g.columnClues, 0, sizeof g.columnClues);
                Click(x, y);
                ExpectOnly(g.columnClues, line, j, 4);
            }
            std::memset(g.rowClues, 0, sizeof g.rowClues);
            std::memset(g.columnClues, 0, sizeof g.columnClues);
            for (auto [x, y] : {std::pair{row.x.lo, row.y.lo - 1}, {row.x.lo, row.y.hi + 1}, {column.x.lo - 1, column.y.lo},
                                {column.x.hi + 1, column.y.lo}})
                Click(x, y);
            if (j == 0) Click(row.x.lo - 1, row.y.lo), Click(column.x.lo, column.y.lo - 1);
            if (j == 9) Click(row.x.hi + 1, row.y.lo), Click(column.x.lo, column.y.hi + 1);
            EXPECT_EQ(NumbersIn(g.rowClues) + NumbersIn(g.columnClues), 0);
        }
}

TEST_F(AnalyserEntryTest, OnTheOverlapARefusingSlotPassesThePressToItsNeighbour) {
    g.entryNumber = 1;
    for (int x : {338, 339}) {
        std::memset(g.rowClues, 0, sizeof g.rowClues);
        Click(x, 210);
        EXPECT_EQ(g.rowClues[0][9], 1) << x;  // slot 9 is tried first
        // With 19 in slot 8, slot 9 cannot take a 1 (1 + 19 + 1 = 21), but slot 8 can replace the 19.
        std::memset(g.rowClues, 0, sizeof g.rowClues);
        g.rowClues[0][8] = 19;
        Click(x, 210);
        EXPECT_EQ(g.rowClues[0][9], 0) << x;
        EXPECT_EQ(g.rowClues[0][8], 1) << x;
        EXPECT_EQ(g.soundRequest.select, 1);
    }
    // The same in a column, whose slots share one pixel row.
    std::memset(g.columnClues, 0, sizeof g.columnClues);
    g.columnClues[3][8] = 19;
    const Area nine = ColumnSlotPress(3, 9);
    Click(nine.x.lo, nine.y.lo);
    EXPECT_EQ(g.columnClues[3][9], 0);
    EXPECT_EQ(g.columnClues[3][8], 1);
}

// A line's numbers with one gap between neighbours must fit into 20 cells; the number a slot holds
// does not count against the one that replaces it.
TEST_F(AnalyserEntryTest, PlacementsThatWouldOverflowTheLineAreRefusedSilently) {
    struct Case {
        std::vector<std::pair<int, int>> before;  // slot, number
        int slot, number;
        bool accepted;
    };
    const Case cases[] = {
        {{{7, 10}, {8, 9}}, 9, 1, false},  // 1 + 10 + 9 + 2 = 22
        {{{7, 10}, {8, 9}}, 7, 1, true},   // 1 + 9 + 1 = 11
        {{{9, 20}}, 0, 1, false},
        {{{9, 20}}, 8, 1, false},
        {{{9, 20}}, 9, 5, true},
        {{{0, 9}}, 9, 10, true},           // 9 + 10 + 1 = 20 exactly
        {{{0, 9}}, 9, 11, false},
        {{{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {1, 1}, {3, 1}, {5, 1}, {7, 1}}, 9, 1, true},  // ten ones: 19 cells
        {{{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {1, 1}, {3, 1}, {5, 1}, {7, 1}}, 9, 2, true},  // 20
        {{{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {1, 1}, {3, 1}, {5, 1}, {7, 1}}, 9, 3, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        for (bool isRow : {true, false}) {
            SCOPED_TRACE("case " + std::to_string(index) + (isRow ? " row" : " column"));
            uint8_t (&clues)[20][10] = isRow ? g.rowClues : g.columnClues;
            std::memset(g.rowClues, 0, sizeof g.rowClues);
            std::memset(g.columnClues, 0, sizeof g.columnClues);
            for (auto [slot, number] : c.before) clues[5][slot] = static_cast<uint8_t>(number);
            uint8_t before[10];
            std::memcpy(before, clues[5], sizeof before);
            g.entryNumber = c.number;
            const Point at = isRow ? RowSlotAt(5, c.slot) : ColumnSlotAt(5, c.slot);
            Click(at.x + 8, at.y + 7);
            before[c.slot] = c.accepted ? static_cast<uint8_t>(c.number) : before[c.slot];
            EXPECT_EQ(std::memcmp(before, clues[5], sizeof before), 0);
            EXPECT_EQ(g.soundRequest.select, c.accepted ? 1 : 0);
        }
        ++index;
    }
}

TEST_F(AnalyserEntryTest, RightPressEmptiesOnlyTheSlotUnderIt) {
    auto fill = [] {
        for (int line = 0; line < 20; ++line)
            for (int j = 0; j < 10; ++j) g.rowClues[line][j] = g.columnClues[line][j] = 1;
    };
    // The outermost corners of the slot frames.
    for (auto [x, y, isRow, line, slot] : {std::tuple{339, 204, true, 0, 9}, {355, 218, true, 0, 9}, {186, 674, true, 19, 0},
                                          {362, 17, false, 0, 0}, {834, 193, false, 19, 9}}) {
        fill();
        RightClick(x, y);
        EXPECT_EQ((isRow ? g.rowClues : g.columnClues)[line][slot], 0) << x << ", " << y;
        EXPECT_EQ(NumbersIn(g.rowClues) + NumbersIn(g.columnClues), 399) << x << ", " << y;
    }
    fill();
    for (auto [x, y] : {std::pair{356, 204}, {339, 203}, {339, 219}, {361, 17}, {362, 16}, {835, 193}, {834, 194}}) {
        RightClick(x, y);
        EXPECT_EQ(g.soundRequest.select, 0) << x << ", " << y;
    }
    EXPECT_EQ(NumbersIn(g.rowClues) + NumbersIn(g.columnClues), 400);
    for (int line = 0; line < 20; ++line)
        for (int j = 0; j < 10; ++j) {
            SCOPED_TRACE("line " + std::to_string(line) + " slot " + std::to_string(j));
            const Area row = RowSlotHover(line, j), column = ColumnSlotHover(line, j);
            for (auto [x, y] : {std::pair{row.x.lo, row.y.lo}, {row.x.hi, row.y.hi}}) {
                fill();
                RightClick(x, y);
                EXPECT_EQ(g.rowClues[line][j], 0);
                EXPECT_EQ(NumbersIn(g.rowClues), 199);
                EXPECT_EQ(NumbersIn(g.columnClues), 200);
                EXPECT_EQ(g.soundRequest.select, 1);
            }
            for (auto [x, y] : {std::pair{column.x.lo, column.y.lo}, {column.x.hi, column.y.hi}}) {
                fill();
                RightClick(x, y);
                EXPECT_EQ(g.columnClues[line][j], 0);
                EXPECT_EQ(NumbersIn(g.columnClues) + NumbersIn(g.rowClues), 399);
            }
            // Just outside the frame: rows touch their neighbour slot, columns have a gap between slots.
            fill();
            for (auto [x, y] : {std::pair{row.x.lo, row.y.lo - 1}, {row.x.lo, row.y.hi + 1}, {column.x.lo - 1, column.y.lo},
                                {column.x.hi + 1, column.y.lo}, {column.x.lo, column.y.lo - 1}, {column.x.lo, column.y.hi + 1}}) {
                RightClick(x, y);
                EXPECT_EQ(g.soundRequest.select, 0) << x << ", " << y;
            }
            EXPECT_EQ(NumbersIn(g.rowClues) + NumbersIn(g.columnClues), 400);
            RightClick(row.x.lo - 1, row.y.lo);
            if (j > 0) { EXPECT_EQ(g.rowClues[line][j - 1], 0); }
            EXPECT_EQ(NumbersIn(g.rowClues), j > 0 ? 199 : 200);
        }
    // An empty slot answers too; a left press never empties.
    std::memset(g.rowClues, 0, sizeof g.rowClues);
    RightClick(RowSlotAt(0, 9).x, RowSlotAt(0, 9).y);
    EXPECT_EQ(g.soundRequest.select, 1);
}

TEST_F(AnalyserEntryTest, ClearAllEmptiesBothHalvesAndKeepsTheNumberAndBoard) {
    ChooseNumber(13);
    for (int line = 0; line < 20; ++line) g.rowClues[line][line % 10] = 3, g.columnClues[line][9] = 2;
    g.board[17] = Filled;
    for (auto [x, y] : {std::pair{17, 222}, {163, 255}}) {
        g.rowClues[4][4] = 5;
        Click(x, y);
        EXPECT_EQ(NumbersIn(g.rowClues) + NumbersIn(g.columnClues), 0);
        EXPECT_EQ(g.soundRequest.select, 1);
    }
    EXPECT_EQ(g.entryNumber, 13);
    EXPECT_EQ(g.board[17], Filled);
    EXPECT_EQ(g.scene, AnalyserEntry);
    g.rowClues[4][4] = 5;
    for (auto [x, y] : {std::pair{16, 222}, {164, 240}, {17, 221}, {163, 256}}) Click(x, y);
    EXPECT_EQ(g.rowClues[4][4], 5);
}

// The analysis reads each line as its numbers in slot order, so the button packs every line to the
// front, keeping the order; it starts from a Blank board with the error cleared.
TEST_F(AnalyserEntryTest, AnalysePacksEveryLineAndStartsFromABlankBoard) {
    std::mt19937 random(20240611);
    uint8_t rows[20][10] = {}, columns[20][10] = {};
    for (int line = 0; line < 20; ++line)
        for (int j = 0; j < 10; ++j) {
            rows[line][j] = random() % 3 == 0 ? static_cast<uint8_t>(1 + random() % 3) : 0;
            columns[line][j] = random() % 4 == 0 ? static_cast<uint8_t>(1 + random() % 2) : 0;
        }
    std::memset(rows[0], 0, 10);
    rows[0][9] = 2;  // a number at the far end must travel all nine slots
    std::memcpy(g.columnClues, columns, sizeof columns);
    std::memset(rows[7], 0, 10);
    rows[7][2] = 3, rows[7][7] = 5;  // the gap case: 3 in slot 2 and 5 in slot 7
    std::memcpy(g.rowClues, rows, sizeof rows);
    // What a previous analysis left behind.
    for (int i = 0; i < 400; ++i) g.board[i] = static_cast<uint8_t>(i % 3), g.checkedBoard[i] = 2;
    g.analysisFailed = 1;
    g.probeRow = 6, g.probeColumn = 11;

    Click(17, 265);
    ASSERT_EQ(g.scene, AnalyserSolve);
    EXPECT_EQ(g.soundRequest.select, 1);
    EXPECT_EQ(g.soundRequest.ok, 0);
    auto packed = [](const uint8_t (&from)[10]) {
        std::vector<uint8_t> v;
        for (uint8_t n : from)
            if (n) v.push_back(n);
        v.resize(10, 0);
        return v;
    };
    for (int line = 0; line < 20; ++line) {
        EXPECT_EQ(std::vector<uint8_t>(g.rowClues[line], g.rowClues[line] + 10), packed(rows[line])) << "row " << line;
        EXPECT_EQ(std::vector<uint8_t>(g.columnClues[line], g.columnClues[line] + 10), packed(columns[line]))
            << "column " << line;
    }
    EXPECT_EQ(g.rowClues[7][0], 3);
    EXPECT_EQ(g.rowClues[7][1], 5);
    for (int i = 0; i < 400; ++i) {
        ASSERT_EQ(g.board[i], Blank) << i;
        ASSERT_EQ(g.checkedBoard[i], 0) << i;
    }
    EXPECT_EQ(g.analysisFailed, 0);
    // The probe cursor carries over from one analysis to the next.
    EXPECT_EQ(g.probeRow, 6);
    EXPECT_EQ(g.probeColumn, 11);
}

TEST_F(AnalyserEntryTest, AnalyseNeedsANumberInSomeRowAndInSomeColumn) {
    struct Case {
        bool row, column, starts;
    };
    for (Case c : {Case{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}}) {
        g.scene = AnalyserEntry;
        std::memset(g.rowClues, 0, sizeof g.rowClues);
        std::memset(g.columnClues, 0, sizeof g.columnClues);
        if (c.row) g.rowClues[19][9] = 1;
        if (c.column) g.columnClues[19][0] = 1;
        g.board[0] = Filled;
        Click(163, 298);
        EXPECT_EQ(g.scene, c.starts ? AnalyserSolve : AnalyserEntry) << c.row << c.column;
        EXPECT_EQ(g.soundRequest.select, c.starts ? 1 : 0);
        EXPECT_EQ(g.board[0], c.starts ? Blank : Filled);
    }
    // The button's band ends where it is drawn.
    g.scene = AnalyserEntry;
    for (auto [x, y] : {std::pair{16, 265}, {164, 298}, {17, 264}, {163, 299}}) Click(x, y);
    EXPECT_EQ(g.scene, AnalyserEntry);
}

TEST_F(AnalyserEntryTest, TitleButtonLeavesWithTheOkSoundAndKeepsTheClues) {
    g.rowClues[2][9] = 6;
    for (auto [x, y] : {std::pair{16, 620}, {164, 653}, {17, 619}, {163, 654}}) Click(x, y);
    EXPECT_EQ(g.scene, AnalyserEntry);
    for (auto [x, y] : {std::pair{17, 620}, {163, 653}}) {
        g.scene = AnalyserEntry;
        Click(x, y);
        EXPECT_EQ(g.scene, Title);
        EXPECT_EQ(g.soundRequest.ok, 1);
        EXPECT_EQ(g.soundRequest.select, 0);
    }
    EXPECT_EQ(g.rowClues[2][9], 6);
    EXPECT_EQ(g.entryNumber, 1);
}

TEST_F(AnalyserEntryTest, XAndZDoNothingHere) {
    g.rowClues[0][9] = 20, g.columnClues[0][9] = 20;
    platform::SendKey('Z');
    platform::SendKey('X');
    for (uint8_t v : g.board) ASSERT_EQ(v, Blank);
    EXPECT_EQ(g.probeColumn, 0);
    EXPECT_EQ(g.scene, AnalyserEntry);
}

TEST_F(AnalyserEntryTest, DrawsAPlainBoardScreenWithSlotsPaletteButtonsAndTexts) {
    g.rowClues[0][9] = 12, g.rowClues[0][5] = 3, g.rowClues[19][0] = 20;
    g.columnClues[0][9] = 7, g.columnClues[19][0] = 1;
    g.entryNumber = 14;
    platform::SendMove(0, 0);
    const Surface& frame = PaintFrame();
    SaveFrame("analyser-entry");

    // The info box without header and captions, the frame of the illustration and the clock place gone.
    for (int y = 32; y < 66; ++y) EXPECT_EQ(Mismatches(frame, {17, y}, {kBoardScreenSlot, 17, 59, 341, 1}), 0) << y;
    EXPECT_EQ(Mismatches(frame, kInfoBoxBlankAt, kInfoBoxBlank), 0);
    EXPECT_EQ(Mismatches(frame, kIllustrationCoverAt, kIllustrationCover), 0);
    // The clock cover shows above and below the title button, the raised top edge above the slots.
    EXPECT_EQ(Mismatches(frame, kClockCoverAt, {kBoardScreenSlot, 17, 652, 146, 12}), 0);
    EXPECT_EQ(Mismatches(frame, {17, 654}, {kBoardScreenSlot, 17, 698, 146, 2}), 0);
    EXPECT_EQ(Mismatches(frame, kColumnTopEdgeAt, {kBoardScreenSlot, 350, 20, 510, 7}), 0);
    // The grid is plain white below the texts; the board frame beyond it is the background's.
    const platform::Pixel white = BitmapPixel(kWhiteSlot, 0, 0);
    for (int y = 605; y < 678; ++y)
        for (int x = 359; x < 838; ++x) ASSERT_EQ(frame.At(x, y), white) << x << ", " << y;
    EXPECT_EQ(frame.At(838, 300), BitmapPixel(kBoardScreenSlot, 838, 300));

    // Buttons, none under the pointer: the plain faces.
    EXPECT_EQ(Mismatches(frame, {17, 222}, kRetryPlain), 0);
    EXPECT_EQ(Mismatches(frame, {17, 265}, kAnalysePlain), 0);
    EXPECT_EQ(Mismatches(frame, {17, 620}, kTitlePlain), 0);

    // Every slot: a frame, with the number on it where there is one.
    for (int line = 0; line < 20; ++line)
        for (int j = 0; j < 10; ++j) {
            const int rv = g.rowClues[line][j], cv = g.columnClues[line][j];
            ASSERT_EQ(Mismatches(frame, RowSlotAt(line, j), rv ? SlotNumber(rv, false) : kSlotFrame), 0) << line << " " << j;
            ASSERT_EQ(Mismatches(frame, ColumnSlotAt(line, j), cv ? SlotNumber(cv, false) : kSlotFrame), 0) << line << " " << j;
        }
    // The palette: the chosen number on its highlight square, the others on white.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Mismatches(frame, PaletteAt(i), PaletteNumber(i + 1, i == 13)), 0) << i + 1;
    const Point square = PaletteHighlightAt(13);
    EXPECT_EQ(frame.At(square.x, square.y), BitmapPixel(kTileSlot, 40, 0));
    EXPECT_EQ(frame.At(square.x + 19, square.y + 19), BitmapPixel(kTileSlot, 59, 19));
    EXPECT_EQ(frame.At(PaletteHighlightAt(12).x, PaletteHighlightAt(12).y), white);

    // Where the first and last of them stand, and their source tiles (grey slot, yellow chosen number).
    const std::pair<Point, BitmapRect> anchors[] = {
        {{339, 204}, {kTileSlot, 20, 150, 16, 14}},  // 12 in row 0, slot 9
        {{271, 204}, {kTileSlot, 40, 130, 16, 14}},  // 3 in row 0, slot 5
        {{186, 660}, {kTileSlot, 180, 150, 16, 14}},  // 20 in row 19, slot 0
        {{362, 179}, {kTileSlot, 120, 130, 16, 14}},  // 7 in column 0, slot 9
        {{818, 17}, {kTileSlot, 0, 130, 16, 14}},     // 1 in column 19, slot 0
        {{203, 660}, kSlotFrame},                     // row 19, slot 1
        {{530, 340}, {kTileSlot, 60, 190, 16, 14}},  // the chosen 14 on yellow
        {{770, 340}, {kTileSlot, 180, 40, 16, 14}},  // 20 on white
        {{528, 337}, {kTileSlot, 40, 0, 2, 20}},     // the left edge of the highlight square
    };
    for (auto [at, tile] : anchors) EXPECT_EQ(Mismatches(frame, at, tile), 0) << at.x << ", " << at.y;

    EXPECT_EQ(TextMismatches(frame, kLabelAt, kTextPaletteLabel), 0);
    const char* help[] = {kTextEntryHelp1, kTextEntryHelp2, kTextEntryHelp3, kTextEntryHelp4, kTextEntryHelp5, kTextEntryHelp6};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(TextMismatches(frame, kHelpAt[k], help[k]), 0) << k;
}

TEST_F(AnalyserEntryTest, ThePointerHighlightsButtonsAndTheSlotUnderIt) {
    g.rowClues[3][8] = 9;
    struct Case {
        Point at;
        Point drawn;
        BitmapRect lit;
    };
    const Case cases[] = {
        {{17, 222}, {17, 222}, kRetryLit},
        {{163, 298}, {17, 265}, kAnalyseLit},
        {{90, 653}, {17, 620}, kTitleLit},
        {{RowSlotHover(3, 8).x.lo, RowSlotHover(3, 8).y.hi}, RowSlotAt(3, 8), SlotNumber(9, true)},
        {{RowSlotHover(3, 7).x.hi, RowSlotHover(3, 7).y.lo}, RowSlotAt(3, 7), kSlotFrameHovered},
        {{ColumnSlotHover(19, 0).x.hi, ColumnSlotHover(19, 0).y.hi}, ColumnSlotAt(19, 0), kSlotFrameHovered},
    };
    for (const Case& c : cases) {
        platform::SendMove(c.at.x, c.at.y);
        const Surface& frame = PaintFrame();
        EXPECT_EQ(Mismatches(frame, c.drawn, c.lit), 0) << c.at.x << ", " << c.at.y;
    }
    // The slot lights only within its frame, not over the wider band a left press reaches.
    platform::SendMove(RowSlotPress(3, 8).x.lo, RowSlotPress(3, 8).y.lo);
    EXPECT_EQ(Mismatches(PaintFrame(), RowSlotAt(3, 8), SlotNumber(9, false)), 0);
    platform::SendMove(RowSlotAt(3, 8).x + 2, RowSlotAt(3, 8).y + 2);
    PaintFrame();
    SaveFrame("analyser-entry-hover");
}

}  // namespace
