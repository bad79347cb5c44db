// PNG reading and writing through libpng's simplified interface.
#include "platform/png.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace platform {

// Converts between surfaces, with one packed integer per pixel, and PNG files, with three bytes
// per pixel, through a temporary RGB buffer. Both directions return false when libpng reports a
// failure.
bool WritePng(const char* path, const Surface& surface) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width);
    image.height = static_cast<png_uint_32>(surface.height);
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(static_cast<size_t>(surface.width) * surface.height * 3);
    for (size_t i = 0; i < surface.pixels.size(); ++i) {
        // Red sits in bits 16 to 23, and the cast keeps the low byte: 0xFF8040 gives 255, 128, 64.
        rgb[3 * i] = static_cast<unsigned char>(surface.pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<unsigned char>(surface.pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(surface.pixels[i]);
    }
    return png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
}

bool ReadPng(const char* path, Surface& surface) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    // Resized only once decoding has succeeded, so a failed read leaves the surface as it was.
    surface.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
    for (size_t i = 0; i < surface.pixels.size(); ++i) surface.pixels[i] = Rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return true;
}

}  // namespace platform
