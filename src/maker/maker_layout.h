// Where the maker screens take their art from and where it goes: palette, buttons, grid, slot page.
#pragma once

#include <array>

#include "play/play_layout.h"
#include "shell/surfaces.h"

namespace maker_layout {

inline constexpr int kBoardScreenSlot = 1;  // 123
inline constexpr int kWhiteTileSlot = 2;    // 124
inline constexpr int kSelectSlot = 3;       // 125
inline constexpr int kTileSlot = 4;         // 126
inline constexpr int kButtonSlot = 5;       // 127
inline constexpr int kMakerSlot = 9;        // 131

// Inclusive bands and points as the play screen's tables define them.
using play_layout::Band;
using play_layout::Point;

// ---- Editor ----

// Grid cell (c, r), 0-based: hit 359 + 24c .. 383 + 24c, 199 + 24r .. 223 + 24r; on a shared border the
// higher index wins. Leaving the whole grid releases the buttons when the option says so.
constexpr Band CellColumnBand(int c) { return {359 + 24 * c, 383 + 24 * c}; }
constexpr Band CellRowBand(int r) { return {199 + 24 * r, 223 + 24 * r}; }
inline constexpr Band kGridX{359, 839}, kGridY{199, 679};

// Palette place (p, q): p 0..3 edit commands, p 4..6 tools; a 30 x 30 square hit on both ends.
constexpr Point PaletteAt(int p, int q) { return {(p < 4 ? 48 : 70) + 35 * p, 57 + 35 * q}; }
constexpr Band PaletteX(int p) { return {PaletteAt(p, 0).x, PaletteAt(p, 0).x + 30}; }
constexpr Band PaletteY(int q) { return {PaletteAt(0, q).y, PaletteAt(0, q).y + 30}; }

enum class Edit { Invert, Rotate, Flip, Mirror, ShiftUp, ShiftLeft, ShiftDown, ShiftRight };
struct PalettePlace {
    int p, q;
    int normalX, normalY, litX, litY;
};
struct EditPlace {
    PalettePlace place;
    Edit edit;
};
inline constexpr EditPlace kEditPlaces[8] = {
    {{0, 0, 30, 0, 240, 0}, Edit::Invert},     {{1, 0, 60, 0, 270, 0}, Edit::Rotate},
    {{2, 0, 90, 0, 300, 0}, Edit::Flip},       {{3, 0, 120, 0, 330, 0}, Edit::Mirror},
    {{1, 1, 60, 30, 270, 30}, Edit::ShiftUp},  {{0, 2, 90, 30, 300, 30}, Edit::ShiftLeft},
    {{1, 2, 30, 30, 240, 30}, Edit::ShiftDown}, {{2, 2, 120, 30, 330, 30}, Edit::ShiftRight},
};
// Tool places, p 4..6 and q 0..2; the tool of place (p, q) is 7 - (p - 4) - 3q, and (6, 2) is the colour.
inline constexpr PalettePlace kToolPlaces[9] = {
    {4, 0, 150, 0, 360, 0},   {5, 0, 180, 0, 390, 0},   {6, 0, 210, 0, 420, 0},
    {4, 1, 150, 30, 360, 30}, {5, 1, 180, 30, 390, 30}, {6, 1, 210, 30, 420, 30},
    {4, 2, 420, 120, 420, 150}, {5, 2, 420, 60, 420, 90}, {6, 2, 0, 0, 0, 30},
};
constexpr int ToolOfPlace(int p, int q) { return 7 - (p - 4) - 3 * q; }
inline constexpr int kColourPlaceP = 6, kColourPlaceQ = 2;
constexpr BitmapRect PaletteLook(const PalettePlace& pl, bool lit) {
    return {kMakerSlot, lit ? pl.litX : pl.normalX, lit ? pl.litY : pl.normalY, 30, 30};
}
// The swatch over place (6, 2): white for colour 0, black for colour 1.
constexpr BitmapRect ColourSwatch(int colour) { return {kMakerSlot, 0, 30 * colour, 30, 30}; }

// Buttons k = 0..3: やり直す, 解析する, セーブする, ロードする; grey, or white when hovered.
inline constexpr Band kButtonX{17, 163};
constexpr Band ButtonBand(int k) { return {222 + 43 * k, 255 + 43 * k}; }
constexpr Point ButtonAt(int k) { return {17, 222 + 43 * k}; }
constexpr BitmapRect MakerButton(int k, int hover) { return {kMakerSlot, 150 * hover, 60 + 40 * k, 146, 33}; }

// The info box of the board background grows up to y 32, its captions hidden.
inline constexpr BitmapRect kInfoBoxRows{kBoardScreenSlot, 17, 59, 341, 20};
inline constexpr Point kInfoBoxRowsAt[2] = {{17, 46}, {17, 32}};
inline constexpr BitmapRect kInfoBoxBlank{kBoardScreenSlot, 80, 80, 30, 80};
inline constexpr Point kInfoBoxBlankAt{50, 80};
// The black side bar: asked for as 146 x 50 from row 652, it stops at the bitmap's bottom edge (row 699).
inline constexpr BitmapRect kSideBar{kBoardScreenSlot, 17, 652, 146, 48};
inline constexpr Point kSideBarAt{17, 608};
inline constexpr BitmapRect kOkBadge{kButtonSlot, 470, 40, 146, 33};
inline constexpr Point kOkBadgeAt{17, 610};
inline constexpr Point kSmallPictureAt{40, 474};  // 5 x 5 pixels per cell
inline constexpr BitmapRect kSmallPictureDot{kTileSlot, 185, 0, 5, 5};

// Shape preview looks: blue over a Filled cell, yellow over a Blank one.
inline constexpr BitmapRect kPreviewOnFilled{kTileSlot, 121, 101, 23, 23};
inline constexpr BitmapRect kPreviewOnBlank{kTileSlot, 211, 101, 23, 23};
// The pushpin on the anchor cell: the mask by AND, then the pin by OR.
inline constexpr BitmapRect kPinMask{kMakerSlot, 400, 80, 18, 18};
inline constexpr BitmapRect kPin{kMakerSlot, 400, 60, 18, 18};
constexpr Point PinAt(int column, int row) { return {367 + 24 * column, 196 + 24 * row}; }

// ---- Slot screens ----

inline constexpr BitmapRect kWhiteTile{kWhiteTileSlot, 0, 0, 86, 70};
constexpr Point SetButtonAt(int i) { return i < 10 ? Point{620, 105 + 40 * i} : Point{735, 105 + 40 * (i - 10)}; }
constexpr Band SetButtonX(int i) { return i < 10 ? Band{624, 646} : Band{739, 761}; }
constexpr Band SetButtonY(int i) { return {109 + 40 * (i % 10), 131 + 40 * (i % 10)}; }
constexpr BitmapRect SetButton(int i) {
    return i < 10 ? BitmapRect{kSelectSlot, 240 + 150 * (i / 5), 30 * (i % 5), 105, 30}
                  : BitmapRect{kSelectSlot, 540, 30 * (i - 10), 100, 30};
}
inline constexpr BitmapRect kSetHover{kSelectSlot, 210, 0, 30, 30};
inline constexpr BitmapRect kSetCurrent{kSelectSlot, 210, 30, 30, 30};
inline constexpr BitmapRect kThumbFrame{kSelectSlot, 0, 0, 46, 46};
inline constexpr BitmapRect kOutlineTop{kSelectSlot, 150, 0, 50, 4};
inline constexpr BitmapRect kOutlineBottom{kSelectSlot, 150, 46, 50, 4};
inline constexpr BitmapRect kOutlineLeft{kSelectSlot, 150, 0, 4, 50};
inline constexpr BitmapRect kOutlineRight{kSelectSlot, 196, 0, 4, 50};

// Quest thumbnail n = 10r + q.
constexpr Point ThumbFrameAt(int q, int r) { return {72 + 50 * q, 87 + 50 * r}; }
constexpr Point ThumbPictureAt(int q, int r) { return {75 + 50 * q, 90 + 50 * r}; }
constexpr Band ThumbHoverX(int q) { return {70 + 50 * q, 120 + 50 * q}; }
constexpr Band ThumbHoverY(int r) { return {85 + 50 * r, 135 + 50 * r}; }
constexpr Point ThumbOutlineAt(int q, int r) { return {70 + 50 * q, 85 + 50 * r}; }

// Slot s: frame, picture, click band, the wider preview band of MakerLoad, caption.
constexpr Point SlotFrameAt(int s) { return {72 + 50 * s, 607}; }
constexpr Point SlotPictureAt(int s) { return {75 + 50 * s, 610}; }
constexpr Band SlotClickX(int s) { return {75 + 50 * s, 115 + 50 * s}; }
inline constexpr Band kSlotClickY{610, 650};
constexpr Band SlotPreviewX(int s) { return {70 + 50 * s, 120 + 50 * s}; }
inline constexpr Band kSlotPreviewY{605, 655};
constexpr Point SlotOutlineAt(int s) { return {70 + 50 * s, 605}; }
constexpr BitmapRect SlotDigit(int s) { return {kMakerSlot, 300 + 20 * (s % 5), 160 + 20 * (s / 5), 20, 20}; }
constexpr Point SlotDigitAt(int s) { return {85 + 50 * s, 620}; }
inline constexpr BitmapRect kAnalysisCaption{kMakerSlot, 300, 200, 40, 20};
inline constexpr Point kAnalysisCaptionAt{525, 620};

inline constexpr BitmapRect kSaveCaption{kMakerSlot, 300, 60, 96, 46};
inline constexpr BitmapRect kLoadCaption{kMakerSlot, 300, 110, 96, 46};
inline constexpr Point kCaptionAt{658, 627};
inline constexpr BitmapRect kPreviewFrame{kTileSlot, 200, 0, 86, 86};
inline constexpr Point kPreviewFrameAt{664, 527};
inline constexpr BitmapRect kPreviewDot{kTileSlot, 185, 0, 4, 4};
constexpr Point PreviewDotAt(int c, int r) { return {667 + 4 * c, 530 + 4 * r}; }
inline constexpr Point kEmptyEdgeAt{620, 580};

// Every rectangle the maker screens copy (the cells, clue numbers and highlights are play's).
inline constexpr int kSourceRectCount = 88;
constexpr std::array<BitmapRect, kSourceRectCount> AllSourceRects() {
    std::array<BitmapRect, kSourceRectCount> all{};
    int n = 0;
    auto add = [&](BitmapRect r) { all[n++] = r; };
    for (const EditPlace& e : kEditPlaces) add(PaletteLook(e.place, false)), add(PaletteLook(e.place, true));
    for (const PalettePlace& t : kToolPlaces) add(PaletteLook(t, false)), add(PaletteLook(t, true));
    add(ColourSwatch(0)), add(ColourSwatch(1));
    for (int k = 0; k < 4; ++k) add(MakerButton(k, 0)), add(MakerButton(k, 1));
    for (BitmapRect r : {kInfoBoxRows, kInfoBoxBlank, kSideBar, kOkBadge, kSmallPictureDot, kPreviewOnFilled,
                         kPreviewOnBlank, kPinMask, kPin})
        add(r);
    for (int i = 0; i < 13; ++i) add(SetButton(i));
    for (int s = 0; s < 9; ++s) add(SlotDigit(s));
    for (BitmapRect r : {kWhiteTile, kSetHover, kSetCurrent, kThumbFrame, kOutlineTop, kOutlineBottom, kOutlineLeft,
                         kOutlineRight, kAnalysisCaption, kSaveCaption, kLoadCaption, kPreviewFrame, kPreviewDot})
        add(r);
    return all;
}
inline constexpr std::array<BitmapRect, kSourceRectCount> kAllSourceRects = AllSourceRects();
static_assert(kAllSourceRects.back().w > 0, "every entry of the table is filled");

}  // namespace maker_layout
