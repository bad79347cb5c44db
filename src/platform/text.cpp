// Text on this system: Shift-JIS through iconv, faces found by fontconfig with the game's alias rules,
// glyphs by FreeType. Drawing the glyphs is text_draw.cpp, shared with the browser build.
#include "platform/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The faces the game's texts were laid out for are not on this system; these rules send the name
// the game asks for to the closest Japanese proportional gothics, best match first.
constexpr const char* kAliasRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test qual="any" name="family"><string>ＭＳ Ｐゴシック</string></test>
    <edit name="family" mode="prepend" binding="strong">
      <string>Monapo</string>
      <string>IPAPGothic</string>
      <string>IPAGothic</string>
      <string>Noto Sans CJK JP</string>
    </edit>
  </match>
</fontconfig>
)";

// What to tell a player whose system has none of the faces above.
constexpr const char* kFacesLookedFor = "Monapo, IPAPGothic, IPAGothic or Noto Sans CJK JP";
constexpr const char* kFacePackages = "fonts-monapo or fonts-ipafont-gothic (or fonts-noto-cjk)";

// True when the matched face draws kana and kanji; fontconfig falls back to any face at all.
bool DrawsJapanese(FcPattern* match) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (FcChar32 c : {0x3042u, 0x30CCu, 0x6F22u})  // あ, ヌ, 漢
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}

// Without a Japanese face every hint and answer is drawn blank or wrong; the game goes on, but says
// so once.
void SayNoJapaneseFace(const std::string& family) {
    static bool said = false;
    if (said) return;
    said = true;
    std::fprintf(stderr,
                 "numorika: no Japanese face found for \"%s\" (looked for %s); texts will not show. "
                 "Install %s.\n",
                 family.c_str(), kFacesLookedFor, kFacePackages);
}

// Converts between encodings with iconv; returns false on any character that does not convert.
bool Convert(const char* to, const char* from, const char* in, size_t inLength, std::string& out) {
    // Each call opens and closes its own converter. If the pair of encodings is unknown, out is
    // left untouched.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // The room is reserved up front so that one iconv call is enough: 3 input bytes get 3 * 4 + 16
    // = 28 bytes. The unused tail is cut off below.
    out.assign(inLength * 4 + 16, '\0');
    char* src = const_cast<char*>(in);
    char* dst = out.data();
    size_t srcLeft = inLength, dstLeft = out.size();
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    // Input left over counts as failure too. By now out holds padding and perhaps part of the
    // text, so callers must ignore it when the result is false.
    if (rc == static_cast<size_t>(-1) || srcLeft != 0) return false;
    out.resize(out.size() - dstLeft);
    return true;
}

// Built on first use and kept for the life of the process. The alias rules are added on top of the
// system configuration, and a failed load is remembered as null, so it is not retried.
FcConfig* GameFontConfig() {
    static FcConfig* config = [] {
        FcConfig* c = FcInitLoadConfigAndFonts();
        if (c) FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kAliasRules), FcTrue);
        return c;
    }();
    return config;
}

// One library handle serves every face and is never closed, so a Font can release its face at any
// time.
FT_Library FreeType() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

}  // namespace

std::u32string DecodeSjis(const char* bytes, int length) {
    // One converter for the life of the process: opening one costs far more than a short text.
    static iconv_t cd = iconv_open("UTF-32LE", "CP932");
    std::u32string text;
    int i = 0;
    while (i < length) {
        auto b = static_cast<uint8_t>(bytes[i]);
        // Bytes 0x81-0x9F and 0xE0-0xFC lead a two-byte character, so 0x83 0x41 is taken as one
        // pair. A lead byte at the very end of the text has no partner and is tried alone.
        int size = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && i + 1 < length ? 2 : 1;
        char32_t c = U'\uFFFD';
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            // The converter is shared between calls, so it is put back to its initial state before
            // each character.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            char* src = const_cast<char*>(bytes + i);
            char out[8];
            char* dst = out;
            size_t srcLeft = static_cast<size_t>(size), dstLeft = sizeof out;
            // Only a result of exactly one UTF-32 unit is accepted; anything else leaves the
            // replacement character in place.
            if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0 &&
                dst - out == 4)
                std::memcpy(&c, out, 4);
        }
        // After a failed pair only the lead byte is consumed, so its partner is decoded again by
        // itself: 0x81 0x20 gives U+FFFD and then a space.
        if (c == U'\uFFFD') size = 1;
        text.push_back(c);
        i += size;
    }
    return text;
}

bool EncodeSjis(const std::string& utf8, std::string& sjis) {
    return Convert("CP932", "UTF-8", utf8.data(), utf8.size(), sjis);
}

struct Font::Impl {
    FT_Face face = nullptr;
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
};

// Defined here because unique_ptr needs the complete Impl to destroy it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& family, int cellHeight) {
    FcConfig* config = GameFontConfig();
    FT_Library library = FreeType();
    if (!config || !library || cellHeight <= 0) return nullptr;

    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        SayNoJapaneseFace(family);
        return nullptr;
    }
    if (!DrawsJapanese(match)) SayNoJapaneseFace(family);
    FcChar8* file = nullptr;
    int index = 0;
    std::string path;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternDestroy(match);
    if (path.empty()) return nullptr;

    std::unique_ptr<Font> font(new Font);
    font->impl_ = std::make_unique<Impl>();
    if (FT_New_Face(library, path.c_str(), index, &font->impl_->face) != 0) return nullptr;
    FT_Face face = font->impl_->face;

    // A line's cell height is ascent plus descent, as the Windows metrics of the face give them;
    // choose the em size that makes that sum the requested height.
    int ascender = face->ascender, descender = -face->descender;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->usWinAscent) {
        ascender = os2->usWinAscent;
        descender = os2->usWinDescent;
    }
    int units = std::max(1, ascender + descender);
    int em = std::max(1, (cellHeight * face->units_per_EM + units / 2) / units);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
    font->cellHeight_ = cellHeight;
    font->ascent_ = (ascender * em + face->units_per_EM / 2) / face->units_per_EM;
    return font;
}

// Renders a glyph on first request. A failed load is cached as an empty glyph with no advance.
// References stay valid as the cache grows, since unordered_map does not move its elements.
const Font::Glyph& Font::GlyphFor(char32_t code) const {
    auto it = cache_.find(code);
    if (it != cache_.end()) return it->second;
    Glyph glyph;
    FT_Face face = impl_->face;
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        FT_GlyphSlot slot = face->glyph;
        // Advances come in 64ths of a pixel; adding 32 rounds, so 620 becomes 10.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.left = slot->bitmap_left;
        // FreeType measures up from the baseline, the cell down from its top: ascent 14 and bitmap
        // top 12 give 2.
        glyph.top = ascent_ - slot->bitmap_top;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        // Copied by row because the bitmap's pitch may differ from its width, while coverage is
        // packed tightly.
        for (int row = 0; row < glyph.height; ++row)
            std::memcpy(&glyph.coverage[static_cast<size_t>(row) * glyph.width],
                        slot->bitmap.buffer + static_cast<ptrdiff_t>(row) * slot->bitmap.pitch, glyph.width);
    }
    return cache_.emplace(code, std::move(glyph)).first->second;
}

}  // namespace platform
