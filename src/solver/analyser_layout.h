// Where the two analyser screens take their art from and where it goes: source rectangles, destinations,
// hit bands and text positions of the clue entry and the solve screen, as constexpr tables.
#pragma once

#include <array>

#include "play/play_layout.h"
#include "shell/surfaces.h"

namespace platform {
class Font;
}

namespace analyser_layout {

using play_layout::Band;
using play_layout::Point;

inline constexpr int kBoardScreenSlot = play_layout::kBoardScreenSlot;  // 123
inline constexpr int kWhiteSlot = 2;                                    // 124
inline constexpr int kTileSlot = play_layout::kTileSlot;                // 126
inline constexpr int kButtonSlot = play_layout::kButtonSlot;            // 127

// A rectangle of the screen, both ends of each band included.
struct Area {
    Band x, y;
    constexpr bool Contains(int px, int py) const { return x.Contains(px) && y.Contains(py); }
};

// ---- Buttons (both screens; hover area = press area) ----

inline constexpr Point kUpperButtonAt{17, 222};  // clear-all / reset
inline constexpr Point kLowerButtonAt{17, 265};  // analyse / back to the entry
inline constexpr Point kTitleButtonAt{17, 620};
inline constexpr Area kUpperButton{{17, 163}, {222, 255}};
inline constexpr Area kLowerButton{{17, 163}, {265, 298}};
inline constexpr Area kTitleButton{{17, 163}, {620, 653}};

// Button faces of bitmap 127, 146 x 33. The やり直す row has its plain face at x 0 and the highlighted one
// at x 160, as the play screen uses it; the analyser's own rows have the highlighted face at x 0.
constexpr BitmapRect RetryButton(bool hovered) { return play_layout::RetryButton(hovered ? 1 : 0); }
constexpr BitmapRect AnalyserButton(int top, bool hovered) { return {kButtonSlot, hovered ? 0 : 160, top, 146, 33}; }
inline constexpr int kAnalyseTop = 200, kTitleTop = 240, kBackToEntryTop = 280;
constexpr BitmapRect AnalyseButton(bool hovered) { return AnalyserButton(kAnalyseTop, hovered); }
constexpr BitmapRect TitleButton(bool hovered) { return AnalyserButton(kTitleTop, hovered); }
constexpr BitmapRect BackToEntryButton(bool hovered) { return AnalyserButton(kBackToEntryTop, hovered); }

// ---- The board screen made plain (both screens) ----

// The info box loses its header and captions: its blank inside rows go over the header twice, its blank
// column over the captions; the column clue area's top edge is raised 10 pixels for ten-number columns.
inline constexpr BitmapRect kBoardBackground = play_layout::kBoardBackground;
inline constexpr BitmapRect kInfoBoxInside{kBoardScreenSlot, 17, 59, 341, 20};
inline constexpr Point kInfoBoxInsideAt[2] = {{17, 46}, {17, 32}};
inline constexpr BitmapRect kColumnTopEdge = play_layout::kColumnTopEdge;
inline constexpr Point kColumnTopEdgeAt = play_layout::kColumnTopEdgeAt;
inline constexpr BitmapRect kInfoBoxBlank{kBoardScreenSlot, 80, 80, 30, 80};
inline constexpr Point kInfoBoxBlankAt{50, 80};
// Black side bar over the place of the play clock (the bitmap ends two rows before 146 x 50 would).
inline constexpr BitmapRect kClockCover = play_layout::kClockCover;
inline constexpr Point kClockCoverAt = play_layout::kClockCoverAt;

// ---- Clue entry ----

// Black side bar over the illustration frame, and plain white over the grid.
inline constexpr BitmapRect kIllustrationCover{kBoardScreenSlot, 20, 180, 120, 120};
inline constexpr Point kIllustrationCoverAt{30, 461};
inline constexpr BitmapRect kGridWhite{kWhiteSlot, 0, 0, 479, 479};
inline constexpr Point kGridWhiteAt{359, 199};

// Clue slots, j = 0..9 (slot 9 next to the grid). Row slots are 17 pixels apart, column slots 18.
constexpr int RowSlotOffset(int j) { return 17 * (9 - j); }
constexpr int ColumnSlotOffset(int j) { return 18 * (9 - j); }
constexpr Point RowSlotAt(int r, int j) { return {339 - RowSlotOffset(j), 204 + 24 * r}; }
constexpr Point ColumnSlotAt(int c, int j) { return {362 + 24 * c, 179 - ColumnSlotOffset(j)}; }
// A left press reaches a little beyond the slot, so neighbours of a line overlap (two pixels in a row,
// one in a column) and the scan order decides; a right press and the hover look need the slot itself.
constexpr Area RowSlotPress(int r, int j) {
    return {{338 - RowSlotOffset(j), 356 - RowSlotOffset(j)}, {201 + 24 * r, 221 + 24 * r}};
}
constexpr Area RowSlotHover(int r, int j) {
    return {{339 - RowSlotOffset(j), 355 - RowSlotOffset(j)}, {204 + 24 * r, 218 + 24 * r}};
}
constexpr Area ColumnSlotPress(int c, int j) {
    return {{359 + 24 * c, 381 + 24 * c}, {177 - ColumnSlotOffset(j), 195 - ColumnSlotOffset(j)}};
}
constexpr Area ColumnSlotHover(int c, int j) {
    return {{362 + 24 * c, 378 + 24 * c}, {179 - ColumnSlotOffset(j), 193 - ColumnSlotOffset(j)}};
}

// Palette number v = i + 1, i = 0..19, in two rows of ten.
constexpr Point PaletteAt(int i) { return {410 + 40 * (i % 10), 300 + 40 * (i / 10)}; }
constexpr Point PaletteHighlightAt(int i) { return {408 + 40 * (i % 10), 297 + 40 * (i / 10)}; }
constexpr Area PalettePress(int i) {
    return {{407 + 40 * (i % 10), 429 + 40 * (i % 10)}, {297 + 40 * (i / 10), 317 + 40 * (i / 10)}};
}

// Slot frames (grey, or yellow under the pointer) and the numbers on them; palette numbers on white, or
// on the yellow of the highlight square for the chosen one.
inline constexpr BitmapRect kSlotFrame{kTileSlot, 0, 0, 16, 14};
inline constexpr BitmapRect kSlotFrameHovered{kTileSlot, 20, 0, 16, 14};
inline constexpr BitmapRect kPaletteHighlight{kTileSlot, 40, 0, 20, 20};
constexpr BitmapRect SlotNumber(int v, bool hovered) {
    return {kTileSlot, 20 * ((v - 1) % 10), 20 * ((v - 1) / 10) + 130 + (hovered ? 40 : 0), 16, 14};
}
constexpr BitmapRect PaletteNumber(int v, bool chosen) {
    return {kTileSlot, 20 * ((v - 1) % 10), 20 * ((v - 1) / 10) + 20 + (chosen ? 150 : 0), 16, 14};
}

// Texts: the palette's label and six lines of instructions.
inline constexpr Point kPaletteLabelAt{400, 253};
inline constexpr int kEntryTextX = 380;
inline constexpr int kEntryTextY[6] = {407, 444, 481, 518, 555, 585};

// ---- Solve screen ----

// Four lines of instructions, or of the error, in the info box.
inline constexpr int kSolveTextX = 40;
inline constexpr int kSolveTextY[4] = {52, 82, 112, 142};
// The illustration sits 3 pixels higher than the play screen's, inside the same white frame.
inline constexpr Point kIllustrationAt{40, 471};
inline constexpr BitmapRect kIllustrationDot = play_layout::kIllustrationDot;
constexpr BitmapRect CellTile(int v) { return play_layout::CellTile(v, 0); }
constexpr Point CellAt(int c, int r) { return play_layout::CellAt(c, r); }
constexpr BitmapRect ClueNumber(int v) { return play_layout::ClueNumberTile(v, false); }

// Every rectangle the two screens copy, for checks against the bitmaps.
inline constexpr int kSourceRectCount = 102;
constexpr std::array<BitmapRect, kSourceRectCount> AllSourceRects() {
    std::array<BitmapRect, kSourceRectCount> all{};
    int n = 0;
    auto add = [&](BitmapRect r) { all[n++] = r; };  // one too many fails to compile
    for (BitmapRect r : {kBoardBackground, kInfoBoxInside, kColumnTopEdge, kInfoBoxBlank, kClockCover,
                         kIllustrationCover, kGridWhite, kSlotFrame, kSlotFrameHovered, kPaletteHighlight,
                         kIllustrationDot})
        add(r);
    for (bool hovered : {false, true})
        add(RetryButton(hovered)), add(AnalyseButton(hovered)), add(TitleButton(hovered)), add(BackToEntryButton(hovered));
    for (int v = 1; v <= 20; ++v)
        for (bool lit : {false, true}) add(SlotNumber(v, lit)), add(PaletteNumber(v, lit));
    for (int v = 0; v < 3; ++v) add(CellTile(v));
    // ClueNumber(v) is the play screen's plain clue number, already in its table.
    return all;
}
inline constexpr std::array<BitmapRect, kSourceRectCount> kAllSourceRects = AllSourceRects();
static_assert(kAllSourceRects.back().w > 0, "every entry of the table is filled");

}  // namespace analyser_layout

