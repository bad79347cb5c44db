// Pieces of the board screen that the play frame and the frozen board under the clear animation share.
#pragma once

// True when some column has a tenth clue number, which raises the top edge of the column clue area.
bool ColumnAreaRaised();
// True when the board holds any mark (the second button then reads 中断する, else 問題を変更).
bool BoardHasMarks();

void DrawColumnTopEdge();           // the raised top edge, 10 pixels higher
void DrawIllustrationOrCover();     // a dot per Filled cell, or the black bar over the frame
void DrawClockOrCover();            // minutes and seconds, or the black bar over the clock place
// The three help slots. live: the hover look, the verdict and the armed tool of the play screen;
// otherwise the still look of the clear screen (plus mark never hovered).
void DrawHelpSlots(bool live);
// Clue numbers of every line; the highlighted row or column (1-based, 0 none) uses the blue tiles.
void DrawRowClues(int highlightedRow);
void DrawColumnClues(int highlightedColumn);
