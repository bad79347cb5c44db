// The game in a hostile machine: leftovers of killed writers, named pipes and folders where files
// should be, a folder whose entry must reach the disk, and a system without a Japanese face.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "play/play_flow.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "shell/window.h"
#include "shell/scenes.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

// Every fsync of the process passes through here, so a test can see which files and folders were
// flushed and what the folder held at that moment.
namespace {
bool recordSyncs = false;
std::vector<std::string> syncs;  // "dir data: save.dat=2611" or "file <path>"
}  // namespace

extern "C" int fsync(int fd) {
    if (recordSyncs) {
        char link[64], target[PATH_MAX] = {};
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        ssize_t n = readlink(link, target, sizeof target - 1);
        struct stat st{};
        fstat(fd, &st);
        std::string path = n > 0 ? std::string(target, static_cast<size_t>(n)) : "?";
        if (S_ISDIR(st.st_mode)) {
            std::error_code ec;
            auto size = fs::file_size(fs::path(path) / "save.dat", ec);
            syncs.push_back("dir " + fs::path(path).filename().string() + ": save.dat=" + (ec ? "none" : std::to_string(size)));
        } else {
            syncs.push_back("file " + fs::path(path).filename().string());
        }
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

class HostileEnvironment : public GameTest {};

// A process id that is certainly not running: a child that has been waited for.
pid_t DeadPid() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(HostileEnvironment, StaleTemporaryFilesAreRemovedAtStartAndNothingElse) {
    std::string dead = std::to_string(DeadPid());
    std::string alive = std::to_string(getppid());  // another running process: its writer may be busy
    std::vector<uint8_t> bytes(100, 7);
    const std::vector<std::string> stale = {
        "data/save.dat.tmp-" + dead + "-0", "data/fps.dat.tmp-" + dead + "-17", "tmp/data046.tmp.tmp-" + dead + "-3",
        "tmp/make002.tmp.tmp-" + dead + "-1", "quest/data004.dat.tmp-" + dead + "-12"};
    const std::vector<std::string> kept = {
        "data/save.dat.tmp-" + alive + "-0",  // a live writer
        "data/save.dat.tmp-" + dead,          // not the writers' pattern: no counter
        "data/save.dat.tmp-" + dead + "-",    "data/save.dat.tmp-" + dead + "-1x",
        "data/save.dat.tmp--1",               "data/.tmp-" + dead + "-1",
        "data/notes.txt",                     "tmp/data046.tmp",
        "tmp/save.dat.tmp-x" + dead + "-1",   "data/save.dat.tmp-0-1"};
    for (const std::string& name : stale) WriteFile(name, bytes);
    for (const std::string& name : kept) WriteFile(name, bytes);
    fs::create_directory(Path("data/folder.tmp-" + dead + "-4"));  // only regular files go
    fs::create_symlink(Path("data/notes.txt"), Path("data/link.tmp-" + dead + "-5"));
    fs::create_directories(Path("wave/sub"));
    WriteFile("wave/ok.wav.tmp-" + dead + "-0", bytes);  // not a folder the game writes to

    CreateWindow();
    for (const std::string& name : stale) EXPECT_FALSE(Exists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(Exists(name)) << name;
    EXPECT_TRUE(fs::is_directory(Path("data/folder.tmp-" + dead + "-4")));
    EXPECT_TRUE(fs::is_symlink(Path("data/link.tmp-" + dead + "-5")));
    EXPECT_TRUE(Exists("wave/ok.wav.tmp-" + dead + "-0"));
}

// The file is flushed, renamed, and then its folder is flushed so the new name survives a power loss.
TEST_F(HostileEnvironment, TheFolderIsFlushedAfterTheRename) {
    syncs.clear();
    recordSyncs = true;
    ASSERT_TRUE(WriteSaveFile());
    recordSyncs = false;
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_EQ(syncs[0].rfind("file save.dat.tmp-", 0), 0u) << syncs[0];
    EXPECT_EQ(syncs[1], "dir data: save.dat=2611") << "the folder, after the rename";
}

// A named pipe at any file the game reads is not a record file: it is passed over at once. The
// loading runs in a child with an alarm, so a regression fails instead of hanging the tests.
TEST_F(HostileEnvironment, NamedPipesAtEveryFileTheGameReadsNeverBlock) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* path : {"data/save.dat", "data/fps.dat", "data/win_xy.dat", "data/win_size.dat",
                             "quest/data000.dat", "tmp/make000.tmp", "tmp/make009.tmp", "tmp/data046.tmp"})
        ASSERT_EQ(mkfifo(Path(path).c_str(), 0644), 0) << path;
    EXPECT_EXIT(
        {
            alarm(20);
            PlanWindow();
            CreateWindow();
            LoadPuzzleSet(0);
            RefreshSuspendedFlags();
            BuildThumbnails(ThumbnailArea::Maker);
            g.suspendedFlags[46] = 1;
            g.scene = Play;
            g.puzzleNumber = 47;
            StartPuzzle(true);
            bool pipesPassedOver = g.makerSlotPresent[0] == 0 && g.frameRate == 60;
            std::exit(pipesPassedOver ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
    // Writing replaces the pipe with a file rather than waiting on it.
    EXPECT_TRUE(WriteSaveFile());
    EXPECT_TRUE(fs::is_regular_file(Path("data/save.dat")));
}

// Writes a font configuration that knows only the faces in `folder`.
std::string FontConfigWith(const fs::path& dir, const fs::path& folder) {
    fs::path conf = dir / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder.string() << "</dir><cachedir>"
                        << (dir / "cache").string() << "</cachedir></fontconfig>\n";
    return conf.string();
}

// Without a Japanese face the game still runs, and says once which face it looked for and what to install.
TEST_F(HostileEnvironment, AMissingJapaneseFaceIsSaidOnceWithThePackagesThatProvideIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fs::create_directories(Path("fonts"));
    // A face without kana if the system has one, else no face at all.
    for (const char* latin : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (fs::exists(latin)) fs::copy_file(latin, Path("fonts/latin.ttf"));
    std::string conf = FontConfigWith(Path(""), Path("fonts"));
    const char* once =
        "^numorika: no Japanese face found for \"ＭＳ Ｐゴシック\" \\(looked for Monapo, IPAPGothic[^\n]*\\); "
        "texts will not show\\. Install fonts-monapo or fonts-ipafont-gothic[^\n]*\n$";
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            CreateWindow();
            auto other = platform::Font::Open(platform::kDefaultFamily, 16);
            g.scene = Title;
            platform::Send(Msg::Paint);
            _exit(0);  // not std::exit: a sanitizer build's exit report would join the output
        },
        testing::ExitedWithCode(0), once);
    // With the system's own faces, nothing is said.
    EXPECT_EXIT(
        {
            CreateWindow();
            auto other = platform::Font::Open(platform::kDefaultFamily, 16);
            _exit(other ? 0 : 4);
        },
        testing::ExitedWithCode(0), "^$");
}

}  // namespace
