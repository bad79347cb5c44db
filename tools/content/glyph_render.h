// Renders a glyph of a system font into a 20 x 20 picture: fit to its ink, thicken, threshold coverage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

namespace content {

struct RenderOptions {
    float thicken = 3.0f;     // max filter radius in percent of the picture's size
    float threshold = 0.45f;  // ink coverage at which a cell becomes a picture cell
    float size = 1.0f;        // the ink's longer side as a fraction of the 20 cells
    bool stretch = false;     // fill both directions instead of keeping the aspect
    bool mirror = false;      // flip left to right
    bool solid = false;       // fill every enclosed hole, so an outline drawing becomes a silhouette
};

// Font keys the sources use, each a font file of a Debian package (see CREDITS.md).
// Returns "" for an unknown key.
std::string FontPath(const std::string& key);

// Defaults of a font: pictograph fonts are drawn bold, kanji plainly.
RenderOptions DefaultOptions(const std::string& fontKey);

bool RenderGlyph(const std::string& fontKey, uint32_t codepoint, const RenderOptions& options, Picture& out,
                 std::string& error);

// The common end of every rendered source: ink coverage (0..1, row by row) fit to its ink, thickened and
// thresholded into 20 x 20 cells. False when nothing is inked.
bool RenderCoverage(const std::vector<float>& coverage, int width, int height, const RenderOptions& options,
                    Picture& out);

// Renders an icon drawn as a vector picture, rasterised beforehand to a PNG (dark ink on white) by
// tools/content/icons.sh, into a picture the way glyphs are.
bool RenderIcon(const std::string& pngPath, const RenderOptions& options, Picture& out, std::string& error);

// True when the font has a glyph for the code point.
bool HasGlyph(const std::string& fontKey, uint32_t codepoint);

// Draws UTF-8 text in Noto Sans CJK JP onto a gray canvas (0 = white .. 255 = black), for contact sheets.
void DrawText(uint8_t* canvas, int width, int height, int x, int baseline, int pixelSize, const std::string& utf8);

}  // namespace content
