// numorika-analyse: the deduction engine on the command line, for puzzle authors, tests and the content tools.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/game_state.h"
#include "solver/complete_solver.h"
#include "solver/line_solver.h"
#include "solver/probe.h"
#include "solver/puzzle_formats.h"
#include "solver/puzzle_text.h"

namespace {

// Exit status for wrong arguments, unreadable files and inputs a command cannot take. What a
// command finds about a puzzle does not change its status: a puzzle without solution or a board
// left with blanks still exits with 0.
constexpr int kBadInput = 2;
// 1048576 bytes. The test in ReadFile uses >, so a file of exactly this size is still accepted.
constexpr long kMaxFileBytes = 1 << 20;

const char kUsage[] =
    "usage:\n"
    "  numorika-analyse line \"<clues>\" \"<cells>\"\n"
    "      one line read left to right through the line rules; clues separated by spaces (\"\" for none),\n"
    "      cells 20 characters: '.' blank, '#' filled, 'x' crossed. Prints the 20 resulting cells.\n"
    "  numorika-analyse solve FILE [--keys KEYS]\n"
    "      the analyser from a blank board, probe cursor at row 0, column 0 (puzzles up to 20 x 20). KEYS: Z\n"
    "      (one pass) and X (one probe) presses. Without --keys: Z until a Z changes nothing, then X until a\n"
    "      cell changes (at most 400), again until neither changes anything or no blank cell is left.\n"
    "      Prints the board, 'failed: 0|1' and the key counts.\n"
    "  numorika-analyse check FILE [--count N] [--json] [--png OUT.png]\n"
    "      the complete solver's verdict (unique line-solvable, unique needs-search, multiple, none) and the\n"
    "      solution (the first two for multiple); then whether the game's analyser (Z and X from a blank\n"
    "      board) finishes the puzzle. --count N counts solutions up to N; --json prints one JSON object;\n"
    "      --png writes the solutions side by side as a picture.\n"
    "FILE, told apart by its content: 20 lines of row clues, a line '--', 20 lines of column clues (an empty\n"
    "line is a line without clue); a .non text (width, height, rows, columns; title, author, copyright,\n"
    "goal); puzzle XML (<puzzle> with <clues type=\"rows\"> and \"columns\" of <line> and <count>); or a PNG\n"
    "picture whose dark pixels are the picture cells. Any size from 1 x 1 to 100 x 100.\n";

// Hands back the exit status so that a caller can report and leave in one statement, return
// Fail(...). Messages go to stderr, which keeps stdout for results alone.
int Fail(const std::string& message) {
    std::fprintf(stderr, "numorika-analyse: %s\n", message.c_str());
    return kBadInput;
}

// For mistakes in the command line itself; unlike Fail it prints the whole help after the message.
int Usage(const std::string& message) {
    std::fprintf(stderr, "numorika-analyse: %s\n%s", message.c_str(), kUsage);
    return kBadInput;
}

// Reads a whole file; false with a message when it cannot be read or is too large to be a puzzle.
bool ReadFile(const char* path, std::string& text, std::string& error) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        error = std::string(path) + ": cannot open: " + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    size_t got;
    // The size is tested after each block, so at most one buffer beyond the limit is ever held in
    // memory. A full 1 MiB file takes sixteen blocks of 65536, and one further byte makes it too
    // large.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        if (static_cast<long>(text.size()) > kMaxFileBytes) {
            std::fclose(file);
            error = std::string(path) + ": larger than 1 MiB, not a puzzle file";
            return false;
        }
    }
    // fread returns 0 both at the end of the file and on an error, and only ferror tells them
    // apart. It has to be asked before fclose, after which the stream may not be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = std::string(path) + ": read error";
        return false;
    }
    return true;
}

// Every error leaves here with the path in front: ReadFile puts it there itself, while the
// parser's message gets it added.
bool LoadPuzzle(const char* path, solver::PuzzleFile& puzzle, std::string& error) {
    std::string text;
    if (!ReadFile(path, text, error)) return false;
    if (!solver::ReadPuzzle(text, puzzle, error)) {
        error = std::string(path) + ": " + error;
        return false;
    }
    return true;
}

int LineCommand(int argc, char** argv) {
    // Exactly four entries: program, command, clues, cells. An empty clue text still counts as an
    // argument, so a line without clues must be given as "".
    if (argc != 4) return Usage("line takes a clue text and a cell text");
    uint8_t clues[10], cells[20];
    std::string error;
    if (!solver::ParseClueLine(argv[2], clues, error)) return Fail("clues: " + error);
    // The line has a fixed 20 cells, so clues that cannot fit are refused before the line rules
    // see them.
    if (solver::ClueLength(clues) > 20)
        return Fail("clues: they need " + std::to_string(solver::ClueLength(clues)) + " cells, more than 20");
    if (!solver::ParseCells(argv[3], cells, error)) return Fail("cells: " + error);
    // Works in place: cells holds the given line before the call and the deduced one after it.
    solver::LineProcedure(cells, clues, false);
    std::string out;
    for (uint8_t v : cells) out += solver::CellChar(v);
    std::printf("%s\n", out.c_str());
    return 0;
}

// The state the analyser has right after its analyse button, with the probe cursor at 0, 0.
void StartAnalysis(const solver::PuzzleText& puzzle) {
    // The reset comes before the clue tables are filled, so nothing of an earlier state stays in
    // the shared g and the new clues are not lost to it. No other line here touches the board, so
    // the blank start rests on this call.
    ResetGameState();
    std::memcpy(g.rowClues, puzzle.rowClues, sizeof g.rowClues);
    std::memcpy(g.columnClues, puzzle.columnClues, sizeof g.columnClues);
    g.scene = AnalyserSolve;
    g.entryNumber = 1;
}

// Presses one key; true when it changed a cell.
bool Press(char key) {
    uint8_t before[400];
    // The key handlers' results are read from g.board, so a change is found by comparing the 400
    // cells with a copy taken before. A press that alters only other state, such as the error
    // flag, counts as no change.
    std::memcpy(before, g.board, sizeof before);
    // Only a capital 'Z' selects the pass; any other character is taken as X, so callers must
    // convert lower case first.
    if (key == 'Z')
        AnalyserKeyZ();
    else
        AnalyserKeyX();
    return std::memcmp(before, g.board, sizeof before) != 0;
}

// Counts over all 400 cells of the game's board, also those outside a smaller puzzle.
int BlankCells() {
    int n = 0;
    for (uint8_t v : g.board) n += v == Blank;
    return n;
}

// What the screen tells the user: Z until nothing changes, then X until a cell changes; over when a
// round changes nothing or no blank cell is left.
void PressUntilStuck(int& zPresses, int& xPresses) {
    for (;;) {
        for (;;) {
            ++zPresses;
            // The press that changes nothing is counted too: if two passes change cells and the
            // third does not, Z rises by 3. The order matters, since the blank count must be taken
            // after the press.
            if (!Press('Z') || BlankCells() == 0) break;
        }
        // The inner loop ends for two reasons, a full board or a pass without effect; only the
        // second leads on to probing.
        if (BlankCells() == 0) return;
        bool changed = false;
        // 400 is one press for each cell of the 20 x 20 board. The loop stops at the first change
        // so that the cheaper line rules run again on the new cell before more probing.
        for (int i = 0; i < 400 && !changed; ++i) {
            ++xPresses;
            changed = Press('X');
        }
        if (!changed || BlankCells() == 0) return;
    }
}

int SolveCommand(int argc, char** argv) {
    const char* path = nullptr;
    const char* keys = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0) {
            if (i + 1 >= argc) return Usage("--keys needs a string of Z and X");
            if (keys) return Usage("--keys given twice");
            // The argument after --keys is consumed whatever it looks like, and its characters are
            // checked further down.
            keys = argv[++i];
        } else if (!path) {
            path = argv[i];
        } else {
            return Usage(std::string("unexpected argument '") + argv[i] + "'");
        }
    }
    if (!path) return Usage("solve needs a puzzle file");
    // The keys are checked before the file is opened, so a typing mistake is reported first.
    // Positions count from 1: "ZZA" reports character 3.
    if (keys)
        for (const char* k = keys; *k; ++k)
            if (*k != 'Z' && *k != 'X' && *k != 'z' && *k != 'x')
                return Fail(std::string("--keys: character ") + std::to_string(k - keys + 1) +
                            " is not Z or X");

    solver::PuzzleFile file;
    solver::PuzzleText puzzle;
    std::string error;
    if (!LoadPuzzle(path, file, error)) return Fail(error);
    // Only puzzles that fit the game's tables can be solved here; the check command goes on
    // without the analyser in that case.
    if (!solver::ToTables(file.clues, puzzle, error)) return Fail(std::string(path) + ": " + error + " (solve)");
    StartAnalysis(puzzle);

    int zPresses = 0, xPresses = 0;
    // An empty key string is still a given one: nothing is pressed and the untouched board is
    // printed. Given keys are pressed to the end, even after the board is full.
    if (keys)
        for (const char* k = keys; *k; ++k) Press(*k == 'z' || *k == 'Z' ? 'Z' : 'X');
    else
        PressUntilStuck(zPresses, xPresses);
    std::printf("%sfailed: %d\n", solver::FormatBoard(g.board).c_str(), g.analysisFailed);
    // With --keys the counters stay at 0, as only PressUntilStuck raises them, so they are not
    // printed.
    if (!keys) std::printf("keys: Z=%d X=%d\n", zPresses, xPresses);
    return 0;
}

// The game's analyser on the puzzle: does Z and X from a blank board reach the solution?
struct AnalyserVerdict {
    bool run = false;        // the puzzle fits the game's 20 x 20 tables
    bool finished = false;   // no blank cell left, no error, and the board is the solution
    bool failed = false;     // the analyser's error flag
    int blank = 0;           // blank cells where it stopped
    // Both include the presses that changed nothing.
    int zPresses = 0, xPresses = 0;
};

// Overwrites the shared game state g. The result must come from the same puzzle, because its first
// solution is compared cell by cell with the board.
AnalyserVerdict RunAnalyser(const solver::PuzzleFile& file, const solver::SolveResult& result) {
    AnalyserVerdict verdict;
    solver::PuzzleText tables;
    std::string error;
    // A puzzle too large for the tables is no error here: the verdict goes back with run still
    // false, and the message is dropped.
    if (!solver::ToTables(file.clues, tables, error)) return verdict;
    verdict.run = true;
    StartAnalysis(tables);
    PressUntilStuck(verdict.zPresses, verdict.xPresses);
    verdict.failed = g.analysisFailed != 0;
    verdict.blank = 0;
    const int w = file.clues.width, h = file.clues.height;
    // The board is 20 cells wide whatever the puzzle's width, while a solution is packed at width
    // w. With w = 5, row 2, column 3 is board cell 43 but solution cell 13. Only the puzzle's own
    // area is counted.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) verdict.blank += g.board[r * 20 + c] == Blank;
    // Without a unique solution this starts false, which skips the loops and keeps solutions[0]
    // unread; the list may be empty then. Blank needs its own test, because a blank cell would
    // otherwise agree with an empty cell of the solution.
    bool same = result.verdict == solver::Verdict::Unique;
    for (int r = 0; r < h && same; ++r)
        for (int c = 0; c < w && same; ++c)
            same = (g.board[r * 20 + c] == Filled) == (result.solutions[0][static_cast<size_t>(r * w + c)] == 1) &&
                   g.board[r * 20 + c] != Blank;
    verdict.finished = same && !verdict.failed && verdict.blank == 0;
    return verdict;
}

// The board must hold at least width x height cells, row after row. Each row ends with a newline,
// the last one included.
std::string BoardText(const std::vector<uint8_t>& board, int width, int height) {
    std::string out;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) out += solver::CellChar(board[static_cast<size_t>(r * width + c)]);
        out += '\n';
    }
    return out;
}

// lineSolvable is looked at only for a unique solution. The switch has no default, so a compiler
// can warn when a new verdict is added without words for it.
const char* VerdictWords(const solver::SolveResult& result) {
    switch (result.verdict) {
        case solver::Verdict::None: return "none";
        case solver::Verdict::Unique: return result.lineSolvable ? "unique line-solvable" : "unique needs-search";
        case solver::Verdict::Multiple: return "multiple";
    }
    return "";
}

// The order of the tests matters. Without a run the other fields hold only their defaults, and a
// raised error flag must be reported before the blank count, since a failed board may be full as
// well.
std::string AnalyserWords(const AnalyserVerdict& a) {
    if (!a.run) return "not run (the game's analyser takes puzzles up to 20 x 20)";
    if (a.finished) return "finishes (Z and X from a blank board reach the solution)";
    if (a.failed) return "fails (its error flag is raised)";
    if (a.blank == 0) return "fills every cell, but not with the solution";
    return "stops with " + std::to_string(a.blank) + " blank cells";
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Reaching the limit means the count may have been cut short, so it is given as a lower bound:
// with limit 5, a count of 5 reads "at least 5 solutions" and a count of 3 reads "3 solutions".
std::string CountWords(const solver::SolveResult& result, long long limit) {
    if (result.count >= limit) return "at least " + std::to_string(limit) + " solutions";
    return std::to_string(result.count) + (result.count == 1 ? " solution" : " solutions");
}

int CheckCommand(int argc, char** argv) {
    const char* path = nullptr;
    const char* png = nullptr;
    bool json = false;
    // 0 stands for no --count given; the option itself accepts nothing below 1.
    long long count = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--count" || a == "--png") {
            if (i + 1 >= argc) return Usage(std::string(a) + (a == "--png" ? " needs a file name" : " needs a number"));
            const char* value = argv[++i];
            if (a == "--png") {
                png = value;
                continue;
            }
            char* end = nullptr;
            // strtoll sets errno on overflow but never clears it, so an old value would reject a
            // good number. In the test below, end == value catches text without digits, *end
            // catches a tail as in "12x", and the range catches 0 and negatives.
            errno = 0;
            count = std::strtoll(value, &end, 10);
            if (errno || end == value || *end || count < 1 || count > 1000000000)
                return Usage(std::string("--count: '") + value + "' is not a number from 1 to 1000000000");
        } else if (!path && (a.empty() || a[0] != '-')) {
            path = argv[i];
        } else {
            return Usage(std::string("unexpected argument '") + argv[i] + "'");
        }
    }
    if (!path) return Usage("check takes one puzzle file");
    solver::PuzzleFile file;
    std::string error;
    if (!LoadPuzzle(path, file, error)) return Fail(error);
    const int w = file.clues.width, h = file.clues.height;
    solver::SolveOptions options;
    // Without --count the solver's own default limit stays in force.
    if (count > 0) options.maxSolutions = count;
    const solver::SolveResult result = solver::SolveNonogram(file.clues, options);
    const long long limit = std::max<long long>(2, options.maxSolutions);
    const AnalyserVerdict analyser = RunAnalyser(file, result);
    // The goal picture is judged by its clues, not against the solutions found: it passes when its
    // row and column clues both equal the puzzle's. So it may be any one of several solutions,
    // even one not listed.
    const bool goalSolves = !file.goal.empty() && file.clues.rows == solver::CluesOfPicture(file.goal, w, h).rows &&
                            file.clues.columns == solver::CluesOfPicture(file.goal, w, h).columns;
    // Written before anything is printed, so a failed write leaves stdout empty. Without a
    // solution no picture is made, and that is not an error.
    if (png && !result.solutions.empty() && !solver::WriteBoardsPng(png, result.solutions, w, h))
        return Fail(std::string(png) + ": cannot write the picture");

    if (json) {
        std::string out = "{\"file\":" + JsonString(path) + ",\"format\":\"" + file.format + "\",\"width\":" +
                          std::to_string(w) + ",\"height\":" + std::to_string(h);
        if (!file.title.empty()) out += ",\"title\":" + JsonString(file.title);
        if (!file.author.empty()) out += ",\"author\":" + JsonString(file.author);
        if (!file.copyright.empty()) out += ",\"copyright\":" + JsonString(file.copyright);
        const char* verdict = result.verdict == solver::Verdict::None     ? "none"
                              : result.verdict == solver::Verdict::Unique ? "unique"
                                                                          : "multiple";
        out += std::string(",\"verdict\":\"") + verdict + "\",\"lineSolvable\":" + (result.lineSolvable ? "true" : "false");
        // countComplete is false once the limit is reached: with --count 10, ten solutions give
        // false and nine give true.
        if (count > 0)
            out += ",\"count\":" + std::to_string(result.count) + ",\"countComplete\":" +
                   (result.count < limit ? "true" : "false");
        out += ",\"solutions\":[";
        for (size_t k = 0; k < result.solutions.size(); ++k) {
            out += k ? ",[" : "[";
            for (int r = 0; r < h; ++r) {
                std::string row;
                for (int c = 0; c < w; ++c) row += solver::CellChar(result.solutions[k][static_cast<size_t>(r * w + c)]);
                out += (r ? "," : "") + JsonString(row);
            }
            out += "]";
        }
        out += "],\"analyser\":";
        // null tells a reader of the JSON that the analyser did not run, as opposed to an object
        // saying that it did not finish.
        if (!analyser.run)
            out += "null";
        else
            out += std::string("{\"finishes\":") + (analyser.finished ? "true" : "false") + ",\"failed\":" +
                   (analyser.failed ? "true" : "false") + ",\"blankCells\":" + std::to_string(analyser.blank) +
                   ",\"zPresses\":" + std::to_string(analyser.zPresses) + ",\"xPresses\":" +
                   std::to_string(analyser.xPresses) + "}";
        if (!file.goal.empty()) out += std::string(",\"goalSolves\":") + (goalSolves ? "true" : "false");
        out += ",\"searchNodes\":" + std::to_string(result.searchNodes) + "}\n";
        // Printed through "%s" because a title may contain a percent sign, which must not be taken
        // as a format.
        std::printf("%s", out.c_str());
        return 0;
    }
    std::printf("complete solver: %s\n", VerdictWords(result));
    if (count > 0) std::printf("complete solver count: %s\n", CountWords(result, limit).c_str());
    std::printf("analyser: %s\n", AnalyserWords(analyser).c_str());
    if (!file.goal.empty())
        std::printf("goal: %s\n", goalSolves ? "has these clues" : "does not have these clues");
    // A blank line separates one solution from the next; none follows the last.
    for (size_t k = 0; k < result.solutions.size(); ++k)
        std::printf("%s%s", k ? "\n" : "", BoardText(result.solutions[k], w, h).c_str());
    return 0;
}

}  // namespace

// The commands receive argv unshifted, so their own arguments start at index 2. Their return value
// becomes the exit status.
int main(int argc, char** argv) {
    if (argc < 2) return Usage("no command");
    const std::string_view command = argv[1];
    if (command == "line") return LineCommand(argc, argv);
    if (command == "solve") return SolveCommand(argc, argv);
    if (command == "check") return CheckCommand(argc, argv);
    // Help that was asked for goes to stdout with status 0; the same text after a mistake goes to
    // stderr with kBadInput.
    if (command == "--help" || command == "-h" || command == "help") {
        std::printf("%s", kUsage);
        return 0;
    }
    return Usage("unknown command '" + std::string(command) + "'");
}
