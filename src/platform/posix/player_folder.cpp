// The player's folder on a POSIX system: chosen from the program's location, --folder, NUMORIKA_FOLDER and
// the XDG base directories, filled from the installed data, and entered before the window opens.
#include "platform/posix/player_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "platform/files.h"

#ifndef NUMORIKA_DATA_FROM_PROGRAM
#define NUMORIKA_DATA_FROM_PROGRAM "../share/numorika"
#endif

namespace platform {
namespace {

const char kUsage[] =
    "usage: numorika [--folder DIR]\n"
    "  --folder DIR  keep progress, settings and puzzle files in DIR instead of the player's own\n"
    "                folder ($XDG_DATA_HOME/numorika, by default ~/.local/share/numorika)\n"
    "The environment variable NUMORIKA_FOLDER does the same as --folder.\n";

bool IsDirectory(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Reason(int error) { return std::strerror(error); }

// mkdir -p: every missing folder of the path, private to the player as the XDG base directory rules ask.
bool MakeFolders(const std::string& path, std::string& error) {
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/') continue;
        std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make the folder " + part + ": " + Reason(errno);
            return false;
        }
        if (!IsDirectory(part)) {
            error = "cannot make the folder " + part + ": a file of that name is in the way";
            return false;
        }
    }
    return true;
}

// A folder that exists may still refuse writes (read-only medium, another owner): try one.
bool CanWriteIn(const std::string& folder, std::string& error) {
    std::string probe = folder + "/.numorika-write-test-" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write in " + folder + ": " + Reason(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// FNV-1a, 64 bits: enough to tell one version of a 40000-byte quest file from another.
std::string HashOf(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::vector<std::string> DatFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0 && name[0] != '.') names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> ReadRecord(const std::string& path) {
    std::map<std::string, std::string> record;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path.c_str(), bytes)) return record;
    std::string text(bytes.begin(), bytes.end());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (size_t space = line.find(' '); space != std::string::npos) record[line.substr(0, space)] = line.substr(space + 1);
        at = end + 1;
    }
    return record;
}

// "/usr/bin/../share/numorika" as "/usr/share/numorika", for messages that name the folder.
std::string Tidy(const std::string& path) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = std::min(path.find('/', at), path.size());
        std::string part = path.substr(at, end - at);
        if (part == ".." && !parts.empty() && parts.back() != "..") parts.pop_back();
        else if (!part.empty() && part != ".") parts.push_back(part);
        at = end + 1;
    }
    std::string tidy = path.empty() || path[0] != '/' ? "" : "/";
    for (size_t i = 0; i < parts.size(); ++i) tidy += (i ? "/" : "") + parts[i];
    return tidy.empty() ? "." : tidy;
}

// The installed data folder, found from the program's own folder so that any prefix works. The
// program's folder comes from /proc/self/exe with every link resolved, so ".." may be taken lexically.
std::string InstalledDataFolder(const std::string& programDir) {
    return Tidy(programDir + "/" + NUMORIKA_DATA_FROM_PROGRAM);
}

// A checkout's build folder names the checkout's game/ folder in its marker; "" when not a checkout.
std::string CheckoutGameFolder(const std::string& programDir) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile((programDir + "/" + kCheckoutMarker).c_str(), bytes)) return "";
    std::string path(bytes.begin(), bytes.end());
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    return path.empty() ? std::string(".") : path;
}

// wave/ is read from the installed data: a link to it, renewed on each start so that a moved
// installation is followed. Where links cannot be made (some removable media), a copy.
bool LinkSounds(const std::string& shippedWave, const std::string& playerWave, std::string& error) {
    char resolved[PATH_MAX];
    std::string target = ::realpath(shippedWave.c_str(), resolved) ? resolved : shippedWave;
    struct stat st{};
    if (::lstat(playerWave.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char current[PATH_MAX];
        ssize_t n = ::readlink(playerWave.c_str(), current, sizeof current - 1);
        if (n >= 0 && std::string(current, static_cast<size_t>(n)) == target) return true;
        ::unlink(playerWave.c_str());
    }
    if (::lstat(playerWave.c_str(), &st) != 0 && ::symlink(target.c_str(), playerWave.c_str()) == 0) return true;
    if (!MakeFolders(playerWave, error)) return false;
    DIR* dir = ::opendir(shippedWave.c_str());
    if (!dir) {
        error = "cannot read " + shippedWave + ": " + Reason(errno);
        return false;
    }
    bool ok = true;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name[0] == '.') continue;
        std::vector<uint8_t> bytes;
        if (ReadWholeFile((shippedWave + "/" + name).c_str(), bytes) &&
            !WriteWholeFile((playerWave + "/" + name).c_str(), bytes.data(), bytes.size())) {
            error = "cannot write " + playerWave + "/" + name;
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}

// The running program's file with every link resolved: /proc/self/exe, or where /proc is not mounted
// (a bare chroot), the command name looked up as the shell did.
std::string ProgramPath(const char* argv0) {
    char path[PATH_MAX];
    if (ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1); n > 0) return std::string(path, static_cast<size_t>(n));
    if (!argv0 || !*argv0) return "";
    std::string name = argv0;
    if (name.find('/') == std::string::npos) {
        const char* search = std::getenv("PATH");
        std::string dirs = search ? search : "/usr/local/bin:/usr/bin:/bin";
        size_t at = 0;
        name.clear();
        while (at <= dirs.size()) {
            size_t end = std::min(dirs.find(':', at), dirs.size());
            std::string candidate = (end > at ? dirs.substr(at, end - at) : std::string(".")) + "/" + argv0;
            if (::access(candidate.c_str(), X_OK) == 0) {
                name = candidate;
                break;
            }
            at = end + 1;
        }
        if (name.empty()) return "";
    }
    return ::realpath(name.c_str(), path) ? std::string(path) : "";
}

std::string DefaultBase(const FolderRequest& request) {
    // The XDG base directory rules: a relative $XDG_DATA_HOME is ignored.
    if (!request.xdgDataHome.empty() && request.xdgDataHome[0] == '/') return request.xdgDataHome;
    return request.home + "/.local/share";
}

}  // namespace

bool SyncQuestFiles(const std::string& shippedQuest, const std::string& playerQuest, const std::string& recordPath,
                    std::string& error) {
    std::map<std::string, std::string> record = ReadRecord(recordPath);
    const std::map<std::string, std::string> before = record;
    for (const std::string& name : DatFilesIn(shippedQuest)) {
        std::vector<uint8_t> shipped, mine;
        if (!ReadWholeFile((shippedQuest + "/" + name).c_str(), shipped)) {
            error = "cannot read " + shippedQuest + "/" + name;
            return false;
        }
        std::string shippedHash = HashOf(shipped);
        std::string target = playerQuest + "/" + name;
        bool present = ReadWholeFile(target.c_str(), mine);
        std::string mineHash = present ? HashOf(mine) : "";
        auto last = record.find(name);
        // Copy when the player has none (first start, or a copy deleted to restore the shipped one), or
        // when the copy is exactly what an older version shipped. Anything else is the player's work.
        bool copy = !present || (mineHash != shippedHash && last != record.end() && last->second == mineHash);
        if (copy) {
            if (!WriteWholeFile(target.c_str(), shipped.data(), shipped.size())) {
                error = "cannot write " + target;
                return false;
            }
            record[name] = shippedHash;
        } else if (mineHash == shippedHash) {
            record[name] = shippedHash;
        }
    }
    if (record == before) return true;
    std::string text;
    for (const auto& [name, hash] : record) text += name + " " + hash + "\n";
    if (!WriteWholeFile(recordPath.c_str(), text.data(), text.size())) {
        error = "cannot write " + recordPath;
        return false;
    }
    return true;
}

FolderChoice PreparePlayerFolder(const FolderRequest& request) {
    FolderChoice choice;
    std::string checkoutGame = CheckoutGameFolder(request.programDir);
    if (request.folder.empty() && !checkoutGame.empty()) {
        choice.ok = true;  // a checkout runs in the current folder, as play.sh and the tests expect
        return choice;
    }
    std::string shipped = checkoutGame.empty() ? InstalledDataFolder(request.programDir) : checkoutGame;
    if (!IsDirectory(shipped + "/quest") || !IsDirectory(shipped + "/wave")) {
        choice.error = "the game's data folder is missing: looked for " + shipped + "/quest and " + shipped +
                       "/wave. Reinstall the game.";
        return choice;
    }
    std::string folder = request.folder;
    if (folder.empty()) {
        if (request.home.empty() && (request.xdgDataHome.empty() || request.xdgDataHome[0] != '/')) {
            choice.error = "no home folder is known (HOME is not set); name a folder with --folder DIR.";
            return choice;
        }
        folder = DefaultBase(request) + "/numorika";
    }
    std::string why;
    for (const char* sub : {"", "/data", "/tmp", "/quest"}) {
        if (!MakeFolders(folder + sub, why)) break;
    }
    if (!why.empty() || !CanWriteIn(folder + "/data", why) || !CanWriteIn(folder + "/quest", why)) {
        choice.error = "the player's folder " + folder + " cannot be written (" + why +
                       "). The game keeps its progress there and would lose it; make the folder writable or "
                       "name another with --folder DIR.";
        return choice;
    }
    if (!SyncQuestFiles(shipped + "/quest", folder + "/quest", folder + "/" + kShippedRecord, why) ||
        !LinkSounds(shipped + "/wave", folder + "/wave", why)) {
        choice.error = why;
        return choice;
    }
    choice.ok = true;
    choice.workingFolder = folder;
    return choice;
}

int EnterPlayerFolder(int argc, char** argv, std::string& message) {
    FolderRequest request;
    if (const char* env = std::getenv(kFolderVariable)) request.folder = env;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--folder" && i + 1 < argc) {
            request.folder = argv[++i];
        } else if (arg.rfind("--folder=", 0) == 0) {
            request.folder = arg.substr(9);
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            message = "unknown argument " + arg + "\n" + kUsage;
            return 2;
        }
    }
    std::string program = ProgramPath(argc > 0 ? argv[0] : nullptr);
    if (program.empty()) {
        message = "cannot find where the program is installed (neither /proc/self/exe nor the command name tell)";
        return 1;
    }
    request.programDir = program.substr(0, program.rfind('/'));
    if (request.programDir.empty()) request.programDir = "/";
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) request.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME"); home && *home) {
        request.home = home;
    } else if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
        request.home = entry->pw_dir;
    }
    FolderChoice choice = PreparePlayerFolder(request);
    if (!choice.ok) {
        message = choice.error;
        return 1;
    }
    if (!choice.workingFolder.empty() && ::chdir(choice.workingFolder.c_str()) != 0) {
        message = "cannot enter " + choice.workingFolder + ": " + Reason(errno);
        return 1;
    }
    return -1;
}

}  // namespace platform
