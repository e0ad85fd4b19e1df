/*
 * Swaps a registered resource module for a private copy that holds extra dialog templates, and
 * registers the original again on destruction. The two free builders make such templates with
 * fixed sizes, so a test names just ids, texts and styles.
 */
#include "extra_templates.h"

#include <stdexcept>
#include <string>

namespace orvw::fake {

ExtraTemplates::ExtraTemplates(std::initializer_list<plat::res::DialogTemplate> templates,
                               const char* module)
    : original_(plat::res::findModule(module)) {
    if (!original_) throw std::runtime_error("resource module missing");
    copy_ = std::make_unique<plat::res::Module>(*original_);
    // Stored by id: a template with an id the module already has replaces it in the copy alone.
    for (const auto& t : templates) copy_->dialogs[t.id] = t;
    plat::res::registerModule(copy_.get());
}

ExtraTemplates::~ExtraTemplates() {
    // The body runs before copy_ is destroyed, so the registry is never left pointing at a freed
    // module.
    plat::res::registerModule(original_);
}

plat::res::DialogTemplate dialogTemplate(int id, std::vector<plat::res::ControlTemplate> controls) {
    plat::res::DialogTemplate t;
    t.id = id;
    t.caption = "test dialog " + std::to_string(id);
    t.cx = 200;
    t.cy = 100;
    t.controls = std::move(controls);
    return t;
}

plat::res::ControlTemplate control(plat::res::ControlKind kind, int id, std::string text,
                                   std::initializer_list<const char*> styles) {
    plat::res::ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.text = std::move(text);
    for (const char* s : styles) c.styles.emplace_back(s);
    c.cx = 50;
    c.cy = 14;
    return c;
}

}  // namespace orvw::fake
