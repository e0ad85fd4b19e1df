/*
 * Fetches texts by id from the string table registered as orvw2.
 */
#include "styles/stil_strings.h"

#include "res/resources.h"

namespace orvw {

std::string stilString(int id) {
    return plat::res::stringOr("orvw2", id);
}

}  // namespace orvw
