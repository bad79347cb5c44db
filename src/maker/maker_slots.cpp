// The maker's slot screens: MakerSave stores the picture in a slot or over a quest picture, MakerLoad
// brings one back to the editor. Both show the set column, the set's pictures, the slots and a preview.
#include <cstring>

#include "maker/maker.h"
#include "maker/maker_layout.h"
#include "platform/files.h"
#include "play/play_flow.h"
#include "puzzle/board.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scenes.h"

using namespace maker_layout;

namespace {

bool MouseIn(Band x, Band y) { return x.Contains(g.mouseX) && y.Contains(g.mouseY); }
void Copy(const BitmapRect& r, Point at, platform::Rop rop = platform::Rop::Copy) { CopyFromBitmap(r, at.x, at.y, rop); }

// The slot whose click band holds the pointer, or -1 (the bands do not touch).
int ClickedSlot() {
    for (int s = 0; s < 10; ++s)
        if (MouseIn(SlotClickX(s), kSlotClickY)) return s;
    return -1;
}

void SetSwitch() {
    for (int i = 0; i < kSetCount; ++i)
        if (MouseIn(SetButtonX(i), SetButtonY(i)) && i != g.currentSet) {
            LoadPuzzleSet(i);
            g.soundRequest.select = 1;
            return;
        }
}

void DrawOutline(Point at) {
    Copy(kOutlineTop, at);
    Copy(kOutlineBottom, {at.x, at.y + 46});
    Copy(kOutlineLeft, at);
    Copy(kOutlineRight, {at.x + 46, at.y});
}

// Black dots for the cells of a picture in file encoding (0 = picture cell).
void DrawPreviewPicture(const uint8_t picture[400]) {
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            if (picture[r * 20 + c] == 0) Copy(kPreviewDot, PreviewDotAt(c, r));
}

void DrawSlotPage() {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Copy(kWhiteTile, {86 * c, 70 * r});
    for (int i = 0; i < kSetCount; ++i) {
        Copy(SetButton(i), SetButtonAt(i));
        if (MouseIn(SetButtonX(i), SetButtonY(i))) Copy(kSetHover, SetButtonAt(i));
        if (i == g.currentSet) Copy(kSetCurrent, SetButtonAt(i));
    }
    for (int r = 0; r < 10; ++r)
        for (int q = 0; q < 10; ++q) {
            Copy(kThumbFrame, ThumbFrameAt(q, r));
            Point at = ThumbPictureAt(q, r);
            platform::Blit(BackBuffer, at.x, at.y, 40, 40, ThumbnailSurface, 40 * q, 40 * r);
        }
    for (int s = 0; s < 10; ++s) {
        Copy(kThumbFrame, SlotFrameAt(s));
        if (s < 9) Copy(SlotDigit(s), SlotDigitAt(s));
        else Copy(kAnalysisCaption, kAnalysisCaptionAt);
        Point at = SlotPictureAt(s);
        if (g.makerSlotPresent[s] == 1) platform::Blit(BackBuffer, at.x, at.y, 40, 40, ThumbnailSurface, 40 * s, 400);
    }
    if (g.puzzleNumber != 0) {
        int n = g.puzzleNumber - 1;
        DrawOutline(ThumbOutlineAt(n % 10, n / 10));
    }
    if (int s = ClickedSlot(); s >= 0) DrawOutline(SlotOutlineAt(s));
    Copy(kSaveCaption, kCaptionAt);
    Copy(kPreviewFrame, kPreviewFrameAt);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            if (g.board[r * 20 + c] == Filled) Copy(kPreviewDot, PreviewDotAt(c, r));
}

bool HasEmptyEdge(const uint8_t* picture) {
    bool top = true, bottom = true, left = true, right = true;
    for (int i = 0; i < 20; ++i) {
        top &= picture[i] != 0;
        bottom &= picture[19 * 20 + i] != 0;
        left &= picture[i * 20] != 0;
        right &= picture[i * 20 + 19] != 0;
    }
    return top || bottom || left || right;
}

void HoverThumbnail() {
    g.puzzleNumber = 0;
    for (int q = 0; q < 10; ++q)
        for (int r = 0; r < 10; ++r)
            if (MouseIn(ThumbHoverX(q), ThumbHoverY(r))) g.puzzleNumber = static_cast<uint8_t>(10 * r + q + 1);
}

}  // namespace

void MakerSaveMouseMove() { HoverThumbnail(); }
void MakerLoadMouseMove() { HoverThumbnail(); }

void MakerSaveDraw() { DrawSlotPage(); }

void MakerLoadDraw() {
    DrawSlotPage();
    Copy(kLoadCaption, kCaptionAt);
    Copy(kPreviewFrame, kPreviewFrameAt);
    if (g.puzzleNumber != 0) DrawPreviewPicture(&g.questBuffer[(g.puzzleNumber - 1) * 400]);
    // The preview band is wider than the click band; on a shared border the higher slot wins. A slot
    // never filled shows an empty preview, as it shows no picture in the row and loads nothing.
    for (int s = 9; s >= 0; --s)
        if (MouseIn(SlotPreviewX(s), kSlotPreviewY)) {
            if (g.makerSlotPresent[s] == 1) DrawPreviewPicture(g.slotPictures[s]);
            break;
        }
    if (g.puzzleNumber != 0 && HasEmptyEdge(&g.questBuffer[(g.puzzleNumber - 1) * 400])) Copy(kSetCurrent, kEmptyEdgeAt);
}

void MakerSaveLeftPress() {
    SetSwitch();
    if (int s = ClickedSlot(); s >= 0) {
        FlipParity(g.board);
        {
            platform::FileWriter f(MakeSlotPath(s));
            f.Write(g.board, sizeof g.board);
        }
        DrawThumbnailTile(g.board, 40 * s, 400);
        std::memcpy(g.slotPictures[s], g.board, 400);
        FlipParity(g.board);
        g.makerSlotPresent[s] = 1;
        g.soundRequest.select = 1;
    }
    if (g.puzzleNumber != 0) {
        int p = g.puzzleNumber - 1;
        uint8_t picture[400];
        std::memcpy(picture, g.board, 400);
        FlipParity(picture);
        std::memcpy(&g.questBuffer[p * 400], picture, 400);
        platform::WriteWholeFile(QuestFilePath(g.currentSet), g.questBuffer, sizeof g.questBuffer);
        DrawThumbnailTile(picture, 40 * (p % 10), 40 * (p / 10));
        g.soundRequest.select = 1;
    }
}

void MakerLoadLeftPress() {
    SetSwitch();
    if (int s = ClickedSlot(); s >= 0 && g.makerSlotPresent[s] == 1) {
        // A slot file that has gone away since the maker was entered leaves the picture as it was.
        uint8_t picture[400];
        std::memcpy(picture, g.board, 400);
        FlipParity(picture);
        platform::FileReader f(MakeSlotPath(s));
        if (f.ok()) {
            f.Read(picture, sizeof picture);
            FlipParity(picture);
            std::memcpy(g.board, picture, 400);
        }
        DeriveClues(g.board, true);
        g.makerClickGuard = 1;
        g.scene = MakerEdit;
        g.soundRequest.ok = 1;
        return;
    }
    if (g.puzzleNumber != 0) {
        int p = g.puzzleNumber - 1;
        StartPuzzle(false);
        std::memcpy(g.board, &g.questBuffer[p * 400], 400);
        FlipParity(g.board);
        DeriveClues(g.board, true);
        g.scene = MakerEdit;
        g.leftHeld = 0;
        g.dragStartValue = 0;
        g.makerClickGuard = 1;
        g.soundRequest.ok = 1;
    }
}
