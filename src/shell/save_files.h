// The five kinds of small binary files: frame rate, window position and size, SaveFile, SuspendFile.
#pragma once

// File paths as the game writes them; the file layer maps the separators.
inline constexpr const char* kFrameRatePath = "data\\fps.dat";
inline constexpr const char* kWindowPositionPath = "data\\win_xy.dat";
inline constexpr const char* kWindowSizePath = "data\\win_size.dat";
inline constexpr const char* kSaveFilePath = "data\\save.dat";

inline constexpr int kSaveFileSize = 2611;
inline constexpr int kSuspendFileSize = 2423;

void ReadWindowSettings();   // windowX, windowY, then windowScale (not clamped here)
void WriteWindowPosition();  // windowX, windowY
void ReadFrameRate();        // frameRate, showFps
void WriteFrameRate();
void ReadSaveFile();         // clearedFlags, suspendedFlags, options
bool WriteSaveFile();         // true when data\save.dat now holds the fields
void ReadSuspendFile();      // board, answer, clock and help fields from suspendPaths[puzzleNumber]
bool WriteSuspendFile();      // true when the SuspendFile now holds the fields
// The temporary files of writers killed mid-write, in every folder the game writes to.
void RemoveStaleTemporaryFiles();
