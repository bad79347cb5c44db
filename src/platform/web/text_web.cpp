// Text in the browser: code page 932 and the glyphs come from the blob rasterised at build time from the
// desktop's face (numorika-web-glyphs), so a text draws exactly as on the desktop.
#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/text.h"

extern "C" const unsigned char numorika_text_blob[];
extern "C" const unsigned char numorika_text_blob_end[];

namespace platform {

namespace {

// Stands in a record's code field to mark the glyph drawn for code points the font lacks.
constexpr uint32_t kMissingCode = 0xFFFFFFFFu;
constexpr size_t kTableEntries = 65536;

// Assembles a little-endian value byte by byte, because records follow coverage data of any length
// and so may start at unaligned addresses.
uint32_t Read32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The table follows the 4-byte tag with two bytes per entry, so index 0x41 is read at offset 134.
// Callers must first check that the blob holds the whole table.
char32_t Decoded(size_t index) {
    const unsigned char* p = numorika_text_blob + 4 + 2 * index;
    return char32_t(p[0]) | char32_t(p[1]) << 8;
}

// One font of the blob: its glyph records by code point.
struct Pack {
    int cellHeight = 0;
    // The pointers lead into the blob itself, so nothing is copied until GlyphFor builds a glyph.
    std::unordered_map<uint32_t, const unsigned char*> glyphs;
    const unsigned char* missing = nullptr;
};

// Splits the blob into its fonts once; a damaged blob yields the fonts before the damage.
const std::vector<Pack>& Packs() {
    // Built on first use and never changed afterwards, since open fonts keep pointers to its
    // elements.
    static const std::vector<Pack> packs = [] {
        std::vector<Pack> list;
        const unsigned char* p = numorika_text_blob;
        const unsigned char* end = numorika_text_blob_end;
        // The smallest accepted blob has tag, table and font count: 4 + 131072 + 4 = 131080 bytes.
        if (end - p < static_cast<ptrdiff_t>(8 + 2 * kTableEntries) || std::memcmp(p, "NMTX", 4) != 0) return list;
        p += 4 + 2 * kTableEntries;
        uint32_t fonts = Read32(p);
        p += 4;
        for (uint32_t f = 0; f < fonts && end - p >= 8; ++f) {
            Pack pack;
            pack.cellHeight = static_cast<int>(Read32(p));
            uint32_t count = Read32(p + 4);
            p += 8;
            for (uint32_t i = 0; i < count; ++i) {
                // A record is six 32-bit fields (code, advance, left, top, width, height) followed
                // by width * height coverage bytes. A pack joins the list only after its last
                // record, so a cut one drops its whole font.
                if (end - p < 24) return list;
                size_t bytes = size_t(Read32(p + 16)) * Read32(p + 20);
                if (size_t(end - p - 24) < bytes) return list;
                uint32_t code = Read32(p);
                if (code == kMissingCode) pack.missing = p;
                else pack.glyphs.emplace(code, p);
                p += 24 + bytes;
            }
            list.push_back(std::move(pack));
        }
        return list;
    }();
    return packs;
}

}  // namespace

std::u32string DecodeSjis(const char* bytes, int length) {
    std::u32string text;
    // Without a full table each byte becomes U+FFFD, and a negative length gives an empty text.
    if (numorika_text_blob_end - numorika_text_blob < static_cast<ptrdiff_t>(4 + 2 * kTableEntries))
        return std::u32string(static_cast<size_t>(std::max(length, 0)), U'\uFFFD');
    int i = 0;
    while (i < length) {
        auto b = static_cast<uint8_t>(bytes[i]);
        // A lead byte with nothing after it is looked up alone; the pair 0x82 0xA0 is looked up as
        // entry 0x82A0.
        int size = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && i + 1 < length ? 2 : 1;
        char32_t c = size == 2 ? Decoded(size_t(b) << 8 | static_cast<uint8_t>(bytes[i + 1])) : Decoded(b);
        // A pair that does not decode uses up only its lead byte, so the second byte gets its own
        // try in the next round.
        if (c == U'\uFFFD') size = 1;
        text.push_back(c);
        i += size;
    }
    return text;
}

bool EncodeSjis(const std::string& utf8, std::string& sjis) {
    // The decoding table turned round, built once on the first call.
    static const std::unordered_map<char32_t, uint16_t> encoding = [] {
        std::unordered_map<char32_t, uint16_t> map;
        if (numorika_text_blob_end - numorika_text_blob < static_cast<ptrdiff_t>(4 + 2 * kTableEntries)) return map;
        // Indices rise and emplace keeps the first entry, so a character with several codes is
        // encoded as the lowest.
        for (size_t index = 0; index < kTableEntries; ++index)
            if (char32_t c = Decoded(index); c != U'\uFFFD') map.emplace(c, static_cast<uint16_t>(index));
        return map;
    }();
    sjis.clear();
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<uint8_t>(utf8[i]);
        // The top bits of the first byte give the length: 0xE3 >> 4 is 14, so three bytes. A stray
        // continuation byte gives 0 and is refused.
        int size = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : b >> 3 == 30 ? 4 : 0;
        if (size == 0 || i + size > utf8.size()) return false;
        // The mask keeps the payload bits of the first byte: for size 3 it is 0x0F, so 0xE3 leaves
        // 3.
        char32_t c = size == 1 ? b : b & (0x7F >> size);
        for (int k = 1; k < size; ++k) {
            auto t = static_cast<uint8_t>(utf8[i + k]);
            if (t >> 6 != 2) return false;
            c = c << 6 | (t & 0x3F);
        }
        auto it = encoding.find(c);
        // On failure sjis still holds the characters converted before this one.
        if (it == encoding.end()) return false;
        // Codes above 0xFF are written lead byte first, the order DecodeSjis reads them in.
        if (it->second > 0xFF) sjis.push_back(static_cast<char>(it->second >> 8));
        sjis.push_back(static_cast<char>(it->second & 0xFF));
        i += size;
    }
    return true;
}

struct Font::Impl {
    // Not owned: it points into the list Packs() keeps for the whole run.
    const Pack* pack = nullptr;
};

// Defined here because destroying impl_ needs the complete Impl.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& family, int cellHeight) {
    // The blob holds the one face the game's family resolves to on the desktop.
    if (family != kOverlayFamily) return nullptr;
    // Glyphs are not scaled, so only a height present in the blob opens. ascent_ stays 0, as the
    // records already give top from the cell's top.
    for (const Pack& pack : Packs())
        if (pack.cellHeight == cellHeight) {
            std::unique_ptr<Font> font(new Font);
            font->impl_ = std::make_unique<Impl>();
            font->impl_->pack = &pack;
            font->cellHeight_ = cellHeight;
            return font;
        }
    return nullptr;
}

// The returned reference survives later insertions, because unordered_map does not move its
// elements.
const Font::Glyph& Font::GlyphFor(char32_t code) const {
    auto it = cache_.find(code);
    if (it != cache_.end()) return it->second;
    Glyph glyph;
    auto found = impl_->pack->glyphs.find(static_cast<uint32_t>(code));
    // With neither a record nor a missing glyph, an empty glyph of zero advance is cached.
    const unsigned char* p = found != impl_->pack->glyphs.end() ? found->second : impl_->pack->missing;
    if (p) {
        glyph.advance = static_cast<int>(Read32(p + 4));
        // Offsets may be negative: a stored 0xFFFFFFFF comes back as -1.
        glyph.left = static_cast<int>(Read32(p + 8));
        glyph.top = static_cast<int>(Read32(p + 12));
        glyph.width = static_cast<int>(Read32(p + 16));
        glyph.height = static_cast<int>(Read32(p + 20));
        glyph.coverage.assign(p + 24, p + 24 + static_cast<size_t>(glyph.width) * glyph.height);
    }
    return cache_.emplace(code, std::move(glyph)).first->second;
}

}  // namespace platform
