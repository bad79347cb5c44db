// POSIX implementation of the record files: plain reads, and writes through a temporary file and rename.
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace platform {

std::string NativePath(const char* path) {
    std::string native = path ? path : "";
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

FileReader::FileReader(const char* path) {
    std::string native = NativePath(path);
    fd_ = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ >= 0) {
        // A folder opens read-only on Linux but is not a record file.
        struct stat st{};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

size_t FileReader::Read(void* field, size_t size) {
    if (fd_ < 0) return 0;
    auto* out = static_cast<uint8_t*>(field);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd_, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

FileWriter::FileWriter(const char* path) : target_(NativePath(path)) {
    // The temporary name is unique per process and per writer, so two writers never share one.
    static std::atomic<unsigned> counter{0};
    temp_ = target_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

FileWriter::~FileWriter() {
    if (fd_ >= 0) Commit();
}

void FileWriter::Write(const void* field, size_t size) {
    if (fd_ < 0 || failed_) return;
    const auto* in = static_cast<const uint8_t*>(field);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd_, in + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void FileWriter::Abandon() {
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
}

bool FileWriter::Commit() {
    if (fd_ < 0) return false;
    if (failed_ || ::fsync(fd_) != 0) {
        Abandon();
        return false;
    }
    if (::close(fd_) != 0) {
        fd_ = -1;
        ::unlink(temp_.c_str());
        return false;
    }
    fd_ = -1;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        ::unlink(temp_.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
