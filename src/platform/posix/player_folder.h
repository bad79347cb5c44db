// The folder the game runs in: a checkout's current folder as it is, or a player's own folder under
// $XDG_DATA_HOME/numorika, made from the installed data and kept up to date with it.
#pragma once

#include <string>

namespace platform {

// The build folder holds this file beside the program; its one line names the checkout's game/ folder.
inline constexpr const char* kCheckoutMarker = "numorika-checkout";
// In a player's folder: one line per shipped quest file, "name hash", of the version last copied in.
inline constexpr const char* kShippedRecord = "shipped-quest.txt";
// The environment variable that names another player's folder, as --folder does.
inline constexpr const char* kFolderVariable = "NUMORIKA_FOLDER";

struct FolderRequest {
    std::string programDir;   // the folder of the running executable
    std::string folder;       // from --folder or NUMORIKA_FOLDER; empty for the default
    std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
    std::string home;         // $HOME, or the password database's home folder
};

struct FolderChoice {
    bool ok = false;
    std::string workingFolder;  // empty: stay in the current folder (a checkout run as before)
    std::string error;          // one line for the player when !ok
};

// Chooses the folder and prepares it: data/, tmp/ and quest/ made, the quest files brought up to date,
// wave/ pointing at the installed sounds. Does not change the current folder.
FolderChoice PreparePlayerFolder(const FolderRequest& request);

// Brings the quest files of playerQuest up to date with shippedQuest. A missing file is copied; a file
// that still holds what was last shipped (recordPath says which) takes the newer shipped version; a
// file the player changed is kept. Returns false with a message when a file cannot be written.
bool SyncQuestFiles(const std::string& shippedQuest, const std::string& playerQuest, const std::string& recordPath,
                    std::string& error);

// The program's start: reads --folder DIR (or --folder=DIR) from argv, the environment and the
// program's own location, prepares the folder and enters it. Returns -1 to go on; otherwise the exit
// code, with the message to show in `message` (empty for --help, whose text goes to stdout).
int EnterPlayerFolder(int argc, char** argv, std::string& message);

}  // namespace platform
