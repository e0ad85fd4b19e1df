// The stored block of a symbol placed in a saved drawing, for scenario tests that check what
// the host program saved. Header only: a test program that includes it links the host.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/model.h"
#include "host/persist.h"

namespace testsupport {

// The block (its 12-byte head, the record and what follows) of the first top-level symbol of
// element `elementId` in the saved drawing `document`; nullopt with `why` said when the drawing
// does not load or holds none.
inline std::optional<std::vector<std::uint8_t>> placedBlock(const std::filesystem::path& document,
                                                            std::uint32_t elementId,
                                                            std::string* why) {
    const auto loaded = plat::host::loadDocument(document.string());
    if (!loaded) {
        *why = loaded.error;
        return std::nullopt;
    }
    const plat::host::Model& m = plat::host::model();
    for (plat::host::Ref obj : m.document(loaded.doc)->objects) {
        const plat::host::Extra* e = m.findExtra(obj);
        if (e && e->macroParams && e->macroParams->elementId == elementId)
            return e->macroParams->block;
    }
    *why = "no symbol of element " + std::to_string(elementId) + " in " + document.string();
    return std::nullopt;
}

}  // namespace testsupport
