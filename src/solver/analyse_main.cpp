// numorika-analyse: the deduction engine on the command line, for puzzle authors, tests and the content tools.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/game_state.h"
#include "solver/complete_solver.h"
#include "solver/line_solver.h"
#include "solver/probe.h"
#include "solver/puzzle_text.h"

namespace {

// Exit code for wrong arguments and unusable input alike. A puzzle without a solution or a failed
// analysis is a result, not an error, and still exits with 0.
constexpr int kBadInput = 2;
// 1,048,576 bytes; a file of exactly this size is still accepted.
constexpr long kMaxFileBytes = 1 << 20;

const char kUsage[] =
    "usage:\n"
    "  numorika-analyse line \"<clues>\" \"<cells>\"\n"
    "      one line read left to right through the line rules; clues separated by spaces (\"\" for none),\n"
    "      cells 20 characters: '.' blank, '#' filled, 'x' crossed. Prints the 20 resulting cells.\n"
    "  numorika-analyse solve FILE [--keys KEYS]\n"
    "      the analyser from a blank board, probe cursor at row 0, column 0. KEYS: Z (one pass) and X (one\n"
    "      probe) presses. Without --keys: Z until a Z changes nothing, then X until a cell changes (at most\n"
    "      400), again until neither changes anything. Prints the board, 'failed: 0|1' and the key counts.\n"
    "  numorika-analyse check FILE\n"
    "      the complete solver's verdict (unique line-solvable, unique needs-search, multiple, none) and a\n"
    "      solution (two for multiple), width x height cells.\n"
    "FILE: 20 lines of row clues, a line '--', 20 lines of column clues (an empty line is a line without\n"
    "clue), or a .non text (width, height, rows, columns) up to 20 x 20.\n";

// For arguments of the right shape with bad contents. It returns the exit code, so a command can
// report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "numorika-analyse: %s\n", message.c_str());
    return kBadInput;
}

// For a wrong command line: the same report followed by the usage text, all on stderr so that
// stdout carries results only.
int Usage(const std::string& message) {
    std::fprintf(stderr, "numorika-analyse: %s\n%s", message.c_str(), kUsage);
    return kBadInput;
}

// Reads a whole file; false with a message when it cannot be read or is too large to be a puzzle.
bool ReadFile(const char* path, std::string& text, std::string& error) {
    // Binary mode hands the bytes over unconverted, so line ends reach the parser as they stand in
    // the file.
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        error = std::string(path) + ": cannot open: " + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    size_t got;
    // fread returns 0 at the end of the file and on an error alike; the ferror test after the loop
    // tells them apart.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        // Tested after each block, so an endless or huge input stops at most one buffer past the
        // limit.
        if (static_cast<long>(text.size()) > kMaxFileBytes) {
            std::fclose(file);
            error = std::string(path) + ": larger than 1 MiB, not a puzzle file";
            return false;
        }
    }
    // The error flag has to be fetched before fclose, after which the stream may no longer be
    // used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = std::string(path) + ": read error";
        return false;
    }
    return true;
}

// ReadFile already names the path in its messages, so only parse errors get it prefixed here.
bool LoadPuzzle(const char* path, solver::PuzzleText& puzzle, std::string& error) {
    std::string text;
    if (!ReadFile(path, text, error)) return false;
    if (!solver::ParsePuzzleText(text, puzzle, error)) {
        error = std::string(path) + ": " + error;
        return false;
    }
    return true;
}

int LineCommand(int argc, char** argv) {
    if (argc != 4) return Usage("line takes a clue text and a cell text");
    uint8_t clues[10], cells[20];
    std::string error;
    if (!solver::ParseClueLine(argv[2], clues, error)) return Fail("clues: " + error);
    // Clues that cannot fit into 20 cells are turned away before the line rules see them.
    if (solver::ClueLength(clues) > 20)
        return Fail("clues: they need " + std::to_string(solver::ClueLength(clues)) + " cells, more than 20");
    if (!solver::ParseCells(argv[3], cells, error)) return Fail("cells: " + error);
    // Works in place: the cells parsed from the argument are overwritten with the result printed
    // below.
    solver::LineProcedure(cells, clues, false);
    std::string out;
    for (uint8_t v : cells) out += solver::CellChar(v);
    std::printf("%s\n", out.c_str());
    return 0;
}

// The state the analyser has right after its analyse button, with the probe cursor at 0, 0.
void StartAnalysis(const solver::PuzzleText& puzzle) {
    // The reset comes first, or it would wipe the clues copied next. Board, failure flag and probe
    // cursor stay as it leaves them. Unlike the entry screen's button, nothing here closes gaps
    // between the clue numbers.
    ResetGameState();
    std::memcpy(g.rowClues, puzzle.rowClues, sizeof g.rowClues);
    std::memcpy(g.columnClues, puzzle.columnClues, sizeof g.columnClues);
    g.scene = AnalyserSolve;
    g.entryNumber = 1;
}

// Presses one key; true when it changed a cell.
bool Press(char key) {
    // One byte for each of the 20 x 20 cells. Only the board is compared, so a key that merely
    // alters other analyser state counts as no change.
    uint8_t before[400];
    std::memcpy(before, g.board, sizeof before);
    // Anything but a capital Z presses X, so callers convert lower case first.
    if (key == 'Z')
        AnalyserKeyZ();
    else
        AnalyserKeyX();
    return std::memcmp(before, g.board, sizeof before) != 0;
}

// The file and --keys may come in either order. All arguments are checked before the file is
// opened, and the game state is touched only once the puzzle has parsed.
int SolveCommand(int argc, char** argv) {
    const char* path = nullptr;
    const char* keys = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0) {
            if (i + 1 >= argc) return Usage("--keys needs a string of Z and X");
            if (keys) return Usage("--keys given twice");
            // The increment consumes the key string, which would otherwise be taken for the puzzle
            // file on the next turn.
            keys = argv[++i];
        } else if (!path) {
            path = argv[i];
        } else {
            return Usage(std::string("unexpected argument '") + argv[i] + "'");
        }
    }
    if (!path) return Usage("solve needs a puzzle file");
    // Positions in the message count from 1: "ZQX" is refused at character 2.
    if (keys)
        for (const char* k = keys; *k; ++k)
            if (*k != 'Z' && *k != 'X' && *k != 'z' && *k != 'x')
                return Fail(std::string("--keys: character ") + std::to_string(k - keys + 1) +
                            " is not Z or X");

    solver::PuzzleText puzzle;
    std::string error;
    if (!LoadPuzzle(path, puzzle, error)) return Fail(error);
    StartAnalysis(puzzle);

    int zPresses = 0, xPresses = 0;
    if (keys) {
        for (const char* k = keys; *k; ++k) Press(*k == 'z' || *k == 'Z' ? 'Z' : 'X');
    } else {
        // What the screen tells the user: Z until nothing changes, then X until a cell changes.
        for (;;) {
            // The last Z, the one that changes nothing, is counted too: two passes that change
            // cells give Z=3.
            for (;;) {
                ++zPresses;
                if (!Press('Z')) break;
            }
            bool changed = false;
            // The limit equals the number of board cells. The loop stops at the first change, so
            // that the cheaper Z passes can build on it before any further probe.
            for (int i = 0; i < 400 && !changed; ++i) {
                ++xPresses;
                changed = Press('X');
            }
            // Reached without a change only after 400 fruitless probes that followed a fruitless
            // Z, so neither key has helped. If that happens in the first round after two useful Z
            // passes, the counts read Z=3 X=400.
            if (!changed) break;
        }
    }
    std::printf("%sfailed: %d\n", solver::FormatBoard(g.board).c_str(), g.analysisFailed);
    // With --keys the caller already knows the presses, so the counts are left out.
    if (!keys) std::printf("keys: Z=%d X=%d\n", zPresses, xPresses);
    return 0;
}

// Unlike solve, which always works on the 20 x 20 game board, this passes on the puzzle's own
// width and height, and the boards are printed at that size. The game state is not used.
int CheckCommand(int argc, char** argv) {
    if (argc != 3) return Usage("check takes one puzzle file");
    solver::PuzzleText puzzle;
    std::string error;
    if (!LoadPuzzle(argv[2], puzzle, error)) return Fail(error);
    const solver::CheckResult result =
        solver::CheckPuzzle(puzzle.rowClues, puzzle.columnClues, puzzle.width, puzzle.height);
    switch (result.verdict) {
        case solver::Verdict::None: std::printf("none\n"); break;
        case solver::Verdict::Unique:
            std::printf("%s\n%s", result.lineSolvable ? "unique line-solvable" : "unique needs-search",
                        solver::FormatBoard(result.first.data(), puzzle.width, puzzle.height).c_str());
            break;
        case solver::Verdict::Multiple:
            // The second board is read for this verdict alone; it shows that the clues do not
            // settle the picture.
            std::printf("multiple\n%s\n%s", solver::FormatBoard(result.first.data(), puzzle.width, puzzle.height).c_str(),
                        solver::FormatBoard(result.second.data(), puzzle.width, puzzle.height).c_str());
            break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("no command");
    // A string_view makes the comparisons below go by content; comparing the raw pointers would
    // compare addresses.
    const std::string_view command = argv[1];
    if (command == "line") return LineCommand(argc, argv);
    if (command == "solve") return SolveCommand(argc, argv);
    if (command == "check") return CheckCommand(argc, argv);
    // Help that was asked for is a success: it goes to stdout with exit code 0, whereas the same
    // text after a mistake goes to stderr with 2.
    if (command == "--help" || command == "-h" || command == "help") {
        std::printf("%s", kUsage);
        return 0;
    }
    return Usage("unknown command '" + std::string(command) + "'");
}
