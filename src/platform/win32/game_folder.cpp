// The portable-folder rule: the program's own folder when it is writable, else %APPDATA%\numorika.
#include "platform/win32/game_folder.h"

#include <windows.h>
#include <shlobj.h>

namespace platform {

namespace {

// The game's folders, and the shipped files a copy in the application data needs.
constexpr const wchar_t* kWritableFolders[] = {L"data", L"tmp"};
constexpr const wchar_t* kShippedFolders[] = {L"quest", L"wave"};

bool MakeFolder(const std::wstring& path) {
    if (CreateDirectoryW(path.c_str(), nullptr)) return true;
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A file can be made in the folder (and is gone again at once).
bool CanWriteIn(const std::wstring& folder) {
    std::wstring probe = folder + L"\\numorika-write-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool Writable(const std::wstring& root) {
    for (const wchar_t* name : kWritableFolders) {
        std::wstring folder = root + L"\\" + name;
        if (!MakeFolder(folder) || !CanWriteIn(folder)) return false;
    }
    return true;
}

// Copies the files of from\*.* that to\ does not have yet; the player's own (edited) files stay.
void CopyMissingFiles(const std::wstring& from, const std::wstring& to) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((from + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        CopyFileW((from + L"\\" + found.cFileName).c_str(), (to + L"\\" + found.cFileName).c_str(), TRUE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

std::wstring ChooseGameFolder(const std::wstring& programFolder, const std::wstring& fallbackRoot) {
    if (Writable(programFolder)) return programFolder;
    if (fallbackRoot.empty()) return {};
    std::wstring own = fallbackRoot + L"\\numorika";
    if (!MakeFolder(own) || !Writable(own)) return {};
    for (const wchar_t* name : kShippedFolders) {
        std::wstring folder = own + L"\\" + name;
        if (MakeFolder(folder)) CopyMissingFiles(programFolder + L"\\" + name, folder);
    }
    return own;
}

std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return L".";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

std::wstring ApplicationDataFolder() {
    wchar_t path[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK) return path;
    return {};
}

}  // namespace platform
