#include "win/facade_dialog.h"

namespace plat::win {

plat::res::DialogTemplate templateOrEmpty(std::string_view module, int id, bool& found) {
    const plat::res::DialogTemplate* t = plat::res::loadDialog(module, id);
    found = t != nullptr;
    if (t) return *t;
    plat::res::DialogTemplate empty;
    empty.id = id;
    return empty;
}

}  // namespace plat::win
