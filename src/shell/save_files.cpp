// Each file is a fixed image of GameState fields, read and written field by field in table order.
// Fields sit byte for byte with no padding, so each is read or written straight into its own member.
#include "shell/save_files.h"

#include <bit>
#include <cstddef>
#include <vector>

#include "platform/files.h"
#include "shell/game_state.h"

static_assert(std::endian::native == std::endian::little, "the files are little-endian images of the fields");

namespace {

struct Field {
    void* at;
    size_t size;
};
using Record = std::vector<Field>;

// Opening failed: every field keeps its value. A short file fills the fields up to its length.
void ReadRecord(const char* path, const Record& fields) {
    platform::FileReader f(path);
    for (const Field& field : fields) f.Read(field.at, field.size);
}

// Creating failed: nothing is written. Otherwise the old file is replaced whole, or not at all.
// Returns true when the file now holds the record.
bool WriteRecord(const char* path, const Record& fields) {
    platform::FileWriter f(path);
    for (const Field& field : fields) f.Write(field.at, field.size);
    return f.Commit();
}

Record FrameRateRecord() { return {{&g.frameRate, 4}, {&g.showFps, 4}}; }
Record WindowPositionRecord() { return {{&g.windowX, 4}, {&g.windowY, 4}}; }
Record SaveRecord() {
    return {{g.clearedFlags, sizeof g.clearedFlags}, {g.suspendedFlags, sizeof g.suspendedFlags}, {&g.options, sizeof g.options}};
}
Record SuspendRecord() {
    return {{g.board, sizeof g.board},       {g.answer, sizeof g.answer},
            {&g.clockMinutes, 1},            {&g.clockSeconds, 1},
            {&g.clockHundredths, 1},         {g.helpAvailable, sizeof g.helpAvailable},
            {g.helpRevealed, sizeof g.helpRevealed}};
}
const char* SuspendPath() { return g.suspendPaths[g.puzzleNumber % 100]; }

}  // namespace

void ReadWindowSettings() {
    ReadRecord(kWindowPositionPath, WindowPositionRecord());
    ReadRecord(kWindowSizePath, {{&g.windowScale, 4}});
}

void WriteWindowPosition() { WriteRecord(kWindowPositionPath, WindowPositionRecord()); }
void ReadFrameRate() { ReadRecord(kFrameRatePath, FrameRateRecord()); }
void WriteFrameRate() { WriteRecord(kFrameRatePath, FrameRateRecord()); }
void ReadSaveFile() { ReadRecord(kSaveFilePath, SaveRecord()); }
bool WriteSaveFile() { return WriteRecord(kSaveFilePath, SaveRecord()); }
void ReadSuspendFile() { ReadRecord(SuspendPath(), SuspendRecord()); }
bool WriteSuspendFile() { return WriteRecord(SuspendPath(), SuspendRecord()); }

void RemoveStaleTemporaryFiles() {
    for (const char* folder : {"data", "tmp", "quest"}) platform::RemoveStaleTemporaryFiles(folder);
}
