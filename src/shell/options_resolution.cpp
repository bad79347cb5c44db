// The Resolution screen: the three window sizes and how each looks, shown only; nothing here changes them.
#include <cstring>
#include <memory>

#include "platform/text.h"
#include "puzzle/texts.h"
#include "shell/game_state.h"
#include "shell/options_layout.h"
#include "shell/presentation.h"
#include "shell/scenes.h"

namespace {

using namespace resolution_layout;


// Four digits, thousands first, 15 pixels apart; the thousands digit is left out when it is 0.
void DrawNumber(int slot, int value, int x, int y) {
    for (int j = 0; j < 4; ++j) {
        int d = value / (j == 0 ? 1000 : j == 1 ? 100 : j == 2 ? 10 : 1) % 10;
        if (j == 0 && d == 0) continue;
        CopyFromBitmap(Digit(slot, d), x + kDigitStep * j, y);
    }
}

void DrawSizeRow(int k) {
    int y = RowTop(k);
    int digits = g.windowScale == k ? kRedSlot : kSlot;
    bool available = g.scaleAvailable[k] == 1;
    if (available) CopyFromBitmap(RowBand(k).Contains(g.mouseX, g.mouseY) ? kBulletHover : kBullet, kBulletX, y);
    DrawNumber(digits, SizeWidth(k), kWidthX, y);
    CopyFromBitmap(TimesSign(digits), kTimesX, y);
    DrawNumber(digits, SizeHeight(k), kHeightX, y);
    CopyFromBitmap(available ? QualityLabel(kQualityOfRow[k]) : kTooSmall, kLabelX, y);
}

}  // namespace

void ResolutionDraw() {
    DrawCommonBackground();
    CopyFromBitmap(kTitle.rect, kTitle.x, kTitle.y);
    for (const PlacedText& t : kExplanations) CopyFromBitmap(t.rect, t.x, t.y);
    for (int k = 0; k < kSizes; ++k) DrawSizeRow(k);
    if (const platform::Font* font = DefaultFont())
        font->DrawSjis(BackBuffer, kNoticeX, kNoticeY, kTextResolutionNotice,
                       static_cast<int>(std::strlen(kTextResolutionNotice)));
}
