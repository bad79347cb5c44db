// numorika-analyse and its puzzle reader: malformed input is refused with the line and the fault named
// (exit code 2, never a crash), and the commands give what the engine gives in the game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/png.h"
#include "puzzle/board.h"
#include "shell/game_state.h"
#include "solver/probe.h"
#include "solver/puzzle_formats.h"
#include "solver/puzzle_text.h"

namespace {

namespace fs = std::filesystem;

// Runs the built command-line program through the shell and compares its exit code and captured
// text with what is expected; the reader tests call the parser directly instead. A test writes its
// puzzle into the fixture's folder, passes the path as an argument, and gets a Result filled from
// the exit status and the two redirected streams. The program is a separate process, so it shares
// nothing with the game state g in this one. The test that compares the two therefore passes the
// clues as text and sets up g itself before pressing the keys.
struct Result {
    int code = -1;  // exit code; 128 + signal when the program was killed
    std::string out, err;
};

// Wraps an argument in single quotes so the shell passes it on unchanged, including empty strings
// and spaces. A single quote inside closes the quoted part, adds an escaped quote and opens a new
// part: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Binary mode keeps the bytes as they are, so exact comparisons see the real line ends. A file
// that cannot be opened gives an empty string, not an error.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The process id in the folder name keeps test processes that run at the same time apart. Within
// one process the tests run one after another, and TearDown removes the folder before the next one
// creates it again.
class AnalyseCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // g is global and outlives a test, so clues, board or flags left by an earlier one must be
        // cleared here.
        ResetGameState();
        folder_ = fs::temp_directory_path() / ("numorika-analyse-test-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string File(const std::string& name, const std::string& content) const {
        const fs::path path = folder_ / name;
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the path is handed to the program. Binary mode matters for the cases with
        // CR, NUL and PNG bytes.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Runs synchronously: system returns only when the program has ended, so both output files are
    // complete when they are read. The next Run overwrites them, which is why their content is
    // copied into the Result.
    Result Run(const std::vector<std::string>& args) const {
        std::string command = Quote(NUMORIKA_BINARY_DIR "/numorika-analyse");
        for (const std::string& a : args) command += " " + Quote(a);
        const fs::path out = folder_ / "stdout", err = folder_ / "stderr";
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int status = std::system(command.c_str());
        Result r;
        // A shell that stays as the parent reports a killed program as exit code 128 + signal; one
        // that replaced itself with the program is killed itself. Both branches give the same
        // number. If neither applies, code stays -1, which matches no expected code.
        if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) r.code = 128 + WTERMSIG(status);
        r.out = Slurp(out);
        r.err = Slurp(err);
        return r;
    }

    fs::path folder_;
};

// 20 row lines, "--", 20 column lines, with the given lines replaced (0-based file line index).
std::string TwentyAndTwenty(const std::vector<std::pair<int, std::string>>& replaced = {}) {
    std::vector<std::string> lines(41, "1");
    lines[20] = "--";
    for (auto& [i, text] : replaced) lines[i] = text;
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST_F(AnalyseCliTest, MalformedPuzzleFilesAreRefused) {
    std::vector<std::string> nineteenRows(19, "1");
    std::string nineteen;
    for (auto& l : nineteenRows) nineteen += l + "\n";
    nineteen += "--\n";
    for (int i = 0; i < 20; ++i) nineteen += "1\n";
    std::string fiveColumns;
    for (int i = 0; i < 20; ++i) fiveColumns += "1\n";
    fiveColumns += "--\n1\n1\n1\n1\n1\n";
    // Holds each byte value once, NUL and both line-end characters included, so the reader must
    // cope with a NUL in the middle of the text.
    std::string binary;
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);

    // The messages are searched for as parts of stderr, so the path before them and any text after
    // them are free. Cell needs count one gap between runs: "10 10" needs 10 + 1 + 10 = 21 and "3
    // 2" needs 3 + 1 + 2 = 6.
    const struct {
        const char* fault;
        std::string content;
        const char* message;
    } cases[] = {
        {"19 row lines", nineteen, "line 20: '--' follows 19 row lines"},
        {"number out of range", TwentyAndTwenty({{3, "3 25"}}), "line 4: row 4: the number 25 is not in 1..20"},
        {"huge number", TwentyAndTwenty({{0, "99999999999999999999"}}), "line 1: row 1: the number 999999999999"},
        {"letter", TwentyAndTwenty({{1, "1 a"}}), "line 2: row 2: unexpected 'a'"},
        {"negative", TwentyAndTwenty({{23, "-1"}}), "line 24: column 3: unexpected '-'"},
        {"eleven numbers", TwentyAndTwenty({{5, "1 1 1 1 1 1 1 1 1 1 1"}}), "line 6: row 6: more than 10 numbers"},
        {"too long for the line", TwentyAndTwenty({{0, "10 10"}}), "line 1: row 1: the clues need 21 cells"},
        {"zero among numbers", TwentyAndTwenty({{2, "0 3"}}), "line 3: row 3: 0 stands among other numbers"},
        {"missing columns", fiveColumns, "only 5 column lines follow '--'"},
        {"text after the columns", TwentyAndTwenty() + "3\n", "line 42: text after the 20th column line"},
        {"empty file", "", "not a puzzle"},
        {"binary", binary, "not a puzzle"},
        {"control bytes in a row", TwentyAndTwenty({{0, "\x01\x02"}}), "line 1: row 1: unexpected byte 0x01"},
        {".non width too large", "width 125\nheight 5\n", "line 1: width must be a number from 1 to 100"},
        {".non rows before height", "width 5\nrows\n1\n", "line 2: 'rows' before 'height'"},
        {".non clue longer than the width", "width 5\nheight 1\nrows\n3 2\ncolumns\n1\n1\n1\n1\n1\n",
         "line 4: row 1: the clues need 6 cells, more than the 5 of the line"},
        {".non section cut short", "width 2\nheight 3\nrows\n1\n1\ncolumns\n1\n1\n",
         "line 6: the 'rows' section ends after 2 of 3 lines"},
        {".non without columns", "width 2\nheight 1\nrows\n2\n", "the .non text has no 'columns'"},
        {".non section at the end", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n",
         "the 'columns' section at line 6 ends after 1 of 2 lines"},
    };
    // Both commands must refuse each text in the same way. The empty stdout shows that no partial
    // result was printed before the fault was found.
    for (const auto& c : cases) {
        const std::string path = File("bad.txt", c.content);
        for (const char* command : {"solve", "check"}) {
            const Result r = Run({command, path});
            EXPECT_EQ(r.code, 2) << c.fault << " (" << command << "): " << r.err;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << c.fault << " (" << command << "): " << r.err;
            EXPECT_EQ(r.out, "") << c.fault;
        }
    }
}

TEST_F(AnalyseCliTest, BadArgumentsAreRefused) {
    // A valid puzzle, so that in the cases using it the bad option or extra argument is the only
    // thing to refuse.
    const std::string good = File("good.txt", TwentyAndTwenty());
    // The two position messages count differently. Ten dots before the 'o' make it cell 10,
    // counted from 0, while the Q in "ZQX" is character 2, counted from 1.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "no command"},
        {{"draw"}, "unknown command 'draw'"},
        {{"line", "1"}, "line takes a clue text and a cell text"},
        {{"line", "1 2", "..................."}, "cells: the cells must be 20 characters, not 19"},
        {{"line", "1 2", "..........o........."}, "cells: cell 10 is 'o'"},
        {{"line", "21", "...................."}, "clues: the number 21 is not in 1..20"},
        {{"line", "10 10", "...................."}, "clues: they need 21 cells"},
        {{"solve"}, "solve needs a puzzle file"},
        {{"solve", (folder_ / "missing.txt").string()}, "missing.txt: cannot open"},
        {{"solve", good, "--keys"}, "--keys needs a string of Z and X"},
        {{"solve", good, "--keys", "ZQX"}, "--keys: character 2 is not Z or X"},
        {{"solve", good, "other.txt"}, "unexpected argument 'other.txt'"},
        {{"check"}, "check takes one puzzle file"},
    };
    for (const auto& c : cases) {
        const Result r = Run(c.args);
        std::string shown;
        for (auto& a : c.args) shown += " " + a;
        EXPECT_EQ(r.code, 2) << shown << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
    }
}

TEST_F(AnalyseCliTest, LineRunsTheLineProcedure) {
    // Rule 10 makes the only deduction on this line.
    const Result r = Run({"line", "1 1 3 2 2", "xx....x......#.##..."});
    EXPECT_EQ(r.code, 0) << r.err;
    // Cell 14 lies between a filled cell at 13 and filled cells at 15 and 16. Filling it would
    // join them into a run of 4, longer than the largest clue, 3, so it must be crossed.
    EXPECT_EQ(r.out, "xx....x......#x##...\n");
    // An empty clue text means a line without filled cells. The result is crossed throughout, even
    // where the given cells were filled.
    const Result empty = Run({"line", "", "#.##..#............."});
    EXPECT_EQ(empty.out, "xxxxxxxxxxxxxxxxxxxx\n");
}

// The keys given on the command line act as they do in the game: the same board and error flag as the
// keys pressed on the game state, from the state the analyse button leaves.
TEST_F(AnalyseCliTest, SolveWithKeysMatchesTheGameKeys) {
    // The fixed seed gives the same pictures on each run, so a failing trial can be repeated.
    std::mt19937 rng(31);
    for (int trial = 0; trial < 4; ++trial) {
        uint8_t picture[400];
        for (uint8_t& v : picture) v = rng() % 2 ? Filled : Crossed;
        DeriveClues(picture, true);
        // Rows and columns of different pictures make clues that contradict each other at times.
        uint8_t rows[20][10];
        // DeriveClues writes both clue tables in g, so the first picture's rows must be saved
        // before the second call overwrites them.
        std::memcpy(rows, g.rowClues, sizeof rows);
        // Odd trials combine the rows of the first picture with the columns of the second. Even
        // trials keep clues from one picture, which are known to have a solution.
        if (trial % 2) {
            for (uint8_t& v : picture) v = rng() % 2 ? Filled : Crossed;
            DeriveClues(picture, true);
            std::memcpy(g.rowClues, rows, sizeof rows);
        }
        std::string text;
        for (int r = 0; r < 20; ++r) {
            // A clue line ends at its first 0, but one with ten numbers has no 0, so k < 10 must
            // be tested before the table is read. Rows are joined with spaces and columns with
            // commas, which takes both separators through the program; the trailing one must be
            // accepted too.
            for (int k = 0; k < 10 && g.rowClues[r][k]; ++k) text += std::to_string(g.rowClues[r][k]) + " ";
            text += "\n";
        }
        text += "--\n";
        for (int c = 0; c < 20; ++c) {
            for (int k = 0; k < 10 && g.columnClues[c][k]; ++k) text += std::to_string(g.columnClues[c][k]) + ",";
            text += "\n";
        }
        const std::string keys = "ZZXXXZXZZXXXXXXXXXXXXXXXXXXXXXXXZ";
        const Result r = Run({"solve", File("p.txt", text), "--keys", keys});
        ASSERT_EQ(r.code, 0) << r.err;

        // Puts g into the state the program starts from: the analyser scene and a blank board. The
        // clues are still in g from DeriveClues, and they are the same ones written into the text.
        g.scene = AnalyserSolve;
        std::memset(g.board, Blank, sizeof g.board);
        for (char key : keys) key == 'Z' ? AnalyserKeyZ() : AnalyserKeyX();
        EXPECT_EQ(r.out, solver::FormatBoard(g.board) + "failed: " + std::to_string(g.analysisFailed) + "\n")
            << "trial " << trial;
        // Clears what this trial left in g, including analysisFailed, which the loop never sets
        // back itself.
        ResetGameState();
    }
}

// A .non picture of 5 x 4 at the top left; every other line is empty. The first pass crosses the empty
// lines and settles columns 0 and 2 to 4 within their four open cells; the second pass completes rows 0, 2
// and 3 by their counts, and with no blank cell left the keys stop there.
TEST_F(AnalyseCliTest, SolveFollowsTheScreenInstructions) {
    // The text mixes LF and CRLF line ends, both separators, a blank line between sections, and
    // the catalogue, title and goal lines, none of which may disturb the clues.
    const std::string non =
        "catalogue \"test\"\ntitle \"bar\"\r\nwidth 5\nheight 4\n\nrows\n5\n0\n1,3\n5\n\ncolumns\n1 2\n1,1\n1 2\n1 2\n1 2\n"
        "goal \"11111000001011111111\"\n";
    const Result r = Run({"solve", File("bar.non", non)});
    ASSERT_EQ(r.code, 0) << r.err;
    std::string expected = "#####xxxxxxxxxxxxxxx\n"
                           "xxxxxxxxxxxxxxxxxxxx\n"
                           "#x###xxxxxxxxxxxxxxx\n"
                           "#####xxxxxxxxxxxxxxx\n";
    // Solve prints the full 20 x 20 board even for a smaller puzzle, with the cells outside it
    // crossed.
    for (int row = 4; row < 20; ++row) expected += std::string(20, 'x') + "\n";
    // The line counting the keys appears when the program chooses them itself; with --keys the
    // output ends after the failed line, as the test above compares it.
    EXPECT_EQ(r.out, expected + "failed: 0\nkeys: Z=2 X=0\n");
}

TEST_F(AnalyseCliTest, CheckGivesTheVerdictAndSolutions) {
    const Result unique = Run({"check", File("u.non", "width 3\nheight 2\nrows\n3\n1\ncolumns\n1\n2\n1\n")});
    EXPECT_EQ(unique.code, 0) << unique.err;
    // Check prints solutions at the puzzle's own size, here 3 x 2, unlike solve. The full first
    // row already satisfies columns 0 and 2, so the second row's cell must be in column 1.
    EXPECT_EQ(unique.out,
              "complete solver: unique line-solvable\n"
              "analyser: finishes (Z and X from a blank board reach the solution)\n###\nx#x\n");

    const Result several = Run({"check", File("m.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n")});
    EXPECT_EQ(several.code, 0) << several.err;
    const std::string head = "complete solver: multiple\nanalyser: stops with 4 blank cells\n";
    // The two solutions are the two diagonals. Their order is not part of what is promised, so
    // either one may come first.
    const bool either = several.out == head + "#x\nx#\n\nx#\n#x\n" || several.out == head + "x#\n#x\n\n#x\nx#\n";
    EXPECT_TRUE(either) << several.out;

    const Result none = Run({"check", File("n.non", "width 2\nheight 2\nrows\n2\n0\ncolumns\n1\n0\n")});
    EXPECT_EQ(none.code, 0) << none.err;
    // Row 0 needs both cells, but column 1 allows none. A puzzle without a solution is still a
    // valid answer, hence exit code 0 and not 2.
    EXPECT_EQ(none.out, "complete solver: none\nanalyser: fails (its error flag is raised)\n");
}

TEST(PuzzleTextTest, ReadsBothFormsIntoTheTables) {
    solver::PuzzleText p;
    std::string error;
    // Spaces and commas both separate; "0" and "" are lines without clue; CR before LF is dropped.
    std::string text = " 3  1,12 \r\n0\n";
    for (int r = 2; r < 20; ++r) text += "\n";
    text += "--\n20\n";
    // Ten ones need 10 + 9 gaps = 19 cells, so they fit, and they fill the table line to its last
    // entry with no 0 behind them.
    for (int c = 1; c < 20; ++c) text += "1 1 1 1 1 1 1 1 1 1\n";
    ASSERT_TRUE(solver::ParsePuzzleText(text, p, error)) << error;
    const uint8_t row0[10] = {3, 1, 12};
    EXPECT_EQ(std::memcmp(p.rowClues[0], row0, 10), 0);
    for (int r = 1; r < 20; ++r)
        for (int k = 0; k < 10; ++k) EXPECT_EQ(p.rowClues[r][k], 0);
    EXPECT_EQ(p.columnClues[0][0], 20);
    EXPECT_EQ(p.columnClues[19][9], 1);
    EXPECT_EQ(p.width, 20);

    // Keywords may be in capitals and the columns may come before the rows. The same p is used
    // again on purpose, still holding the clues of the first text.
    ASSERT_TRUE(solver::ParsePuzzleText("WIDTH 2\nheight 3\ncolumns\n3\n1 1\nrows\n2\n1\n2\n", p, error)) << error;
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 3);
    EXPECT_EQ(p.rowClues[0][0], 2);
    EXPECT_EQ(p.rowClues[2][0], 2);
    EXPECT_EQ(p.columnClues[1][0], 1);
    EXPECT_EQ(p.columnClues[1][1], 1);
    for (int line = 3; line < 20; ++line) EXPECT_EQ(p.rowClues[line][0], 0) << line;
    for (int line = 2; line < 20; ++line) EXPECT_EQ(p.columnClues[line][0], 0) << line;
}

}  // namespace

namespace {

// Truncated and randomly damaged puzzle texts: the reader either accepts them with clue tables the
// engine can take (numbers 1..20, left-aligned, each line fitting its length) or names a fault.
TEST(PuzzleTextTest, DamagedTextsAreAcceptedSoundlyOrRefused) {
    std::string native;
    for (int r = 0; r < 20; ++r) native += r % 3 ? "1 2 3\n" : "\n";
    native += "--\n";
    for (int c = 0; c < 20; ++c) native += "4 1\n";
    const std::string non = "width 4\nheight 3\nrows\n4\n1 1\n0\ncolumns\n2\n1\n2\n1\n";
    std::mt19937 rng(77);
    // Digits, separators, line ends and keyword letters make damage that often stays close to
    // valid text. The explicit NUL can be drawn, while the - 1 below leaves out the literal's own
    // terminator.
    const char alphabet[] = "0123456789 ,-\n\r\twidthrowscolumns#x.\x00\xff";
    for (const std::string& base : {native, non}) {
        for (int trial = 0; trial < 3000; ++trial) {
            std::string text = base;
            // The first trials cut the text at each length from 0 to one below its full size; the
            // remaining trials make 1 to 4 random edits. Both base texts are far shorter than 3000
            // characters, so both kinds of damage occur.
            if (trial < static_cast<int>(base.size())) {
                text.resize(trial);
            } else {
                for (int edits = 1 + rng() % 4; edits > 0; --edits) {
                    // The position may equal the size, which is valid for an insertion at the end
                    // but not for erasing or replacing, so those two check it first.
                    const size_t at = rng() % (text.size() + 1);
                    const char c = alphabet[rng() % (sizeof alphabet - 1)];
                    switch (rng() % 3) {
                        case 0: text.insert(at, 1, c); break;
                        case 1: if (at < text.size()) text.erase(at, 1); break;
                        default: if (at < text.size()) text[at] = c; break;
                    }
                }
            }
            solver::PuzzleText p;
            std::string error;
            if (!solver::ParsePuzzleText(text, p, error)) {
                EXPECT_FALSE(error.empty());
                continue;
            }
            ASSERT_GE(p.width, 1);
            ASSERT_LE(p.width, 20);
            ASSERT_GE(p.height, 1);
            ASSERT_LE(p.height, 20);
            for (int half = 0; half < 2; ++half)
                for (int line = 0; line < 20; ++line) {
                    const uint8_t* clues = half ? p.columnClues[line] : p.rowClues[line];
                    // A row clue must fit the width and there are height rows; for columns the two
                    // change places. Swapping them would go unnoticed on the square text but not
                    // on the 4 x 3 one.
                    const int length = half ? p.height : p.width;
                    const int limit = half ? p.width : p.height;
                    if (line >= limit) {
                        for (int k = 0; k < 10; ++k) ASSERT_EQ(clues[k], 0);
                        continue;
                    }
                    // Once a 0 has been seen, a later number would be lost to code that stops at
                    // the first 0, so the rest of the line must be 0 too.
                    bool ended = false;
                    for (int k = 0; k < 10; ++k) {
                        ASSERT_LE(clues[k], 20);
                        if (clues[k] == 0) ended = true;
                        else ASSERT_FALSE(ended) << "not left-aligned";
                    }
                    ASSERT_LE(solver::ClueLength(clues), length);
                }
        }
    }
}

}  // namespace

namespace {

// A .non text of a picture given as rows of '#' and '.'.
std::string NonOf(const std::vector<std::string>& rows) {
    // Needs at least one row, and all rows as long as the first, since the width is taken from it
    // and the cells are stored in one flat list.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<uint8_t> picture;
    for (const std::string& r : rows)
        for (char c : r) picture.push_back(c == '#' ? 1 : 2);
    const solver::Clues clues = solver::CluesOfPicture(picture, w, h);
    std::string text = "width " + std::to_string(w) + "\nheight " + std::to_string(h) + "\nrows\n";
    // Runs are joined by commas, such as "1,3", and a line without runs becomes "0", so each line
    // of the picture still has its own line in the text.
    auto line = [](const std::vector<int>& runs) {
        std::string s = runs.empty() ? "0" : "";
        for (size_t k = 0; k < runs.size(); ++k) s += (k ? "," : "") + std::to_string(runs[k]);
        return s + "\n";
    };
    for (const auto& r : clues.rows) text += line(r);
    text += "columns\n";
    for (const auto& c : clues.columns) text += line(c);
    return text;
}

TEST_F(AnalyseCliTest, CheckTakesAnySizeAndSolveTheGameSize) {
    std::vector<std::string> rows;
    // A staircase: row r has one run of r + 1 cells and column c one run of 25 - c. The size
    // exceeds the game's 20 x 20 tables but not the 100 that a .non text may have.
    for (int r = 0; r < 25; ++r) {
        std::string row;
        for (int c = 0; c < 25; ++c) row += c <= r ? '#' : '.';
        rows.push_back(row);
    }
    const std::string big = File("big.non", NonOf(rows));
    const Result check = Run({"check", big});
    ASSERT_EQ(check.code, 0) << check.err;
    std::string expected = "complete solver: unique line-solvable\n"
                           "analyser: not run (the game's analyser takes puzzles up to 20 x 20)\n";
    for (const std::string& r : rows) {
        for (char c : r) expected += c == '#' ? '#' : 'x';
        expected += "\n";
    }
    EXPECT_EQ(check.out, expected);
    const Result solve = Run({"solve", big});
    EXPECT_EQ(solve.code, 2);
    EXPECT_NE(solve.err.find("big.non: the puzzle is 25 x 25; the game's tables take up to 20 x 20"), std::string::npos)
        << solve.err;
}

TEST_F(AnalyseCliTest, CheckCountsJsonAndPicture) {
    // One picture cell in each row and column of a 3 x 3: the six permutations.
    const std::string perm = File("p.non", "width 3\nheight 3\nrows\n1\n1\n1\ncolumns\n1\n1\n1\n");
    // The limit of 10 is above the six solutions, so the count is exact. With a limit of 4 the
    // search stops early and can only report a lower bound.
    Result r = Run({"check", perm, "--count", "10"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("complete solver: multiple\ncomplete solver count: 6 solutions\n"), std::string::npos) << r.out;
    r = Run({"check", perm, "--count", "4"});
    EXPECT_NE(r.out.find("complete solver count: at least 4 solutions\n"), std::string::npos) << r.out;

    r = Run({"check", perm, "--count", "100", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* part : {"\"format\":\"non\"", "\"width\":3", "\"verdict\":\"multiple\"", "\"count\":6",
                             "\"countComplete\":true", "\"solutions\":[[", "\"analyser\":{\"finishes\":false"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << " in " << r.out;
    EXPECT_EQ(r.out.back(), '\n');

    const std::string png = (folder_ / "solutions.png").string();
    r = Run({"check", perm, "--png", png});
    ASSERT_EQ(r.code, 0) << r.err;
    platform::Surface picture;
    ASSERT_TRUE(platform::ReadPng(png.c_str(), picture));
    // A cell is drawn 8 pixels wide and high, so the picture is 24 high and (3 + 2 + 3) * 8 = 64
    // wide. Only two of the six solutions are drawn.
    EXPECT_EQ(picture.height, 3 * 8);
    EXPECT_EQ(picture.width, (3 + 2 + 3) * 8);  // two solutions, two cells apart

    // Covers a count without a value, a zero, a value that is not a number, and an unknown option;
    // all must end with exit code 2.
    for (const auto& args : std::vector<std::vector<std::string>>{{"check", perm, "--count"}, {"check", perm, "--count", "0"},
                                                                  {"check", perm, "--count", "x"}, {"check", perm, "--bogus"}}) {
        const Result bad = Run(args);
        EXPECT_EQ(bad.code, 2) << args.back();
    }
}

// Every format on the command line, bad ones refused with the place named and exit code 2.
TEST_F(AnalyseCliTest, ReadsEveryFormatAndNamesFaults) {
    const std::string xml = File("p.xml",
                                 "<puzzleset><puzzle><clues type=\"rows\"><line><count>2</count></line><line/></clues>"
                                 "<clues type=\"columns\"><line><count>1</count></line><line><count>1</count></line>"
                                 "</clues></puzzle></puzzleset>");
    Result r = Run({"check", xml});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "complete solver: unique line-solvable\n"
                     "analyser: finishes (Z and X from a blank board reach the solution)\n##\nxx\n");
    // A .non text whose empty lines are blank lines, as the 20-and-20 form allows.
    r = Run({"solve", File("blank.non", "width 2\nheight 3\nrows\n2\n\n1\ncolumns\n1 1\n2\n")});
    EXPECT_EQ(r.code, 0) << r.err;
    // Solve prints rows of 20 cells, so these are the two filled cells of the first row followed
    // by four cells beyond the puzzle's width of 2.
    EXPECT_EQ(r.out.substr(0, 6), "##xxxx");

    // The position in the XML message is the last character of the wrong closing tag, which is
    // nine characters long. In the .non text, "1 7" needs 1 + 1 + 7 = 9 cells. The PNG case has a
    // valid signature, so it is taken for a picture and then fails on its content.
    const struct {
        const char* name;
        std::string content;
        const char* message;
    } bad[] = {
        {"a.xml", "<puzzle>\n  <clues type=\"rows\">\n</puzzle>", "a.xml: line 3, column 9: </puzzle> closes <clues>"},
        {"b.non", "width 2\nheight 2\nrows\n1\n1 7\ncolumns\n1\n1\n", "b.non: line 5: row 2: the clues need 9 cells"},
        {"c.png", std::string("\x89PNG\r\n\x1a\n", 8) + "garbage", "c.png: PNG: the PNG data is damaged"},
    };
    for (const auto& b : bad) {
        const Result e = Run({"check", File(b.name, b.content)});
        EXPECT_EQ(e.code, 2) << b.name;
        EXPECT_NE(e.err.find(b.message), std::string::npos) << e.err;
        // Exactly one newline means the fault is reported once, on a single line, with no usage
        // text or second message after it.
        EXPECT_EQ(std::count(e.err.begin(), e.err.end(), '\n'), 1) << "one line: " << e.err;
    }
}

}  // namespace
