// Text on Windows: Shift-JIS through code page 932, the overlay face drawn by GDI into a DIB section.
#include "platform/text.h"

#include <windows.h>
#undef DrawText

#include <algorithm>

#include "platform/win32/wide.h"

namespace platform {

namespace {

// The ranges leave 0x80, 0xA0 and 0xFD to 0xFF out of both tests, so DecodeSjis turns each of
// those bytes into U+FFFD.
bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Single bytes that stand for a character: ASCII (0x5C is a backslash) and the half-width katakana.
bool IsSingleCharacter(uint8_t b) { return b < 0x80 || (b >= 0xA1 && b <= 0xDF); }

// The Japanese gothics every Windows has, tried when the face the game asks for is absent.
constexpr const wchar_t* kFallbackFaces[] = {L"MS PGothic", L"Meiryo", L"Yu Gothic", L"MS UI Gothic", L"MS Gothic"};

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Returning 0 ends the enumeration, as one match is enough.
    return 0;
}

// Asks GDI to enumerate fonts of this name in any character set; NoteFace runs only when there is
// a match, so found stays false for an absent face.
bool FaceInstalled(HDC dc, const std::wstring& face) {
    // LF_FACESIZE counts the terminator, which the copy below doesn't write: it comes from the
    // zeroed LOGFONTW.
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

std::wstring Utf16(const std::u32string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Characters above U+FFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
        // 0xD83D and 0xDE00.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(c));
        }
    }
    return out;
}

// A Pixel keeps red in the high byte and a COLORREF in the low one, so 0x102030 becomes 0x302010.
COLORREF ColourRef(Pixel p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

}  // namespace

// Decodes one character per step, so a bad byte costs one U+FFFD and the rest of the text
// survives. A lead byte at the very end has no partner and becomes U+FFFD too.
std::u32string DecodeSjis(const char* bytes, int length) {
    std::u32string text;
    int i = 0;
    while (i < length) {
        auto b = static_cast<uint8_t>(bytes[i]);
        char32_t c = U'\uFFFD';
        int size = 1;
        if (b < 0x80) {
            c = b;
        } else if (IsSingleCharacter(b) || (IsLeadByte(b) && i + 1 < length)) {
            size = IsLeadByte(b) ? 2 : 1;
            wchar_t out[2];
            if (MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes + i, size, out, 2) == 1) c = out[0];
        }
        // After a failed pair only the lead byte is skipped: 0x82 0x20 gives U+FFFD and then a
        // space, not one lost pair.
        if (c == U'\uFFFD') size = 1;
        text.push_back(c);
        i += size;
    }
    return text;
}

// Goes through UTF-16, calling each conversion once for the length and once for the data.
// Malformed UTF-8 or a character that code page 932 lacks gives false; empty input is a success,
// handled first because the API rejects a zero length.
bool EncodeSjis(const std::string& utf8, std::string& sjis) {
    sjis.clear();
    if (utf8.empty()) return true;
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (n <= 0) return false;
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    BOOL lossy = FALSE;
    // Without WC_NO_BEST_FIT_CHARS a lookalike could replace a missing character and lossy would
    // stay FALSE.
    int m = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), n, nullptr, 0, nullptr, &lossy);
    if (m <= 0 || lossy) return false;
    sjis.assign(static_cast<size_t>(m), '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), n, sjis.data(), m, nullptr, &lossy);
    return !lossy;
}

// A memory DC with the font selected and a white 32-bit DIB section one text line high that grows to
// the widest text drawn; GDI draws the text there and the pixels are copied into the frame.
struct Font::Impl {
    HDC dc = nullptr;
    HFONT font = nullptr;
    HGDIOBJ oldFont = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    uint32_t* bits = nullptr;
    int bitmapWidth = 0;

    // GDI objects must not be deleted while selected into a DC, so the original ones go back in
    // first. The null checks let Open drop a half-built Impl.
    ~Impl() {
        if (oldBitmap) SelectObject(dc, oldBitmap);
        if (bitmap) DeleteObject(bitmap);
        if (oldFont) SelectObject(dc, oldFont);
        if (font) DeleteObject(font);
        if (dc) DeleteDC(dc);
    }

    // Only the width is compared, so every call must pass the same height; DrawText passes the
    // fixed cellHeight_. On failure the previous bitmap stays selected and usable.
    bool EnsureWidth(int width, int height) {
        if (width <= bitmapWidth && bits) return true;
        // At least doubling keeps reallocations rare: a width of 300 after 256 gives 512, while a
        // first width of 600 gives 600.
        int grown = std::max(width, std::max(256, bitmapWidth * 2));
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = grown;
        info.bmiHeader.biHeight = -height;  // top row first, like a Surface
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        HBITMAP fresh = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        if (!fresh) return false;
        HGDIOBJ previous = SelectObject(dc, fresh);
        // Only the first SelectObject returns the DC's own bitmap; later ones return ours, which
        // is deleted next.
        if (!oldBitmap) oldBitmap = previous;
        if (bitmap) DeleteObject(bitmap);
        bitmap = fresh;
        bits = static_cast<uint32_t*>(pixels);
        bitmapWidth = grown;
        return true;
    }
};

Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& family, int cellHeight) {
    if (cellHeight <= 0) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->dc = CreateCompatibleDC(nullptr);
    if (!impl->dc) return nullptr;
    std::wstring face = Widen(family);
    // CreateFontW silently substitutes another font for an unknown name, so presence is checked
    // beforehand.
    if (!FaceInstalled(impl->dc, face)) {
        face.clear();
        for (const wchar_t* fallback : kFallbackFaces)
            if (FaceInstalled(impl->dc, fallback)) {
                face = fallback;
                break;
            }
        if (face.empty()) return nullptr;
    }
    // A positive height asks for the cell height (ascent plus descent), as the game's sizes are given.
    impl->font = CreateFontW(cellHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    if (!impl->font) return nullptr;
    impl->oldFont = SelectObject(impl->dc, impl->font);
    SetBkMode(impl->dc, OPAQUE);
    SetTextAlign(impl->dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    TEXTMETRICW metrics{};
    GetTextMetricsW(impl->dc, &metrics);
    std::unique_ptr<Font> font(new Font);
    font->impl_ = std::move(impl);
    font->cellHeight_ = cellHeight;
    font->ascent_ = metrics.tmAscent;
    return font;
}

// Returns the text's full advance in pixels, even where it falls outside dst or the bitmap can't
// grow. Although const, it redraws the shared DC and bitmap, so calls on one Font must not
// overlap.
int Font::DrawText(Surface& dst, int x, int y, const std::u32string& text, Pixel colour, Pixel background) const {
    std::wstring wide = Utf16(text);
    if (wide.empty()) return 0;
    Impl& impl = *impl_;
    SIZE extent{};
    GetTextExtentPoint32W(impl.dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    int width = extent.cx;
    if (width <= 0 || !impl.EnsureWidth(width, cellHeight_)) return std::max(width, 0);
    SetTextColor(impl.dc, ColourRef(colour));
    SetBkColor(impl.dc, ColourRef(background));
    RECT cell{0, 0, width, cellHeight_};
    // ETO_OPAQUE paints the whole cell in the background colour, wiping the previous text;
    // ETO_CLIPPED cuts glyph parts beyond the measured width.
    ExtTextOutW(impl.dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &cell, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
    // GDI batches its drawing, so it must be flushed before the bits are read directly.
    GdiFlush();
    Touch(dst, x, y, width, cellHeight_);
    for (int row = 0; row < cellHeight_; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        // Rows are bitmapWidth pixels apart, not width: in a bitmap 256 wide, row 2 starts at
        // pixel 512.
        const uint32_t* src = impl.bits + static_cast<size_t>(row) * impl.bitmapWidth;
        for (int col = 0; col < width; ++col) {
            int tx = x + col;
            if (tx >= 0 && tx < dst.width) dst.At(tx, ty) = src[col] & 0xFFFFFF;
        }
    }
    return width;
}

int Font::DrawSjis(Surface& dst, int x, int y, const char* bytes, int length, Pixel colour, Pixel background) const {
    return DrawText(dst, x, y, DecodeSjis(bytes, length), colour, background);
}

// Uses the same decoding and extent call as DrawSjis, so the result matches the width drawn; empty
// text gives 0.
int Font::MeasureSjis(const char* bytes, int length) const {
    std::wstring wide = Utf16(DecodeSjis(bytes, length));
    SIZE extent{};
    if (!wide.empty()) GetTextExtentPoint32W(impl_->dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return extent.cx;
}

}  // namespace platform
