// PNG pictures as puzzles (dark, opaque pixels are picture cells, one pixel a cell) and solutions as PNG.
// libpng reports errors by longjmp, so the functions that call it hold no object with a destructor.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "solver/puzzle_formats.h"

namespace solver {

namespace {

struct Source {
    const unsigned char* data;
    size_t size, pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    Source* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->pos) png_error(png, "the file ends inside the picture");
    std::memcpy(out, source->data + source->pos, length);
    source->pos += length;
}

void Quiet(png_structp, png_const_charp) {}
[[noreturn]] void Abandon(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Fills pixels (RGBA, width x height) or returns a static message; width and height at most kMaxSide.
const char* DecodePng(const unsigned char* data, size_t size, unsigned char* pixels, int& width, int& height,
                      char message[160]) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message, Abandon, Quiet);
    if (!png) return "out of memory";
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "out of memory";
    }
    Source source{data, size, 0};
    png_bytep rows[kMaxSide];
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "the PNG data is damaged";
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    png_set_user_limits(png, 100000, 100000);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w < 1 || h < 1 || w > static_cast<png_uint_32>(kMaxSide) || h > static_cast<png_uint_32>(kMaxSide)) {
        std::snprintf(message, 160, "the picture is %u x %u pixels; a puzzle has 1 to %d a side (one pixel a cell)",
                      static_cast<unsigned>(w), static_cast<unsigned>(h), kMaxSide);
        png_destroy_read_struct(&png, &info, nullptr);
        return message;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != w * 4) png_error(png, "unexpected row size");
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return nullptr;
}

}  // namespace

namespace formats {

bool ReadPng(std::string_view data, PuzzleFile& out, std::string& error) {
    out = PuzzleFile{};
    out.format = "png";
    std::vector<unsigned char> pixels(static_cast<size_t>(kMaxSide) * kMaxSide * 4);
    int width = 0, height = 0;
    char message[160] = {};
    if (const char* fault = DecodePng(reinterpret_cast<const unsigned char*>(data.data()), data.size(), pixels.data(),
                                      width, height, message)) {
        error = std::string("PNG: ") + fault;
        return false;
    }
    std::vector<uint8_t> picture(static_cast<size_t>(width * height));
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = &pixels[static_cast<size_t>(i) * 4];
        const int luminance = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
        picture[static_cast<size_t>(i)] = p[3] >= 128 && luminance < 128 ? 1 : 2;
    }
    out.clues = CluesOfPicture(picture, width, height);
    out.goal = picture;
    return true;
}

}  // namespace formats

bool WriteBoardsPng(const char* path, const std::vector<std::vector<uint8_t>>& boards, int width, int height) {
    constexpr int kCell = 8, kGap = 2;  // pixels a cell; cells between boards
    if (boards.empty()) return false;
    const int n = static_cast<int>(boards.size());
    const int w = (n * width + (n - 1) * kGap) * kCell, h = height * kCell;
    std::vector<unsigned char> image(static_cast<size_t>(w) * h * 3, 0xc0);
    for (int b = 0; b < n; ++b)
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                const bool fill = boards[static_cast<size_t>(b)][static_cast<size_t>(r * width + c)] == 1;
                const int x0 = (b * (width + kGap) + c) * kCell, y0 = r * kCell;
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x) {
                        // A thin grid line on the top and left edge of each cell.
                        const bool edge = x == 0 || y == 0;
                        const unsigned char v = fill ? (edge ? 0x40 : 0x00) : (edge ? 0xd0 : 0xff);
                        std::memset(&image[(static_cast<size_t>(y0 + y) * w + x0 + x) * 3], v, 3);
                    }
            }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(w);
    png.height = static_cast<png_uint_32>(h);
    png.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&png, path, 0, image.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return ok;
}

}  // namespace solver
