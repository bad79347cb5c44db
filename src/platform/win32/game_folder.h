// Where the game's files live on Windows: beside the program as a portable game, or in the user's
// application data when the program's folder cannot be written (unpacked under Program Files, say).
#pragma once

#include <string>

namespace platform {

// Returns the folder to run in: programFolder when its data\ and tmp\ can be written (made if
// missing), otherwise fallbackRoot\numorika with data\, tmp\, quest\ and wave\ made there and the
// program's quest and sound files copied in where they are not yet. Empty when neither works.
std::wstring ChooseGameFolder(const std::wstring& programFolder, const std::wstring& fallbackRoot);

// The folder of the running program and the user's roaming application data folder.
std::wstring ProgramFolder();
std::wstring ApplicationDataFolder();

}  // namespace platform
