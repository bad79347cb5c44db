// The DeleteSave screen: one button that wipes the cleared and suspended marks and keeps the options.
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/options_layout.h"
#include "shell/presentation.h"
#include "shell/save_files.h"
#include "shell/scenes.h"

using namespace delete_layout;

void DeleteSaveDraw() {
    DrawCommonBackground();
    for (const PlacedText& t : kTexts) CopyFromBitmap(t.rect, t.x, t.y);
    if (g.deleteDone == 1) {
        CopyFromBitmap(kDone.rect, kDone.x, kDone.y);
        return;
    }
    CopyFromBitmap(kButton.rect, kButton.x, kButton.y);
    if (kButtonBand.Contains(g.mouseX, g.mouseY)) CopyFromBitmap(kHoverMark, kButton.x, kButton.y);
}

// The suspend files stay on disk: with their marks gone the select screen no longer offers them.
// Done is shown only when save.dat was rewritten; otherwise the marks stay as the file still has them.
void DeleteSaveLeftPress() {
    if (g.deleteDone == 1 || !kButtonBand.Contains(g.mouseX, g.mouseY)) return;
    uint8_t cleared[sizeof g.clearedFlags], suspended[sizeof g.suspendedFlags];
    std::memcpy(cleared, g.clearedFlags, sizeof cleared);
    std::memcpy(suspended, g.suspendedFlags, sizeof suspended);
    std::memset(g.clearedFlags, 0, sizeof g.clearedFlags);
    std::memset(g.suspendedFlags, 0, sizeof g.suspendedFlags);
    if (!WriteSaveFile()) {
        std::memcpy(g.clearedFlags, cleared, sizeof cleared);
        std::memcpy(g.suspendedFlags, suspended, sizeof suspended);
        platform::Current().MessageBox("削除できませんでした", "セーブデータを書き換えられなかったため、削除していません。");
        return;
    }
    g.deleteDone = 1;
    g.soundRequest.select = 1;
}
