// Dialog templates that a test adds to the symbol library's resources for as long as the
// object lives: the library's own module is copied, the templates are added to the copy, and
// the copy is registered under the library's name in its place (the original comes back at
// the end). Lets tests run the bases on templates that a later feature will ship.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "res/resources.h"

namespace orvw::fake {

class ExtraTemplates {
  public:
    explicit ExtraTemplates(std::initializer_list<plat::res::DialogTemplate> templates,
                            const char* module = "orvw2");
    ~ExtraTemplates();
    ExtraTemplates(const ExtraTemplates&) = delete;
    ExtraTemplates& operator=(const ExtraTemplates&) = delete;

  private:
    const plat::res::Module* original_;
    std::unique_ptr<plat::res::Module> copy_;
};

// A template `id` with a caption naming it and the controls in their order.
plat::res::DialogTemplate dialogTemplate(int id, std::vector<plat::res::ControlTemplate> controls);

// A control entry for a template: kind, id, text and style words.
plat::res::ControlTemplate control(plat::res::ControlKind kind, int id, std::string text = {},
                                   std::initializer_list<const char*> styles = {});

}  // namespace orvw::fake
