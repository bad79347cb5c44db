// The whole-file helpers, the same on every system: built on FileReader and FileWriter.
#include "platform/files.h"

namespace platform {

bool FileExists(const char* path) { return FileReader(path).ok(); }

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
    FileReader reader(path);
    if (!reader.ok()) return false;
    bytes.clear();
    uint8_t chunk[65536];
    for (;;) {
        size_t n = reader.Read(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (n < sizeof chunk) break;
    }
    return true;
}

bool WriteWholeFile(const char* path, const void* data, size_t size) {
    FileWriter writer(path);
    if (!writer.ok()) return false;
    writer.Write(data, size);
    return writer.Commit();
}

}  // namespace platform
