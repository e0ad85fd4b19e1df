/*
 * Holds the virtual time in one static counter, zero until setClock moves it.
 */
#include "win/clock.h"

namespace plat::win {

namespace {

std::uint64_t& clockTime() {
    static std::uint64_t ms = 0;
    return ms;
}

}  // namespace

std::uint64_t now() {
    return clockTime();
}

void setClock(std::uint64_t ms) {
    clockTime() = ms;
}

}  // namespace plat::win
