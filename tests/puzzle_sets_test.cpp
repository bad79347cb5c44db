// Puzzle sets: labels and suspend paths, loading quest files (missing and short), the suspended marks
// that lose their file, and the thumbnails drawn from the two swatches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "puzzle/catalogue.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/surfaces.h"
#include "support/game_fixture.h"

namespace {

class PuzzleSets : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();  // the bitmaps and the ThumbnailSurface
    }

    // A quest file whose puzzle n is all empty except the cells picked by `picture`.
    template <typename Picture>
    static std::vector<uint8_t> QuestFile(Picture picture, size_t size = 40000) {
        std::vector<uint8_t> bytes(size, 1);
        for (size_t i = 0; i < size; ++i)
            if (picture(static_cast<int>(i / 400), static_cast<int>(i % 400))) bytes[i] = 0;
        return bytes;
    }

    // Whether cell (row, column) of the tile at (tileX, tileY) shows the black swatch, the white one, or
    // neither (then it says so, rather than guessing).
    static std::string ThumbnailCell(int tileX, int tileY, int row, int column) {
        platform::Pixel black = BitmapPixel(3, 0, 68), white = BitmapPixel(3, 2, 68);
        platform::Pixel p = ThumbnailSurface.At(tileX + 2 * column, tileY + 2 * row);
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (ThumbnailSurface.At(tileX + 2 * column + dx, tileY + 2 * row + dy) != p) return "mixed";
        return p == black ? "black" : p == white ? "white" : "other";
    }
};

TEST_F(PuzzleSets, LabelsAndSuspendPathsOfEachKindOfSet) {
    struct Case {
        int set, n;
        const char* label;
        const char* path;
    } cases[] = {
        {0, 0, "000", "tmp/data000.tmp"},  {0, 99, "099", "tmp/data099.tmp"}, {3, 7, "307", "tmp/data307.tmp"},
        {9, 42, "942", "tmp/data942.tmp"}, {10, 1, "A01", "tmp/dataa01.tmp"}, {11, 5, "b05", "tmp/datab05.tmp"},
        {12, 99, "C99", "tmp/datac99.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " puzzle " << c.n);
        g.currentSet = static_cast<uint8_t>(c.set);
        BuildSetTables();
        EXPECT_STREQ(g.puzzleLabels[c.n], c.label);
        EXPECT_STREQ(g.suspendPaths[c.n], c.path);
    }
    EXPECT_STREQ(CatalogueAnswer(11, 5), "--------");

    g.currentSet = 13;
    BuildSetTables();
    EXPECT_EQ(g.currentSet, 0);
    EXPECT_STREQ(g.puzzleLabels[12], "012");
}

TEST_F(PuzzleSets, LoadingASetReadsItsFileAndAMissingFileKeepsTheBuffer) {
    // Set 3: puzzle 7 is a single picture cell in its top-left corner.
    WriteFile("quest/data003.dat", QuestFile([](int p, int i) { return p == 7 && i == 0; }));
    LoadPuzzleSet(3);
    EXPECT_EQ(g.currentSet, 3);
    EXPECT_EQ(g.questBuffer[7 * 400], 0);
    EXPECT_EQ(g.questBuffer[7 * 400 + 1], 1);
    EXPECT_STREQ(g.puzzleLabels[7], "307");

    // No file for set 11: the pictures of set 3 stay, under the labels of set 11.
    LoadPuzzleSet(11);
    EXPECT_EQ(g.currentSet, 11);
    EXPECT_EQ(g.questBuffer[7 * 400], 0);
    EXPECT_EQ(g.questBuffer[7 * 400 + 1], 1);
    EXPECT_STREQ(g.puzzleLabels[7], "b07");
    EXPECT_EQ(ThumbnailCell(280, 0, 0, 0), "black");
    EXPECT_EQ(ThumbnailCell(280, 0, 0, 1), "white");

    // A set number past the table has no file of its own; its tables fall back to set 0, the buffer stays.
    WriteFile("quest/data000.dat", QuestFile([](int, int) { return true; }));
    LoadPuzzleSet(13);
    EXPECT_EQ(g.currentSet, 0);
    EXPECT_EQ(g.questBuffer[7 * 400 + 1], 1);
}

TEST_F(PuzzleSets, AShortQuestFileReplacesOnlyTheBytesItHolds) {
    WriteFile("quest/data000.dat", QuestFile([](int, int) { return false; }));
    LoadPuzzleSet(0);
    // 401 bytes: puzzle 0 all picture, and the first cell of puzzle 1.
    WriteFile("quest/data001.dat", QuestFile([](int, int) { return true; }, 401));
    LoadPuzzleSet(1);
    EXPECT_EQ(g.questBuffer[0], 0);
    EXPECT_EQ(g.questBuffer[399], 0);
    EXPECT_EQ(g.questBuffer[400], 0);
    EXPECT_EQ(g.questBuffer[401], 1);
    EXPECT_EQ(g.questBuffer[39999], 1);
}

TEST_F(PuzzleSets, RightAfterStartAMissingFileGivesFullPictures) {
    LoadPuzzleSet(5);
    EXPECT_EQ(ThumbnailCell(0, 0, 0, 0), "black");
    EXPECT_EQ(ThumbnailCell(360, 360, 19, 19), "black");
}

TEST_F(PuzzleSets, ThumbnailsPlaceEachPuzzleAndEachCell) {
    // Puzzle p has picture cells on its diagonal row = column = p mod 20, and nowhere else.
    WriteFile("quest/data002.dat", QuestFile([](int p, int i) { return i / 20 == p % 20 && i % 20 == p % 20; }));
    LoadPuzzleSet(2);
    for (int p : {0, 9, 13, 57, 99}) {
        SCOPED_TRACE(testing::Message() << "puzzle " << p);
        int x = 40 * (p % 10), y = 40 * (p / 10), k = p % 20;
        EXPECT_EQ(ThumbnailCell(x, y, k, k), "black");
        EXPECT_EQ(ThumbnailCell(x, y, k, (k + 1) % 20), "white");
        EXPECT_EQ(ThumbnailCell(x, y, (k + 3) % 20, k), "white");
    }
}

TEST_F(PuzzleSets, MakerSlotTilesAndTheirPresenceFlags) {
    std::vector<uint8_t> slot(400, 1);
    slot[2 * 20 + 3] = 0;
    WriteFile("tmp/make004.tmp", slot);
    WriteFile("tmp/make007.tmp", std::vector<uint8_t>(20, 0));  // short: only the top row
    std::memset(g.makerSlotPresent, 1, sizeof g.makerSlotPresent);
    // What a missing slot's tile held before stays.
    platform::Blit(ThumbnailSurface, 40, 400, 2, 2, BitmapSlot[3], 0, 68);
    BuildThumbnails(ThumbnailArea::Maker);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g.makerSlotPresent[s], s == 4 || s == 7 ? 1 : 0) << "slot " << s;
    EXPECT_EQ(ThumbnailCell(160, 400, 2, 3), "black");
    EXPECT_EQ(ThumbnailCell(160, 400, 3, 2), "white");
    EXPECT_EQ(ThumbnailCell(280, 400, 0, 19), "black");
    EXPECT_EQ(ThumbnailCell(280, 400, 1, 0), "white");
    EXPECT_EQ(ThumbnailCell(40, 400, 0, 0), "black");
}

TEST_F(PuzzleSets, SuspendedMarksFollowTheirFilesOnlyOneWay) {
    g.currentSet = 3;
    BuildSetTables();
    g.suspendedFlags[307] = 1;  // file deleted: the mark goes
    g.suspendedFlags[308] = 1;  // file present: the mark stays
    WriteFile("tmp/data308.tmp", std::vector<uint8_t>(2423, 0));
    WriteFile("tmp/data309.tmp", std::vector<uint8_t>(2423, 0));  // file without a mark: none is made
    g.suspendedFlags[207] = 1;  // another set: untouched
    RefreshSuspendedFlags();
    EXPECT_EQ(g.suspendedFlags[307], 0);
    EXPECT_EQ(g.suspendedFlags[308], 1);
    EXPECT_EQ(g.suspendedFlags[309], 0);
    EXPECT_EQ(g.suspendedFlags[207], 1);

    g.currentSet = 11;
    BuildSetTables();
    g.suspendedFlags[1105] = 1;
    g.suspendedFlags[1106] = 1;
    WriteFile("tmp/datab05.tmp", std::vector<uint8_t>(10, 0));
    RefreshSuspendedFlags();
    EXPECT_EQ(g.suspendedFlags[1105], 1);
    EXPECT_EQ(g.suspendedFlags[1106], 0);
}

}  // namespace
