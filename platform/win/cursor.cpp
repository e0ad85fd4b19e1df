/*
 * Keeps one cursor handle for the whole process, starting as the arrow; an id is checked when a
 * cursor is loaded, and setting stores the handle as given and answers the one it replaces.
 */
#include "win/cursor.h"

#include "res/resources.h"
#include "win/resource_module.h"

namespace plat::win {

namespace {

HCURSOR& shown() {
    static HCURSOR cursor = IDC_ARROW;
    return cursor;
}

}  // namespace

HCURSOR LoadCursor(const void* instance, int id) {
    if (!instance) return id == IDC_ARROW || id == IDC_WAIT ? static_cast<HCURSOR>(id) : 0;
    return id > 0 && res::hasCursor(resourceModule(), id) ? static_cast<HCURSOR>(id) : 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = shown();
    shown() = cursor;
    return previous;
}

HCURSOR GetCursor() {
    return shown();
}

void resetCursor() {
    shown() = IDC_ARROW;
}

}  // namespace plat::win
