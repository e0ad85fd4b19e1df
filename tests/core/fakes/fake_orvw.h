// A programmable stand-in for the entry library's services (the ORV_ exports), for test
// programs built from the symbol library's objects. Every service reads or records the state
// below; a test sets what it needs and looks at what the code under test did.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "interface/par_data_orvw.h"

namespace orvw::fake {

// The settings block with every default of the registry settings store.
ParDataOrvw defaultParData();

struct Message {
    std::string text;     // Windows-1251
    std::int32_t kind;    // 0 an error, otherwise a notice
    std::string caption;  // the caption the box was shown with
};

struct Services {
    ParDataOrvw parData = defaultParData();

    // The system folder as the libraries see it (a Windows path, Windows-1251). Drive C maps
    // below LIMBOR_HOME, which is a folder of its own for every test.
    std::string sysFolder = "C:\\ORV\\SYS\\";  // with its backslash, as the entry library gives it
    bool sysFolderWritable = true;
    bool helpFile = true;
    bool mqa = true;
    bool editMacroMode = false;

    std::map<std::int32_t, std::string> katPaths;   // catalogue index -> path
    std::map<std::int32_t, std::int32_t> katTypes;  // catalogue index -> type

    // Task access of the host: on until a dialog switches it off.
    bool taskAccess = true;
    std::vector<std::int32_t> taskAccessCalls;  // the argument of every switch call

    std::vector<Message> messages;
    std::vector<std::uint32_t> helpContexts;

    // The preview window: whether it exists, and every call made to it, as a line of text
    // ("create 1 2 3", "delete", "group 7", "fragment <file>", "texts <el> <pkg> <n>").
    bool previewExists = false;
    bool previewCreateFails = false;
    std::vector<std::string> previewCalls;
};

// The one state the ORV_ services use.
Services& services();

// Puts every value back to its default and creates the system folder below the current
// LIMBOR_HOME. Tests call it in their fixture's set-up.
void reset();

// The times ORV_EnableTaskAccessOrvwWnd(0) switched task access off, less the times
// ORV_EnableTaskAccessOrvwWnd(1) switched it on again.
int taskAccessOffBalance();

}  // namespace orvw::fake
