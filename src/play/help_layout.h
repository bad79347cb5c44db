// The hit bands of the three help-tool slots of the play screen, and the tool indexes.
#pragma once

namespace help_layout {

// Tool indexes of helpAvailable and helpUnlocked.
enum Tool { Check = 0, Point = 1, Line = 2, Combo = 3, Cross = 4 };
// Values of helpMode: the armed tool.
enum Mode { Unarmed = 0, ArmedPoint = 1, ArmedLine = 2, ArmedCombo = 3, ArmedCross = 4 };

// Slot 0 holds CHECK, slot 1 POINT (later COMBO), slot 2 LINE (later CROSS). Both ends are included,
// so y 410 is in slots 1 and 2; slot 1 is tried first.
struct Band {
    int left, top, right, bottom;
};
inline constexpr Band kSlotBands[3] = {{17, 324, 163, 357}, {17, 367, 163, 410}, {17, 410, 163, 453}};

// Minutes of play after which each tool unlocks.
inline constexpr int kCheckMinutes = 5, kPointMinutes = 10, kLineMinutes = 15, kComboMinutes = 20,
                     kCrossMinutes = 25, kCheckAgainMinutes = 30;

}  // namespace help_layout
