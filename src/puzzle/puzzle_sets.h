// The thirteen puzzle sets: loading a set's quest file, its labels and suspend paths, its thumbnails.
#pragma once

inline constexpr int kSetCount = 13;
inline constexpr int kQuestFileSize = 40000;

enum class ThumbnailArea { Quest, Maker };

// "quest/data000.dat" .. "quest/data012.dat".
const char* QuestFilePath(int set);
// "tmp/make000.tmp" .. "tmp/make009.tmp".
const char* MakeSlotPath(int slot);

void LoadPuzzleSet(int set);        // currentSet, questBuffer, then the tables and the quest thumbnails
void RefreshSuspendedFlags();       // clears the flag of every puzzle of the set whose SuspendFile is gone
void BuildSetTables();              // puzzleLabels and suspendPaths of currentSet
void BuildThumbnails(ThumbnailArea area);

// Draws one 20 x 20 picture (0 = picture cell) as a 40 x 40 tile of the ThumbnailSurface at (x, y).
void DrawThumbnailTile(const unsigned char picture[400], int x, int y);
