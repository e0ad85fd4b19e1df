/*
 * Stands in for the platform's help call by appending the request to a process-wide list and
 * writing one journal line about it. Callers read that list back and empty it between uses.
 */
#include "win/help.h"

#include "text/cp1251.h"
#include "user/journal.h"

namespace plat::win {

namespace {
std::vector<HelpRequest>& requests() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& r = *new std::vector<HelpRequest>;
    return r;
}
const char* commandName(UINT c) {
    // HELP_INDEX has the same value as HELP_CONTENTS, so it is journaled as "contents" too.
    switch (c) {
        case HELP_CONTEXT:
            return "context";
        case HELP_QUIT:
            return "quit";
        case HELP_CONTENTS:
            return "contents";
        case HELP_HELPONHELP:
            return "help-on-help";
        case HELP_FINDER:
            return "finder";
        default:
            return "command";
    }
}
}  // namespace

bool WinHelp(HWND window, std::string_view file, UINT command, std::uintptr_t data) {
    requests().push_back({window, std::string(file), command, data});
    std::string line = "\"" + plat::text::u8(file) + "\" " + commandName(command);
    // The number is written for a context or an unnamed command: "a.hlp" with HELP_CONTEXT and 12
    // ends in `context 12`.
    if (command == HELP_CONTEXT || std::string_view(commandName(command)) == "command")
        line += " " + std::to_string(data);
    plat::user::journal().write("help", line);
    return true;
}

const std::vector<HelpRequest>& helpRequests() {
    return requests();
}
void clearHelpRequests() {
    requests().clear();
}

}  // namespace plat::win
