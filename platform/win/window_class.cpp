/*
 * Keeps window class records in one list shared by the whole program; every operation goes through
 * the same case-blind linear search, so a name has at most one record.
 */
#include "win/window_class.h"

#include <vector>

#include "text/letter_case.h"

namespace plat::win {

namespace {
std::vector<WNDCLASS>& classes() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& c = *new std::vector<WNDCLASS>;
    return c;
}
std::vector<WNDCLASS>::iterator find(std::string_view name) {
    auto& c = classes();
    for (auto it = c.begin(); it != c.end(); ++it)
        if (plat::text::equalsNoCase(it->name, name)) return it;
    return c.end();
}
}  // namespace

bool RegisterClass(const WNDCLASS& wc) {
    // An empty name is refused as well, so no record can lack a name.
    if (wc.name.empty() || find(wc.name) != classes().end()) return false;
    classes().push_back(wc);
    return true;
}

std::optional<WNDCLASS> GetClassInfo(std::string_view name) {
    auto it = find(name);
    if (it == classes().end()) return std::nullopt;
    // Answers a copy, which stays valid when the list later grows or loses records.
    return *it;
}

bool UnregisterClass(std::string_view name) {
    auto it = find(name);
    if (it == classes().end()) return false;
    classes().erase(it);
    return true;
}

void clearClasses() {
    classes().clear();
}

}  // namespace plat::win
