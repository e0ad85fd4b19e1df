#include "win/resource_module.h"

namespace plat::win {

namespace {
std::string& current() {
    static std::string m;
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
