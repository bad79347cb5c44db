// Shift-JIS texts of the screens, made at build time from assets/texts.txt (name<TAB>text per line).
#pragma once

// Ten full-width question marks: the answer of a puzzle not cleared yet.
extern const char kTextUnknownAnswer[21];
