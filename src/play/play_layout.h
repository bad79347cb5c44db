// Where the play and clear screens take their art from and where it goes: every source rectangle, every
// destination and every hit band of the board screen, as constexpr tables beside the drawing code.
#pragma once

#include <array>

#include "shell/surfaces.h"

namespace play_layout {

// Bitmap slots (resource id - 122).
inline constexpr int kBoardScreenSlot = 1;   // 123
inline constexpr int kTileSlot = 4;          // 126
inline constexpr int kButtonSlot = 5;        // 127
inline constexpr int kRowHighlightSlot = 6;  // 128
inline constexpr int kColumnHighlightSlot = 7;  // 129
inline constexpr int kCongratulationsSlot = 8;  // 130

// An inclusive band of logical pixels.
struct Band {
    int lo, hi;
    constexpr bool Contains(int v) const { return v >= lo && v <= hi; }
};

// ---- Hit bands (both ends included) ----

// Board cell c (0-based) spans 359 + 24c .. 383 + 24c across and 199 + 24r .. 223 + 24r down, so
// neighbours share their border pixel; the cell with the higher index wins it.
constexpr Band CellColumnBand(int c) { return {359 + 24 * c, 383 + 24 * c}; }
constexpr Band CellRowBand(int r) { return {199 + 24 * r, 223 + 24 * r}; }
inline constexpr Band kBoardFrameX{359, 839}, kBoardFrameY{199, 679};  // leaving it releases the buttons

// Buttons 0 (retry) and 1 (suspend or change puzzle).
inline constexpr Band kButtonX{17, 163};
constexpr Band ButtonBand(int i) { return {222 + 43 * i, 255 + 43 * i}; }

// Clue strips: a column's strip reaches up to y 12 instead of 22 when the column area is raised.
constexpr Band ColumnStripX(int c) { return {359 + 24 * c, 382 + 24 * c}; }
constexpr Band ColumnStripY(bool raised) { return {raised ? 12 : 22, 198}; }
inline constexpr Band kRowStripX{181, 358};
constexpr Band RowStripY(int r) { return {199 + 24 * r, 222 + 24 * r}; }

// Help slots as the screen shows them (hover look and explanations): rows 324..357, 367..400, 410..443.
inline constexpr Band kHelpSlotX{17, 163};
constexpr Band HelpSlotBand(int i) { return {324 + 43 * i, 357 + 43 * i}; }

// ---- Destinations ----

struct Point {
    int x, y;
};
constexpr Point CellAt(int c, int r) { return {359 + 24 * c, 199 + 24 * r}; }
constexpr Point ButtonAt(int i) { return {17, 222 + 43 * i}; }
constexpr Point HelpSlotAt(int i) { return {17, 324 + 43 * i}; }
inline constexpr Point kPlusMarkAt{127, 324};
inline constexpr Point kColumnTopEdgeAt{350, 10};
inline constexpr Point kIllustrationAt{40, 474};        // 5 x 5 pixels per cell
inline constexpr Point kIllustrationCoverAt{30, 464};
inline constexpr Point kClockCoverAt{17, 608};
inline constexpr int kClockY = 613;
inline constexpr int kClockMinuteTensX = 25, kClockMinuteUnitsX = 54, kClockColonX = 84;
inline constexpr int kClockSecondTensX = 97, kClockSecondUnitsX = 126;
constexpr Point RowHighlightAt(int r) { return {181, 199 + 24 * r}; }
constexpr Point ColumnHighlightAt(int c) { return {359 + 24 * c, 22}; }
constexpr Point ColumnHighlightExtensionAt(int c) { return {359 + 24 * c, 12}; }
// Row clues are placed from the right, 17 pixels apart; column clues from the bottom, 18 apart.
inline constexpr int kRowClueRightX = 339, kRowClueStep = 17;
constexpr int RowClueY(int r) { return 204 + 24 * r; }
constexpr int ColumnClueX(int c) { return 362 + 24 * c; }
inline constexpr int kColumnClueBottomY = 179, kColumnClueStep = 18;
inline constexpr Point kCheckExplanationAt{30, 361};
inline constexpr Point kSlot1ExplanationAt{30, 404};  // POINT or COMBO
inline constexpr Point kSlot2ExplanationAt{30, 447};  // LINE or CROSS
inline constexpr Point kPlusExplanationAt{30, 401};

// ---- Source rectangles ----

inline constexpr BitmapRect kBoardBackground{kBoardScreenSlot, 0, 0, 860, 700};
inline constexpr BitmapRect kColumnTopEdge{kBoardScreenSlot, 350, 20, 510, 20};
inline constexpr BitmapRect kIllustrationCover{kBoardScreenSlot, 17, 340, 120, 120};
// The clock cover is asked for as 146 x 50, which would run two rows past the bitmap's bottom; those
// rows could never be copied, so the rectangle stops at the bitmap's edge (the frame is the same).
inline constexpr BitmapRect kClockCover{kBoardScreenSlot, 17, 652, 146, 48};

// Cell tiles of bitmap 126: left 1 + 30 v + h at top 101 (h 0 plain, 90 line highlight, 180 cursor,
// 270 revealed), and the red revealed row at top 131.
inline constexpr int kCellTileTop = 101, kRevealedRedTop = 131;
inline constexpr int kLineHighlight = 90, kCursorHighlight = 180, kRevealedOffset = 270;
constexpr BitmapRect CellTile(int v, int h, int top = kCellTileTop) { return {kTileSlot, 1 + 30 * v + h, top, 23, 23}; }
// The plain cross in cross colour 1 (blue) or 2 (red).
constexpr BitmapRect ColouredCrossTile(int colour) { return {kTileSlot, 61 + 120 + 30 * colour, 131, 23, 23}; }
// Clue number v = 1..20, on white or on the light-blue highlight.
constexpr BitmapRect ClueNumberTile(int v, bool highlight) {
    return {kTileSlot, 20 * ((v - 1) % 10), 20 + 20 * ((v - 1) / 10) + (highlight ? 40 : 0), 16, 14};
}
inline constexpr BitmapRect kIllustrationDot{kTileSlot, 185, 0, 5, 5};

// Buttons of bitmap 127, plain (hover 0) or highlighted (hover 1).
constexpr BitmapRect RetryButton(int hover) { return {kButtonSlot, 160 * hover, 0, 146, 33}; }
constexpr BitmapRect SuspendButton(int hover) { return {kButtonSlot, 160 * hover, 40, 146, 33}; }
constexpr BitmapRect ChangePuzzleButton(int hover) { return {kButtonSlot, 160 * hover, 120, 146, 33}; }
constexpr BitmapRect ClockDigit(int d) { return {kButtonSlot, 30 * d, 80, 30, 34}; }
inline constexpr BitmapRect kClockColon{kButtonSlot, 300, 80, 14, 34};

// Help slots: the locked captions (5, 10, 15 min), the tools t = 0..4 (CHECK, POINT, LINE, COMBO, CROSS)
// plain and hovered, the armed tools in red (t = 1..4), the used-up bar, the verdicts and the plus mark.
constexpr BitmapRect LockedSlot(int i) { return {kButtonSlot, 320, 40 * i, 146, 33}; }
constexpr BitmapRect ToolButton(int t, bool hovered) { return {kButtonSlot, hovered ? 470 : 320, 120 + 40 * t, 146, 33}; }
constexpr BitmapRect ArmedTool(int t) { return {kButtonSlot, 620, 120 + 40 * t, 146, 33}; }
inline constexpr BitmapRect kUsedUpBar{kButtonSlot, 470, 0, 146, 33};
inline constexpr BitmapRect kVerdictOk{kButtonSlot, 470, 40, 146, 33};
inline constexpr BitmapRect kVerdictError{kButtonSlot, 470, 80, 146, 33};
inline constexpr BitmapRect kPlusMark{kButtonSlot, 620, 120, 36, 33};
inline constexpr BitmapRect kPlusMarkHovered{kButtonSlot, 660, 120, 36, 33};
inline constexpr BitmapRect kCheckExplanation{kButtonSlot, 0, 320, 290, 50};
inline constexpr BitmapRect kPointExplanation{kButtonSlot, 0, 420, 280, 30};
inline constexpr BitmapRect kComboExplanation{kButtonSlot, 0, 370, 280, 50};
inline constexpr BitmapRect kLineExplanation{kButtonSlot, 290, 320, 280, 50};
inline constexpr BitmapRect kCrossExplanation{kButtonSlot, 280, 370, 290, 50};
inline constexpr BitmapRect kPlusExplanation{kButtonSlot, 280, 420, 290, 30};

// Line highlights of bitmaps 128 and 129.
inline constexpr BitmapRect kRowHighlight{kRowHighlightSlot, 1, 1, 177, 23};
inline constexpr BitmapRect kColumnHighlight{kColumnHighlightSlot, 1, 1, 23, 176};
inline constexpr BitmapRect kColumnHighlightExtension{kColumnHighlightSlot, 1, 1, 23, 30};

// The word of the clear screen (bitmap 130): red letters on black, a black band, and the mask.
inline constexpr int kWordWidth = 574, kWordImageTop = 0, kWordBlackTop = 80, kWordMaskTop = 160;
inline constexpr BitmapRect kWordMask{kCongratulationsSlot, 0, kWordMaskTop, kWordWidth, 80};
inline constexpr BitmapRect kWordBlackBand{kCongratulationsSlot, 0, kWordBlackTop, kWordWidth, 80};
// First column of each of the 15 letters, and the column where the word ends.
inline constexpr int kLetterColumns[16] = {0, 40, 81, 122, 165, 202, 242, 285, 328, 348, 390, 430, 450, 490, 531, 574};
inline constexpr int kWordLeft = 217, kWordMiddleY = 390;  // letters unfold up and down from this line
inline constexpr Point kShadowAt{221, 354};

// Every whole rectangle the two screens copy, for checks against the bitmaps. (The letters of the word
// are copied in growing parts of the three bands above, never beyond them.)
inline constexpr int kSourceRectCount = 111;
constexpr std::array<BitmapRect, kSourceRectCount> AllSourceRects() {
    std::array<BitmapRect, kSourceRectCount> all{};
    int n = 0;
    auto add = [&](BitmapRect r) { all[n++] = r; };  // one too many fails to compile
    add(kBoardBackground), add(kColumnTopEdge), add(kIllustrationCover), add(kClockCover);
    for (int k = 0; k < 9; ++k) add(CellTile(k % 3, kLineHighlight * (k / 3)));
    for (int v = 1; v <= 2; ++v) add(CellTile(v, kRevealedOffset)), add(CellTile(v, kRevealedOffset, kRevealedRedTop));
    for (int colour = 1; colour <= 2; ++colour) add(ColouredCrossTile(colour));
    for (int v = 1; v <= 20; ++v) add(ClueNumberTile(v, false)), add(ClueNumberTile(v, true));
    add(kIllustrationDot);
    for (int hover = 0; hover <= 1; ++hover) add(RetryButton(hover)), add(SuspendButton(hover)), add(ChangePuzzleButton(hover));
    for (int d = 0; d < 10; ++d) add(ClockDigit(d));
    add(kClockColon);
    for (int i = 0; i < 3; ++i) add(LockedSlot(i));
    for (int t = 0; t < 5; ++t) add(ToolButton(t, false)), add(ToolButton(t, true));
    for (int t = 1; t < 5; ++t) add(ArmedTool(t));
    for (BitmapRect r : {kUsedUpBar, kVerdictOk, kVerdictError, kPlusMark, kPlusMarkHovered, kCheckExplanation,
                         kPointExplanation, kComboExplanation, kLineExplanation, kCrossExplanation, kPlusExplanation,
                         kRowHighlight, kColumnHighlight, kColumnHighlightExtension, kWordMask, kWordBlackBand})
        add(r);
    add({kCongratulationsSlot, 0, kWordImageTop, kWordWidth, 80});
    return all;
}
inline constexpr std::array<BitmapRect, kSourceRectCount> kAllSourceRects = AllSourceRects();
static_assert(kAllSourceRects.back().w > 0, "every entry of the table is filled");

}  // namespace play_layout
