// The analyser's solve screen: the entered clues around the grid the X and Z keys work on, the key help
// or the error text, a small illustration, and the buttons that reset, return to the entry or the title.
#include <cstring>

#include "shell/presentation.h"
#include "platform/text.h"
#include "play/play_draw.h"
#include "puzzle/texts.h"
#include "shell/game_state.h"
#include "shell/scenes.h"
#include "shell/surfaces.h"
#include "solver/analyser_layout.h"

using namespace analyser_layout;

namespace {

void Copy(const BitmapRect& r, Point at) { CopyFromBitmap(r, at.x, at.y); }

bool MouseIn(const Area& a) { return a.Contains(g.mouseX, g.mouseY); }

// The entry shows a line's last number next to the grid, in slot 9: nine sweeps move every number as far
// back as the numbers after it allow, keeping their order.
void PackToBack(uint8_t (&clues)[20][10]) {
    for (auto& line : clues)
        for (int sweep = 0; sweep < 9; ++sweep)
            for (int i = 9; i >= 1; --i)
                if (line[i] == 0) {
                    line[i] = line[i - 1];
                    line[i - 1] = 0;
                }
}

void DrawTexts() {
    const platform::Font* font = DefaultFont();
    if (!font) return;
    const char* help[] = {kTextSolveHelp1, kTextSolveHelp2, kTextSolveHelp3, kTextSolveHelp4};
    const char* error[] = {kTextSolveError1, kTextSolveError2, kTextSolveError3, kTextSolveError4};
    const char* const* lines = g.analysisFailed == 1 ? error : help;
    for (int k = 0; k < 4; ++k)
        font->DrawSjis(BackBuffer, kSolveTextX, kSolveTextY[k], lines[k], static_cast<int>(std::strlen(lines[k])));
}

}  // namespace

void AnalyserSolveLeftPress() {
    if (MouseIn(kUpperButton)) {
        g.analysisFailed = 0;
        std::memset(g.board, Blank, sizeof g.board);
        std::memset(g.checkedBoard, 0, sizeof g.checkedBoard);
        g.soundRequest.select = 1;
    }
    if (MouseIn(kLowerButton)) {
        PackToBack(g.rowClues);
        PackToBack(g.columnClues);
        g.scene = AnalyserEntry;
        g.soundRequest.select = 1;
    }
    if (MouseIn(kTitleButton)) {
        g.scene = Title;
        g.soundRequest.ok = 1;
    }
}

void AnalyserSolveDraw() {
    Copy(kBoardBackground, {0, 0});
    for (Point at : kInfoBoxInsideAt) Copy(kInfoBoxInside, at);
    Copy(kColumnTopEdge, kColumnTopEdgeAt);
    Copy(kInfoBoxBlank, kInfoBoxBlankAt);
    DrawTexts();
    Copy(kClockCover, kClockCoverAt);

    Copy(RetryButton(MouseIn(kUpperButton)), kUpperButtonAt);
    Copy(BackToEntryButton(MouseIn(kLowerButton)), kLowerButtonAt);
    Copy(TitleButton(MouseIn(kTitleButton)), kTitleButtonAt);

    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            if (g.board[r * 20 + c] == Filled) Copy(kIllustrationDot, {kIllustrationAt.x + 5 * c, kIllustrationAt.y + 5 * r});

    // The clue numbers stand against the grid in reading order, as on the play screen.
    DrawRowClues(0);
    DrawColumnClues(0);

    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            const int v = g.board[r * 20 + c];
            Copy(CellTile(v <= Crossed ? v : Blank), CellAt(c, r));
        }
}
