// The element-database exports on any calls, made as the program's stand-in orvw_dbclient makes
// them: through its import table, with its buffers and their guards, while a scenario answers
// for the person. No call may write past a buffer it is given, and nothing may wait.
//
// The input: the person's scenario, a line "%%", then the program's calls, one a line as
// orvw_dbclient reads them (tools/dbclient/dbclient_calls.h); without the "%%" line the whole
// input is calls and the person gives up every question.
//
// Everything the calls and the answers name lies on drive C of the fuzz home, made afresh for
// every input: the catalogue paths name its databases, help folders, package library, title
// block document and help editor. The editor is a file that cannot be run, and an input with a
// "/" is refused, so that no answer names a Linux path: no call can start a program or touch a
// file outside the fuzz home.
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "dbclient_calls.h"
#include "fs/drives.h"
#include "fuzz_library.h"
#include "orvw_services.h"
#include "user/scenario.h"
#include "user/script_person.h"

namespace {

namespace stdfs = std::filesystem;

// The catalogue paths of the program's data, by index.
const std::pair<std::int32_t, const char*> kCataloguePaths[] = {
    {0, "C:\\Kat"},           {1, ""},
    {2, "C:\\Mik"},           {3, "C:\\Pkg"},
    {4, "C:\\Db\\el.mdb"},    {5, "C:\\Help\\El"},
    {6, "C:\\Tools\\editor"}, {7, "C:\\Pkg"},
    {8, "C:\\Db\\wire.mdb"},  {9, "C:\\Help\\Wire"},
    {10, "C:\\Db"},
};

// The files of drive C, relative to its folder, and their bytes.
const std::pair<const char*, const char*> kFiles[] = {
    {"Db/el.mdb", ""},
    {"Db/wire.mdb", ""},
    {"Help/El/motor.txt", "motor\n"},
    {"Help/Wire/cable.txt", "cable\n"},
    {"Kat/.keep", ""},
    {"Mik/.keep", ""},
    {"Pkg/lib.mqk",
     "limbor-fragment-library 1\nsection \xD0\x9A\xD0\xBE\xD1\x80\xD0\xBF\xD1\x83\xD1\x81\xD0\xB0\n"
     "  fragment DIP14\n    seg 0 0 10 0 s1\n  end\nend\n"},
    {"Docs/motor.mqb",
     "limbor-document 1 sheet\nstamp 1 \"Motor\"\nstamp 2 \"EL.001\"\nstamp 7 \"12\"\n"},
    {"Docs/unit.mqg", "limbor-document 1 product\ncomment \"Unit\"\n"},
    // An editor that cannot be started: the help editor's path leads to a file, never to a
    // program.
    {"Tools/editor", "not a program\n"},
};

// The fuzz home: LIMBOR_HOME as the caller set it, else a folder of this process in the
// temporary folder, so that a hand-run never writes into the user's own home.
stdfs::path fuzzHome() {
    static const stdfs::path home = [] {
        if (!std::getenv("LIMBOR_HOME")) {
            const stdfs::path own =
                stdfs::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()) + "-home");
            ::setenv("LIMBOR_HOME", own.c_str(), 1);
        }
        return plat::fs::limborHome();
    }();
    return home;
}

// The drives of the fuzz home as their files are before every input; the catalogue paths that
// an earlier input changed are put back.
void freshDrives(const stdfs::path& home) {
    std::error_code ec;
    for (const auto& e : stdfs::directory_iterator(home, ec))
        if (e.path().filename().string().size() == 1) stdfs::remove_all(e.path(), ec);
    for (const auto& [name, bytes] : kFiles) {
        const stdfs::path file = home / "c" / name;
        stdfs::create_directories(file.parent_path(), ec);
        std::ofstream(file, std::ios::binary) << bytes;
    }
    for (const auto& [index, path] : kCataloguePaths)
        if (std::string_view(ORV_GetPathParamKat(index)) != path) ORV_SetPathParamKat(index, path);
}

bool bound() {
    static const bool all = dbBindImports(RTLD_DEFAULT) == nullptr;
    return all;
}

std::shared_ptr<plat::user::ScriptPerson>& followed() {
    static std::shared_ptr<plat::user::ScriptPerson> person;
    return person;
}

int scenarioFailed() {
    return followed() && followed()->error() ? 1 : 0;
}

// The help topic of SPRAVKA is still added to 21800 in signed arithmetic, a fault being mended
// apart from this target: a call whose topic would overflow is left out until then.
bool overflowingTopic(std::string_view calls) {
    for (std::size_t at = 0; at < calls.size();) {
        std::size_t end = calls.find('\n', at);
        if (end == std::string_view::npos) end = calls.size();
        std::string line(calls.substr(at, end - at));
        at = end + 1;
        const char* p = line.c_str();
        while (*p == ' ' || *p == '\t') ++p;
        const bool spravka =
            std::strncmp(p, "SPRAVKA", 7) == 0 || (*p == '#' && std::atoi(p + 1) == 104);
        if (!spravka) continue;
        while (*p && *p != ' ' && *p != '\t') ++p;
        while (*p == ' ' || *p == '\t' || *p == '"') ++p;
        if (static_cast<std::int32_t>(std::strtol(p, nullptr, 10)) > INT32_MAX - 21800) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.find('/') != std::string_view::npos || !bound()) return 0;
    std::string_view scenario, calls = input;
    if (input.rfind("%%\n", 0) == 0) {
        scenario = {};
        calls = input.substr(3);
    } else if (const std::size_t cut = input.find("\n%%\n"); cut != std::string_view::npos) {
        scenario = input.substr(0, cut + 1);
        calls = input.substr(cut + 4);
    }
    if (calls.empty() || overflowingTopic(calls)) return 0;
    const stdfs::path home = fuzzHome();
    try {
        followed() = plat::user::ScriptPerson::fromText(scenario, "person.scn");
    } catch (const plat::user::ScenarioError&) {
        return 0;
    }
    fuzzlib::freshLibrary(followed());
    freshDrives(home);

    static FILE* const out = std::fopen("/dev/null", "w");
    std::string text(calls);
    FILE* in = fmemopen(text.data(), text.size(), "r");
    if (!in || !out) std::abort();
    DbRun run{"calls.txt", out, nullptr, scenarioFailed, 0};
    dbPlayCalls(in, &run);
    std::fclose(in);
    // The preview window goes before the next input's window model, as the program closes it.
    ORV_DeleteVievWnd();
    plat::user::setCurrent(nullptr);
    followed().reset();
    if (run.overruns != 0) std::abort();
    return 0;
}
