// Whole-record binary files: read field by field into memory, written whole and replaced atomically.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The game writes its paths as "data\save.dat"; on this system the separator is '/'.
std::string NativePath(const char* path);

// Reads a record field by field. If the file cannot be opened, ok() is false and every Read does
// nothing, so the fields keep their values. A short file fills what it holds; the rest is untouched.
class FileReader {
public:
    explicit FileReader(const char* path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool ok() const { return fd_ >= 0; }
    size_t Read(void* field, size_t size);  // returns the bytes read (0 at the end or when not open)

private:
    int fd_ = -1;
};

// Writes a record field by field into a temporary file beside the target; Commit() flushes it and
// renames it over the target, so a crash or a full disk leaves the old file whole. If the temporary
// file cannot be created (missing folder, read-only medium), nothing is written and nothing is said.
class FileWriter {
public:
    explicit FileWriter(const char* path);
    ~FileWriter();  // commits if Commit() was not called
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    bool ok() const { return fd_ >= 0; }
    void Write(const void* field, size_t size);
    bool Commit();  // true when the file now holds everything written

private:
    void Abandon();
    int fd_ = -1;
    bool failed_ = false;
    std::string target_;
    std::string temp_;
};

// True when the file can be opened for reading.
bool FileExists(const char* path);

// Reads a whole file. Returns false when it cannot be opened or read completely.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes);

// Writes a whole file atomically. Returns false when it could not be written.
bool WriteWholeFile(const char* path, const void* data, size_t size);

}  // namespace platform
