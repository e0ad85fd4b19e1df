/*
 * Looks up a shared dialog template and, when there is none, supplies an empty one with the asked
 * id, so callers get a template.
 */
#include "win/facade_dialog.h"

namespace plat::win {

std::shared_ptr<const plat::res::DialogTemplate> templateOrEmpty(std::string_view module, int id,
                                                                 bool& found) {
    std::shared_ptr<const plat::res::DialogTemplate> t = moduleTemplate(module, id);
    found = t != nullptr;
    if (t) return t;
    auto empty = std::make_shared<plat::res::DialogTemplate>();
    empty->id = id;
    return empty;
}

}  // namespace plat::win
