// A bounded soak of the headless game with random input: moves, clicks, drags and keys at random
// places, timer ticks and frames between them, and now and then a quit and a new start, in a game
// folder of its own. Run under the sanitizers it must stay inside its memory; with --check-memory
// it samples its resident memory once a second and fails when the second half of the run holds
// clearly more than the first (a leak per message would show as steady growth).
//   numorika-soak [--seconds N] [--seed N] [--check-memory]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/game_state.h"

namespace fs = std::filesystem;

namespace {

long ResidentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

fs::path MakeGameFolder() {
    char pattern[] = "/tmp/numorika-soak-XXXXXX";
    if (!mkdtemp(pattern)) std::exit(2);
    fs::path folder = pattern, game = fs::path(NUMORIKA_SOURCE_DIR) / "game";
    for (const char* dir : {"data", "tmp", "quest", "wave"}) fs::create_directories(folder / dir);
    for (const char* dir : {"wave", "quest"})
        for (const auto& e : fs::directory_iterator(game / dir)) fs::copy_file(e.path(), folder / dir / e.path().filename());
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    unsigned seed = 20261231;
    bool checkMemory = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = std::atoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::atoll(argv[++i]));
        else if (a == "--check-memory") checkMemory = true;
        else {
            std::fprintf(stderr, "usage: numorika-soak [--seconds N] [--seed N] [--check-memory]\n");
            return 2;
        }
    }
    fs::path folder = MakeGameFolder();
    fs::current_path(folder);
    platform::HeadlessPlatform headless;
    platform::Install(&headless);
    platform::Send(Msg::Create);

    std::mt19937 random(seed);
    auto start = std::chrono::steady_clock::now();
    std::vector<long> samples;
    long messages = 0, frames = 0, starts = 1;
    std::set<int> scenes;
    int nextSample = 1;
    for (;;) {
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed >= seconds) break;
        if (elapsed >= nextSample) {
            samples.push_back(ResidentKiB());
            ++nextSample;
        }
        for (int i = 0; i < 20; ++i, ++messages) {
            int x = static_cast<int>(random() % 900) - 20, y = static_cast<int>(random() % 740) - 20;
            uint32_t point = MakePointParam(x, y);
            switch (random() % 16) {
            case 0: platform::Send(Msg::LButtonDown, 0, point); break;
            case 1: platform::Send(Msg::LButtonUp, 0, point); break;
            case 2: platform::SendLeftClick(x, y); break;
            case 3: platform::Send(Msg::RButtonDown, 0, point); break;
            case 4: platform::Send(Msg::RButtonUp, 0, point); break;
            case 5: platform::SendRightClick(x, y); break;
            case 6: platform::Send(Msg::NcMouseMove); break;
            case 7: {
                static const int keys[] = {13, 65, 88, 90, 0, 49};
                platform::SendKey(keys[random() % 6]);
                break;
            }
            default: platform::SendMove(x, y); break;
            }
        }
        // Now and then the player quits and starts again.
        if (random() % 2000 == 0) {
            platform::SendKey(27);
            headless.quitPosted = false;
            platform::Send(Msg::Create);
            ++starts;
        }
        headless.tick += 10 + random() % 40;
        platform::Send(Msg::Timer);
        platform::Send(Msg::Paint, random() % 8 ? kPaintIfChanged : 0);
        ++frames;
        scenes.insert(g.scene);
        headless.messageBoxes.clear();
        headless.sounds.clear();
        headless.soundPlaying = false;
    }
    platform::SendKey(27);
    fs::current_path("/");
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    std::printf("soak: %d s, %ld messages, %ld frames, %ld starts, %zu screens seen\n", seconds, messages, frames, starts,
                scenes.size());
    if (!checkMemory || samples.size() < 4) return 0;
    // Resident memory settles once every screen and set has been seen; compare the halves after that.
    size_t half = samples.size() / 2;
    long firstHalf = *std::max_element(samples.begin() + static_cast<long>(samples.size() / 4), samples.begin() + static_cast<long>(half));
    long secondHalf = *std::max_element(samples.begin() + static_cast<long>(half), samples.end());
    std::printf("resident memory (KiB, once a second):");
    for (long s : samples) std::printf(" %ld", s);
    std::printf("\nresident memory: %ld KiB at most in the second quarter, %ld KiB at most in the second half\n",
                firstHalf, secondHalf);
    long allowed = std::max(2048L, firstHalf / 20);  // 2 MiB or 5 %, for allocator noise
    if (secondHalf > firstHalf + allowed) {
        std::printf("FAIL: resident memory grew by %ld KiB (allowed %ld)\n", secondHalf - firstHalf, allowed);
        return 1;
    }
    return 0;
}
