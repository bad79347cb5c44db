// Build tool: converts the bitmap PNGs into one blob of raw RGB pixels for the executable to embed.
// Blob layout, little-endian: per bitmap, uint32 width, uint32 height, then width * height RGB triples.
// The blob is written to a temporary file and replaces the old one only when its bytes changed.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool ReadPng(const char* path, std::vector<unsigned char>& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "embed-bitmaps: %s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "embed-bitmaps: %s: %s\n", path, image.message);
        return false;
    }
    auto put32 = [&](unsigned v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    put32(image.width);
    put32(image.height);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed-bitmaps OUT.bin IMAGE.png...\n");
        return 2;
    }
    std::vector<unsigned char> blob;
    for (int i = 2; i < argc; ++i)
        if (!ReadPng(argv[i], blob)) return 1;

    std::ifstream old(argv[1], std::ios::binary);
    if (old) {
        std::vector<unsigned char> previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (previous == blob) return 0;
    }
    std::string temp = std::string(argv[1]) + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
        if (!out) {
            std::fprintf(stderr, "embed-bitmaps: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), argv[1]) != 0) {
        std::perror("embed-bitmaps: rename");
        return 1;
    }
    return 0;
}
