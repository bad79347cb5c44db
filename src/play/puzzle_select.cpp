// The puzzle select screen: the 100 puzzles of the current set, the set radio column, and the hint,
// answer and preview of the puzzle under the pointer. A click starts (or resumes) a puzzle.
#include "play/play_flow.h"
#include "play/select_layout.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scenes.h"

namespace {

using namespace select_layout;

// The radio column offers sets 0..9, or the bonus sets 10..12; never both groups at once.
int GroupFirstSet() { return g.currentSet >= 10 ? 10 : 0; }
int GroupSize() { return g.currentSet >= 10 ? 3 : 10; }

bool RadioHit(int k) {
    int top = kRadioHitTop + kRadioStep * k;
    return g.mouseX >= kRadioHitLeft && g.mouseX <= kRadioHitRight && g.mouseY >= top && g.mouseY <= top + kRadioHitHeight;
}

bool SetComplete(int set) {
    for (int n = 0; n < 100; ++n)
        if (g.clearedFlags[set * 100 + n] != 1) return false;
    return true;
}

bool Suspended(int n) { return g.suspendedFlags[g.currentSet * 100 + n] == 1; }
bool Cleared(int n) { return g.clearedFlags[g.currentSet * 100 + n] == 1; }

void DrawRadioColumn() {
    bool bonus = GroupFirstSet() == 10;
    for (int k = 0; k < GroupSize(); ++k) {
        int y = kRadioY + kRadioStep * k;
        int set = GroupFirstSet() + k;
        CopyFromBitmap(bonus ? BonusRadioLine(k) : RadioLine(k), kRadioX, y);
        if (RadioHit(k)) CopyFromBitmap(kRadioHover, kRadioX, y);
        if (set == g.currentSet) CopyFromBitmap(kRadioSelected, kRadioX, y);
        if (SetComplete(set)) CopyFromBitmap(kCompleteMark, bonus ? kBonusCompleteMarkX : kCompleteMarkX, y);
    }
}

// The first glyph names the set (a digit, or the letter of a bonus set); then the puzzle's two digits.
void DrawLabel(int n, int x, int y) {
    int number = (g.currentSet * 100 + n) % 1000;
    BitmapRect glyphs[3] = {Digit(number / 100), Digit(number / 10 % 10), Digit(number % 10)};
    if (g.currentSet == 10) glyphs[0] = kLetterA;
    if (g.currentSet == 11) glyphs[0] = kLetterB;
    if (g.currentSet == 12) glyphs[0] = kLetterC;
    for (int j = 0; j < 3; ++j) CopyFromBitmap(glyphs[j], x + kGlyphStep * j, y);
}

void DrawPuzzles() {
    for (int n = 0; n < 100; ++n) {
        int q = n % 10, r = n / 10;
        CopyFromBitmap(Suspended(n) ? kLoadFrame : kFrame, kFrameX + kGridStep * q, kFrameY + kGridStep * r);
    }
    if (g.currentSet == 11)
        for (int q = 0; q < 10; ++q)
            for (int y : kJoinBandY) CopyFromBitmap(kJoinBand, kFrameX + kGridStep * q, y);
    for (int n = 0; n < 100; ++n) {
        if (Suspended(n)) continue;  // a suspended puzzle shows only its LOAD frame
        int q = n % 10, r = n / 10;
        DrawLabel(n, kGlyphX + kGridStep * q, kGlyphY + kGridStep * r);
        if (Cleared(n))
            platform::Blit(BackBuffer, kThumbX + kGridStep * q, kThumbY + kGridStep * r, kThumbSize, kThumbSize,
                           ThumbnailSurface, kThumbSize * q, kThumbSize * r);
    }
}

void DrawHoverOutline(int n) {
    int x = kOutlineX + kGridStep * (n % 10), y = kOutlineY + kGridStep * (n / 10);
    CopyFromBitmap(kOutlineTop, x, y);
    CopyFromBitmap(kOutlineBottom, x, y + kOutlineBottomDy);
    CopyFromBitmap(kOutlineLeft, x, y);
    CopyFromBitmap(kOutlineRight, x + kOutlineRightDx, y);
}

void DrawPreview(int n) {
    const uint8_t* picture = &g.questBuffer[n * 400];
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (picture[y * 20 + x] == 0)
                CopyFromBitmap(kPreviewCell, kPreviewCellX + kPreviewCellStep * x, kPreviewCellY + kPreviewCellStep * y);
}

}  // namespace

void PuzzleSelectDraw() {
    DrawCommonBackground();
    DrawRadioColumn();
    DrawPuzzles();
    int hovered = g.puzzleNumber >= 1 && g.puzzleNumber <= 100 ? g.puzzleNumber - 1 : -1;
    if (hovered >= 0) DrawHoverOutline(hovered);
    CopyFromBitmap(hovered >= 0 ? kNumberBoxEmpty : kNumberBox, kNumberBoxX, kBoxY);
    CopyFromBitmap(kHintBox, kHintBoxX, kBoxY);
    CopyFromBitmap(kAnswerBox, kAnswerBoxX, kBoxY);
    CopyFromBitmap(kPreviewFrame, kPreviewX, kPreviewY);
    if (hovered >= 0 && Cleared(hovered)) DrawPreview(hovered);
}

// Columns and rows are tried from the highest down, so a shared border pixel goes to the right or lower puzzle.
void PuzzleSelectMouseMove() {
    g.puzzleNumber = 0;
    for (int q = 9; q >= 0; --q)
        for (int r = 9; r >= 0; --r) {
            int x = kHitX + kGridStep * q, y = kHitY + kGridStep * r;
            if (g.mouseX >= x && g.mouseX <= x + kHitSize && g.mouseY >= y && g.mouseY <= y + kHitSize) {
                g.puzzleNumber = static_cast<uint8_t>(q + 1 + 10 * r);
                return;
            }
        }
}

void PuzzleSelectLeftPress() {
    for (int k = 0; k < GroupSize(); ++k) {
        int set = GroupFirstSet() + k;
        if (RadioHit(k) && set != g.currentSet) {
            LoadPuzzleSet(set);
            RefreshSuspendedFlags();
            g.soundRequest.select = 1;
            break;
        }
    }
    if (g.puzzleNumber != 0) {
        g.scene = Play;
        StartPuzzle(true);
        g.soundRequest.ok = 1;
    }
}
