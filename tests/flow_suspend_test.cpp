// Starting, retrying, suspending and resuming a puzzle: the state each leaves, the bytes of the files it
// writes, and the order of the writes and reads, watched through the file system's own events.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "play/help_tools.h"
#include "play/play_flow.h"
#include "puzzle/board.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/scenes.h"
#include "support/game_fixture.h"

namespace {

// The order in which the game finished writing files (a rename into place) and read them, in the
// data and tmp folders of the game folder.
class FileEvents {
public:
    // Events queue up from this point on, so a test builds the watcher after its set-up, just
    // before the step it watches. Both folders must exist by then. A file moved into place counts
    // as a write, an access as a read.
    FileEvents(const std::filesystem::path& data, const std::filesystem::path& tmp) {
        // Non-blocking, so that the read in Take fails once the queue is empty instead of waiting
        // for another event.
        fd_ = inotify_init1(IN_NONBLOCK);
        // Only this descriptor is kept: with two watches, an event that is not from data must be
        // from tmp.
        data_ = inotify_add_watch(fd_, data.c_str(), IN_MOVED_TO | IN_ACCESS);
        inotify_add_watch(fd_, tmp.c_str(), IN_MOVED_TO | IN_ACCESS);
    }
    ~FileEvents() { close(fd_); }

    // "wrote data/save.dat", "read tmp/data046.tmp", ...; repeated reads of one file count once.
    std::vector<std::string> Take() {
        // A test's own ReadFile on a watched folder would be queued as a read too, so the tests
        // call Take before they look into the files.
        std::vector<std::string> out;
        alignas(inotify_event) char buffer[16384];
        ssize_t n;
        while ((n = read(fd_, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                // The name is padded with NULs up to len, so it is taken as a C string; len is 0
                // when the event concerns the folder itself, and there is no name to read then.
                std::string name = std::string(e->wd == data_ ? "data/" : "tmp/") + (e->len ? e->name : "");
                std::string what = (e->mask & IN_MOVED_TO ? "wrote " : "read ") + name;
                // Only neighbours are merged: reading a file, writing another and reading the
                // first again still gives three entries, so the order stays visible.
                if (out.empty() || out.back() != what) out.push_back(what);
                // Records vary in length: the next one begins after the fixed header and the
                // padded name.
                p += sizeof(inotify_event) + e->len;
            }
        return out;
    }

private:
    int fd_ = -1;
    int data_ = -1;
};

// Two cells in five are picture cells (0), shifted by the puzzle number. For puzzle 46, cells 0,
// 2, 5 and 7 belong to the picture. A row is 20 cells, a multiple of 5, so the rows of one picture
// are alike with 8 picture cells each, and no row is without a clue. Pictures five numbers apart
// are equal, while 46 and 3 differ.
std::vector<uint8_t> QuestPictures() {
    std::vector<uint8_t> quest(40000, 1);
    for (int n = 0; n < 100; ++n)
        for (int i = 0; i < 400; ++i)
            if ((i * 7 + n) % 5 < 2) quest[n * 400 + i] = 0;
    return quest;
}

// Appends the value as four bytes, lowest first, as the suspend file stores its integers: 1
// becomes 1, 0, 0, 0.
void PutInt(std::vector<uint8_t>& bytes, int32_t v) {
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
}

constexpr int kMinute = 60000;

// Puts set 0 in the quest buffer before each test, so the quest file has to be written before
// LoadPuzzleSet runs.
class Flow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteFile("quest/data000.dat", QuestPictures());
        CreateWindow();
        LoadPuzzleSet(0);
    }
    // Chooses puzzle n (0-based) of the current set as the select screen does.
    void Start(int n) {
        g.scene = Play;
        // The number goes in counted from 1 and StartPuzzle(true) leaves it counted from 0:
        // Start(46) stores 47, and g.puzzleNumber reads 46 afterwards.
        g.puzzleNumber = static_cast<uint8_t>(n + 1);
        StartPuzzle(true);
    }
    // The clock fields and the tool unlocks follow platform_.tick only when the play clock runs,
    // so a test moves the tick and then calls this.
    void Clock() { PlayClock(); }
};

TEST_F(Flow, AStartClearsThePlayStateAndTakesThePictureFromTheQuestFile) {
    // The play state is first filled with values a fresh start must not leave, so the checks below
    // cannot pass on leftovers of a new game.
    std::memset(g.board, Crossed, sizeof g.board);
    g.hoverColumn = g.hoverRow = g.lastJudgedColumn = g.lastJudgedRow = 5;
    std::memset(g.buttonHover, 1, sizeof g.buttonHover);
    g.leftHeld = 1;
    g.dragStartValue = 2;
    g.probeRow = g.probeColumn = 9;
    g.helpMode = 3;
    g.checkResult = 2;
    g.clockMinutes = 40;
    for (int t = 0; t < 5; ++t) g.helpAvailable[t] = 0, g.helpUnlocked[t] = 1;
    g.helpRevealed[17] = 1;
    platform_.tick = 5'000'000;

    Start(46);
    EXPECT_EQ(g.puzzleNumber, 46);
    EXPECT_EQ(std::memcmp(g.answer, &g.questBuffer[46 * 400], 400), 0);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(g.board[i], Blank);
    EXPECT_EQ(g.hoverColumn + g.hoverRow + g.lastJudgedColumn + g.lastJudgedRow, 0);
    EXPECT_EQ(g.buttonHover[0] + g.buttonHover[1] + g.buttonHover[2] + g.buttonHover[3], 0);
    EXPECT_EQ(g.leftHeld + g.dragStartValue + g.probeRow + g.probeColumn, 0);
    EXPECT_EQ(g.helpMode + g.checkResult + g.helpRevealed[17], 0);
    // Packs two flags into one number: 10 means available (1) and not yet unlocked (0).
    for (int t = 0; t < 5; ++t) EXPECT_EQ(g.helpAvailable[t] * 10 + g.helpUnlocked[t], 10) << t;
    EXPECT_EQ(g.clockStart, 5'000'000);
    EXPECT_EQ(g.clockMinutes + g.clockSeconds + g.clockHundredths, 0);
    uint8_t rows[20][10], columns[20][10];
    DeriveCluesInto(&g.questBuffer[46 * 400], false, rows, columns);
    EXPECT_EQ(std::memcmp(g.rowClues, rows, sizeof rows), 0);
    EXPECT_EQ(std::memcmp(g.columnClues, columns, sizeof columns), 0);
    EXPECT_FALSE(Exists("data/save.dat")) << "a fresh start writes nothing";
}

TEST_F(Flow, AStartWithoutQuestGivesAnEmptyPuzzle) {
    // Stale clues, so that the zeros expected below must come from the start itself.
    std::memset(g.rowClues, 5, sizeof g.rowClues);
    g.puzzleNumber = 0;
    g.scene = MakerEdit;
    StartPuzzle(false);
    for (int i = 0; i < 400; ++i) {
        ASSERT_EQ(g.board[i], Blank);
        ASSERT_EQ(g.answer[i], 1);
    }
    for (int line = 0; line < 20; ++line) EXPECT_EQ(g.rowClues[line][0] + g.columnClues[line][0], 0);
}

TEST_F(Flow, SuspendWritesTheSuspendFileThenMarksAndSavesTheProgress) {
    platform_.tick = 1'000'000;
    Start(46);
    g.board[0] = Filled;
    g.board[399] = Crossed;
    g.helpAvailable[0] = 0;
    g.helpRevealed[21] = 1;
    g.board[21] = Filled;
    g.options.crossColour = 2;
    // 567 ms shows as 56 hundredths: the clock cuts off the rest and does not round, hence the 12,
    // 34, 56 expected in the file.
    platform_.tick += 12 * kMinute + 34 * 1000 + 567;
    Clock();
    ASSERT_EQ(g.clockMinutes, 12);

    FileEvents events(Path("data"), Path("tmp"));
    g.soundRequest = {};
    SuspendOrChangePuzzle();
    // The suspend file comes first, so the mark in save.dat is not stored ahead of the file it
    // refers to.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"wrote tmp/data046.tmp", "wrote data/save.dat"}));
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_EQ(g.suspendedFlags[46], 1);

    // The file is 400 board bytes, 400 answer bytes, 3 clock bytes, 5 tool integers and 400 reveal
    // integers: 400 + 400 + 3 + 20 + 1600 = 2423 bytes.
    std::vector<uint8_t> want(g.board, g.board + 400);
    want.insert(want.end(), g.answer, g.answer + 400);
    want.insert(want.end(), {12, 34, 56});
    for (int32_t v : {0, 1, 1, 1, 1}) PutInt(want, v);
    for (int i = 0; i < 400; ++i) PutInt(want, i == 21 ? 1 : 0);
    EXPECT_EQ(ReadFile("tmp/data046.tmp"), want);

    std::vector<uint8_t> save = ReadFile("data/save.dat");
    ASSERT_EQ(save.size(), 2611u);
    // The suspend flags fill bytes 1300 to 2599, one for each puzzle of the 13 sets, at set * 100
    // + puzzle. That leaves 11 bytes up to the end, the cross colour last.
    for (int i = 0; i < 1300; ++i) ASSERT_EQ(save[1300 + i], i == 46 ? 1 : 0) << i;
    EXPECT_EQ(save[2610], 2) << "the options go with it, the cross colour included";
}

TEST_F(Flow, SuspendOfAnotherSetUsesItsOwnPathAndFlag) {
    WriteFile("quest/data011.dat", QuestPictures());
    LoadPuzzleSet(11);
    Start(5);
    g.board[3] = Filled;
    SuspendOrChangePuzzle();
    // The set is one hexadecimal digit in this name, b for 11, followed by the puzzle in two
    // decimal digits. The flag index is 11 * 100 + 5 = 1105.
    EXPECT_TRUE(Exists("tmp/datab05.tmp"));
    EXPECT_EQ(g.suspendedFlags[1105], 1);
    EXPECT_EQ(ReadFile("data/save.dat").at(1300 + 1105), 1);
}

TEST_F(Flow, ResumeUnmarksAndSavesBeforeReadingAndTheClockGoesOn) {
    platform_.tick = 1'000'000;
    Start(46);
    g.board[0] = Filled;
    g.board[5] = Crossed;
    g.helpAvailable[1] = g.helpAvailable[3] = 0;
    g.helpRevealed[30] = 1;
    platform_.tick += 12 * kMinute + 34 * 1000 + 567;
    Clock();
    SuspendOrChangePuzzle();
    // Copied now because Start(3) below empties the board; what comes back later can then only
    // come from the file.
    std::vector<uint8_t> suspended(g.board, g.board + 400);

    // Put aside for two hours, with a new start in between.
    platform_.tick += 120 * kMinute;
    Start(3);
    g.scene = PuzzleSelect;
    FileEvents events(Path("data"), Path("tmp"));
    // The select screen has ten puzzles to a row in steps of 50 pixels, so column 6 of row 4 is
    // puzzle 46.
    platform::SendMove(72 + 50 * 6 + 5, 87 + 50 * 4 + 5);
    platform::SendLeftClick(72 + 50 * 6 + 5, 87 + 50 * 4 + 5);
    ASSERT_EQ(g.scene, Play);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"wrote data/save.dat", "read tmp/data046.tmp"}));
    EXPECT_EQ(g.suspendedFlags[46], 0);
    EXPECT_EQ(ReadFile("data/save.dat").at(1300 + 46), 0);
    EXPECT_TRUE(Exists("tmp/data046.tmp")) << "the file stays on disk";

    EXPECT_EQ(std::vector<uint8_t>(g.board, g.board + 400), suspended);
    EXPECT_EQ(g.helpAvailable[0] + g.helpAvailable[1] + g.helpAvailable[2] + g.helpAvailable[3] + g.helpAvailable[4], 3);
    EXPECT_EQ(g.helpRevealed[30], 1);
    // The unlocks are not restored by the resume itself; they return with the first run of the
    // clock below.
    EXPECT_EQ(g.helpUnlocked[0] + g.helpUnlocked[1] + g.helpMode + g.checkResult, 0);
    EXPECT_EQ(g.clockMinutes, 12);
    Clock();
    // Reads as 12:34.56: the two hours put aside are not counted, since the resume moves the
    // clock's start to fit the stored time.
    EXPECT_EQ(g.clockMinutes * 10000 + g.clockSeconds * 100 + g.clockHundredths, 123456);
    EXPECT_EQ(g.helpUnlocked[0] + g.helpUnlocked[1], 2) << "the unlocks of the stored time come back";
    platform_.tick += 1500;
    Clock();
    // 34.56 s plus 1.5 s is 36.06 s, so the clock runs on from the stored hundredths.
    EXPECT_EQ(g.clockMinutes * 10000 + g.clockSeconds * 100 + g.clockHundredths, 123606);
}

TEST_F(Flow, ResumeTakesTheAnswerFromTheFileButTheCluesFromTheQuest) {
    // The bytes not set below stay 0, which makes the stored time zero and the five tools used up.
    std::vector<uint8_t> file(2423, 0);
    std::memset(file.data(), Crossed, 400);  // board
    std::memset(file.data() + 400, 1, 400);  // an answer with no picture at all
    WriteFile("tmp/data010.tmp", file);
    // The flag alone makes the start look for a suspend file, so setting it by hand stands in for
    // a real suspend.
    g.suspendedFlags[10] = 1;
    Start(10);
    EXPECT_EQ(g.board[0], Crossed);
    EXPECT_EQ(g.answer[0], 1);
    int clues = 0;
    for (int line = 0; line < 20; ++line) clues += g.rowClues[line][0];
    EXPECT_GT(clues, 0) << "the clues are those of the quest picture";
    EXPECT_EQ(g.helpAvailable[0], 0) << "every field of the file is taken over";
}

TEST_F(Flow, AMissingOrShortSuspendFileStartsAsFarAsItHolds) {
    platform_.tick = 777'000;
    g.suspendedFlags[12] = 1;  // its file is gone
    Start(12);
    // The mark is dropped and saved although there was nothing to read, so the puzzle does not
    // stay marked for a file that is gone.
    EXPECT_EQ(g.suspendedFlags[12], 0);
    EXPECT_EQ(ReadFile("data/save.dat").at(1300 + 12), 0);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(g.board[i], Blank);
    EXPECT_EQ(g.clockStart, 777'000);
    EXPECT_EQ(g.helpAvailable[0], 1);

    // A file of the board alone: the marks come back, the rest stays as a fresh start left it.
    std::vector<uint8_t> board(400, Blank);
    board[7] = Filled;
    WriteFile("tmp/data013.tmp", board);
    g.suspendedFlags[13] = 1;
    Start(13);
    EXPECT_EQ(g.board[7], Filled);
    // The fresh start fills the state first and the file then overwrites only what it holds, so
    // the answer is still the quest's.
    EXPECT_EQ(std::memcmp(g.answer, &g.questBuffer[13 * 400], 400), 0);
    EXPECT_EQ(g.clockStart, 777'000);
}

TEST_F(Flow, SuspendDoesNothingWhileAToolIsArmed) {
    Start(46);
    // A marked cell makes this a suspend and not a change of puzzle, which an armed tool would not
    // stop.
    g.board[0] = Filled;
    g.helpMode = 2;
    g.soundRequest = {};
    SuspendOrChangePuzzle();
    EXPECT_EQ(g.scene, Play);
    EXPECT_EQ(g.soundRequest.ok, 0);
    EXPECT_EQ(g.suspendedFlags[46], 0);
    EXPECT_FALSE(Exists("tmp/data046.tmp"));
    EXPECT_FALSE(Exists("data/save.dat"));
}

TEST_F(Flow, ChangingPuzzleOnAnUntouchedBoardWritesNothing) {
    Start(46);
    g.helpMode = 1;  // an armed tool does not hold back a change of puzzle
    g.soundRequest = {};
    FileEvents events(Path("data"), Path("tmp"));
    SuspendOrChangePuzzle();
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_EQ(g.puzzleNumber, 0);
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_EQ(g.suspendedFlags[46], 0);
    EXPECT_TRUE(events.Take().empty());
    // is_empty throws on a missing folder, so this also needs the fixture to have made both.
    EXPECT_TRUE(std::filesystem::is_empty(Path("tmp")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("data")));
}

// A suspend that did not reach the disk must not show LOAD: not marked, nothing resumed, one box.
TEST_F(Flow, ASuspendThatCannotBeWrittenIsNotMarkedAndIsToldOnce) {
    struct Case {
        const char* name;
        void (*breakFolder)(const std::filesystem::path& game);
        bool suspendFileWritten;
    } cases[] = {
        {"no tmp folder", [](const std::filesystem::path& game) { std::filesystem::remove_all(game / "tmp"); }, false},
        {"save.dat cannot be replaced",
         [](const std::filesystem::path& game) { std::filesystem::create_directories(game / "data/save.dat/x"); }, true},
    };
    // In the first case the suspend file itself cannot be written. In the second it is written,
    // but a folder with something in it stands where save.dat should go, so the mark has to be
    // taken back after the failed save.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(46);
        g.board[0] = Filled;
        c.breakFolder(Path(""));
        platform_.messageBoxes.clear();
        SuspendOrChangePuzzle();
        EXPECT_EQ(g.scene, PuzzleSelect);
        EXPECT_EQ(g.suspendedFlags[46], 0);
        ASSERT_EQ(platform_.messageBoxes.size(), 1u);
        EXPECT_NE(platform_.messageBoxes[0].find("中断したゲームを保存できませんでした"), std::string::npos);
        EXPECT_EQ(Exists("tmp/data046.tmp"), c.suspendFileWritten);
        // Started again, the puzzle is a fresh one.
        Start(46);
        // In the second case the suspend file still lies on disk, yet the board is blank: without
        // the flag the file is ignored.
        EXPECT_EQ(g.board[0], Blank);
        // Undoes both kinds of damage whichever case ran; removing a path that does not exist is
        // no error here.
        std::filesystem::remove_all(Path("data/save.dat"));
        std::filesystem::create_directories(Path("tmp"));
        std::filesystem::remove(Path("tmp/data046.tmp"));
    }
    // The working case says nothing.
    Start(46);
    g.board[0] = Filled;
    platform_.messageBoxes.clear();
    SuspendOrChangePuzzle();
    EXPECT_EQ(g.suspendedFlags[46], 1);
    EXPECT_TRUE(platform_.messageBoxes.empty());
}

TEST_F(Flow, RetryEmptiesTheBoardAndResetsTheToolsWithOrWithoutTheClock) {
    for (uint8_t resets : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(resets));
        g.options.retryResetsClock = resets;
        // Set back on each pass, so both settings of the option start from the same time.
        platform_.tick = 2'000'000;
        Start(46);
        platform_.tick += 12 * kMinute + 500;
        Clock();
        ASSERT_EQ(g.helpUnlocked[1], 1);
        std::memset(g.board, Filled, 200);
        g.helpAvailable[0] = g.helpAvailable[1] = 0;
        g.helpMode = 1;  // retry works with a tool armed
        g.checkResult = 2;
        g.helpRevealed[3] = 1;
        g.soundRequest = {};

        RetryPuzzle();
        for (int i = 0; i < 400; ++i) ASSERT_EQ(g.board[i], Blank);
        // The unlocks are cleared under either setting. What differs is the next clock run: at
        // 0:00 the tools stay locked, at 12:00 the first two unlock again.
        for (int t = 0; t < 5; ++t) EXPECT_EQ(g.helpAvailable[t] * 10 + g.helpUnlocked[t], 10) << t;
        EXPECT_EQ(g.helpMode + g.checkResult + g.helpRevealed[3], 0);
        EXPECT_EQ(g.soundRequest.select, 1);
        EXPECT_EQ(g.scene, Play);
        EXPECT_EQ(g.clockMinutes, resets ? 0 : 12);

        Clock();
        if (resets) {
            EXPECT_EQ(g.clockMinutes * 100 + g.clockSeconds, 0);
            EXPECT_EQ(g.helpUnlocked[0] + g.helpUnlocked[1], 0);
        } else {
            EXPECT_EQ(g.clockMinutes * 100 + g.clockSeconds, 1200);
            EXPECT_EQ(g.helpUnlocked[0] + g.helpUnlocked[1], 2) << "CHECK and POINT unlock again at once";
            EXPECT_EQ(g.helpAvailable[0] + g.helpAvailable[1], 2) << "and are usable again";
        }
    }
    EXPECT_FALSE(Exists("data/save.dat"));
}

}  // namespace
