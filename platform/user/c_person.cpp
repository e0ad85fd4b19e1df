/*
 * Lets a C program have a scenario played: one call loads the file and installs its player as the
 * current person, the other asks that same player whether it has met an error. Both share the
 * pointer behind followed().
 */
#include "user/c_person.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "text/cp1251.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/script_person.h"

namespace {

std::shared_ptr<plat::user::ScriptPerson>& followed() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& person = *new std::shared_ptr<plat::user::ScriptPerson>;
    return person;
}

}  // namespace

extern "C" int plat_user_follow_scenario(const char* path) {
    try {
        auto person = plat::user::ScriptPerson::fromFile(path ? path : "");
        // Reached only when loading did not throw, so a failed load leaves the earlier person and
        // echo in place.
        followed() = person;
        plat::user::setCurrent(person);
        plat::user::journal().setEcho([](const std::string& line) {
            std::printf("journal: %s\n", plat::text::cp(line).c_str());
            std::fflush(stdout);
        });
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

extern "C" int plat_user_scenario_failed(void) {
    static bool told = false;
    const auto& person = followed();
    // Before a first successful load there is no person, which counts as no failure.
    if (!person || !person->error()) return 0;
    if (!told) std::fprintf(stderr, "%s\n", person->error()->what());
    told = true;
    return 1;
}
