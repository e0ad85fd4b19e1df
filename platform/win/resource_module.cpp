#include "win/resource_module.h"

namespace plat::win {

namespace {
std::string& current() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static std::string& m = *new std::string;
    return m;
}
}  // namespace

const std::string& resourceModule() {
    return current();
}
void setResourceModule(std::string_view module) {
    current() = module;
}

}  // namespace plat::win
