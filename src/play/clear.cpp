// The clear screen: the finished board, frozen, under the word Congratulations that unfolds letter by
// letter; a click after the animation records the puzzle as cleared and goes back to the selection.
#include <algorithm>

#include "play/play_draw.h"
#include "play/play_layout.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/save_files.h"
#include "shell/scenes.h"
#include "shell/surfaces.h"

using namespace play_layout;
using platform::Rop;

namespace {

constexpr int kCounterEnd = 200;       // the animation is over past 199
constexpr int kShadowAfter = 127;      // the shadow shows once the counter passes this
constexpr int kLetterOpen = 40;        // a letter is complete at this height above and below its middle
constexpr int kLetterGrowth = 6;       // per frame
constexpr int kCountersPerLetter = 8;  // letter i starts when the counter reaches 8 i

void Copy(const BitmapRect& r, Point at, Rop rop = Rop::Copy) { CopyFromBitmap(r, at.x, at.y, rop); }

// The play screen as it stood at the last mark, without hover, highlights, help colours or cross colours.
void DrawFrozenBoard() {
    DrawBoardBackground();
    if (ColumnAreaRaised()) DrawColumnTopEdge();
    Copy(RetryButton(0), ButtonAt(0));
    Copy(SuspendButton(0), ButtonAt(1));
    if (g.options.helpTools != 0) DrawHelpSlots(false);
    DrawIllustrationOrCover();
    DrawClockOrCover();
    DrawRowClues(0);
    DrawColumnClues(0);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) Copy(CellTile(g.board[r * 20 + c], 0), CellAt(c, r));
}

// A masked copy: the mask's black letters cut the shape out of the screen, then the image fills it.
void MaskedCopy(int maskTop, int imageTop, int sx, int w, int h, Point at) {
    Copy({kCongratulationsSlot, sx, maskTop, w, h}, at, Rop::And);
    Copy({kCongratulationsSlot, sx, imageTop, w, h}, at, Rop::Or);
}

void DrawCongratulations() {
    if (g.clearCounter > kShadowAfter) {
        Copy(kWordMask, kShadowAt, Rop::And);
        Copy(kWordBlackBand, kShadowAt, Rop::Or);
    }
    for (int i = 0; i < 15; ++i) {
        const int x = kLetterColumns[i], w = kLetterColumns[i + 1] - x;
        const int d = std::clamp<int>(g.letterHeight[i], 0, kLetterOpen);
        if (d == 0) continue;
        // The top half grows upward from the middle line, the bottom half downward.
        MaskedCopy(kWordMaskTop + kLetterOpen - d, kWordImageTop + kLetterOpen - d, x, w, d, {kWordLeft + x, kWordMiddleY - d});
        MaskedCopy(kWordMaskTop + kLetterOpen, kWordImageTop + kLetterOpen, x, w, d, {kWordLeft + x, kWordMiddleY});
    }
}

}  // namespace

void ClearDraw() {
    if (g.clearCounter < kCounterEnd)
        g.clearCounter = static_cast<int16_t>(std::min(kCounterEnd, g.clearCounter + (g.frameRate == 30 ? 4 : 2)));
    for (int i = 0; i < 15; ++i)
        if (i <= g.clearCounter / kCountersPerLetter)
            g.letterHeight[i] = static_cast<int16_t>(std::min(kLetterOpen, g.letterHeight[i] + kLetterGrowth));

    DrawFrozenBoard();
    if (g.showCongratulations != 0) DrawCongratulations();
}

void ClearLeftPress() {
    if (g.clearCounter < kCounterEnd) return;  // clicks during the animation are ignored
    g.scene = PuzzleSelect;
    if (g.currentSet < 13 && g.puzzleNumber < 100) g.clearedFlags[g.currentSet * 100 + g.puzzleNumber] = 1;
    WriteSaveFile();
    g.soundRequest.ok = 1;
}

void ClearRightPress() {
    if (g.clearCounter < kCounterEnd) return;
    g.showCongratulations = g.showCongratulations == 0 ? 1 : 0;
    g.soundRequest.select = 1;
}
