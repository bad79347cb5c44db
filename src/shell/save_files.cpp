// Each file is a fixed image of GameState fields, read and written field by field in table order.
// Fields sit byte for byte with no padding, so each is read or written straight into its own member.
#include "shell/save_files.h"

#include <bit>

#include "platform/files.h"
#include "shell/game_state.h"

static_assert(std::endian::native == std::endian::little, "the files are little-endian images of the fields");

using platform::FileReader;
using platform::FileWriter;

void ReadWindowSettings() {
    if (FileReader f(kWindowPositionPath); f.ok()) {
        f.Read(&g.windowX, 4);
        f.Read(&g.windowY, 4);
    }
    if (FileReader f(kWindowSizePath); f.ok()) f.Read(&g.windowScale, 4);
}

void WriteWindowPosition() {
    FileWriter f(kWindowPositionPath);
    f.Write(&g.windowX, 4);
    f.Write(&g.windowY, 4);
}

void ReadFrameRate() {
    FileReader f(kFrameRatePath);
    f.Read(&g.frameRate, 4);
    f.Read(&g.showFps, 4);
}

void WriteFrameRate() {
    FileWriter f(kFrameRatePath);
    f.Write(&g.frameRate, 4);
    f.Write(&g.showFps, 4);
}

void ReadSaveFile() {
    FileReader f(kSaveFilePath);
    f.Read(g.clearedFlags, sizeof g.clearedFlags);
    f.Read(g.suspendedFlags, sizeof g.suspendedFlags);
    f.Read(&g.options, sizeof g.options);
}

void WriteSaveFile() {
    FileWriter f(kSaveFilePath);
    f.Write(g.clearedFlags, sizeof g.clearedFlags);
    f.Write(g.suspendedFlags, sizeof g.suspendedFlags);
    f.Write(&g.options, sizeof g.options);
}

void ReadSuspendFile() {
    FileReader f(g.suspendPaths[g.puzzleNumber % 100]);
    f.Read(g.board, sizeof g.board);
    f.Read(g.answer, sizeof g.answer);
    f.Read(&g.clockMinutes, 1);
    f.Read(&g.clockSeconds, 1);
    f.Read(&g.clockHundredths, 1);
    f.Read(g.helpAvailable, sizeof g.helpAvailable);
    f.Read(g.helpRevealed, sizeof g.helpRevealed);
}

void WriteSuspendFile() {
    FileWriter f(g.suspendPaths[g.puzzleNumber % 100]);
    f.Write(g.board, sizeof g.board);
    f.Write(g.answer, sizeof g.answer);
    f.Write(&g.clockMinutes, 1);
    f.Write(&g.clockSeconds, 1);
    f.Write(&g.clockHundredths, 1);
    f.Write(g.helpAvailable, sizeof g.helpAvailable);
    f.Write(g.helpRevealed, sizeof g.helpRevealed);
}
