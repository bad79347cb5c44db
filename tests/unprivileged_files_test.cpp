// Folders the player cannot write, and a full disk. Permissions do not bind root, so these run as a
// user who is not (test.sh runs them so when it runs as root); the full disk is a small filesystem of
// its own, named by NUMORIKA_FULL_FOLDER (test.sh mounts one), filled here to the last block.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "play/play_flow.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "shell/options_layout.h"
#include "shell/scenes.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

class Unprivileged : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (geteuid() == 0) GTEST_SKIP() << "running as root, whom folder permissions do not stop; test.sh runs this as a user who is not root";
    }
    void TearDown() override {
        for (const char* dir : {"data", "tmp", "quest"}) fs::permissions(Path(dir), fs::perms::owner_all, fs::perm_options::add);
        GameTest::TearDown();
    }
    void ReadOnly(const char* dir) { fs::permissions(Path(dir), fs::perms::owner_read | fs::perms::owner_exec); }
    void StartTouched(int n) {
        g.scene = Play;
        g.puzzleNumber = static_cast<uint8_t>(n + 1);
        StartPuzzle(true);
        g.board[0] = Filled;
    }
    std::vector<std::string> Names(const char* dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Path(dir))) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A writable save file in a folder the player cannot write is rewritten where it stands.
TEST_F(Unprivileged, AWritableFileInAReadOnlyFolderIsRewrittenInPlace) {
    WriteFile("data/save.dat", std::vector<uint8_t>(3000, 9));  // longer than a record: cut to the record
    CreateWindow();
    ReadOnly("data");
    std::memset(g.clearedFlags, 0, sizeof g.clearedFlags);
    g.clearedFlags[5] = 1;
    g.options.crossColour = 2;
    ASSERT_TRUE(WriteSaveFile());
    std::vector<uint8_t> file = ReadFile("data/save.dat");
    ASSERT_EQ(file.size(), 2611u);
    EXPECT_EQ(file[5], 1);
    EXPECT_EQ(file[6], 0);
    EXPECT_EQ(file[2610], 2);
    // A file that is not there cannot be made in that folder: nothing is written, nothing is said.
    WriteFrameRate();
    EXPECT_EQ(Names("data"), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(platform_.messageBoxes.empty());
}

// Suspending into a read-only tmp folder: with a writable old file it is rewritten and kept; with a
// read-only old file (or none) nothing is kept, the older game is not resumed, and the player is told.
TEST_F(Unprivileged, ASuspendIntoAReadOnlyFolderIsKeptOnlyWhenItWasWritten) {
    CreateWindow();
    LoadPuzzleSet(0);
    const std::vector<uint8_t> older(2423, 2);  // an older game of puzzle 46, every cell crossed
    for (bool fileWritable : {true, false}) {
        SCOPED_TRACE(fileWritable ? "writable old file" : "read-only old file");
        fs::permissions(Path("tmp"), fs::perms::owner_all, fs::perm_options::add);
        WriteFile("tmp/data046.tmp", older);
        fs::permissions(Path("tmp/data046.tmp"), fileWritable ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_read);
        ReadOnly("tmp");
        platform_.messageBoxes.clear();
        StartTouched(46);
        SuspendOrChangePuzzle();
        EXPECT_EQ(g.scene, PuzzleSelect);
        EXPECT_EQ(g.suspendedFlags[46], fileWritable ? 1 : 0);
        EXPECT_EQ(ReadFile("data/save.dat").at(1300 + 46), fileWritable ? 1 : 0);
        EXPECT_EQ(platform_.messageBoxes.size(), fileWritable ? 0u : 1u);
        EXPECT_EQ(ReadFile("tmp/data046.tmp").at(0), fileWritable ? Filled : 2);
        // Choosing the puzzle again: the suspended game, or a fresh board, never the older game.
        g.scene = Play;
        g.puzzleNumber = 47;
        StartPuzzle(true);
        EXPECT_EQ(g.board[0], fileWritable ? Filled : Blank);
        EXPECT_EQ(g.board[1], Blank);
        EXPECT_EQ(Names("tmp"), std::vector<std::string>{"data046.tmp"});
    }
}

// A full disk: every write fails, the old files stay whole, no temporary file is left, and the two
// writes the player is waiting on (suspend, deletion) say so once; the rest stay silent.
TEST_F(Unprivileged, AFullDiskLeavesTheOldFilesWholeAndSaysSoWhereThePlayerWaits) {
    const char* full = std::getenv("NUMORIKA_FULL_FOLDER");
    if (!full || !*full) GTEST_SKIP() << "NUMORIKA_FULL_FOLDER names no small filesystem to fill (test.sh mounts one as root)";
    fs::path game = fs::path(full) / ("game-" + std::to_string(getpid()));
    fs::create_directories(game / "data");
    fs::create_directories(game / "tmp");
    fs::create_directories(game / "quest");
    fs::create_directories(game / "wave");
    for (const char* wav : {"ok.wav", "select.wav", "paint.wav"}) fs::copy_file(Path("wave") / wav, game / "wave" / wav);
    fs::current_path(game);
    std::vector<uint8_t> old(2611, 0);
    old[7] = 1;  // puzzle 7 cleared
    std::ofstream(game / "data/save.dat", std::ios::binary).write(reinterpret_cast<const char*>(old.data()), 2611);
    // Fill the filesystem to its last block.
    {
        std::ofstream filler(game / "filler", std::ios::binary);
        std::vector<char> block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {}
    }
    {
        std::ofstream filler(game / "filler2", std::ios::binary);
        while (filler.put('x') && filler.flush()) {}
    }

    CreateWindow();
    EXPECT_EQ(g.clearedFlags[7], 1);
    LoadPuzzleSet(0);
    StartTouched(46);
    SuspendOrChangePuzzle();
    EXPECT_EQ(g.suspendedFlags[46], 0);
    EXPECT_EQ(platform_.messageBoxes.size(), 1u);
    g.scene = DeleteSave;
    g.mouseX = delete_layout::kButtonBand.left;
    g.mouseY = delete_layout::kButtonBand.top;
    DeleteSaveLeftPress();
    EXPECT_EQ(g.deleteDone, 0);
    EXPECT_EQ(g.clearedFlags[7], 1);
    EXPECT_EQ(platform_.messageBoxes.size(), 2u);
    g.frameRate = 30;
    WriteFrameRate();
    WriteWindowPosition();
    EXPECT_EQ(platform_.messageBoxes.size(), 2u);

    std::ifstream in(game / "data/save.dat", std::ios::binary);
    std::vector<uint8_t> now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, old) << "the old save file is whole";
    for (const char* dir : {"data", "tmp"})
        for (const auto& e : fs::directory_iterator(game / dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    fs::current_path(Path(""));
    fs::remove_all(game);
}

}  // namespace
