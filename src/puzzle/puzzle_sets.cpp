// Set tables and thumbnails, rebuilt whenever the current set changes.
#include "puzzle/puzzle_sets.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "shell/game_state.h"
#include "shell/surfaces.h"

namespace {

// The first character of a set's labels and of its suspend file names.
constexpr char kLabelLead[3] = {'A', 'b', 'C'};
constexpr char kPathLead[3] = {'a', 'b', 'c'};

// The 2 x 2 swatches of bitmap 125 that thumbnails are made of.
constexpr int kBlackSwatchX = 0, kWhiteSwatchX = 2, kSwatchY = 68;

}  // namespace

const char* QuestFilePath(int set) {
    static char paths[kSetCount][24];
    if (set < 0 || set >= kSetCount) set = 0;
    std::snprintf(paths[set], sizeof paths[set], "quest/data%03d.dat", set);
    return paths[set];
}

const char* MakeSlotPath(int slot) {
    static char paths[10][24];
    if (slot < 0 || slot > 9) slot = 0;
    std::snprintf(paths[slot], sizeof paths[slot], "tmp/make%03d.tmp", slot);
    return paths[slot];
}

void LoadPuzzleSet(int set) {
    g.currentSet = static_cast<uint8_t>(set);
    // A set number beyond the table has no quest file: the buffer keeps what it holds, and the tables
    // below fall back to set 0.
    if (g.currentSet < kSetCount)
        if (platform::FileReader f(QuestFilePath(g.currentSet)); f.ok()) f.Read(g.questBuffer, sizeof g.questBuffer);
    BuildSetTables();
    BuildThumbnails(ThumbnailArea::Quest);
}

void RefreshSuspendedFlags() {
    if (g.currentSet >= kSetCount) return;  // no flags of this set exist
    for (int n = 0; n < 100; ++n)
        if (!platform::FileExists(g.suspendPaths[n])) g.suspendedFlags[g.currentSet * 100 + n] = 0;
}

void BuildSetTables() {
    if (g.currentSet > 12) g.currentSet = 0;
    for (int n = 0; n < 100; ++n) {
        int x = g.currentSet * 100 + n;
        char first = g.currentSet >= 10 ? kPathLead[g.currentSet - 10] : static_cast<char>('0' + x % 1000 / 100);
        std::snprintf(g.suspendPaths[n], sizeof g.suspendPaths[n], "tmp/data%c%c%c.tmp", first, '0' + x % 100 / 10, '0' + x % 10);
        char lead = g.currentSet >= 10 ? kLabelLead[g.currentSet - 10] : static_cast<char>('0' + g.currentSet);
        std::snprintf(g.puzzleLabels[n], sizeof g.puzzleLabels[n], "%c%c%c", lead, '0' + n % 100 / 10, '0' + n % 10);
    }
}

void DrawThumbnailTile(const unsigned char picture[400], int x, int y) {
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 20; ++column)
            platform::Blit(ThumbnailSurface, x + 2 * column, y + 2 * row, 2, 2, BitmapSlot[3],
                           picture[row * 20 + column] == 0 ? kBlackSwatchX : kWhiteSwatchX, kSwatchY);
}

void BuildThumbnails(ThumbnailArea area) {
    if (area == ThumbnailArea::Quest) {
        for (int p = 0; p < 100; ++p) DrawThumbnailTile(&g.questBuffer[p * 400], 40 * (p % 10), 40 * (p / 10));
        return;
    }
    for (int s = 0; s < 10; ++s) {
        g.makerSlotPresent[s] = 0;
        platform::FileReader f(MakeSlotPath(s));
        if (!f.ok()) continue;
        // Cells a short file does not hold are drawn empty.
        unsigned char grid[400];
        std::memset(grid, 1, sizeof grid);
        f.Read(grid, sizeof grid);
        g.makerSlotPresent[s] = 1;
        DrawThumbnailTile(grid, 40 * s, 400);
    }
}
