// The Settings screen: what each row shows for each value, where the bullets act, how each row cycles,
// what the restore button sets and leaves, and the SaveFile written after every change.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "shell/game_state.h"
#include "shell/options_layout.h"
#include "shell/scenes.h"
#include "support/frame_checks.h"
#include "support/game_fixture.h"

namespace {

using namespace settings_layout;

// The option byte each row changes, in row order, written out here rather than taken from the table.
constexpr int kRowByte[9] = {2, 3, 5, 8, 0, 1, 7, 6, 9};
constexpr int kOptionsOffset = 2600;  // the options are the last 11 bytes of the SaveFile

uint8_t* OptionBytes() { return reinterpret_cast<uint8_t*>(&g.options); }

class SettingsScreen : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
        g.scene = Settings;
    }
    void Press(int x, int y) {
        g.soundRequest = {};
        platform::SendLeftClick(x, y);
    }
    // The option bytes as the SaveFile on disk holds them (empty when there is no file).
    std::vector<uint8_t> SavedOptions() const {
        std::vector<uint8_t> file = ReadFile("data/save.dat");
        if (file.size() != 2611) return {};
        return {file.begin() + kOptionsOffset, file.end()};
    }
    std::vector<uint8_t> MemoryOptions() const { return {OptionBytes(), OptionBytes() + 11}; }
};

// Each row drawn for every value it can take: the main part of the value, the value part after it.
TEST_F(SettingsScreen, EachRowShowsTheTextOfItsValue) {
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        for (int i = 0; i < 9; ++i) OptionBytes()[kRowByte[i]] = static_cast<uint8_t>(v % kRows[i].states);
        platform::SendMove(5, 5);
        const platform::Surface& frame = PaintFrame();
        SaveFrame("settings-all-" + std::to_string(v));
        for (int i = 0; i < 9; ++i) {
            const OptionRow& row = kRows[i];
            int value = v % row.states;
            SCOPED_TRACE(i);
            EXPECT_EQ(Mismatches(frame, kRowX, row.top, MainPart(row, value)), 0);
            if (row.w2 != 0) { EXPECT_EQ(Mismatches(frame, kRowX + row.w1, row.top, ValuePart(row, value)), 0); }
        }
        for (const PlacedText& t : kHeadings) EXPECT_EQ(Mismatches(frame, t.x, t.y, t.rect), 0);
        EXPECT_EQ(Mismatches(frame, kRestore.x, kRestore.y, kRestore.rect), 0);
        EXPECT_EQ(frame.At(5, 5), BitmapPixel(2, 0, 0)) << "white around the texts";
        EXPECT_EQ(frame.At(855, 690), BitmapPixel(2, 0, 0));
    }
    // The two-line rows really change their text, and the three help values differ from each other.
    EXPECT_NE(MainPart(kRows[2], 0).y, MainPart(kRows[2], 1).y);
    EXPECT_NE(MainPart(kRows[8], 0).y, MainPart(kRows[8], 1).y);
    int differ = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < kRows[3].w2; ++x)
            differ += BitmapPixel(kSlot, ValuePart(kRows[3], 1).x + x, 150 + y) !=
                      BitmapPixel(kSlot, ValuePart(kRows[3], 2).x + x, 150 + y);
    EXPECT_GT(differ, 0) << "black and red help tools must read differently";
}

// The hover mark lies over exactly the bullet whose band holds the pointer, at the band's four corners.
TEST_F(SettingsScreen, TheHoverMarkCoversOnlyTheBulletUnderThePointer) {
    std::vector<std::pair<Band, int>> bullets = {{kRestoreBand, kRestore.y}};
    for (const OptionRow& row : kRows) bullets.push_back({RowBand(row), row.top});
    for (const auto& [band, top] : bullets) {
        for (auto [x, y] : {std::pair{band.left, band.top}, {band.right, band.bottom}, {band.left, band.bottom},
                            {band.right, band.top}}) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            platform::SendMove(x, y);
            const platform::Surface& frame = PaintFrame();
            for (const auto& [other, otherTop] : bullets) {
                int marked = Mismatches(frame, kRowX, otherTop, kHoverMark);
                if (otherTop == top) EXPECT_EQ(marked, 0) << "no hover mark at y " << otherTop;
                else EXPECT_GT(marked, 0) << "a stray hover mark at y " << otherTop;
            }
        }
    }
    platform::SendMove(RowBand(kRows[4]).right + 1, RowBand(kRows[4]).top);
    EXPECT_GT(Mismatches(PaintFrame(), kRowX, kRows[4].top, kHoverMark), 0) << "x 187 is outside the band";
    platform::SendMove(RowBand(kRows[4]).left, RowBand(kRows[4]).top - 1);
    EXPECT_GT(Mismatches(PaintFrame(), kRowX, kRows[4].top, kHoverMark), 0) << "y top + 3 is outside the band";
    platform::SendMove(kRestoreBand.left + 3, kRestoreBand.top + 3);
    PaintFrame();
    SaveFrame("settings-hover-restore");
}

TEST_F(SettingsScreen, RowsActOnlyInsideTheirBulletBands) {
    for (int i = 0; i < 9; ++i) {
        const OptionRow& row = kRows[i];
        const Band band = RowBand(row);
        SCOPED_TRACE(i);
        EXPECT_EQ(band.left, 164);
        EXPECT_EQ(band.right, 186);
        EXPECT_EQ(band.top, row.top + 4);
        EXPECT_EQ(band.bottom, row.top + 26);
        for (auto [x, y] : {std::pair{band.left - 1, band.top}, {band.right + 1, band.bottom}, {band.left, band.top - 1},
                            {band.right, band.bottom + 1}, {kRowX + 60, row.top + 15}, {kRowX + row.w1 + 10, row.top + 15}}) {
            std::filesystem::remove(Path("data/save.dat"));
            std::vector<uint8_t> before = MemoryOptions();
            Press(x, y);
            EXPECT_EQ(MemoryOptions(), before) << x << "," << y << " should not act";
            EXPECT_EQ(g.soundRequest.select, 0);
            EXPECT_FALSE(Exists("data/save.dat"));
        }
        for (auto [x, y] : {std::pair{band.left, band.top}, {band.right, band.bottom}, {band.left, band.bottom},
                            {band.right, band.top}}) {
            uint8_t before = OptionBytes()[kRowByte[i]];
            Press(x, y);
            EXPECT_EQ(OptionBytes()[kRowByte[i]], (before + 1) % row.states) << x << "," << y << " should act";
            EXPECT_EQ(g.soundRequest.select, 1);
            EXPECT_EQ(g.scene, Settings);
        }
    }
}

// Each row cycles its own byte through its values, every press writes the SaveFile, and no other byte moves.
TEST_F(SettingsScreen, EachRowCyclesItsValuesAndWritesTheSaveFile) {
    g.clearedFlags[17] = 1;
    g.suspendedFlags[1299] = 1;
    g.options.crossColour = 2;  // set by the A key in Play and not saved yet
    for (int i = 0; i < 9; ++i) {
        const OptionRow& row = kRows[i];
        SCOPED_TRACE(i);
        const Band band = RowBand(row);
        std::vector<uint8_t> seen;
        for (int press = 0; press <= row.states; ++press) {
            std::vector<uint8_t> before = MemoryOptions();
            std::filesystem::remove(Path("data/save.dat"));
            Press(band.left + 5, band.top + 5);
            seen.push_back(OptionBytes()[kRowByte[i]]);
            std::vector<uint8_t> after = MemoryOptions();
            after[kRowByte[i]] = before[kRowByte[i]];
            EXPECT_EQ(after, before) << "another option changed";
            ASSERT_EQ(SavedOptions(), MemoryOptions()) << "the SaveFile holds the new value";
        }
        std::vector<uint8_t> file = ReadFile("data/save.dat");
        EXPECT_EQ(file[17], 1);
        EXPECT_EQ(file[1300 + 1299], 1);
        EXPECT_EQ(file[kOptionsOffset + 10], 2);
        // Starting from the default value of the row: helpTools 1 -> 2 -> 0 -> 1, the rest toggle.
        const OptionBlock defaults{};
        uint8_t start = reinterpret_cast<const uint8_t*>(&defaults)[kRowByte[i]];
        std::vector<uint8_t> want;
        for (int press = 1; press <= row.states + 1; ++press) want.push_back(static_cast<uint8_t>((start + press) % row.states));
        EXPECT_EQ(seen, want);
    }
}

TEST_F(SettingsScreen, TheHelpRowHasThreeValuesAndTheOthersTwo) {
    g.options.helpTools = 0;
    std::vector<int> help;
    for (int i = 0; i < 4; ++i) {
        Press(RowBand(kRows[3]).left, RowBand(kRows[3]).top);
        help.push_back(g.options.helpTools);
    }
    EXPECT_EQ(help, (std::vector<int>{1, 2, 0, 1}));
    g.options.soundOverlap = 0;
    std::vector<int> overlap;
    for (int i = 0; i < 3; ++i) {
        Press(RowBand(kRows[8]).left, RowBand(kRows[8]).top);
        overlap.push_back(g.options.soundOverlap);
    }
    EXPECT_EQ(overlap, (std::vector<int>{1, 0, 1}));
}

TEST_F(SettingsScreen, RestoreSetsTheShownOptionsAndTheCrossColourButNotTheCursorHighlight) {
    for (uint8_t highlight : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(highlight);
        for (int b = 0; b < 11; ++b) OptionBytes()[b] = b == 9 ? 1 : 0;
        g.options.crossColour = 2;
        g.options.helpTools = 2;
        g.options.highlightCursorCell = highlight;
        g.clearedFlags[250] = 1;
        g.suspendedFlags[3] = 1;
        Press(kRestoreBand.right, kRestoreBand.bottom);
        std::vector<uint8_t> want = {1, 1, 1, 1, highlight, 1, 1, 1, 1, 0, 0};
        EXPECT_EQ(MemoryOptions(), want);
        EXPECT_EQ(SavedOptions(), want);
        EXPECT_EQ(g.soundRequest.select, 1);
        EXPECT_EQ(g.clearedFlags[250], 1) << "the progress is not touched";
        EXPECT_EQ(g.suspendedFlags[3], 1);
        std::vector<uint8_t> file = ReadFile("data/save.dat");
        EXPECT_EQ(file[250], 1);
        EXPECT_EQ(file[1303], 1);
    }
    // Pressed again with nothing to change, it still writes the file and plays its sound.
    std::filesystem::remove(Path("data/save.dat"));
    Press(kRestoreBand.left, kRestoreBand.top);
    EXPECT_TRUE(Exists("data/save.dat"));
    EXPECT_EQ(g.soundRequest.select, 1);
    // Its band at the edges: one pixel outside does nothing.
    for (auto [x, y] : {std::pair{163, 90}, {187, 90}, {170, 83}, {170, 107}}) {
        std::filesystem::remove(Path("data/save.dat"));
        g.options.crossColour = 1;
        Press(x, y);
        EXPECT_EQ(g.options.crossColour, 1) << x << "," << y;
        EXPECT_FALSE(Exists("data/save.dat"));
    }
}

// Switching the effects back on plays the toggle's own sound at the next frame; switching them off is silent.
TEST_F(SettingsScreen, TheSoundRowGovernsItsOwnClick) {
    const Band band = RowBand(kRows[7]);
    platform_.sounds.clear();
    Press(band.left, band.top);
    ASSERT_EQ(g.options.soundEffects, 0);
    PaintFrame();
    EXPECT_TRUE(platform_.sounds.empty());
    Press(band.left, band.top);
    ASSERT_EQ(g.options.soundEffects, 1);
    PaintFrame();
    EXPECT_EQ(platform_.sounds.size(), 1u);
    EXPECT_EQ(g.soundRequest.select, 0);
}

// A SaveFile that cannot be written leaves the change in memory, without a message.
TEST_F(SettingsScreen, AnUnwritableDataFolderKeepsTheChangeInMemory) {
    std::filesystem::permissions(Path("data"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Press(RowBand(kRows[0]).left, RowBand(kRows[0]).top);
    EXPECT_EQ(g.options.showIllustration, 0);
    EXPECT_EQ(g.soundRequest.select, 1);
    EXPECT_TRUE(platform_.messageBoxes.empty());
    EXPECT_EQ(g.scene, Settings);
}

TEST_F(SettingsScreen, ARightPressReturnsToTheMenuWithoutWriting) {
    g.soundRequest = {};
    platform::SendRightClick(RowBand(kRows[0]).left, RowBand(kRows[0]).top);
    EXPECT_EQ(g.scene, MainMenu);
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_EQ(g.options.showIllustration, 1);
    EXPECT_FALSE(Exists("data/save.dat"));
}

}  // namespace
