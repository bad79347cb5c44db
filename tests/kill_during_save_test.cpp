// The game killed in the middle of its saves, hundreds of times: each round a child starts as the game
// does (reading save.dat), clears more puzzles and saves, suspends and writes its settings in a loop,
// and is killed at a random moment. No file may be torn or emptied, no cleared puzzle may be lost,
// and the next start clears away the temporary files the kills left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/files.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "support/game_fixture.h"

namespace {

class KillDuringSave : public GameTest {};

int ClearedCount(const std::vector<uint8_t>& save) {
    int n = 0;
    for (int i = 0; i < 1300; ++i) n += save[i] == 1;
    return n;
}

// The child: the game's start, then saves until it is killed. Every suspend file holds one value in
// every board cell, and the frame-rate file always a pair the game could have written.
[[noreturn]] void SaveUntilKilled(unsigned seed) {
    ResetGameState();
    ReadSaveFile();
    LoadPuzzleSet(0);
    std::mt19937 random(seed);
    for (int i = 0;; ++i) {
        int next = 0;
        while (next < 1300 && g.clearedFlags[next] == 1) ++next;
        if (next < 1300) g.clearedFlags[next] = 1;
        WriteSaveFile();
        g.puzzleNumber = static_cast<uint8_t>(random() % 100);
        std::memset(g.board, 1 + i % 2, sizeof g.board);
        WriteSuspendFile();
        g.frameRate = i % 2 ? 30 : 60;
        g.showFps = i % 2;
        WriteFrameRate();
        uint8_t slot[400];
        std::memset(slot, i % 2, sizeof slot);
        platform::WriteWholeFile(MakeSlotPath(i % 10), slot, sizeof slot);
    }
}

TEST_F(KillDuringSave, HundredsOfKillsTearNoFileAndLoseNoClearedPuzzle) {
    constexpr int kKills = 400;
    std::mt19937 random(20261231);
    int cleared = 0, killedMidWay = 0;
    for (int round = 0; round < kKills; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(static_cast<unsigned>(round));
        usleep(200 + random() % 4000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        killedMidWay += WIFSIGNALED(status);

        std::vector<uint8_t> save = ReadFile("data/save.dat");
        if (save.empty() && cleared == 0) continue;  // killed before its first save
        ASSERT_EQ(save.size(), 2611u) << "round " << round;
        int now = ClearedCount(save);
        ASSERT_GE(now, cleared) << "round " << round << ": a cleared puzzle was lost";
        cleared = now;
        for (const auto& e : std::filesystem::directory_iterator(Path("tmp"))) {
            std::string name = e.path().filename().string();
            if (name.find(".tmp-") != std::string::npos) continue;  // a kill's leftover, checked below
            std::vector<uint8_t> file = ReadFile("tmp/" + name);
            size_t size = name.rfind("make", 0) == 0 ? 400u : 2423u;
            ASSERT_EQ(file.size(), size) << name << " in round " << round;
            // The board (the first 400 bytes), or the whole slot, holds one value.
            for (size_t k = 1; k < 400; ++k) ASSERT_EQ(file[k], file[0]) << name << " is torn";
        }
        std::vector<uint8_t> fps = ReadFile("data/fps.dat");
        if (!fps.empty()) {
            ASSERT_EQ(fps.size(), 8u);
            ASSERT_TRUE((fps[0] == 60 && fps[4] == 0) || (fps[0] == 30 && fps[4] == 1)) << "fps.dat torn";
        }
    }
    EXPECT_EQ(killedMidWay, kKills);
    EXPECT_GT(cleared, 0);

    int left = 0;
    for (const char* dir : {"data", "tmp"})
        for (const auto& e : std::filesystem::directory_iterator(Path(dir)))
            left += e.path().filename().string().find(".tmp-") != std::string::npos;
    CreateWindow();  // the next start
    int after = 0;
    for (const char* dir : {"data", "tmp"})
        for (const auto& e : std::filesystem::directory_iterator(Path(dir)))
            after += e.path().filename().string().find(".tmp-") != std::string::npos;
    EXPECT_EQ(after, 0);
    EXPECT_EQ(g.clearedFlags[cleared - 1], 1);
    std::printf("%d kills: no torn file, %d puzzles cleared and kept, %d temporary files left and removed at start\n",
                kKills, cleared, left);
}

}  // namespace
