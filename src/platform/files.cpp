// POSIX implementation of the record files: plain reads, and writes through a temporary file and rename.
#include "platform/files.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace platform {

// Reads and writes files through raw descriptors, with fd_ = -1 standing for "not open" in both
// classes. A writer collects its data in a temporary file, and Commit puts that in the target's
// place only after every write has succeeded. The whole-file functions are short wrappers around
// the two classes.
std::string NativePath(const char* path) {
    std::string native = path ? path : "";
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

namespace {

// Opens a path only if it is a regular file. Without O_NONBLOCK a named pipe would block open() until
// a writer came; a folder, a pipe or a device is never a record file.
int OpenRegularFile(const std::string& native, int access) {
    int fd = ::open(native.c_str(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool WriteAll(int fd, const uint8_t* in, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, in + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename is durable only once the folder holding the new name is on disk too.
void SyncFolderOf(const std::string& file) {
    size_t slash = file.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileReader::FileReader(const char* path) { fd_ = OpenRegularFile(NativePath(path), O_RDONLY); }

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
        if (n < 0) failed_ = true;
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
    if (fd_ < 0) OpenInPlace();
}

// The folder refuses a new file (read-only folder, no room for a name) but the file itself may still
// be writable: then it is rewritten where it stands. What is written is held until Commit, so the
// file is truncated and rewritten in one go rather than field by field.
void FileWriter::OpenInPlace() {
    fd_ = OpenRegularFile(target_, O_WRONLY);
    inPlace_ = fd_ >= 0;
}

// The result of this Commit is lost, so a caller that must know calls Commit itself.
FileWriter::~FileWriter() {
    if (fd_ >= 0) Commit();
}

void FileWriter::Write(const void* field, size_t size) {
    if (fd_ < 0 || failed_) return;
    const auto* in = static_cast<const uint8_t*>(field);
    if (inPlace_) {
        held_.insert(held_.end(), in, in + size);
        return;
    }
    if (!WriteAll(fd_, in, size)) failed_ = true;
}

void FileWriter::Abandon() {
    ::close(fd_);
    fd_ = -1;
    if (!inPlace_) ::unlink(temp_.c_str());
}

bool FileWriter::CommitInPlace() {
    bool written = !failed_ && ::ftruncate(fd_, 0) == 0 && WriteAll(fd_, held_.data(), held_.size()) &&
                   ::fsync(fd_) == 0;
    written = ::close(fd_) == 0 && written;
    fd_ = -1;
    return written;
}

bool FileWriter::Commit() {
    if (fd_ < 0) return false;
    if (inPlace_) return CommitInPlace();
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
    SyncFolderOf(target_);
    return true;
}

int RemoveStaleTemporaryFiles(const char* folder) {
    std::string native = NativePath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        long pid = TemporaryFileOwner(entry->d_name);
        // A file of a writer that is still running (another copy of the game) is not stale.
        if (pid == 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::string path = native + "/" + entry->d_name;
        struct stat st{};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace platform
