// The shared test fixture.
#include "support/game_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "platform/png.h"
#include "platform/resources.h"
#include "shell/game_state.h"
#include "shell/presentation.h"

namespace fs = std::filesystem;

void GameTest::SetUp() {
    ResetGameState();
    platform::Install(&platform_);
    // Saved before the change of directory below, so that TearDown can go back.
    previous_ = fs::current_path();
    // A fresh folder of its own under the system's temporary folder.
    std::random_device seed;
    std::error_code error;
    // create_directory returns false for a folder that already exists, so a taken name leaves
    // folder_ empty and the next attempt draws another number.
    for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("numorika-test-" + std::to_string(seed()));
        if (fs::create_directory(candidate, error)) folder_ = candidate;
    }
    ASSERT_FALSE(folder_.empty()) << "no temporary folder";
    for (const char* dir : {"data", "tmp", "quest", "wave"}) fs::create_directory(folder_ / dir);
    for (const char* wav : {"ok.wav", "select.wav", "paint.wav"})
        fs::copy_file(fs::path(NUMORIKA_SOURCE_DIR) / "game/wave" / wav, folder_ / "wave" / wav);
    // From here on relative paths resolve inside the test's own folder, where the subfolders and
    // sounds are already in place.
    fs::current_path(folder_);
}

void GameTest::TearDown() {
    ReleaseSurfaces();
    // Leave the folder before deleting it, since some systems refuse to remove the current
    // directory.
    fs::current_path(previous_);
    std::error_code ignored;
    // Gives the owner's rights back in case a test took them away, which could stop remove_all.
    // The error_code overloads report failures without throwing.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const char* dir : {"data", "tmp", "quest"})
        fs::permissions(folder_ / dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
    platform::Install(nullptr);
}

void GameTest::CreateWindow() { platform::Send(Msg::Create); }

// The reference is to the platform's own surface, so a test that compares two frames must copy the
// first.
const platform::Surface& GameTest::PaintFrame() {
    platform::Send(Msg::Paint);
    return platform_.presented;
}

void GameTest::SaveFrame(const std::string& name) {
    // Saved under the build directory because TearDown deletes the test's folder.
    fs::path dir = fs::path(NUMORIKA_BINARY_DIR) / "artefacts";
    fs::create_directories(dir);
    platform::WritePng((dir / (name + ".png")).string().c_str(), platform_.presented);
}

void GameTest::WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Path(relative), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> GameTest::ReadFile(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads each bitmap on first use and keeps it for the whole process, with width 0 meaning not
// loaded yet. The slot must be 0 to 15; slot 3, for example, reads resource 125.
platform::Pixel BitmapPixel(int slot, int x, int y) {
    static platform::Surface bitmaps[16];
    if (bitmaps[slot].width == 0) platform::LoadBitmapResource(122 + slot, bitmaps[slot]);
    return bitmaps[slot].At(x, y);
}
