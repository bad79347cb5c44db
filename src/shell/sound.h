// The three sound effects: loaded whole at window creation, played after each frame on request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr const char* kSoundPaths[3] = {"wave\\ok.wav", "wave\\select.wav", "wave\\paint.wav"};

// Each effect's complete file image followed by one zero byte.
extern std::vector<uint8_t> soundImages[3];

void LoadSoundImages();      // fatal (message box, exit code -1) when a file cannot be read whole
void PlayRequestedSounds();  // after each frame
void ReleaseSoundImages();
