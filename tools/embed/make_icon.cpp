// Build tool: makes the Windows icon file (.ico) of the program's resources from the game's icon PNG.
// The file holds 64, 32 and 16 pixel images as 32-bit bitmaps with an empty mask, the form every
// Windows version reads; the smaller ones are box averages of the picture.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Image {
    int size = 0;
    std::vector<uint8_t> rgb;  // size * size RGB triples, top row first
};

void Put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

Image Shrink(const Image& from, int size) {
    Image to{size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 3)};
    int f = from.size / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < f; ++dy)
                    for (int dx = 0; dx < f; ++dx)
                        sum += from.rgb[((static_cast<size_t>(y) * f + dy) * from.size + x * f + dx) * 3 + c];
                to.rgb[(static_cast<size_t>(y) * size + x) * 3 + c] = static_cast<uint8_t>((sum + f * f / 2) / (f * f));
            }
    return to;
}

// One icon image: a BITMAPINFOHEADER of twice the height (colour rows, then the mask), bottom row first.
std::vector<uint8_t> IconImage(const Image& image) {
    std::vector<uint8_t> out;
    int n = image.size;
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(n));
    Put32(out, static_cast<uint32_t>(2 * n));
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) {
            const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * n + x) * 3];
            out.insert(out.end(), {p[2], p[1], p[0], 0xFF});
        }
    size_t maskRow = static_cast<size_t>((n + 31) / 32 * 4);
    out.insert(out.end(), maskRow * n, 0);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icon ICON.png OUT.ico\n");
        return 2;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    Image full;
    if (png_image_begin_read_from_file(&png, argv[1]) && png.width == png.height && png.width % 4 == 0) {
        png.format = PNG_FORMAT_RGB;
        full.size = static_cast<int>(png.width);
        full.rgb.resize(PNG_IMAGE_SIZE(png));
        if (!png_image_finish_read(&png, nullptr, full.rgb.data(), 0, nullptr)) full.size = 0;
    }
    if (full.size == 0) {
        std::fprintf(stderr, "make-icon: %s is not a square PNG a multiple of 4 pixels wide\n", argv[1]);
        return 1;
    }
    std::vector<std::vector<uint8_t>> images = {IconImage(full), IconImage(Shrink(full, full.size / 2)),
                                                IconImage(Shrink(full, full.size / 4))};
    std::vector<uint8_t> ico;
    Put16(ico, 0);
    Put16(ico, 1);  // an icon, not a cursor
    Put16(ico, static_cast<unsigned>(images.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        int size = full.size >> i;
        ico.push_back(static_cast<uint8_t>(size >= 256 ? 0 : size));
        ico.push_back(static_cast<uint8_t>(size >= 256 ? 0 : size));
        ico.push_back(0);
        ico.push_back(0);
        Put16(ico, 1);
        Put16(ico, 32);
        Put32(ico, static_cast<uint32_t>(images[i].size()));
        Put32(ico, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const auto& image : images) ico.insert(ico.end(), image.begin(), image.end());
    FILE* out = std::fopen(argv[2], "wb");
    bool ok = out && std::fwrite(ico.data(), 1, ico.size(), out) == ico.size();
    if (out && std::fclose(out) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
