/*
 * Fetches texts by id from the table of module kModule.
 */
#include "support/orvw2_strings.h"

#include "orvw2_ids.h"
#include "res/resources.h"

namespace orvw {

std::string orvw2String(int id) {
    return plat::res::stringOr(orvw2::kModule, id);
}

}  // namespace orvw
