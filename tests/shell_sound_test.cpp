// The sound player: requests, the two options, and the fatal missing file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "shell/game_state.h"
#include "shell/sound.h"
#include "support/game_fixture.h"

namespace {

// Every test starts with the three sound images loaded, sets requests in g.soundRequest, and reads
// the platform's list of play calls to see what came of them.
class Sound : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadSoundImages();
    }
    // Identifies a sound by the address of its image: 0 is ok, 1 select, 2 paint, and -1 none of
    // them. Look it up before loading the images again, since a reload may move the buffers.
    int EffectOf(const platform::HeadlessPlatform::PlayedSound& s) {
        for (int i = 0; i < 3; ++i)
            if (s.image == soundImages[i].data()) return i;
        return -1;
    }
};

// Each image is one byte longer than its file, and that last byte is 0.
TEST_F(Sound, ImagesHoldTheFileAndAZeroByte) {
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> file = ReadFile(std::string("wave/") + (i == 0 ? "ok" : i == 1 ? "select" : "paint") + ".wav");
        ASSERT_EQ(soundImages[i].size(), file.size() + 1);
        EXPECT_TRUE(std::equal(file.begin(), file.end(), soundImages[i].begin()));
        EXPECT_EQ(soundImages[i].back(), 0);
    }
}

// A request is a flag and not a count, so setting it twice plays once. The second call adds
// nothing because the first one cleared the flag.
TEST_F(Sound, RepeatedRequestsPlayOnceAndAreCleared) {
    g.soundRequest.paint = 1;
    g.soundRequest.paint = 1;
    PlayRequestedSounds();
    ASSERT_EQ(platform_.sounds.size(), 1u);
    EXPECT_EQ(EffectOf(platform_.sounds[0]), 2);
    EXPECT_EQ(g.soundRequest.paint, 0);
    PlayRequestedSounds();
    EXPECT_EQ(platform_.sounds.size(), 1u);
}

// Dropped sounds are still handed to the platform, so the list grows to three. Only the started
// field tells which one was heard.
TEST_F(Sound, WithoutOverlapTheFirstStartsAndTheRestAreDropped) {
    g.options.soundOverlap = 0;
    g.soundRequest = {1, 1, 1};
    PlayRequestedSounds();
    ASSERT_EQ(platform_.sounds.size(), 3u);
    EXPECT_EQ(EffectOf(platform_.sounds[0]), 0);
    EXPECT_TRUE(platform_.sounds[0].started);
    EXPECT_FALSE(platform_.sounds[1].started);
    EXPECT_FALSE(platform_.sounds[2].started);
    // The paint effect of the next frame is dropped too while the first still plays.
    g.soundRequest.paint = 1;
    PlayRequestedSounds();
    EXPECT_FALSE(platform_.sounds.back().started);
    // Stands for the end of the first sound. After it the same paint request starts.
    platform_.soundPlaying = false;
    g.soundRequest.paint = 1;
    PlayRequestedSounds();
    EXPECT_TRUE(platform_.sounds.back().started);
}

TEST_F(Sound, WithOverlapEachCutsTheOneBefore) {
    g.options.soundOverlap = 1;
    g.soundRequest = {1, 1, 1};
    PlayRequestedSounds();
    ASSERT_EQ(platform_.sounds.size(), 3u);
    for (const auto& s : platform_.sounds) {
        EXPECT_FALSE(s.noStop);
        EXPECT_TRUE(s.started);
    }
    EXPECT_EQ(EffectOf(platform_.sounds.back()), 2) << "the last in the order ok, select, paint is heard";
}

// With effects off the player returns without clearing anything. The kept ok and paint plus the
// new select therefore make three calls, with ok first.
TEST_F(Sound, EffectsOffKeepTheRequestsForLater) {
    g.options.soundEffects = 0;
    g.soundRequest = {1, 0, 1};
    PlayRequestedSounds();
    EXPECT_TRUE(platform_.sounds.empty());
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_EQ(g.soundRequest.paint, 1);
    g.options.soundEffects = 1;
    g.soundRequest.select = 1;  // the toggle that switched them on
    PlayRequestedSounds();
    ASSERT_EQ(platform_.sounds.size(), 3u);
    EXPECT_EQ(EffectOf(platform_.sounds[0]), 0);
    EXPECT_TRUE(platform_.sounds[0].started);
}

// An empty file is not a missing one: the image holds just the added zero byte, so its size is 1.
TEST_F(Sound, AZeroLengthFileLoadsWithoutAMessage) {
    WriteFile("wave/select.wav", {});
    LoadSoundImages();
    EXPECT_EQ(soundImages[1].size(), 1u);
    EXPECT_TRUE(platform_.messageBoxes.empty());
}

using SoundDeathTest = Sound;

// exit(-1): status 255 where exit statuses are one byte, -1 where they are 32 bits.
bool EndedWithMinusOne(int status) {
    return testing::ExitedWithCode(255)(status) || testing::ExitedWithCode(-1)(status);
}

TEST_F(SoundDeathTest, AMissingFileEndsTheGameWithItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::remove(Path("wave/paint.wav"));
    EXPECT_EXIT(LoadSoundImages(), EndedWithMinusOne,
                "エラーにより強制終了します: wavファイルが正しく読み込めませんでした");
}

// A folder or a named pipe where a sound should be is as unreadable as a missing file: the same box
// and exit code, never an uncaught exception or a wait on the pipe.
TEST_F(SoundDeathTest, AFolderOrAPipeInPlaceOfASoundEndsTheGameWithItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::remove(Path("wave/ok.wav"));
    std::filesystem::create_directory(Path("wave/ok.wav"));
    EXPECT_EXIT(LoadSoundImages(), EndedWithMinusOne,
                "エラーにより強制終了します: wavファイルが正しく読み込めませんでした");
#ifndef _WIN32  // named pipes are a POSIX file kind
    std::filesystem::remove(Path("wave/select.wav"));
    ASSERT_EQ(mkfifo(Path("wave/select.wav").c_str(), 0644), 0);
    std::filesystem::remove(Path("wave/ok.wav"));
    std::filesystem::copy_file(Path("wave/paint.wav"), Path("wave/ok.wav"));
    EXPECT_EXIT((alarm(20), LoadSoundImages()), EndedWithMinusOne,
                "エラーにより強制終了します: wavファイルが正しく読み込めませんでした");
#endif
}

}  // namespace
