// The analyser's clue entry: a palette of the numbers 1 to 20, ten slots beside each row and above each
// column, and the buttons that clear the slots, start the analysis and return to the title.
#include <cstring>
#include <memory>

#include "shell/presentation.h"
#include "platform/text.h"
#include "puzzle/texts.h"
#include "shell/game_state.h"
#include "shell/scenes.h"
#include "shell/surfaces.h"
#include "solver/analyser_layout.h"

using namespace analyser_layout;

namespace {

void Copy(const BitmapRect& r, Point at) { CopyFromBitmap(r, at.x, at.y); }

bool MouseIn(const Area& a) { return a.Contains(g.mouseX, g.mouseY); }

void DrawText(Point at, const char* sjis) {
    if (const platform::Font* font = DefaultFont()) font->DrawSjis(BackBuffer, at.x, at.y, sjis, static_cast<int>(std::strlen(sjis)));
}

bool AnyNumber(const uint8_t (&clues)[20][10]) {
    for (const auto& line : clues)
        for (uint8_t v : line)
            if (v != 0) return true;
    return false;
}

// The analysis reads each line as its numbers in slot order; the entry lets gaps stand anywhere.
// Nine sweeps move every number as far forward as the numbers before it allow.
void PackToFront(uint8_t (&clues)[20][10]) {
    for (auto& line : clues)
        for (int sweep = 0; sweep < 9; ++sweep)
            for (int i = 0; i < 9; ++i)
                if (line[i] == 0) {
                    line[i] = line[i + 1];
                    line[i + 1] = 0;
                }
}

// Puts entryNumber into slot j of the line unless the line's numbers, with one gap between neighbours,
// would then need more than 20 cells. The number it replaces does not count.
bool PlaceNumber(uint8_t (&line)[10], int j) {
    int count = 1, total = g.entryNumber;
    for (int k = 0; k < 10; ++k)
        if (k != j && line[k] != 0) ++count, total += line[k];
    total += count - 1;
    if (total > 20) return false;
    line[j] = static_cast<uint8_t>(g.entryNumber);
    g.soundRequest.select = 1;
    return true;
}

// The first slot (from the grid outwards) of the first line under the point that takes the number; a
// refusing slot lets the scan go on to its neighbour, which the press may overlap.
template <typename PressArea>
void PlaceInLines(uint8_t (&clues)[20][10], PressArea press) {
    for (int line = 0; line < 20; ++line)
        for (int j = 9; j >= 0; --j)
            if (MouseIn(press(line, j)) && PlaceNumber(clues[line], j)) return;
}

void StartAnalysis() {
    if (!AnyNumber(g.rowClues) || !AnyNumber(g.columnClues)) return;
    g.analysisFailed = 0;
    std::memset(g.board, Blank, sizeof g.board);
    std::memset(g.checkedBoard, 0, sizeof g.checkedBoard);
    PackToFront(g.rowClues);
    PackToFront(g.columnClues);
    g.scene = AnalyserSolve;
    g.soundRequest.select = 1;
}

void DrawSlot(Point at, bool hovered, int v) {
    Copy(hovered ? kSlotFrameHovered : kSlotFrame, at);
    if (v != 0) Copy(SlotNumber(v, hovered), at);
}

}  // namespace

void AnalyserEntryLeftPress() {
    if (MouseIn(kUpperButton)) {
        std::memset(g.rowClues, 0, sizeof g.rowClues);
        std::memset(g.columnClues, 0, sizeof g.columnClues);
        g.soundRequest.select = 1;
    }
    if (MouseIn(kLowerButton)) {
        StartAnalysis();
        return;
    }
    for (int i = 0; i < 20; ++i)
        if (MouseIn(PalettePress(i))) {
            g.entryNumber = i + 1;
            g.soundRequest.select = 1;
            break;
        }
    if (g.entryNumber < 1 || g.entryNumber > 20) return;
    PlaceInLines(g.rowClues, RowSlotPress);
    PlaceInLines(g.columnClues, ColumnSlotPress);
    if (MouseIn(kTitleButton)) {
        g.scene = Title;
        g.soundRequest.ok = 1;
    }
}

void AnalyserEntryRightPress() {
    for (int r = 0; r < 20; ++r)
        for (int j = 9; j >= 0; --j)
            if (MouseIn(RowSlotHover(r, j))) g.rowClues[r][j] = 0, g.soundRequest.select = 1;
    for (int c = 0; c < 20; ++c)
        for (int j = 9; j >= 0; --j)
            if (MouseIn(ColumnSlotHover(c, j))) g.columnClues[c][j] = 0, g.soundRequest.select = 1;
}

void AnalyserEntryDraw() {
    Copy(kBoardBackground, {0, 0});
    for (Point at : kInfoBoxInsideAt) Copy(kInfoBoxInside, at);
    Copy(kColumnTopEdge, kColumnTopEdgeAt);
    Copy(kInfoBoxBlank, kInfoBoxBlankAt);
    Copy(kIllustrationCover, kIllustrationCoverAt);
    Copy(kClockCover, kClockCoverAt);
    Copy(kGridWhite, kGridWhiteAt);

    Copy(RetryButton(MouseIn(kUpperButton)), kUpperButtonAt);
    Copy(AnalyseButton(MouseIn(kLowerButton)), kLowerButtonAt);
    Copy(TitleButton(MouseIn(kTitleButton)), kTitleButtonAt);

    for (int r = 0; r < 20; ++r)
        for (int j = 9; j >= 0; --j) DrawSlot(RowSlotAt(r, j), MouseIn(RowSlotHover(r, j)), g.rowClues[r][j]);
    for (int c = 0; c < 20; ++c)
        for (int j = 9; j >= 0; --j) DrawSlot(ColumnSlotAt(c, j), MouseIn(ColumnSlotHover(c, j)), g.columnClues[c][j]);

    DrawText(kPaletteLabelAt, kTextPaletteLabel);
    for (int i = 0; i < 20; ++i) {
        const bool chosen = i + 1 == g.entryNumber;
        if (chosen) Copy(kPaletteHighlight, PaletteHighlightAt(i));
        Copy(PaletteNumber(i + 1, chosen), PaletteAt(i));
    }
    const char* help[] = {kTextEntryHelp1, kTextEntryHelp2, kTextEntryHelp3,
                          kTextEntryHelp4, kTextEntryHelp5, kTextEntryHelp6};
    for (int k = 0; k < 6; ++k) DrawText({kEntryTextX, kEntryTextY[k]}, help[k]);
}
