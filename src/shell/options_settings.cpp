// The Settings screen: nine option rows and the restore button, each change written to the SaveFile at once.
#include "shell/game_state.h"
#include "shell/options_layout.h"
#include "shell/presentation.h"
#include "shell/save_files.h"
#include "shell/scenes.h"

namespace {

using namespace settings_layout;

bool Hovered(const Band& band) { return band.Contains(g.mouseX, g.mouseY); }

// The defaults of every option the screen shows, and the cross colour; the cursor highlight has no row
// and keeps its value.
void RestoreDefaults() {
    OptionBlock& o = g.options;
    o.axisLock = o.judgeOnce = o.showIllustration = o.showClock = 1;
    o.retryResetsClock = o.soundEffects = o.releaseOutsideFrame = o.helpTools = 1;
    o.soundOverlap = 0;
    o.crossColour = 0;
}

}  // namespace

void SettingsDraw() {
    DrawCommonBackground();
    for (const PlacedText& t : kHeadings) CopyFromBitmap(t.rect, t.x, t.y);
    CopyFromBitmap(kRestore.rect, kRestore.x, kRestore.y);
    if (Hovered(kRestoreBand)) CopyFromBitmap(kHoverMark, kRestore.x, kRestore.y);
    for (const OptionRow& row : kRows) {
        int v = g.options.*row.option;
        CopyFromBitmap(MainPart(row, v), kRowX, row.top);
        if (row.w2 != 0) CopyFromBitmap(ValuePart(row, v), kRowX + row.w1, row.top);
        if (Hovered(RowBand(row))) CopyFromBitmap(kHoverMark, kRowX, row.top);
    }
}

void SettingsLeftPress() {
    if (Hovered(kRestoreBand)) {
        RestoreDefaults();
        WriteSaveFile();
        g.soundRequest.select = 1;
        return;
    }
    for (const OptionRow& row : kRows)
        if (Hovered(RowBand(row))) {
            uint8_t& value = g.options.*row.option;
            value = static_cast<uint8_t>((value + 1) % row.states);
            g.soundRequest.select = 1;
            WriteSaveFile();
            return;
        }
}
