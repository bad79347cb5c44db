// The compiled-in catalogue of hint and answer texts (Shift-JIS), 200 per set.
#pragma once

inline constexpr int kCatalogueSize = 2600;

// Entry set * 200 + n * 2 + k (k = 0 hint, 1 answer): a NUL-terminated Shift-JIS text of at most 20 bytes.
// An index outside the table gives an empty text.
const char* CatalogueText(int index);

inline const char* CatalogueHint(int set, int n) { return CatalogueText(set * 200 + n * 2); }
inline const char* CatalogueAnswer(int set, int n) { return CatalogueText(set * 200 + n * 2 + 1); }
