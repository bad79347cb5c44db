// One libFuzzer target per kind of file the game loads (built once per loader, FUZZ_LOADER_<name>):
// the input becomes that file, the game loads it the way it does at start or on entering a screen,
// and then every screen is entered, pointed at and clicked with what was loaded. Painting costs far
// more than the rest, so only one run in kPaintEvery paints each screen (chosen by the input, so a
// crash found while painting repeats with the same input); the analyser's solver keys go with it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "play/play_flow.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "shell/window.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPaintEvery = 64;

const int16_t kScenes[] = {Title,      MainMenu, PuzzleSelect, Play,       Clear,     AnalyserSolve, AnalyserEntry, MakerEdit,
                           MakerSave,  MakerLoad, Settings,    DeleteSave, Resolution, FrameRate,    HowToPlay};

platform::HeadlessPlatform headless;

// The shipped quest files, put back whenever a run's maker screen saved over one.
struct QuestCopy {
    std::vector<uint8_t> bytes;
    struct stat written{};
};
QuestCopy quests[kSetCount];

void Put(const char* path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void RestoreQuestFiles() {
    for (int s = 0; s < kSetCount; ++s) {
        struct stat now{};
        stat(QuestFilePath(s), &now);
        if (now.st_mtim.tv_nsec == quests[s].written.st_mtim.tv_nsec && now.st_mtim.tv_sec == quests[s].written.st_mtim.tv_sec &&
            now.st_size == quests[s].written.st_size && now.st_ino == quests[s].written.st_ino)
            continue;
        Put(QuestFilePath(s), quests[s].bytes.data(), quests[s].bytes.size());
        stat(QuestFilePath(s), &quests[s].written);
    }
}

// data/ and tmp/ start each run empty, so one input always meets the same files.
void EmptyWrittenFolders() {
    for (const char* dir : {"data", "tmp"})
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
}

uint64_t Hash(const uint8_t* data, size_t size) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

// Set 0 as LoadPuzzleSet leaves it, without drawing its thumbnails again (they were drawn at start).
void ShippedSetZero() {
    g.currentSet = 0;
    std::memcpy(g.questBuffer, quests[0].bytes.data(), std::min(quests[0].bytes.size(), sizeof g.questBuffer));
    BuildSetTables();
}

// The loader under test, fed with the input the way the game reads that file.
void Load(const uint8_t* data, size_t size) {
#if defined(FUZZ_LOADER_settings)
    Put("data/fps.dat", data, size);
    ReadFrameRate();
    platform::Send(Msg::Timer);
#elif defined(FUZZ_LOADER_window)
    // The first byte splits the input between win_xy.dat and win_size.dat.
    size_t first = size ? std::min<size_t>(data[0], size - 1) : 0;
    Put("data/win_xy.dat", data + (size ? 1 : 0), first);
    Put("data/win_size.dat", data + (size ? 1 : 0) + first, size ? size - 1 - first : 0);
    PlanWindow();
#elif defined(FUZZ_LOADER_save)
    Put("data/save.dat", data, size);
    ReadSaveFile();
#elif defined(FUZZ_LOADER_suspend)
    // Puzzle 47 of set 0 is marked suspended and resumed from the input.
    Put(g.suspendPaths[46], data, size);
    g.suspendedFlags[46] = 1;
    g.scene = Play;
    g.puzzleNumber = 47;
    StartPuzzle(true);
#elif defined(FUZZ_LOADER_quest)
    // The first byte names the set; the rest is its quest file.
    int set = size ? data[0] % kSetCount : 0;
    Put(QuestFilePath(set), data + (size ? 1 : 0), size ? size - 1 : 0);
    LoadPuzzleSet(set);
    RefreshSuspendedFlags();
#elif defined(FUZZ_LOADER_slots)
    // Ten header bytes, one per slot: 0 no file, 1 a whole 400-byte slot, n a file of 2n bytes; the
    // slot files follow one after another, each taking what is left when the input runs short.
    size_t at = 10;
    for (int s = 0; s < 10; ++s) {
        uint8_t h = s < static_cast<int>(size) ? data[s] : 0;
        if (h == 0) continue;
        size_t want = h == 1 ? 400 : 2u * h;
        size_t have = at < size ? std::min(want, size - at) : 0;
        Put(MakeSlotPath(s), data + (at < size ? at : 0), have);
        at += have;
    }
    BuildThumbnails(ThumbnailArea::Maker);
#else
#error "define FUZZ_LOADER_<settings|window|save|suspend|quest|slots>"
#endif
}

// Every screen with what was loaded: pointed at, clicked left and right, the game's keys pressed.
void VisitEveryScreen(uint64_t seed, bool paint) {
    std::mt19937_64 random(seed);
    for (int16_t scene : kScenes) {
        // The play and clear screens are only ever entered with a started puzzle, as the select
        // screen starts one; the other screens are entered directly.
        if (scene == Play || scene == Clear) {
            g.puzzleNumber = static_cast<uint8_t>(1 + random() % 100);
            if (g.currentSet >= kSetCount) g.currentSet = 0;
            StartPuzzle(true);
        }
        g.scene = scene;
        for (int i = 0; i < 6; ++i) {
            int x = static_cast<int>(random() % 900) - 20, y = static_cast<int>(random() % 740) - 20;
            if (random() % 2)
                platform::SendLeftClick(x, y);
            else
                platform::SendRightClick(x, y);
        }
        // X and Z run the analyser's solver, which reads none of the files: sampled with the paints.
        platform::SendKey(65);
        if (paint)
            for (int key : {88, 90}) platform::SendKey(key);
        platform::Send(Msg::NcMouseMove);
        if (paint) platform::Send(Msg::Paint);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A game folder of its own, in memory when the machine offers it, so the game's own writes are cheap.
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path folder = base / ("numorika-fuzz-" + std::to_string(getpid()));
    for (const char* dir : {"data", "tmp", "quest", "wave"}) fs::create_directories(folder / dir);
    fs::path game = fs::path(NUMORIKA_SOURCE_DIR) / "game";
    for (const char* wav : {"ok.wav", "select.wav", "paint.wav"})
        fs::copy_file(game / "wave" / wav, folder / "wave" / wav, fs::copy_options::overwrite_existing);
    fs::current_path(folder);
    for (int s = 0; s < kSetCount; ++s) {
        std::ifstream in(game / QuestFilePath(s), std::ios::binary);
        quests[s].bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        quests[s].written.st_size = -1;
    }
    RestoreQuestFiles();
    platform::Install(&headless);
    platform::Send(Msg::Create);
    LoadPuzzleSet(0);
    // The folder goes when the fuzzer ends, however it ends (a crash leaves it for a look).
    static std::string remove = folder.string();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(remove, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EmptyWrittenFolders();
    RestoreQuestFiles();
    ResetGameState();
    headless.messageBoxes.clear();
    headless.sounds.clear();
    ShippedSetZero();  // the screens are entered directly, so a set is loaded as the menus would
    Load(data, size);
    uint64_t h = Hash(data, size);
    VisitEveryScreen(h, h % kPaintEvery == 0);
    return 0;
}
