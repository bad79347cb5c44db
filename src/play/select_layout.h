// Where the puzzle select screen puts each element, which bitmap rectangle it copies, and its hit areas.
#pragma once

#include "shell/surfaces.h"

namespace select_layout {

// The 10 x 10 grid of frames: puzzle n at grid column q = n mod 10, grid row r = n div 10.
inline constexpr int kGridStep = 50;
inline constexpr int kFrameX = 72, kFrameY = 87;
inline constexpr BitmapRect kFrame = {3, 0, 0, 46, 46};
inline constexpr BitmapRect kLoadFrame = {3, 100, 0, 46, 46};  // a suspended puzzle

// Set 11 joins the frames of some grid rows into taller ones with the frame's white middle band.
inline constexpr BitmapRect kJoinBand = {3, 0, 10, 46, 20};
inline constexpr int kJoinBandY[] = {177, 277, 377, 477, 527};

// Three label glyphs per puzzle, 11 pixels apart.
inline constexpr int kGlyphX = 78, kGlyphY = 102, kGlyphStep = 11;
inline constexpr BitmapRect Digit(int d) { return {3, 1 + 20 * d, 50, 11, 16}; }
inline constexpr BitmapRect kLetterA = {3, 197, 50, 11, 16};  // set 10
inline constexpr BitmapRect kLetterB = {3, 221, 70, 11, 16};  // set 11
inline constexpr BitmapRect kLetterC = {3, 221, 90, 11, 16};  // set 12

// A cleared puzzle shows its 40 x 40 thumbnail (ThumbnailSurface at (40 q, 40 r)) over the label.
inline constexpr int kThumbX = 75, kThumbY = 90, kThumbSize = 40;

// The blue outline around the hovered puzzle, copied bar by bar from its 50 x 50 square.
inline constexpr int kOutlineX = 70, kOutlineY = 85;
inline constexpr BitmapRect kOutlineTop = {3, 150, 0, 50, 4};
inline constexpr BitmapRect kOutlineBottom = {3, 150, 46, 50, 4};
inline constexpr BitmapRect kOutlineLeft = {3, 150, 0, 4, 50};
inline constexpr BitmapRect kOutlineRight = {3, 196, 0, 4, 50};
inline constexpr int kOutlineBottomDy = 46, kOutlineRightDx = 46;

// A puzzle is hovered when the pointer is within its 51 x 51 area; neighbours share a pixel and the
// higher column or row wins.
inline constexpr int kHitX = 70, kHitY = 85, kHitSize = 50;

// The radio column: sets 0..9, or sets 10..12, one line each.
inline constexpr int kRadioX = 620, kRadioY = 105, kRadioStep = 40;
inline constexpr BitmapRect RadioLine(int k) { return {3, 240 + 150 * (k / 5), 30 * (k % 5), 150, 30}; }
inline constexpr BitmapRect BonusRadioLine(int k) { return {3, 540, 30 * k, 100, 30}; }
inline constexpr BitmapRect kRadioHover = {3, 210, 0, 30, 30};
inline constexpr BitmapRect kRadioSelected = {3, 210, 30, 30, 30};
inline constexpr BitmapRect kCompleteMark = {3, 200, 0, 10, 30};
inline constexpr int kCompleteMarkX = 770, kBonusCompleteMarkX = 720;
// Radio line k is hit at x 624..646, y (109 + 40k)..(131 + 40k).
inline constexpr int kRadioHitLeft = 624, kRadioHitRight = 646, kRadioHitTop = 109, kRadioHitHeight = 22;

// The boxes along the bottom; the puzzle texts are written into them after the frame is drawn.
inline constexpr BitmapRect kNumberBox = {3, 0, 130, 58, 30};       // captioned No:, nothing hovered
inline constexpr BitmapRect kNumberBoxEmpty = {3, 60, 130, 58, 30};  // a puzzle is hovered
inline constexpr int kNumberBoxX = 72, kBoxY = 595;
inline constexpr BitmapRect kHintBox = {3, 0, 70, 215, 30};
inline constexpr int kHintBoxX = 134;
inline constexpr BitmapRect kAnswerBox = {3, 0, 100, 215, 30};
inline constexpr int kAnswerBoxX = 353;

// The large preview of a cleared puzzle: 4 x 4 pixels per picture cell.
inline constexpr BitmapRect kPreviewFrame = {4, 200, 0, 86, 86};
inline constexpr int kPreviewX = 664, kPreviewY = 527;
inline constexpr BitmapRect kPreviewCell = {4, 185, 0, 4, 4};
inline constexpr int kPreviewCellX = 667, kPreviewCellY = 530, kPreviewCellStep = 4;

}  // namespace select_layout
