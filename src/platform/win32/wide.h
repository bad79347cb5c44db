// UTF-8 (the game's own texts and paths) to and from the UTF-16 the Win32 wide calls take.
#pragma once

#include <string>

namespace platform {

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

}  // namespace platform
