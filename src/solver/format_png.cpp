// PNG pictures as puzzles (dark, opaque pixels are picture cells, one pixel a cell) and solutions as PNG.
// libpng reports errors by longjmp, so the functions that call it hold no object with a destructor.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "solver/puzzle_formats.h"

namespace solver {

namespace {

// A read cursor over the PNG bytes in memory. It borrows the data, and pos stays at or below size,
// so size - pos is the number of bytes left.
struct Source {
    const unsigned char* data;
    size_t size, pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    Source* source = static_cast<Source*>(png_get_io_ptr(png));
    // Comparing with the bytes left, instead of adding length to pos, cannot overflow. png_error
    // does not return: control goes through Abandon to the setjmp in DecodePng.
    if (length > source->size - source->pos) png_error(png, "the file ends inside the picture");
    std::memcpy(out, source->data + source->pos, length);
    source->pos += length;
}

void Quiet(png_structp, png_const_charp) {}
// libpng requires its error handler not to return. The jump drops the libpng text, so the caller
// sees only the general message from the setjmp branch.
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
    // setjmp returns 0 when first passed and 1 when a libpng call below fails, so this branch is
    // the one cleanup for those failures.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "the PNG data is damaged";
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    png_set_user_limits(png, 100000, 100000);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // This must come before rows is filled: both the row table and the caller's pixel buffer have
    // room for kMaxSide a side and no more.
    if (w < 1 || h < 1 || w > static_cast<png_uint_32>(kMaxSide) || h > static_cast<png_uint_32>(kMaxSide)) {
        std::snprintf(message, 160, "the picture is %u x %u pixels; a puzzle has 1 to %d a side (one pixel a cell)",
                      static_cast<unsigned>(w), static_cast<unsigned>(h), kMaxSide);
        png_destroy_read_struct(&png, &info, nullptr);
        return message;
    }
    // These conversions bring palette, grey, 16-bit and alpha-less pictures to one layout of four
    // bytes a pixel; pixels without alpha become opaque (0xff).
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != w * 4) png_error(png, "unexpected row size");
    // Rows are packed at the picture's own width, not at kMaxSide, which lets ReadPng find pixel i
    // at byte 4 * i.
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
    // The size is unknown until the header is decoded, so the buffer is made for the largest
    // picture. It lives here, outside the reach of the longjmp.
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
        // The weights add up to 1000, so white stays 255. Pure red gives 76 and counts as dark;
        // pure green gives 149 and counts as light.
        const int luminance = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
        // A pixel must be both opaque enough and dark to become 1; a transparent black pixel
        // becomes 2.
        picture[static_cast<size_t>(i)] = p[3] >= 128 && luminance < 128 ? 1 : 2;
    }
    out.clues = CluesOfPicture(picture, width, height);
    out.goal = picture;
    return true;
}

}  // namespace formats

}  // namespace solver
