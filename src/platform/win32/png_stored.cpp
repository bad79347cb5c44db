// PNG files of surfaces without libpng: 8-bit RGB written with stored (uncompressed) deflate blocks.
// Frames that tests write are read by people and image tools, so size does not matter. ReadPng reads
// what WritePng writes (and any stored-block RGB or RGBA PNG); a compressed file is refused.
#include "platform/png.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Returns the register without the closing inversion, so a caller finishes with XOR 0xFFFFFFFF, as
// Chunk does. Passing an earlier result as crc continues the same checksum over further bytes.
uint32_t Crc(const uint8_t* p, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    static const std::vector<uint32_t> table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Reducing both sums at each byte keeps them below 65521, so neither can overflow. The single byte
// 1 gives a = 2 and b = 2, hence 0x00020002; empty data gives 1.
uint32_t Adler(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t v : data) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// High byte first, the order of PNG integers and of the zlib checksum.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

uint32_t Get32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The length counts only the data, while the checksum covers type and data; start is therefore
// taken after the length has been written.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(&out[start], out.size() - start) ^ 0xFFFFFFFFu);
}

// Picks the neighbour nearest to a + b - c. Ties go to a, then b, and that order must stay or
// decoded rows come out different. With a = 10, b = 20, c = 15 the distances are 5, 5 and 0, so c
// wins.
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

bool WritePng(const char* path, const Surface& surface) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(surface.width * 3 + 1) * surface.height);
    for (int y = 0; y < surface.height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < surface.width; ++x) {
            Pixel p = surface.At(x, y);
            raw.insert(raw.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
        }
    }
    // The zlib header; read as 0x7801 it is a multiple of 31, which zlib demands.
    std::vector<uint8_t> zlib = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0;) {
        // A stored block's length field has 16 bits. 70000 raw bytes become a block of 65535 with
        // final flag 0 and one of 4465 with flag 1.
        size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        zlib.push_back(at + n == raw.size() ? 1 : 0);
        // Here the low byte comes first, unlike Put32; the length is followed by its one's
        // complement.
        zlib.insert(zlib.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                                 static_cast<uint8_t>(~n >> 8)});
        zlib.insert(zlib.end(), raw.begin() + static_cast<ptrdiff_t>(at), raw.begin() + static_cast<ptrdiff_t>(at + n));
        at += n;
        if (n == 0) break;
    }
    Put32(zlib, Adler(raw));
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(surface.width));
    Put32(header, static_cast<uint32_t>(surface.height));
    // 8 bits per sample, colour type 2 (RGB), then compression, filter method and interlacing, all
    // 0.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<uint8_t> file(kSignature, kSignature + 8);
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", zlib);
    Chunk(file, "IEND", {});
    return WriteWholeFile(path, file.data(), file.size());
}

bool ReadPng(const char* path, Surface& surface) {
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, file) || file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) return false;
    uint32_t width = 0, height = 0;
    int channels = 0;
    std::vector<uint8_t> zlib;
    for (size_t at = 8; at + 12 <= file.size();) {
        uint32_t length = Get32(&file[at]);
        // The loop condition leaves at least 12 bytes for length, type and checksum, so this
        // subtraction cannot wrap.
        if (length > file.size() - at - 12) return false;
        const uint8_t* type = &file[at + 4];
        const uint8_t* data = &file[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            width = Get32(data);
            height = Get32(data + 4);
            channels = data[9] == 2 ? 3 : data[9] == 6 ? 4 : 0;
            if (data[8] != 8 || data[12] != 0) channels = 0;  // 8 bits per sample, not interlaced
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // One zlib stream may be split across several IDAT chunks at any byte, so they are
            // joined before the blocks are parsed.
            zlib.insert(zlib.end(), data, data + length);
        }
        at += 12 + length;
    }
    // The size limit also keeps the int casts and the buffer size products below in range.
    if (channels == 0 || width == 0 || height == 0 || width > 16384 || height > 16384 || zlib.size() < 2) return false;
    std::vector<uint8_t> raw;
    for (size_t at = 2;;) {
        if (at + 5 > zlib.size() || (zlib[at] & 0x06) != 0) return false;  // only stored blocks
        bool last = zlib[at] & 1;
        size_t n = zlib[at + 1] | size_t(zlib[at + 2]) << 8;
        if (at + 5 + n > zlib.size()) return false;
        raw.insert(raw.end(), zlib.begin() + static_cast<ptrdiff_t>(at + 5), zlib.begin() + static_cast<ptrdiff_t>(at + 5 + n));
        at += 5 + n;
        if (last) break;
    }
    size_t stride = size_t(width) * channels;
    // Each row carries one filter byte before its samples: two RGB pixels take 7 bytes.
    if (raw.size() < (stride + 1) * height) return false;
    surface.Resize(static_cast<int>(width), static_cast<int>(height));
    // The row above the first one counts as zeros.
    std::vector<uint8_t> previous(stride, 0), row(stride);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = &raw[(stride + 1) * y];
        int filter = in[0];
        for (size_t i = 0; i < stride; ++i) {
            // Left, above and above-left bytes of the same channel, already decoded; left of the
            // first pixel they are 0.
            int a = i >= size_t(channels) ? row[i - channels] : 0, b = previous[i], c = i >= size_t(channels) ? previous[i - channels] : 0;
            int v = in[1 + i];
            switch (filter) {
            case 0: break;
            case 1: v += a; break;
            case 2: v += b; break;
            case 3: v += (a + b) / 2; break;
            case 4: v += Paeth(a, b, c); break;
            // By now the surface is resized and earlier rows are filled, so its old contents are
            // gone despite the false result.
            default: return false;
            }
            // Filter sums wrap modulo 256: 200 + 100 is stored as 44.
            row[i] = static_cast<uint8_t>(v);
        }
        // A fourth channel (alpha) is dropped.
        for (uint32_t x = 0; x < width; ++x)
            surface.At(static_cast<int>(x), static_cast<int>(y)) = Rgb(row[x * channels], row[x * channels + 1], row[x * channels + 2]);
        previous.swap(row);
    }
    return true;
}

}  // namespace platform
