// The puzzle readers: each format told from its content, the .non keys and blank lines, puzzle XML,
// PNG pictures; bad input refused with the place named; damaged files of every format never crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/png.h"
#include "solver/puzzle_formats.h"
#include "solver/puzzle_text.h"

namespace {

using solver::PuzzleFile;
using Runs = std::vector<std::vector<int>>;

// The same picture as kXml, so one check serves both. Clue numbers are split by commas in some
// lines and by spaces in others. The rows section holds two lines with numbers for a height of 3,
// so its blank line has to count as row 1.
const char kNon[] =
    "catalogue \"test\"\n"
    "title \"A small house\"\n"
    "by \"Someone\"\n"
    "copyright \"free\"\n"
    "license CC0\n"
    "width 4\n"
    "height 3\n"
    "\n"
    "rows\n"
    "4\n"
    "\n"            // a blank line: a row without picture cells
    "1,1\n"
    "columns\n"
    "1 1\n"
    "1\n"
    "1\n"
    "1,1\n"
    "goal \"111100001001\"\n";

// The column clues come before the row clues, the DOCTYPE carries a bracketed part with a '>' of
// its own, and the empty row is written <line/>. One count names its colour, which is accepted
// because it is black.
const char kXml[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE pbn SYSTEM \"pbn-0.3.dtd\" [ <!ENTITY x \"y\"> ]>\n"
    "<puzzleset>\n"
    " <!-- exported -->\n"
    " <puzzle type=\"grid\" defaultcolor=\"white\">\n"
    "  <title>A &amp; B</title><author>Someone</author>\n"
    "  <color name=\"white\" char=\".\">fff</color>\n"
    "  <color name=\"black\" char=\"X\">000</color>\n"
    "  <clues type=\"columns\">\n"
    "   <line><count>1</count><count>1</count></line><line><count>1</count></line>\n"
    "   <line><count>1</count></line><line><count>1</count><count>1</count></line>\n"
    "  </clues>\n"
    "  <clues type=\"rows\">\n"
    "   <line><count>4</count></line><line/><line><count>1</count><count color=\"black\">1</count></line>\n"
    "  </clues>\n"
    " </puzzle>\n"
    "</puzzleset>\n";

// An empty line must come out as an empty vector, not as one holding 0.
void ExpectHouse(const PuzzleFile& f) {
    EXPECT_EQ(f.clues.width, 4);
    EXPECT_EQ(f.clues.height, 3);
    EXPECT_EQ(f.clues.rows, (Runs{{4}, {}, {1, 1}}));
    EXPECT_EQ(f.clues.columns, (Runs{{1, 1}, {1}, {1}, {1, 1}}));
}

// The same f and error go through several reads, so each successful read has to replace the clues
// of the one before.
TEST(PuzzleFormats, NonWithEveryCommonKeyAndBlankLines) {
    PuzzleFile f;
    std::string error;
    ASSERT_TRUE(solver::ReadPuzzle(kNon, f, error)) << error;
    EXPECT_EQ(f.format, "non");
    ExpectHouse(f);
    EXPECT_EQ(f.title, "A small house");
    EXPECT_EQ(f.author, "Someone");
    EXPECT_EQ(f.copyright, "free");
    // The goal runs row by row, four cells each: 1111, 0000, 1001. A '1' in the text stays 1,
    // while a '0' becomes 2.
    EXPECT_EQ(f.goal, (std::vector<uint8_t>{1, 1, 1, 1, 2, 2, 2, 2, 1, 2, 2, 1}));

    // Blank lines between sections and between clue lines are skipped when the other lines are exactly
    // the count; "0" stays an empty line.
    ASSERT_TRUE(solver::ReadPuzzle("width 2\nheight 2\n\nrows\n\n1\n\n0\n\ncolumns\n1\n\n\n", f, error)) << error;
    EXPECT_EQ(f.clues.rows, (Runs{{1}, {}}));
    // Here one column line holds a number for a width of 2, so the first blank after it is the
    // empty column and the second is spare.
    EXPECT_EQ(f.clues.columns, (Runs{{1}, {}}));

    // A larger size than the game's, and runs up to the line.
    std::string big = "width 100\nheight 30\nrows\n";
    // Each line fits its own length, but the totals disagree: the rows fill 100 + 29 * 3 = 187
    // cells, the columns 100 * 30 = 3000. Reading still succeeds, so it does not require the two
    // to match.
    for (int r = 0; r < 30; ++r) big += r == 0 ? "100\n" : "1 1 1\n";
    big += "columns\n";
    for (int c = 0; c < 100; ++c) big += "30\n";
    ASSERT_TRUE(solver::ReadPuzzle(big, f, error)) << error;
    EXPECT_EQ(f.clues.width, 100);
    EXPECT_EQ(f.clues.rows[0], std::vector<int>{100});
    // The game's tables refuse it with the reason.
    solver::PuzzleText tables;
    EXPECT_FALSE(solver::ToTables(f.clues, tables, error));
    EXPECT_EQ(error, "the puzzle is 100 x 30; the game's tables take up to 20 x 20");
}

TEST(PuzzleFormats, XmlOfPuzzleSites) {
    PuzzleFile f;
    std::string error;
    ASSERT_TRUE(solver::ReadPuzzle(kXml, f, error)) << error;
    EXPECT_EQ(f.format, "xml");
    ExpectHouse(f);
    EXPECT_EQ(f.title, "A & B");
    EXPECT_EQ(f.author, "Someone");
}

TEST(PuzzleFormats, PngPictureDarkPixelsArePictureCells) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const std::string path = ::testing::TempDir() + "/house-" + std::to_string(getpid()) + ".png";
    platform::Surface s(4, 3, 0xffffff);
    for (int x = 0; x < 4; ++x) s.pixels[x] = 0x202020;  // dark grey counts as dark
    // Pixels are stored row by row, so with a width of 4, index 8 is row 2, column 0, index 11 is
    // row 2, column 3, and index 5 is row 1, column 1.
    s.pixels[8] = 0x000000;
    s.pixels[11] = 0x3040a0;                            // dark blue too
    s.pixels[5] = 0xc0c0c0;                             // light grey does not
    ASSERT_TRUE(platform::WritePng(path.c_str(), s));
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    PuzzleFile f;
    std::string error;
    ASSERT_TRUE(solver::ReadPuzzle(bytes.str(), f, error)) << error;
    EXPECT_EQ(f.format, "png");
    ExpectHouse(f);

    // Larger than a puzzle can be, and cut short.
    platform::Surface wide(101, 2, 0);
    // The width is one past the limit and the height is allowed, so the width alone causes the
    // refusal.
    ASSERT_TRUE(platform::WritePng(path.c_str(), wide));
    std::ifstream in2(path, std::ios::binary);
    std::stringstream wideBytes;
    wideBytes << in2.rdbuf();
    std::filesystem::remove(path);
    EXPECT_FALSE(solver::ReadPuzzle(wideBytes.str(), f, error));
    EXPECT_EQ(error, "PNG: the picture is 101 x 2 pixels; a puzzle has 1 to 100 a side (one pixel a cell)");
    // The PNG signature and header chunk take 33 bytes, so the first 60 are still recognised as
    // PNG while the data after them is incomplete.
    EXPECT_FALSE(solver::ReadPuzzle(bytes.str().substr(0, 60), f, error));
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind("PNG: ", 0), 0u) << error;
}

TEST(PuzzleFormats, BadInputNamesThePlace) {
    // Lines and columns count from 1. A bad clue is reported where its tag starts: <count> at
    // column 26 follows 19 characters of <clues> and 6 of <line>. An unclosed tag is reported
    // where the input ends, column 7 after a six-character <line>. A line of 3 holds at most (3 +
    // 1) / 2 = 2 runs, since runs need a gap between them.
    const struct {
        std::string content;
        const char* message;
    } cases[] = {
        {"width 3\nheight 2\nrows\n1\n1\n1\ncolumns\n1\n1\n1\n", "line 6: the 'rows' section has more than 2 lines"},
        {"width 3\nheight 1\nrows\n1 1 1\ncolumns\n1\n1\n1\n", "line 4: row 1: more than 2 numbers for a line of 3"},
        {"width 3\nheight 1\nrows\n101\ncolumns\n1\n1\n1\n", "line 4: row 1: the number 101 is not in 1..100"},
        {"width 2\nheight 1\nrows\n2\ncolumns\n1\n1\ngoal \"1x\"\n", "line 8: the goal holds 'x'"},
        {"width 2\nheight 1\nrows\n2\ncolumns\n1\n1\ngoal \"111\"\n", "line 8: the goal has 3 cells, not 2"},
        {"<puzzle><clues type=\"rows\"><line><count>1</count></line></clues></puzzle>",
         "line 1, column 1: the puzzle has no <clues type=\"columns\">"},
        {"<puzzle>\n<clues type=\"rows\"><line><count>x</count></line></clues><clues type=\"columns\"><line/></clues></puzzle>",
         "line 2, column 26: row 1: <count> must hold a number from 1, not 'x'"},
        {"<puzzle>\n <clues type=\"rows\">\n<line>", "line 3, column 7: <line> is never closed"},
        {"<puzzle><a></b></puzzle>", "line 1, column 15: </b> closes <a>"},
        {"<puzzle><color name=\"black\"/><color name=\"red\"/></puzzle>",
         "line 1, column 30: a second colour 'red'; only black-and-white puzzles are read"},
        {"<puzzle><clues type=\"rows\"><line><count>2</count></line></clues><clues type=\"columns\"><line>"
         "<count>1</count></line></clues></puzzle>",
         "line 1, column 28: row 1: the clues need 2 cells, more than the 1 of the line"},
        {std::string(40, '<'), "line 1, column 2: a name was expected"},
        {"<a>&bogus;</a>", "unknown entity '&bogus;'"},
    };
    for (const auto& c : cases) {
        PuzzleFile f;
        std::string error;
        EXPECT_FALSE(solver::ReadPuzzle(c.content, f, error)) << c.content;
        // A substring match, so an entry may leave out the place, as the last one does.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Nesting deeper than the reader goes is refused, not followed.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    PuzzleFile f;
    std::string error;
    EXPECT_FALSE(solver::ReadPuzzle(deep, f, error));
    // None of the tags is closed either, so this message shows that the depth limit stopped the
    // reader before the end of the input.
    EXPECT_NE(error.find("nested more than 32 deep"), std::string::npos) << error;
}

// Damaged copies of a file of each format: read soundly or refused with a message, never a crash (the
// sanitizer build runs this too). The entry the fuzz targets use checks what was read.
TEST(PuzzleFormats, DamagedFilesOfEveryFormatNeverCrash) {
    std::string png;
    {
        const std::string path = ::testing::TempDir() + "/fuzz-" + std::to_string(getpid()) + ".png";
        platform::Surface s(5, 4, 0xffffff);
        s.pixels[3] = 0;
        ASSERT_TRUE(platform::WritePng(path.c_str(), s));
        std::ifstream in(path, std::ios::binary);
        std::stringstream b;
        b << in.rdbuf();
        png = b.str();
        std::filesystem::remove(path);
    }
    // The plain text form: 20 row lines, a "--" separator, 20 column lines. Both sides add up to
    // 40 cells.
    std::string twenty;
    for (int r = 0; r < 20; ++r) twenty += "1 1\n";
    twenty += "--\n";
    for (int c = 0; c < 20; ++c) twenty += "2\n";
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 rng(99);
    // Mostly characters the text formats use, so edits often stay close to valid syntax. The size
    // less 1 drops the terminator yet keeps the embedded zero byte, where strlen would stop.
    const char alphabet[] = "0123456789 ,-<>/=\"\n\r\twidthrowscolumnsgoal#x.&;![]\x00\xff";
    int accepted = 0;
    for (const std::string& base : {std::string(kNon), std::string(kXml), png, twenty}) {
        for (int trial = 0; trial < 2500; ++trial) {
            std::string data = base;
            if (trial < 200) {
                // The first 200 trials cut the file short in even steps: trial 0 is empty input,
                // trial 100 keeps half.
                data.resize(static_cast<size_t>(trial) * base.size() / 200);
            } else {
                for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
                    // The position may equal the size, so an insert can append; the other edits
                    // must check for it. Adding 1 also keeps the modulo from dividing by zero once
                    // the data is empty.
                    const size_t at = rng() % (data.size() + 1);
                    const char c = alphabet[rng() % (sizeof alphabet - 1)];
                    switch (rng() % 4) {
                        case 0: data.insert(at, 1, c); break;
                        case 1: if (at < data.size()) data.erase(at, 1); break;
                        // Any byte value at all, unlike the default case, which draws from the
                        // alphabet.
                        case 2: if (at < data.size()) data[at] = static_cast<char>(rng()); break;
                        default: if (at < data.size()) data[at] = c; break;
                    }
                }
            }
            // Pointer and size are passed because the data may contain zero bytes.
            accepted += solver::FuzzPuzzleReaders(reinterpret_cast<const uint8_t*>(data.data()), data.size());
        }
    }
    // Out of 4 * 2500 = 10000 trials.
    EXPECT_GT(accepted, 100);  // the damage often leaves a readable puzzle, so those paths ran too
}

}  // namespace
