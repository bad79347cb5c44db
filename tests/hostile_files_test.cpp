// Random, short and hostile files through every loader, then every screen drawn and clicked with what
// they loaded. Nothing here checks a value: the run must simply stay inside its memory, which the
// sanitizer build of the tests verifies (and the plain build checks that nothing crashes).
#include <gtest/gtest.h>

#include <random>

#include "platform/headless/headless_platform.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "support/game_fixture.h"

namespace {

class HostileFiles : public GameTest {
protected:
    std::mt19937 random_{20261222};

    std::vector<uint8_t> Bytes(size_t size) {
        std::vector<uint8_t> bytes(size);
        for (auto& b : bytes) b = static_cast<uint8_t>(random_());
        return bytes;
    }
    // A file of a random length around its record size, with random bytes.
    std::vector<uint8_t> AnyLength(size_t recordSize) { return Bytes(random_() % (recordSize * 2 + 2)); }

    void ClickAround() {
        for (int i = 0; i < 12; ++i) {
            int x = static_cast<int>(random_() % 900) - 20, y = static_cast<int>(random_() % 740) - 20;
            if (random_() % 2) platform::SendLeftClick(x, y);
            else platform::SendRightClick(x, y);
            platform::Send(Msg::Paint);
        }
    }
};

const int16_t kScenes[] = {Title, MainMenu, PuzzleSelect, Play, Clear, AnalyserSolve, AnalyserEntry, MakerEdit,
                           MakerSave, MakerLoad, Settings, DeleteSave, Resolution, FrameRate, HowToPlay};

TEST_F(HostileFiles, SettingsAndSaveFilesOfAnyContent) {
    for (int round = 0; round < 8; ++round) {
        ResetGameState();
        WriteFile("data/save.dat", AnyLength(2611));
        WriteFile("data/fps.dat", AnyLength(8));
        WriteFile("data/win_xy.dat", AnyLength(8));
        WriteFile("data/win_size.dat", AnyLength(4));
        CreateWindow();
        for (int16_t scene : kScenes) {
            g.scene = scene;
            platform::Send(Msg::Paint);
            ClickAround();
            platform::SendKey(65);
            platform::SendKey(88);
            platform::SendKey(90);
        }
    }
}

TEST_F(HostileFiles, QuestSuspendAndSlotFilesOfAnyContent) {
    CreateWindow();
    for (int round = 0; round < 6; ++round) {
        for (int set = 0; set < 13; ++set) WriteFile(QuestFilePath(set), AnyLength(40000));
        for (int slot = 0; slot < 10; ++slot) WriteFile(MakeSlotPath(slot), AnyLength(400));
        int set = static_cast<int>(random_() % 13);
        LoadPuzzleSet(set);
        BuildThumbnails(ThumbnailArea::Maker);
        for (int n = 0; n < 100; n += 17) WriteFile(g.suspendPaths[n], AnyLength(2423));
        for (int n = 0; n < 100; ++n) g.suspendedFlags[set * 100 + n] = static_cast<uint8_t>(random_() % 2);
        for (int16_t scene : kScenes) {
            g.scene = scene;
            g.puzzleNumber = static_cast<uint8_t>(random_() % 101);
            platform::Send(Msg::Paint);
            ClickAround();
        }
    }
}

}  // namespace
