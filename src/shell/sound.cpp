// The sound player: handlers raise one-shot requests, and this plays them once the frame is shown.
#include "shell/sound.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/platform.h"
#include "shell/game_state.h"

std::vector<uint8_t> soundImages[3];

namespace {

// Reads the file whole, followed by one zero byte. A file that cannot be read (missing, a folder, a
// named pipe, a read error) ends the game.
std::vector<uint8_t> ReadWholeWav(const char* path) {
    std::vector<uint8_t> block;
    if (!platform::ReadWholeFile(path, block)) {
        platform::Current().MessageBox("エラーにより強制終了します", "wavファイルが正しく読み込めませんでした");
        std::exit(-1);
    }
    block.push_back(0);
    return block;
}

}  // namespace

void LoadSoundImages() {
    for (int i = 0; i < 3; ++i) soundImages[i] = ReadWholeWav(kSoundPaths[i]);
}

void PlayRequestedSounds() {
    if (g.options.soundEffects == 0) return;
    uint8_t* requests[3] = {&g.soundRequest.ok, &g.soundRequest.select, &g.soundRequest.paint};
    for (int i = 0; i < 3; ++i) {
        if (*requests[i] != 1) continue;
        const std::vector<uint8_t>& image = soundImages[i];
        if (image.size() > 1) platform::Current().PlayWav(image.data(), image.size() - 1, g.options.soundOverlap != 1);
        *requests[i] = 0;
    }
}

void ReleaseSoundImages() {
    for (auto& image : soundImages) image = {};
}
