// The one record that holds every piece of the game's mutable state, and the scene codes that route events.
#pragma once

#include <cstdint>

// The current screen. Any other value routes to no handler and no drawing routine.
enum Scene : int16_t {
    Title = 0,
    MainMenu = 10,
    PuzzleSelect = 100,
    Play = 200,
    Clear = 300,
    AnalyserSolve = 600,
    AnalyserEntry = 610,
    MakerEdit = 700,
    MakerSave = 710,
    MakerLoad = 720,
    Settings = 800,
    DeleteSave = 810,
    Resolution = 820,
    FrameRate = 830,
    HowToPlay = 840,
};

// Board cell values.
enum Cell : uint8_t { Blank = 0, Filled = 1, Crossed = 2 };

// The 11 saved option bytes, in their SaveFile order.
struct OptionBlock {
    uint8_t axisLock = 1;             // 1: a drag judges only the origin's row and column
    uint8_t judgeOnce = 1;            // 1: each cell is judged once per press
    uint8_t showIllustration = 1;     // 1: the small illustration of the play screen is shown
    uint8_t showClock = 1;            // 1: the elapsed time is shown
    uint8_t highlightCursorCell = 1;  // 1: the cell under the pointer has its own highlight
    uint8_t retryResetsClock = 1;     // 1: retry resets the elapsed time
    uint8_t soundEffects = 1;         // 1: sound effects on
    uint8_t releaseOutsideFrame = 1;  // 1: leaving the board frame releases the held buttons
    uint8_t helpTools = 1;            // 0 off; 1 on, revealed cells black; 2 on, revealed cells red
    uint8_t soundOverlap = 0;         // 1: a new effect cuts the playing one off; else it is dropped
    uint8_t crossColour = 0;          // 0, 1, 2: colour of the cross marks (A key in Play)
};
static_assert(sizeof(OptionBlock) == 11);

// One-shot sound requests, raised by handlers and played after the next frame.
struct SoundRequest {
    uint8_t ok = 0;
    uint8_t select = 0;
    uint8_t paint = 0;
};
static_assert(sizeof(SoundRequest) == 3);

struct GameState {
    // ---- Shell: window, input and frames ----
    int16_t scene = Title;          // current Scene
    OptionBlock options;            // saved options, start values are the defaults
    SoundRequest soundRequest;      // one-shot effect requests
    int32_t mouseX = 0;             // pointer in logical 860 x 700 coordinates
    int32_t mouseY = 0;
    uint8_t leftHeld = 0;           // left button down, as far as the window saw
    uint8_t rightHeld = 0;          // right button down
    int32_t frameRate = 60;         // 30 or 60; chooses the timer period
    int32_t showFps = 0;            // 1: the frame counter is shown
    int32_t frameRateChanged = 0;   // 1: the frame timer must be re-created at the next message
    int32_t windowX = 0;            // outer top-left corner of the window in screen pixels
    int32_t windowY = 0;
    int32_t windowScale = 0;        // window scale index 0..4 (clamped at start)
    int32_t scaleAvailable[3] = {}; // 1: scale k fits the desktop
    uint8_t deleteDone = 0;         // 1: DeleteSave deleted the progress during this visit

    // ---- Puzzle data and progress ----
    uint8_t board[400] = {};            // marks of the grid on screen, row-major, Cell values
    uint8_t answer[400] = {};           // picture of the puzzle being played, 0 = picture cell
    uint8_t rowClues[20][10] = {};      // runs of each row from the left, 0 after the last
    uint8_t columnClues[20][10] = {};   // runs of each column from the top
    uint8_t currentSet = 0;             // PuzzleSet shown or played, 0..12
    uint8_t questBuffer[40000] = {};    // QuestFile of currentSet
    char puzzleLabels[100][5] = {};     // NUL-terminated label of each puzzle of the set
    char suspendPaths[100][30] = {};    // NUL-terminated SuspendFile path of each puzzle of the set
    uint8_t makerSlotPresent[10] = {};  // 1: that MakeSlot file could be opened
    uint8_t clearedFlags[1300] = {};    // set*100 + puzzle: 1 = cleared
    uint8_t suspendedFlags[1300] = {};  // set*100 + puzzle: 1 = a suspended game exists

    // ---- Play ----
    uint8_t puzzleNumber = 0;           // PuzzleSelect: hovered entry 1..100 (0 none); in play: 0-based index
    uint8_t hoverColumn = 0;            // board cell under the pointer, 1..20 (0 none)
    uint8_t hoverRow = 0;
    uint8_t lastJudgedColumn = 0;       // last cell judged during the current press
    uint8_t lastJudgedRow = 0;
    uint8_t dragOriginColumn = 0;       // cell under the pointer when the button went down, 1..20
    uint8_t dragOriginRow = 0;
    uint8_t dragStartValue = 0;         // Board value of the origin cell at the press
    uint8_t dragVisited[400] = {};      // 1: cell already judged during this press
    uint8_t buttonHover[4] = {};        // hover state of the screen's buttons
    uint8_t clockMinutes = 0;           // play clock as shown
    uint8_t clockSeconds = 0;
    uint8_t clockHundredths = 0;
    int32_t helpAvailable[5] = {};      // CHECK, POINT, LINE, COMBO, CROSS: 1 = not used up
    int32_t helpUnlocked[5] = {};       // same order: 1 = unlocked by elapsed time
    int32_t helpRevealed[400] = {};     // 1: cell revealed by a help tool
    int32_t clockStart = 0;             // millisecond tick at which the play clock reads 0
    int32_t helpMode = 0;               // armed tool: 0 none, 1 POINT, 2 LINE, 3 COMBO, 4 CROSS
    int32_t checkResult = 0;            // CHECK verdict on show: 0 none, 1 OK, 2 ERROR

    // ---- Analyser, tutorial and maker ----
    int32_t entryNumber = 0;            // clue number chosen on the AnalyserEntry palette, 1..20
    uint8_t probeRow = 0;               // cell the next probe step tries, 0..19
    uint8_t probeColumn = 0;
    int32_t analysisFailed = 0;         // 1: the consistency check found a contradiction
    int32_t checkedBoard[400] = {};     // the Board as it stood at the last consistency check
    int32_t howToPlayPage = 0;          // tutorial page, 0 = index, 1..6
    int32_t makerClickGuard = 0;        // 1: MakerEdit ignores left presses until the left release
    uint8_t slotPictures[10][400] = {}; // picture of each MakeSlot as last read or written

    // ---- Fields of a single screen or piece of logic (each block names its owner) ----
    // Frame counter (presentation).
    int32_t fpsFrames = 0;              // frames counted while the counter is shown
    uint32_t fpsLastTime = 0;           // process milliseconds at the last update
    int32_t fpsLastFrame = 0;           // frame count at the last update
    int32_t fpsValue = 0;               // last figure computed
    // Clear scene (play/clear.cpp).
    int16_t clearCounter = 0;           // animation progress, 0 at entry, up to 200
    int16_t letterHeight[15] = {};      // how far each letter of the word has unfolded, 0..40
    uint8_t showCongratulations = 0;    // 1: the word is shown over the board
    // Maker (maker/maker_edit.cpp).
    uint8_t makerTool = 0;              // 0 pen, 1 thick pen, 2 line, 3 rectangle, 4 ellipse, 5 fill, 6 and 7 filled
    uint8_t makerColour = 1;            // value the tools paint: 1 Filled, 0 Blank
    uint8_t shapeAnchorColumn = 99;     // first cell of a pending two-click shape, 0..19; 99 none
    uint8_t shapeAnchorRow = 99;
    uint8_t shapePreview[400] = {};     // 1: cell of the pending shape or thick pen footprint; fill work area
};

// The single instance, for the life of the process.
extern GameState g;

// Puts every field back to its start value (tests, and nothing else, call this).
void ResetGameState();
