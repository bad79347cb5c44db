// Windows implementation of the record files: the C runtime's descriptors on wide paths, and the atomic
// replace the Windows way: a flushed temporary file beside the target moved over it with MoveFileExW.
#include "platform/files.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <atomic>

#include "platform/win32/wide.h"

namespace platform {

// The game's paths are already in this system's form ("data\save.dat").
std::string NativePath(const char* path) { return path ? path : ""; }

FileReader::FileReader(const char* path) {
    fd_ = _wopen(Widen(NativePath(path)).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd_ >= 0) {
        struct _stat64 st{};
        if (_fstat64(fd_, &st) != 0 || !(st.st_mode & _S_IFREG)) {
            _close(fd_);
            fd_ = -1;
        }
    }
}

FileReader::~FileReader() {
    if (fd_ >= 0) _close(fd_);
}

size_t FileReader::Read(void* field, size_t size) {
    if (fd_ < 0) return 0;
    auto* out = static_cast<uint8_t*>(field);
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done < 0x40000000u ? size - done : 0x40000000u;
        int n = _read(fd_, out + done, static_cast<unsigned>(chunk));
        if (n < 0) failed_ = true;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

FileWriter::FileWriter(const char* path) : target_(NativePath(path)) {
    // The temporary name is unique per process and per writer, so two writers never share one.
    static std::atomic<unsigned> counter{0};
    temp_ = target_ + ".tmp-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++);
    fd_ = _wopen(Widen(temp_).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

FileWriter::~FileWriter() {
    if (fd_ >= 0) Commit();
}

void FileWriter::Write(const void* field, size_t size) {
    if (fd_ < 0 || failed_) return;
    const auto* in = static_cast<const uint8_t*>(field);
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done < 0x40000000u ? size - done : 0x40000000u;
        int n = _write(fd_, in + done, static_cast<unsigned>(chunk));
        if (n <= 0) {
            failed_ = true;
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void FileWriter::Abandon() {
    _close(fd_);
    fd_ = -1;
    DeleteFileW(Widen(temp_).c_str());
}

bool FileWriter::Commit() {
    if (fd_ < 0) return false;
    // _commit is FlushFileBuffers: the bytes are on the disk before the name points at them.
    if (failed_ || _commit(fd_) != 0) {
        Abandon();
        return false;
    }
    std::wstring temp = Widen(temp_);
    if (_close(fd_) != 0) {
        fd_ = -1;
        DeleteFileW(temp.c_str());
        return false;
    }
    fd_ = -1;
    if (!MoveFileExW(temp.c_str(), Widen(target_).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

// A process id names a writer that is gone when no process of that id can be opened.
int RemoveStaleTemporaryFiles(const char* folder) {
    const std::wstring dir = Widen(NativePath(folder));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((dir + L"\\*.tmp-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int removed = 0;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        int bytes = WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, nullptr, 0, nullptr, nullptr);
        std::string name(bytes > 0 ? static_cast<size_t>(bytes) : 0, '\0');
        if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, name.data(), bytes, nullptr, nullptr);
        const long pid = TemporaryFileOwner(name.c_str());
        if (pid == 0 || static_cast<DWORD>(pid) == GetCurrentProcessId()) continue;
        if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid))) {
            CloseHandle(process);
            continue;
        }
        if (GetLastError() != ERROR_INVALID_PARAMETER) continue;  // it may run, under another user
        if (DeleteFileW((dir + L"\\" + found.cFileName).c_str())) ++removed;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}

}  // namespace platform
