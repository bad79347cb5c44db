// The record files: exact byte layouts, short, long and missing files, failed creation, atomic replace.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "support/game_fixture.h"

namespace {

class Files : public GameTest {};

int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    int32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | bytes.at(offset + i);
    return v;
}

TEST_F(Files, SaveFileLayout) {
    g.clearedFlags[0] = 1;
    g.clearedFlags[1299] = 1;
    g.suspendedFlags[307] = 1;
    g.options.crossColour = 2;
    g.options.soundOverlap = 1;
    g.options.axisLock = 0;
    WriteSaveFile();
    std::vector<uint8_t> bytes = ReadFile("data/save.dat");
    ASSERT_EQ(bytes.size(), 2611u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1299], 1);
    EXPECT_EQ(bytes[1300 + 307], 1);
    EXPECT_EQ(bytes[2600], 0);      // axisLock
    EXPECT_EQ(bytes[2601], 1);      // judgeOnce
    EXPECT_EQ(bytes[2609], 1);      // soundOverlap
    EXPECT_EQ(bytes[2610], 2);      // crossColour
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("data")), std::filesystem::directory_iterator{}), 1)
        << "no temporary file is left behind";

    ResetGameState();
    ReadSaveFile();
    EXPECT_EQ(g.clearedFlags[1299], 1);
    EXPECT_EQ(g.suspendedFlags[307], 1);
    EXPECT_EQ(g.options.crossColour, 2);
}

TEST_F(Files, SuspendFileLayoutPutsInt32sAtOddOffsets) {
    std::strcpy(g.suspendPaths[7], "tmp/data307.tmp");
    g.puzzleNumber = 7;
    g.board[0] = Filled;
    g.board[399] = Crossed;
    g.answer[5] = 1;
    g.clockMinutes = 12, g.clockSeconds = 34, g.clockHundredths = 56;
    g.helpAvailable[0] = 0x01020304;
    g.helpAvailable[4] = -2;
    g.helpRevealed[0] = 1;
    g.helpRevealed[399] = 0x7F000001;
    WriteSuspendFile();
    std::vector<uint8_t> bytes = ReadFile("tmp/data307.tmp");
    ASSERT_EQ(bytes.size(), 2423u);
    EXPECT_EQ(bytes[0], Filled);
    EXPECT_EQ(bytes[399], Crossed);
    EXPECT_EQ(bytes[405], 1);
    EXPECT_EQ(bytes[800], 12);
    EXPECT_EQ(bytes[801], 34);
    EXPECT_EQ(bytes[802], 56);
    EXPECT_EQ(bytes[803], 0x04);  // little-endian, starting at an odd offset
    EXPECT_EQ(Int32At(bytes, 803), 0x01020304);
    EXPECT_EQ(Int32At(bytes, 803 + 16), -2);
    EXPECT_EQ(Int32At(bytes, 823), 1);
    EXPECT_EQ(Int32At(bytes, 823 + 399 * 4), 0x7F000001);

    ResetGameState();
    std::strcpy(g.suspendPaths[7], "tmp/data307.tmp");
    g.puzzleNumber = 7;
    ReadSuspendFile();
    EXPECT_EQ(g.clockSeconds, 34);
    EXPECT_EQ(g.helpAvailable[4], -2);
    EXPECT_EQ(g.helpRevealed[399], 0x7F000001);
}

TEST_F(Files, SmallSettingsFiles) {
    g.frameRate = 30;
    g.showFps = 1;
    WriteFrameRate();
    EXPECT_EQ(ReadFile("data/fps.dat"), (std::vector<uint8_t>{30, 0, 0, 0, 1, 0, 0, 0}));
    g.windowX = -32000;
    g.windowY = 260;
    WriteWindowPosition();
    std::vector<uint8_t> xy = ReadFile("data/win_xy.dat");
    ASSERT_EQ(xy.size(), 8u);
    EXPECT_EQ(Int32At(xy, 0), -32000);
    EXPECT_EQ(Int32At(xy, 4), 260);
}

TEST_F(Files, ShortLongAndMissingFilesFillWhatTheyHold) {
    // Missing: everything keeps its value.
    ReadSaveFile();
    ReadFrameRate();
    EXPECT_EQ(g.options.axisLock, 1);
    EXPECT_EQ(g.frameRate, 60);

    // 2600 bytes: the flags only; the options stay at their defaults.
    std::vector<uint8_t> flags(2600, 0);
    flags[3] = 1;
    flags[1300 + 4] = 1;
    WriteFile("data/save.dat", flags);
    ReadSaveFile();
    EXPECT_EQ(g.clearedFlags[3], 1);
    EXPECT_EQ(g.suspendedFlags[4], 1);
    EXPECT_EQ(g.options.judgeOnce, 1);
    EXPECT_EQ(g.options.soundOverlap, 0);

    // Short inside a field: the bytes present are taken over, the rest of the field keeps its value.
    g.frameRate = 0x11223344;
    WriteFile("data/fps.dat", {0x1E, 0x00});
    ReadFrameRate();
    EXPECT_EQ(g.frameRate, 0x1122001E);
    EXPECT_EQ(g.showFps, 0);

    // Longer than the record: the extra bytes are ignored.
    std::vector<uint8_t> longFile(3000, 0);
    longFile[2610] = 2;
    longFile[2700] = 9;
    WriteFile("data/save.dat", longFile);
    ReadSaveFile();
    EXPECT_EQ(g.options.crossColour, 2);
}

TEST_F(Files, AFileThatCannotBeCreatedIsSilentlyNotWritten) {
    std::filesystem::remove_all(Path("data"));
    WriteSaveFile();
    WriteFrameRate();
    EXPECT_FALSE(Exists("data"));
    // A folder where the file should be cannot be read as one either.
    std::filesystem::create_directories(Path("data/save.dat"));
    g.options.crossColour = 1;
    ReadSaveFile();
    WriteSaveFile();
    EXPECT_EQ(g.options.crossColour, 1);
    EXPECT_TRUE(std::filesystem::is_directory(Path("data/save.dat")));
}

TEST_F(Files, BackslashPathsMapToFolders) {
    EXPECT_EQ(platform::NativePath("data\\save.dat"), "data/save.dat");
    EXPECT_EQ(platform::NativePath("wave\\ok.wav"), "wave/ok.wav");
    WriteSaveFile();
    EXPECT_TRUE(Exists("data/save.dat"));
    EXPECT_FALSE(Exists("data\\save.dat"));
}

// A writer killed at any moment leaves either the old file or the new one, never a torn mix.
TEST_F(Files, AKilledWriterNeverLeavesATornFile) {
    std::vector<uint8_t> a(2611, 0xAA), b(2611, 0xBB);
    WriteFile("data/save.dat", a);
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                const std::vector<uint8_t>& next = i % 2 ? a : b;
                platform::FileWriter w("data\\save.dat");
                // Field by field, as the game writes it, so a kill can land between two writes.
                for (size_t off = 0; off < next.size(); off += 100) w.Write(&next[off], std::min<size_t>(100, next.size() - off));
                w.Commit();
            }
        }
        usleep(1000 + 1500 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::vector<uint8_t> now = ReadFile("data/save.dat");
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace
