/*
 * Fetches the text by id and passes it on with its kind.
 */
#include "common/library_messages.h"

#include "orvw_services.h"
#include "support/orvw2_strings.h"

namespace orvw2 {

void MessageOrv2(int id, std::int32_t kind) {
    ORV_MessageOrv(orvw::orvw2String(id).c_str(), kind);
}

}  // namespace orvw2
