// The resource module that templates, menus and strings are loaded from when a caller names
// only an id, as a library switches the framework to its own resources at each entry point.
#pragma once

#include <string>
#include <string_view>

namespace plat::win {

const std::string& resourceModule();
void setResourceModule(std::string_view module);

// Switches the resource module for a scope and back.
class ResourceModuleScope {
  public:
    explicit ResourceModuleScope(std::string_view module) : saved_(resourceModule()) {
        setResourceModule(module);
    }
    ~ResourceModuleScope() { setResourceModule(saved_); }
    ResourceModuleScope(const ResourceModuleScope&) = delete;
    ResourceModuleScope& operator=(const ResourceModuleScope&) = delete;

  private:
    std::string saved_;
};

}  // namespace plat::win
