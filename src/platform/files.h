// Whole-record binary files: read field by field into memory, written whole and replaced atomically.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The game writes its paths as "data\save.dat"; on this system the separator is '/'.
std::string NativePath(const char* path);

// Reads a record field by field. Only a regular file opens (a folder or a named pipe does not, and
// opening never waits). If the file cannot be opened, ok() is false and every Read does
// nothing, so the fields keep their values. A short file fills what it holds; the rest is untouched.
class FileReader {
public:
    explicit FileReader(const char* path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool ok() const { return fd_ >= 0; }
    size_t Read(void* field, size_t size);  // returns the bytes read (0 at the end or when not open)
    bool Complete() const { return ok() && !failed_; }  // open, and no read has failed (only ended)

private:
    int fd_ = -1;
    bool failed_ = false;
};

// Writes a record field by field into a temporary file beside the target; Commit() flushes it,
// renames it over the target and flushes the folder, so a crash or a full disk leaves the old file
// whole. If the temporary file cannot be created but the target is a writable file (a read-only
// folder), the target is truncated and rewritten in place at Commit(), flushed. If neither can be
// opened (missing folder, read-only medium), nothing is written and nothing is said.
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
    void OpenInPlace();
    bool CommitInPlace();
    int fd_ = -1;
    bool failed_ = false;
    bool inPlace_ = false;
    std::vector<uint8_t> held_;  // what an in-place rewrite will write
    std::string target_;
    std::string temp_;
};

// Removes the temporary files that writers killed mid-write left in a folder ("<name>.tmp-<pid>-<n>"
// of a process that no longer runs); nothing else is touched. Returns how many were removed.
int RemoveStaleTemporaryFiles(const char* folder);

// The process id in a temporary name that FileWriter makes ("<name>.tmp-<pid>-<n>", both numbers in
// decimal), or 0 when the name is anything else. For the backends' RemoveStaleTemporaryFiles.
long TemporaryFileOwner(const char* name);

// True when the file can be opened for reading.
bool FileExists(const char* path);

// Reads a whole file. Returns false when it cannot be opened (not a regular file) or a read fails.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes);

// Writes a whole file atomically. Returns false when it could not be written.
bool WriteWholeFile(const char* path, const void* data, size_t size);

}  // namespace platform
