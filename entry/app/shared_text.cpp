/*
 * Loads string-table texts and keeps the latest in the application's buffer for callers that need
 * a plain character pointer.
 */
#include "app/shared_text.h"

#include "app/orvw_app.h"
#include "orvw_ids.h"
#include "res/resources.h"

namespace orvw {

const char* sharedText(std::string_view text) {
    theApp.m_strBuffer.assign(text);
    return theApp.m_strBuffer.c_str();
}

const char* sharedString(int id) {
    return sharedText(libraryString(id));
}

std::string libraryString(int id) {
    return plat::res::stringOr(kModule, id);
}

}  // namespace orvw
