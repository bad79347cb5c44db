// Build tool for the browser: writes the text blob the web backend draws with, so its text is the
// desktop's pixel for pixel.
//
//   numorika-web-glyphs OUT.bin TEXT.txt...
//
// The blob (little-endian): "NMTX"; 65536 u16, the code page 932 decoding of every one-byte unit b
// (index b) and two-byte unit (index lead << 8 | trail), 0xFFFD where it does not decode; u32 the
// number of fonts, then per font u32 cell height, u32 glyph count and the glyphs, each u32 code point,
// five i32 (advance, left, top, width, height) and width x height coverage bytes. The code point
// 0xFFFFFFFF is the face's glyph for a character it lacks.
//
// Glyphs are made for every character of the given UTF-8 texts (after a round trip through Shift-JIS,
// so exactly the code points the game decodes), printable ASCII and half-width katakana, at the cell
// heights the game opens: the default font (16) and the overlay font at the three window scales.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"

namespace {

constexpr int kCellHeights[] = {16, 17, 25, 34};
constexpr char32_t kMissing = 0x10FFFE;  // a noncharacter no face maps, so the face's fallback glyph

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// What one character draws: DrawText onto black in white leaves each pixel's coverage in its low byte.
void AppendGlyph(std::string& out, const platform::Font& font, char32_t code, uint32_t recordCode) {
    const int margin = 2 * font.CellHeight(), size = 4 * font.CellHeight() + 2 * margin;
    platform::Surface canvas(size, size, 0x000000);
    int advance = font.DrawText(canvas, margin, margin, std::u32string(1, code), 0xFFFFFF, 0x000000);
    int x0 = size, y0 = size, x1 = -1, y1 = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (canvas.At(x, y) & 0xFF) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) x0 = margin, y0 = margin, x1 = margin - 1, y1 = margin - 1;
    Put32(out, recordCode);
    for (int v : {advance, x0 - margin, y0 - margin, x1 - x0 + 1, y1 - y0 + 1}) Put32(out, static_cast<uint32_t>(v));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.push_back(static_cast<char>(canvas.At(x, y) & 0xFF));
}

void AppendDecodingTable(std::string& out) {
    for (int index = 0; index < 65536; ++index) {
        char bytes[2] = {static_cast<char>(index >> 8), static_cast<char>(index & 0xFF)};
        std::u32string text = index < 256 ? platform::DecodeSjis(bytes + 1, 1) : platform::DecodeSjis(bytes, 2);
        char32_t c = text.size() == 1 && text[0] <= 0xFFFF ? text[0] : U'\uFFFD';
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8 & 0xFF));
    }
}

bool CollectCharacters(const char* path, std::set<char32_t>& codes) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line, sjis;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (size_t tab = line.find('\t'); tab != std::string::npos) line = line.substr(tab + 1);
        if (!platform::EncodeSjis(line, sjis)) continue;  // the text build refuses such a line
        for (char32_t c : platform::DecodeSjis(sjis.data(), static_cast<int>(sjis.size()))) codes.insert(c);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: numorika-web-glyphs OUT.bin TEXT.txt...\n");
        return 2;
    }
    std::set<char32_t> codes;
    for (char32_t c = 0x20; c < 0x7F; ++c) codes.insert(c);
    for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) codes.insert(c);
    codes.insert(U'\uFFFD');
    for (int i = 2; i < argc; ++i)
        if (!CollectCharacters(argv[i], codes)) {
            std::fprintf(stderr, "numorika-web-glyphs: cannot read %s\n", argv[i]);
            return 1;
        }

    std::string out = "NMTX";
    AppendDecodingTable(out);
    Put32(out, std::size(kCellHeights));
    for (int cell : kCellHeights) {
        std::unique_ptr<platform::Font> font = platform::Font::Open(platform::kOverlayFamily, cell);
        if (!font) {
            std::fprintf(stderr, "numorika-web-glyphs: no face for %s (install fonts-monapo)\n", platform::kOverlayFamily);
            return 1;
        }
        Put32(out, static_cast<uint32_t>(cell));
        Put32(out, static_cast<uint32_t>(codes.size() + 1));
        for (char32_t c : codes) AppendGlyph(out, *font, c, c);
        AppendGlyph(out, *font, kMissing, 0xFFFFFFFFu);
    }
    std::ofstream file(argv[1], std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "numorika-web-glyphs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
