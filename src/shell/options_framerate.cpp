// The FrameRate screen: 30 or 60 frames per second and the frame counter switch, stored when it is left.
#include <cstdint>

#include "shell/game_state.h"
#include "shell/options_layout.h"
#include "shell/presentation.h"
#include "shell/save_files.h"
#include "shell/scenes.h"

namespace {

using namespace framerate_layout;

bool Hovered(const Band& band) { return band.Contains(g.mouseX, g.mouseY); }

}  // namespace

void FrameRateDraw() {
    DrawCommonBackground();
    for (const PlacedText& t : kTexts) CopyFromBitmap(t.rect, t.x, t.y);
    for (const RateChoice& c : kRates) {
        CopyFromBitmap(g.frameRate == c.rate ? c.red : c.black, c.x, c.y);
        if (Hovered(RateBand(c))) CopyFromBitmap(kHoverMark, c.x, c.y);
    }
    // A hand-edited counter value other than 0 or 1 points past the bitmap, so nothing is drawn for it.
    if (g.showFps == 0 || g.showFps == 1) CopyFromBitmap(CounterChoice(g.showFps), kCounterX, kCounterY);
    if (Hovered(kCounterBand)) CopyFromBitmap(kHoverMark, kCounterX, kCounterY);
}

// Only the rate not in effect can be chosen; the window re-creates its timer at the next message.
void FrameRateLeftPress() {
    const RateChoice& to30 = kRates[0];
    const RateChoice& to60 = kRates[1];
    if (g.frameRate == 60 && Hovered(RateBand(to30))) {
        g.frameRate = 30;
        g.frameRateChanged = 1;
        g.soundRequest.select = 1;
    }
    if (g.frameRate == 30 && Hovered(RateBand(to60))) {
        g.frameRate = 60;
        g.frameRateChanged = 1;
        g.soundRequest.select = 1;
    }
    if (Hovered(kCounterBand)) {
        // In 64 bits, so a hand-edited value cannot overflow; the result is 0 or 1.
        int64_t next = (int64_t{g.showFps} + 1) % 2;
        g.showFps = static_cast<int32_t>(next < 0 ? -next : next);
        g.soundRequest.select = 1;
    }
}

void FrameRateRightPress() {
    WriteFrameRate();
    BackToMainMenu();
}
