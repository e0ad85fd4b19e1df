/*
 * Keeps one static string that both functions overwrite, so a returned pointer holds its text only
 * until the next call.
 */
#include "shared_text.h"

#include <string>

#include "res/resources.h"

namespace orvw {

namespace {
std::string& buffer() {
    static std::string text;
    return text;
}
}  // namespace

const char* sharedText(std::string_view text) {
    buffer().assign(text);
    return buffer().c_str();
}

const char* sharedString(int id) { return sharedText(plat::res::stringOr("orvw", id)); }

}  // namespace orvw
