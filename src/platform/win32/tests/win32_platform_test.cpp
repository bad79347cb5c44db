// The Windows platform's own parts: record files replaced with MoveFileExW, the portable-folder rule,
// code page 932 and the GDI overlay text. Run under Wine by tests/win32/run.sh.
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/win32/game_folder.h"
#include "platform/win32/win32_platform.h"

namespace fs = std::filesystem;

namespace {

// A fresh temporary folder, made the current one for the test and removed after it.
class Win32Folder : public testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("numorika-win32-" + std::to_string(seed()));
        ASSERT_TRUE(fs::create_directory(root_));
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static size_t FilesIn(const fs::path& folder) {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path previous_, root_;
};

}  // namespace

TEST_F(Win32Folder, RecordFilesKeepBackslashPathsAndReplaceTheOldFileWhole) {
    EXPECT_EQ(platform::NativePath("data\\save.dat"), "data\\save.dat");
    fs::create_directory("data");
    Put("data/save.dat", "old contents, longer than the new");
    const char record[] = "new\0bytes\r\n";
    ASSERT_TRUE(platform::WriteWholeFile("data\\save.dat", record, sizeof record));
    EXPECT_EQ(Contents("data/save.dat"), std::string(record, sizeof record));  // binary: no CR/LF translation
    EXPECT_EQ(FilesIn("data"), 1u) << "the temporary file was left beside the target";

    std::vector<uint8_t> back;
    ASSERT_TRUE(platform::ReadWholeFile("data\\save.dat", back));
    EXPECT_EQ(std::string(back.begin(), back.end()), std::string(record, sizeof record));
}

TEST_F(Win32Folder, AWriterThatCannotCreateItsFileChangesNothing) {
    // No folder: nothing is written, nothing is said.
    platform::FileWriter missing("nofolder\\save.dat");
    EXPECT_FALSE(missing.ok());
    missing.Write("x", 1);
    EXPECT_FALSE(missing.Commit());
    EXPECT_FALSE(fs::exists("nofolder"));

    // A target that is a folder cannot be replaced: the write fails and the folder and its file stay.
    fs::create_directories("data/save.dat");
    Put("data/save.dat/inside", "kept");
    EXPECT_FALSE(platform::WriteWholeFile("data\\save.dat", "abc", 3));
    EXPECT_EQ(Contents("data/save.dat/inside"), "kept");
    EXPECT_EQ(FilesIn("data"), 1u);
    // And a folder is not a record file to read.
    EXPECT_FALSE(platform::FileReader("data\\save.dat").ok());
}

TEST_F(Win32Folder, AReaderFillsWhatTheFileHoldsAndLeavesTheRest) {
    Put("short.dat", "ab");
    platform::FileReader reader("short.dat");
    ASSERT_TRUE(reader.ok());
    char field[4] = {'w', 'x', 'y', 'z'};
    EXPECT_EQ(reader.Read(field, 4), 2u);
    EXPECT_EQ(std::string(field, 4), "abyz");
}

TEST_F(Win32Folder, TheProgramFolderIsUsedWhenItCanBeWritten) {
    fs::create_directories("program/quest");
    std::wstring program = (root_ / "program").wstring();
    EXPECT_EQ(platform::ChooseGameFolder(program, (root_ / "appdata").wstring()), program);
    EXPECT_TRUE(fs::is_directory("program/data"));
    EXPECT_TRUE(fs::is_directory("program/tmp"));
    EXPECT_FALSE(fs::exists("appdata/numorika"));
    EXPECT_EQ(FilesIn("program/data"), 0u) << "the write probe was left behind";
}

TEST_F(Win32Folder, AnUnwritableProgramFolderMovesTheGameToTheApplicationData) {
    // data is a file here, so no record can be written beside the program.
    fs::create_directories("program/quest");
    fs::create_directories("program/wave");
    Put("program/data", "not a folder");
    Put("program/quest/data000.dat", "shipped 0");
    Put("program/quest/data001.dat", "shipped 1");
    Put("program/wave/ok.wav", "RIFF");
    fs::create_directories("appdata/numorika/quest");
    Put("appdata/numorika/quest/data001.dat", "the player's own");

    std::wstring chosen = platform::ChooseGameFolder((root_ / "program").wstring(), (root_ / "appdata").wstring());
    EXPECT_EQ(fs::path(chosen), root_ / "appdata" / "numorika");
    EXPECT_TRUE(fs::is_directory("appdata/numorika/data"));
    EXPECT_TRUE(fs::is_directory("appdata/numorika/tmp"));
    EXPECT_EQ(Contents("appdata/numorika/quest/data000.dat"), "shipped 0");
    EXPECT_EQ(Contents("appdata/numorika/quest/data001.dat"), "the player's own");
    EXPECT_EQ(Contents("appdata/numorika/wave/ok.wav"), "RIFF");

    // Neither place can be written: no folder.
    Put("blocked", "a file where the application data should be");
    EXPECT_TRUE(platform::ChooseGameFolder((root_ / "program").wstring(), (root_ / "blocked").wstring()).empty());
}

TEST(Win32Text, CodePage932DecodesAndRefusesWhatIsNotShiftJis) {
    struct Case {
        const char* bytes;
        int length;
        std::u32string text;
    } cases[] = {
        {"\x5C\x7E", 2, U"\\~"},           // ASCII as code page 932 has it
        {"\xB1\xDF", 2, U"\uFF71\uFF9F"},  // half-width katakana
        {"\x81\x60", 2, U"\uFF5E"},        // the full-width tilde
        {"\x80\xA0\xFD", 3, U"\uFFFD\uFFFD\uFFFD"},
        {"\x81\x20", 2, U"\uFFFD "},       // a lead byte without a trail byte, then a space
        {"\x88\x9F", 2, U"亜"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::DecodeSjis(c.bytes, c.length), c.text) << c.bytes;
    std::string sjis;
    ASSERT_TRUE(platform::EncodeSjis("亜～ｱ\\", sjis));
    EXPECT_EQ(sjis, "\x88\x9F\x81\x60\xB1\x5C");
    EXPECT_FALSE(platform::EncodeSjis("한", sjis));  // no best-fit replacement
}

TEST(Win32Text, TheOverlayFaceAndAFallbackDrawInkOnAnOpaqueCell) {
    for (const char* family : {platform::kOverlayFamily, "No Such Face"}) {
        SCOPED_TRACE(family);
        auto font = platform::Font::Open(family, platform::kOverlayCellHeight);
        ASSERT_NE(font, nullptr) << "no Japanese gothic found";
        const char text[] = "\x83\x6B\x83\x82\x83\x8A\x83\x4A";  // ヌモリカ
        platform::Surface s(200, 40, 0x00FF00);
        int width = font->DrawSjis(s, 10, 5, text, 8);
        EXPECT_EQ(width, font->MeasureSjis(text, 8));
        EXPECT_GT(width, 4 * 8);
        int ink = 0;
        for (int y = 5; y < 5 + platform::kOverlayCellHeight; ++y)
            for (int x = 10; x < 10 + width; ++x) {
                platform::Pixel p = s.At(x, y);
                ASSERT_NE(p, 0x00FF00u) << "the cell was not filled at " << x << "," << y;
                ASSERT_TRUE((p >> 16) == (p & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF)) << "not grey";
                ink += p != 0xFFFFFF;
            }
        EXPECT_GT(ink, 40);
        EXPECT_EQ(s.At(9, 5), 0x00FF00u);  // nothing outside the cell
        EXPECT_EQ(s.At(10 + width, 5), 0x00FF00u);
        EXPECT_EQ(s.At(10, 4), 0x00FF00u);
        EXPECT_EQ(s.At(10, 5 + platform::kOverlayCellHeight), 0x00FF00u);
        // Clipped at the surface's edges without touching memory outside it.
        font->DrawSjis(s, -20, 30, text, 8);
        font->DrawSjis(s, 190, -10, text, 8);
    }
}

TEST(Win32Sound, NoStopDropsASoundWhileOneLastsAndOtherwiseTheNewOneCutsIn) {
    if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no sound device";
    std::vector<uint8_t> wav;
    ASSERT_TRUE(platform::ReadWholeFile(NUMORIKA_SOURCE_DIR "/game/wave/ok.wav", wav));
    EXPECT_TRUE(platform::PlayWavImage(wav.data(), wav.size(), false));
    EXPECT_FALSE(platform::PlayWavImage(wav.data(), wav.size(), true)) << "noStop played over a lasting sound";
    EXPECT_TRUE(platform::PlayWavImage(wav.data(), wav.size(), false)) << "the new sound did not cut in";
    Sleep(1500);  // the sound (under a second) has ended
    EXPECT_TRUE(platform::PlayWavImage(wav.data(), wav.size(), true));
    PlaySoundW(nullptr, nullptr, 0);
    EXPECT_FALSE(platform::PlayWavImage(wav.data(), 8, false));  // not a WAV image
}
