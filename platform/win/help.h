// Help requests: recorded (and journaled) with their file, command and context, as nothing
// can show a help file here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win/types.h"

namespace plat::win {

inline constexpr UINT HELP_CONTEXT = 0x1, HELP_QUIT = 0x2, HELP_INDEX = 0x3, HELP_CONTENTS = 0x3,
                      HELP_HELPONHELP = 0x4, HELP_FINDER = 0xB;

struct HelpRequest {
    HWND window = 0;
    std::string file;  // Windows-1251 path as given
    UINT command = 0;
    std::uintptr_t data = 0;  // the context for HELP_CONTEXT
};

bool WinHelp(HWND window, std::string_view file, UINT command, std::uintptr_t data);
const std::vector<HelpRequest>& helpRequests();
void clearHelpRequests();

}  // namespace plat::win
