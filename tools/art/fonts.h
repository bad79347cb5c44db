// Text of the art generator: Japanese gothic faces found by fontconfig, glyphs rendered by FreeType.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace art {

enum class Face {
    Gothic,      // the body face of every caption and line of text
    GothicBold,  // headings, buttons, digits
    Condensed,   // narrow bold figures for the small clue numbers
};

struct TextStyle {
    Face face = Face::Gothic;
    int px = 16;  // em size in pixels
    Rgb colour = kBlack;
    int pxWidth = 0;  // horizontal em size when the glyphs are to be narrowed; 0 = px
    double spacing = 0;  // extra pixels between neighbouring glyphs, to set a text to a given width
};

enum class Align { Left, Centre, Right };

// Opens the faces; prints what is missing and returns false when a face cannot be found.
bool InitFonts();

// Advance width of the text in pixels.
int TextWidth(const TextStyle& style, std::string_view utf8);
// Ink box of the text relative to the pen origin (x = start, y = baseline); y grows downward.
Rect InkBounds(const TextStyle& style, std::string_view utf8);

// Every text drawn so far with the contrast of its colour against the ground under its ink.
struct DrawnText {
    std::string text;
    int px;
    bool bold;
    double contrast;
};
const std::vector<DrawnText>& DrawnTexts();

// Draws the text with its pen starting at x on the given baseline; returns the pen position after it.
int DrawText(Image& img, const TextStyle& style, int x, int baseline, std::string_view utf8);

// Draws the text inside box: horizontally by align (pad pixels from the aligned edge) and vertically
// centred on the em box, so that lines of mixed text sit on one baseline whatever their ink.
void DrawTextIn(Image& img, const TextStyle& style, Rect box, std::string_view utf8, Align align = Align::Left,
                int pad = 0);
// Draws the text centred on its own ink inside box (for single figures and marks).
void DrawInkCentred(Image& img, const TextStyle& style, Rect box, std::string_view utf8, int dx = 0, int dy = 0);

}  // namespace art
