// The host's configuration, its folders and the loop that runs while a library window is open.
#include <cstring>
#include <string>

#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

struct LoopState {
    LibraryLoopHook hook;
    bool running = false;
    bool endRequested = false;
};

LoopState& loop() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static LoopState& s = *new LoopState;
    return s;
}

std::string upperAscii(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// Copies `value` with its zero into `buffer`; a value that does not fit is not cut (a cut path
// names another folder) but refused.
uint32_t copyOut(const std::string& value, char* buffer, uint32_t size) {
    if (!buffer || size == 0) return badArgument("Нет буфера");
    if (value.size() >= size) return wrongSize();
    std::memcpy(buffer, value.data(), value.size());
    buffer[value.size()] = 0;
    return 1;
}

}  // namespace

namespace plat::host {

void setLibraryLoopHook(LibraryLoopHook hook) {
    loop().hook = std::move(hook);
}

bool libraryLoopEndRequested() {
    return loop().endRequested;
}

}  // namespace plat::host

extern "C" {

uint32_t lbGetConfigFolder(const char* section, const char* key, char* buffer, uint32_t size) {
    logCall("lbGetConfigFolder", section, key, LogOut{}, size);
    if (!section || !key) return badArgument("Нет имени раздела или ключа");
    // Only the "Directories" section holds folders; names compare ignoring case.
    if (upperAscii(section) != "DIRECTORIES")
        return fail(LR_NOT_FOUND, "Нет такого раздела настройки");
    const auto& dirs = S().settings.directories;
    auto it = dirs.find(upperAscii(key));
    if (it == dirs.end()) return fail(LR_NOT_FOUND, "Нет такого ключа настройки");
    return copyOut(it->second, buffer, size);
}

uint32_t lbGetHostFolder(char* buffer, uint32_t size, int32_t kind) {
    logCall("lbGetHostFolder", LogOut{}, size, kind);
    if (kind < 0 || kind >= static_cast<int32_t>(S().settings.folders.size()))
        return badArgument("Неверный вид папки");
    return copyOut(S().settings.folders[static_cast<std::size_t>(kind)], buffer, size);
}

int32_t lbRunLibraryLoop(const char* caption) {
    logCall("lbRunLibraryLoop", caption);
    LoopState& s = loop();
    // A library window whose loop runs already is kept: that loop goes on.
    if (s.running) return -2;
    // Without a loop of the host's own the window is closed at once.
    if (!s.hook) return 0;
    s.running = true;
    s.endRequested = false;
    int32_t answer = 0;
    try {
        answer = s.hook(caption ? caption : "");
    } catch (...) {
        s.running = false;
        throw;
    }
    s.running = false;
    s.endRequested = false;
    return answer;
}

uint32_t lbEndLibraryLoop(void) {
    logCall("lbEndLibraryLoop");
    LoopState& s = loop();
    if (!s.running) return 0;
    s.endRequested = true;
    return 1;
}

}  // extern "C"
