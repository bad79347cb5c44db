// The whole-file helpers, the same on every system: built on FileReader and FileWriter.
#include "platform/files.h"

#include <cstring>

namespace platform {

bool FileExists(const char* path) { return FileReader(path).ok(); }

long TemporaryFileOwner(const char* name) {
    const char* mark = std::strstr(name, ".tmp-");
    if (!mark || mark == name) return 0;
    const char* p = mark + 5;
    long pid = 0;
    const char* digits = p;
    while (*p >= '0' && *p <= '9' && pid < 100000000) pid = pid * 10 + (*p++ - '0');
    // The digit loop stops once pid has nine digits, so a tenth is still at p here and fails the
    // '-' test; pid cannot overflow a 32-bit long.
    if (p == digits || *p != '-' || pid <= 0) return 0;
    const char* counter = ++p;
    while (*p >= '0' && *p <= '9') ++p;
    return p == counter || *p != '\0' ? 0 : pid;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
    FileReader reader(path);
    if (!reader.ok()) return false;
    bytes.clear();
    uint8_t chunk[65536];
    for (;;) {
        size_t n = reader.Read(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Read falls short only at the end or on a failure; a file of exactly 65536 bytes takes a
        // second, empty pass.
        if (n < sizeof chunk) break;
    }
    return reader.Complete();
}

bool WriteWholeFile(const char* path, const void* data, size_t size) {
    FileWriter writer(path);
    if (!writer.ok()) return false;
    writer.Write(data, size);
    // A failed Write shows up only here; the destructor's own commit would drop the result.
    return writer.Commit();
}

}  // namespace platform
