// The maker's editor: palette of edits and tools, four buttons, painting on the grid, and its frame.
#include <cstring>

#include "maker/maker.h"
#include "maker/maker_layout.h"
#include "maker/maker_shapes.h"
#include "platform/files.h"
#include "play/play_draw.h"
#include "play/play_flow.h"
#include "play/play_layout.h"
#include "puzzle/board.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scenes.h"

using namespace maker_layout;

namespace {

// Lies outside the 0-based cell range 0..19, so the tests for "< 20" also tell a set anchor from
// none.
constexpr uint8_t kNoAnchor = 99;

bool MouseIn(Band x, Band y) { return x.Contains(g.mouseX) && y.Contains(g.mouseY); }
// The hover fields are 1-based with 0 for no cell; the anchor fields are 0-based.
bool OverCell() { return g.hoverColumn != 0 && g.hoverRow != 0; }
bool ShapePending() { return g.shapeAnchorColumn != kNoAnchor || g.shapeAnchorRow != kNoAnchor; }
uint8_t OtherColour() { return (g.makerColour + 1) % 2; }
void Derive() { DeriveClues(g.board, true); }

void DropAnchor() { g.shapeAnchorColumn = g.shapeAnchorRow = kNoAnchor; }

bool BoardBlank() {
    for (uint8_t v : g.board)
        if (v != Blank) return false;
    return true;
}

// Takes a 0-based cell and clips the 3 x 3 square at the edges: at corner (0, 0) just four cells
// are marked.
void MarkThickPen(int c, int r) {
    for (int y = r - 1; y <= r + 1; ++y)
        for (int x = c - 1; x <= c + 1; ++x)
            if (x >= 0 && x < 20 && y >= 0 && y < 20) g.shapePreview[y * 20 + x] = 1;
}

bool EditCommand() {
    for (const EditPlace& e : kEditPlaces)
        if (MouseIn(PaletteX(e.place.p), PaletteY(e.place.q))) {
            ApplyEdit(e.edit, g.board);
            Derive();
            g.soundRequest.select = 1;
            return true;
        }
    return false;
}

// Reports nothing to the caller: the palette lies left of the grid, so a press handled here ends
// at the caller's OverCell test. Changing the colour keeps a pending anchor, while choosing a tool
// drops it, since the anchor belongs to the shape begun with the old tool.
void ToolPalette() {
    for (const PalettePlace& t : kToolPlaces)
        if (MouseIn(PaletteX(t.p), PaletteY(t.q))) {
            if (t.p == kColourPlaceP && t.q == kColourPlaceQ) {
                g.makerColour = OtherColour();
            } else {
                g.makerTool = static_cast<uint8_t>(ToolOfPlace(t.p, t.q));
                DropAnchor();
            }
            g.soundRequest.select = 1;
            return;
        }
}

// Inverts the picture into the slot encoding and stores it as slot 9, the analyser's slot.
void StoreForAnalysis() {
    if (BoardBlank()) return;
    // Works in place, so from here until the memset the board holds the slot encoding. The file,
    // the thumbnail and the slot copy all take that inverted picture and must come before the
    // board is cleared.
    FlipParity(g.board);
    {
        platform::FileWriter f(MakeSlotPath(9));
        if (f.ok()) {
            f.Write(g.board, sizeof g.board);
            if (f.Commit()) g.makerSlotPresent[9] = 1;
        }
    }
    DrawThumbnailTile(g.board, 40 * 9, 400);
    std::memcpy(g.slotPictures[9], g.board, 400);
    std::memset(g.board, Blank, sizeof g.board);
    g.makerSlotPresent[9] = 1;
    DropAnchor();
    g.soundRequest.select = 1;
}

// Relies on the hover flags of the last mouse move. A hovered button uses up the press even when
// it does nothing, as saving a blank board does.
bool Buttons() {
    for (int k = 0; k < 4; ++k) {
        if (g.buttonHover[k] != 1) continue;
        switch (k) {
        case 0:
            std::memset(g.board, Blank, sizeof g.board);
            std::memset(g.rowClues, 0, sizeof g.rowClues);
            std::memset(g.columnClues, 0, sizeof g.columnClues);
            DropAnchor();
            g.soundRequest.select = 1;
            break;
        case 1: StoreForAnalysis(); break;
        case 2:
            if (!BoardBlank()) g.scene = MakerSave, g.soundRequest.ok = 1;
            break;
        case 3: g.scene = MakerLoad, g.soundRequest.ok = 1; break;
        }
        return true;
    }
    return false;
}

// Paints the cells that the last mouse move marked, so the result is exactly the preview on
// screen. Releasing leftHeld keeps the same press from setting a new anchor when the pointer
// reaches the next cell.
void CommitShape() {
    for (int i = 0; i < 400; ++i)
        if (g.shapePreview[i] == 1) g.board[i] = g.makerColour, g.shapePreview[i] = 0;
    Derive();
    DropAnchor();
    g.leftHeld = 0;
    g.soundRequest.select = 1;
}

// Takes the 1-based hover cell, so column 3, row 2 is index 1 * 20 + 2 = 22. It toggles the cell
// and ignores makerColour. With judgeOnce set, a drag changes a cell at most once, and only if it
// held the drag's start value.
void Pen(int c, int r) {
    int i = (r - 1) * 20 + (c - 1);
    bool allowed = g.options.judgeOnce == 0 || (g.dragVisited[i] == 0 && g.board[i] == g.dragStartValue);
    if (!allowed) return;
    g.board[i] = g.board[i] == Blank ? Filled : Blank;
    g.soundRequest.paint = 1;
    g.dragVisited[i] = 1;
    // MakerEditDraw compares the hover cell with this one; without the record, a held button would
    // toggle the same cell again on each frame.
    g.lastJudgedColumn = static_cast<uint8_t>(c);
    g.lastJudgedRow = static_cast<uint8_t>(r);
    Derive();
}

}  // namespace

// Its own inverse for cells of 0 and 1, so the same call converts in both directions; any other
// value would be lost, as 2 becomes 1.
void FlipParity(uint8_t grid[400]) {
    for (int i = 0; i < 400; ++i) grid[i] = (grid[i] + 1) % 2;
}

void EnterMaker() {
    LoadPuzzleSet(0);
    g.scene = MakerEdit;
    StartPuzzle(false);
    g.makerTool = 0;
    g.makerColour = 1;
    DropAnchor();
    std::memset(g.shapePreview, 0, sizeof g.shapePreview);
    for (int s = 0; s < 10; ++s) {
        platform::FileReader f(MakeSlotPath(s));
        // A slot whose file does not open is marked absent, and its picture buffer is left as it
        // was.
        g.makerSlotPresent[s] = f.ok() ? 1 : 0;
        if (f.ok()) f.Read(g.slotPictures[s], 400);
    }
    BuildThumbnails(ThumbnailArea::Maker);
    g.soundRequest.ok = 1;
}

// Runs for a real press and again from MakerEditDraw while the button is held over a new cell, so
// each branch must either bear repeating or clear leftHeld. Palette and buttons are tried before
// the grid.
void MakerEditLeftPress() {
    if (g.makerClickGuard == 1) return;
    if (EditCommand()) return;
    ToolPalette();
    if (Buttons()) return;
    if (!OverCell()) return;
    int c = g.hoverColumn - 1, r = g.hoverRow - 1;
    if (g.makerTool == 1) {
        for (int y = r - 1; y <= r + 1; ++y)
            for (int x = c - 1; x <= c + 1; ++x) {
                // Cells already in the current colour are skipped, so the paint sound is asked for
                // only when something changes and a repeated call has no further effect.
                if (x < 0 || x > 19 || y < 0 || y > 19 || g.board[y * 20 + x] != OtherColour()) continue;
                g.board[y * 20 + x] = g.makerColour;
                g.soundRequest.paint = 1;
            }
        Derive();
        return;
    }
    if (g.makerTool == 5) {
        // The preview serves as scratch space for the region and is emptied again as the cells are
        // painted.
        MarkFillRegion(g.board, c, r, OtherColour(), g.shapePreview);
        for (int i = 0; i < 400; ++i)
            if (g.shapePreview[i]) g.board[i] = g.makerColour, g.shapePreview[i] = 0;
        Derive();
        g.leftHeld = 0;
        g.soundRequest.select = 1;
        return;
    }
    // The first press of a shape tool only sets the anchor; the second, with the anchor in range,
    // commits. Clearing leftHeld stops a drag from counting as that second press.
    if (g.makerTool >= 2 && g.shapeAnchorColumn == kNoAnchor && g.shapeAnchorRow == kNoAnchor) {
        g.shapeAnchorColumn = static_cast<uint8_t>(c);
        g.shapeAnchorRow = static_cast<uint8_t>(r);
        g.leftHeld = 0;
        g.soundRequest.select = 1;
        return;
    }
    if (g.makerTool >= 1 && g.shapeAnchorColumn < 20 && g.shapeAnchorRow < 20) CommitShape();
    if (g.makerTool == 0) Pen(g.hoverColumn, g.hoverRow);
}

// Cancels a shape that is waiting for its second press; without an anchor it does nothing and
// makes no sound.
void MakerEditRightPress() {
    if (g.shapeAnchorColumn == kNoAnchor || g.shapeAnchorRow == kNoAnchor) return;
    std::memset(g.shapePreview, 0, sizeof g.shapePreview);
    DropAnchor();
    g.soundRequest.select = 1;
}

void MakerEditMouseMove() {
    for (int k = 0; k < 4; ++k) g.buttonHover[k] = MouseIn(kButtonX, ButtonBand(k)) ? 1 : 0;
    g.hoverColumn = g.hoverRow = 0;
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r)
            if (MouseIn(CellColumnBand(c), CellRowBand(r)))
                g.hoverColumn = static_cast<uint8_t>(c + 1), g.hoverRow = static_cast<uint8_t>(r + 1);
    if (g.options.releaseOutsideFrame == 1 && !MouseIn(kGridX, kGridY)) g.leftHeld = g.rightHeld = 0;
    // Rebuilt from nothing on each move, so no marks of the previous pointer cell remain, and off
    // the grid the preview stays empty.
    std::memset(g.shapePreview, 0, sizeof g.shapePreview);
    if (!OverCell()) return;
    int c = g.hoverColumn - 1, r = g.hoverRow - 1;
    if (g.makerTool == 1) MarkThickPen(c, r);
    else if (ShapePending()) MarkShape(g.makerTool, g.shapeAnchorColumn, g.shapeAnchorRow, c, r, g.shapePreview);
}

void MakerEditDraw() {
    // Drags are carried out here, not in the mouse move: a held button repeats its press once the
    // pointer is on a cell other than the last one the pen changed. The thick pen does not record
    // its cell, so it may repeat on each frame.
    if (OverCell() && (g.hoverColumn != g.lastJudgedColumn || g.hoverRow != g.lastJudgedRow)) {
        if (g.leftHeld == 1) MakerEditLeftPress();
        if (g.rightHeld == 1) MakerEditRightPress();
    }
    DrawBoardBackground();
    for (maker_layout::Point at : kInfoBoxRowsAt) CopyFromBitmap(kInfoBoxRows, at.x, at.y);
    bool raised = ColumnAreaRaised();
    if (raised) DrawColumnTopEdge();
    CopyFromBitmap(kInfoBoxBlank, kInfoBoxBlankAt.x, kInfoBoxBlankAt.y);
    CopyFromBitmap(kSideBar, kSideBarAt.x, kSideBarAt.y);
    for (int k = 0; k < 4; ++k) CopyFromBitmap(MakerButton(k, g.buttonHover[k]), ButtonAt(k).x, ButtonAt(k).y);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            if (g.board[r * 20 + c] == Filled)
                CopyFromBitmap(kSmallPictureDot, kSmallPictureAt.x + 5 * c, kSmallPictureAt.y + 5 * r);
    // The badge needs every cell to be marked; a single Blank cell hides it.
    bool full = true;
    for (uint8_t v : g.board) full &= v != Blank;
    if (full) CopyFromBitmap(kOkBadge, kOkBadgeAt.x, kOkBadgeAt.y);

    for (const EditPlace& e : kEditPlaces) {
        maker_layout::Point at = PaletteAt(e.place.p, e.place.q);
        CopyFromBitmap(PaletteLook(e.place, MouseIn(PaletteX(e.place.p), PaletteY(e.place.q))), at.x, at.y);
    }
    for (const PalettePlace& t : kToolPlaces) {
        maker_layout::Point at = PaletteAt(t.p, t.q);
        bool colourPlace = t.p == kColourPlaceP && t.q == kColourPlaceQ;
        // The chosen tool stays lit without the pointer. The colour place is left out because its
        // formula gives 7 - 2 - 6 = -1, which is no tool.
        bool lit = MouseIn(PaletteX(t.p), PaletteY(t.q)) || (!colourPlace && ToolOfPlace(t.p, t.q) == g.makerTool);
        CopyFromBitmap(PaletteLook(t, lit), at.x, at.y);
    }
    // Drawn after the palette loop because it goes over the colour place's own tile and shows the
    // current colour.
    maker_layout::Point swatchAt = PaletteAt(kColourPlaceP, kColourPlaceQ);
    CopyFromBitmap(ColourSwatch(g.makerColour), swatchAt.x, swatchAt.y);

    if (g.hoverRow != 0) CopyFromBitmap(play_layout::kRowHighlight, play_layout::RowHighlightAt(g.hoverRow - 1).x, play_layout::RowHighlightAt(g.hoverRow - 1).y);
    if (g.hoverColumn != 0) {
        int c = g.hoverColumn - 1;
        CopyFromBitmap(play_layout::kColumnHighlight, play_layout::ColumnHighlightAt(c).x, play_layout::ColumnHighlightAt(c).y);
        if (raised) CopyFromBitmap(play_layout::kColumnHighlightExtension, play_layout::ColumnHighlightExtensionAt(c).x, play_layout::ColumnHighlightExtensionAt(c).y);
    }
    DrawRowClues(g.hoverRow);
    DrawColumnClues(g.hoverColumn);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            bool hovered = c + 1 == g.hoverColumn && r + 1 == g.hoverRow;
            // The hovered row and column form a lit cross; the cell where they meet takes the
            // cursor highlight or, with the option off, none at all.
            int h = (c + 1 == g.hoverColumn || r + 1 == g.hoverRow) ? play_layout::kLineHighlight : 0;
            if (hovered) h = g.options.highlightCursorCell == 1 ? play_layout::kCursorHighlight : 0;
            play_layout::Point at = play_layout::CellAt(c, r);
            CopyFromBitmap(play_layout::CellTile(g.board[r * 20 + c] == Filled ? 1 : 0, h), at.x, at.y);
            // The look follows the cell's present colour, not the colour about to be painted, so
            // the old picture stays readable under the shape.
            if (g.shapePreview[r * 20 + c] == 1)
                CopyFromBitmap(g.board[r * 20 + c] == Filled ? kPreviewOnFilled : kPreviewOnBlank, at.x, at.y);
        }
    if (g.shapeAnchorColumn < 20 && g.shapeAnchorRow < 20) {
        maker_layout::Point pin = PinAt(g.shapeAnchorColumn, g.shapeAnchorRow);
        // The AND pass blacks out the pin's outline and the OR pass puts the pin into it, leaving
        // the cell visible around it; in the reverse order the mask would wipe the pin.
        CopyFromBitmap(kPinMask, pin.x, pin.y, platform::Rop::And);
        CopyFromBitmap(kPin, pin.x, pin.y, platform::Rop::Or);
    }
}
