// Shift-JIS texts of the screens, made at build time from assets/texts.txt (name<TAB>text per line).
#pragma once

// Ten full-width question marks: the answer of a puzzle not cleared yet.
extern const char kTextUnknownAnswer[21];

// The analyser's texts (each NUL-terminated): the palette label and instructions of the clue entry, the
// instructions of the solve screen and the error lines that replace them after a contradiction.
extern const char kTextPaletteLabel[];
extern const char kTextEntryHelp1[], kTextEntryHelp2[], kTextEntryHelp3[], kTextEntryHelp4[], kTextEntryHelp5[],
    kTextEntryHelp6[];
extern const char kTextSolveHelp1[], kTextSolveHelp2[], kTextSolveHelp3[], kTextSolveHelp4[];
extern const char kTextSolveError1[], kTextSolveError2[], kTextSolveError3[], kTextSolveError4[];

// The Resolution screen's notice that the size cannot be changed in the game.
extern const char kTextResolutionNotice[];
