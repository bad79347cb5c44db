// The player's folder: which folder is chosen, what is made and copied there, how quest files follow a
// newer installation without losing the player's own, and the messages for a bad environment.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/posix/player_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A temporary installation (P/bin, P/share/numorika/quest and wave) and a temporary home folder.
class PlayerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/numorika-folder-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        prefix_ = root_ / "prefix";
        home_ = root_ / "home";
        fs::create_directories(prefix_ / "bin");
        fs::create_directories(home_);
        Ship("data000.dat", "first set v1");
        Ship("data001.dat", "second set v1");
        Put(Shipped() / "wave" / "ok.wav", "RIFF ok");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Shipped() const { return prefix_ / "share" / "numorika"; }
    fs::path Mine() const { return home_ / ".local" / "share" / "numorika"; }
    void Ship(const std::string& name, const std::string& bytes) { Put(Shipped() / "quest" / name, bytes); }

    platform::FolderRequest Installed() const {
        platform::FolderRequest request;
        request.programDir = (prefix_ / "bin").string();
        request.home = home_.string();
        return request;
    }
    platform::FolderChoice Start(const platform::FolderRequest& request) {
        platform::FolderChoice choice = platform::PreparePlayerFolder(request);
        EXPECT_TRUE(choice.ok) << choice.error;
        return choice;
    }

    fs::path root_, prefix_, home_;
};

TEST_F(PlayerFolder, FirstStartMakesTheFolderFromTheInstallation) {
    platform::FolderChoice choice = Start(Installed());
    EXPECT_EQ(choice.workingFolder, Mine().string());
    EXPECT_TRUE(fs::is_directory(Mine() / "data"));
    EXPECT_TRUE(fs::is_directory(Mine() / "tmp"));
    EXPECT_EQ(Slurp(Mine() / "quest" / "data000.dat"), "first set v1");
    EXPECT_EQ(Slurp(Mine() / "quest" / "data001.dat"), "second set v1");
    // The sounds are read from the installation, not copied.
    EXPECT_TRUE(fs::is_symlink(Mine() / "wave"));
    EXPECT_TRUE(fs::equivalent(Mine() / "wave", Shipped() / "wave"));
    EXPECT_EQ(Slurp(Mine() / "wave" / "ok.wav"), "RIFF ok");
    std::string record = Slurp(Mine() / platform::kShippedRecord);
    EXPECT_NE(record.find("data000.dat "), std::string::npos);
    EXPECT_NE(record.find("data001.dat "), std::string::npos);
    // The installation is only read.
    EXPECT_FALSE(fs::exists(Shipped() / platform::kShippedRecord));
}

TEST_F(PlayerFolder, WhereTheFolderGoes) {
    platform::FolderRequest request = Installed();
    request.xdgDataHome = (root_ / "xdg").string();
    EXPECT_EQ(Start(request).workingFolder, (root_ / "xdg" / "numorika").string());

    request.xdgDataHome = "relative/xdg";  // not absolute: the base directory rules ignore it
    EXPECT_EQ(Start(request).workingFolder, Mine().string());

    request.folder = (root_ / "stick").string();  // --folder or NUMORIKA_FOLDER
    EXPECT_EQ(Start(request).workingFolder, request.folder);
    EXPECT_EQ(Slurp(root_ / "stick" / "quest" / "data000.dat"), "first set v1");
    EXPECT_TRUE(fs::is_directory(root_ / "stick" / "data"));
}

TEST_F(PlayerFolder, CheckoutKeepsTheCurrentFolderUnlessAnotherIsNamed) {
    fs::path build = root_ / "checkout" / "build", game = root_ / "checkout" / "game";
    Put(game / "quest" / "data000.dat", "checkout set");
    Put(game / "wave" / "ok.wav", "RIFF");
    Put(build / platform::kCheckoutMarker, game.string() + "\n");
    platform::FolderRequest request;
    request.programDir = build.string();
    request.home = home_.string();
    platform::FolderChoice choice = Start(request);
    EXPECT_EQ(choice.workingFolder, "");
    EXPECT_FALSE(fs::exists(home_ / ".local"));

    request.folder = (root_ / "portable").string();
    EXPECT_EQ(Start(request).workingFolder, request.folder);
    EXPECT_EQ(Slurp(root_ / "portable" / "quest" / "data000.dat"), "checkout set");
}

// What a newer installation does to each kind of player copy.
TEST_F(PlayerFolder, NewerVersionRefreshesOnlyUntouchedQuestFiles) {
    Start(Installed());
    Put(Mine() / "quest" / "data001.dat", "drawn by the player");
    Ship("data000.dat", "first set v2");
    Ship("data001.dat", "second set v2");
    Ship("data002.dat", "a new set");
    Start(Installed());
    EXPECT_EQ(Slurp(Mine() / "quest" / "data000.dat"), "first set v2");         // untouched: refreshed
    EXPECT_EQ(Slurp(Mine() / "quest" / "data001.dat"), "drawn by the player");  // the player's: kept
    EXPECT_EQ(Slurp(Mine() / "quest" / "data002.dat"), "a new set");            // new: copied

    // Deleting a copy restores the shipped file; later versions then follow it again.
    fs::remove(Mine() / "quest" / "data001.dat");
    Start(Installed());
    EXPECT_EQ(Slurp(Mine() / "quest" / "data001.dat"), "second set v2");
    Ship("data001.dat", "second set v3");
    Start(Installed());
    EXPECT_EQ(Slurp(Mine() / "quest" / "data001.dat"), "second set v3");

    // A third version that the player's copy happens to equal is simply current; nothing is lost.
    Ship("data000.dat", "first set v3");
    Put(Mine() / "quest" / "data000.dat", "first set v3");
    Start(Installed());
    Ship("data000.dat", "first set v4");
    Start(Installed());
    EXPECT_EQ(Slurp(Mine() / "quest" / "data000.dat"), "first set v4");
}

TEST_F(PlayerFolder, FilesWithoutARecordAreThePlayers) {
    // A folder made before any record was kept: a differing copy may be the player's work.
    Put(Mine() / "quest" / "data000.dat", "older, maybe edited");
    Start(Installed());
    EXPECT_EQ(Slurp(Mine() / "quest" / "data000.dat"), "older, maybe edited");
    Ship("data000.dat", "first set v2");
    Start(Installed());
    EXPECT_EQ(Slurp(Mine() / "quest" / "data000.dat"), "older, maybe edited");
}

TEST_F(PlayerFolder, SoundsFollowAMovedInstallation) {
    Start(Installed());
    fs::path moved = root_ / "moved";
    fs::rename(prefix_, moved);
    prefix_ = moved;
    Start(Installed());
    EXPECT_TRUE(fs::equivalent(Mine() / "wave", Shipped() / "wave"));
}

TEST_F(PlayerFolder, SoundsAreCopiedWhereLinksCannotBe) {
    // A folder on a medium without links holds wave/ as a real folder: it is kept current by copies.
    Put(Mine() / "wave" / "ok.wav", "stale");
    Start(Installed());
    EXPECT_FALSE(fs::is_symlink(Mine() / "wave"));
    EXPECT_EQ(Slurp(Mine() / "wave" / "ok.wav"), "RIFF ok");
}

// A bad environment is refused with one line that names the folder at fault.
void ExpectRefused(const platform::FolderChoice& choice, const std::string& mustName) {
    EXPECT_FALSE(choice.ok);
    EXPECT_NE(choice.error.find(mustName), std::string::npos) << choice.error;
    EXPECT_EQ(choice.error.find("/bin/.."), std::string::npos) << choice.error;  // a tidy path
    EXPECT_EQ(choice.error.find('\n'), std::string::npos) << choice.error;
}

TEST_F(PlayerFolder, MissingInstalledDataIsNamed) {
    fs::remove_all(Shipped() / "wave");
    ExpectRefused(platform::PreparePlayerFolder(Installed()), Shipped().string() + "/wave");
    EXPECT_FALSE(fs::exists(Mine()));
}

TEST_F(PlayerFolder, HomeThatCannotHoldTheFolderIsRefused) {
    fs::remove_all(home_);
    Put(home_, "not a folder");
    ExpectRefused(platform::PreparePlayerFolder(Installed()), Mine().string() + " cannot be written");
}

TEST_F(PlayerFolder, ReadOnlyFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directories(Mine());
    fs::permissions(Mine(), fs::perms::owner_read | fs::perms::owner_exec);
    platform::FolderChoice choice = platform::PreparePlayerFolder(Installed());
    fs::permissions(Mine(), fs::perms::owner_all);
    ExpectRefused(choice, Mine().string() + " cannot be written");
}

}  // namespace
