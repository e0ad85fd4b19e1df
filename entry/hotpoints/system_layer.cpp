/*
 * Switches the document's current layer to the system layer and back by rewriting the state word
 * of layer records. MakeCurrent finds both layers in one pass and remembers them; Restore works
 * from those two references, so it belongs after a successful MakeCurrent on the same object.
 */
#include "hotpoints/system_layer.h"

#include <cstring>
#include <string>
#include <string_view>

#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"

namespace orvw {

namespace {

constexpr std::uint32_t kLayerRecordSize = 134;
constexpr std::size_t kLayerNameAt = 6;
constexpr std::size_t kLayerNameSize = 128;
constexpr std::uint16_t kStateOn = 2;
constexpr std::uint16_t kStateCurrent = 3;

struct LayerRecord {
    unsigned char bytes[kLayerRecordSize] = {};

    bool read(std::uint32_t layer) { return GetObjParam(layer, bytes, kLayerRecordSize, -1) != 0; }
    std::uint16_t state() const {
        std::uint16_t s = 0;
        std::memcpy(&s, bytes, sizeof s);
        return s;
    }
    std::string_view name() const {
        const char* n = reinterpret_cast<const char*>(bytes + kLayerNameAt);
        return {n, strnlen(n, kLayerNameSize)};
    }
};

// Reads the whole record first and replaces just its leading two bytes, so the name and the other
// fields go back unchanged.
bool setState(std::uint32_t layer, std::uint16_t state) {
    LayerRecord rec;
    if (!rec.read(layer)) return false;
    std::memcpy(rec.bytes, &state, sizeof state);
    return SetObjParam(layer, rec.bytes, kLayerRecordSize, -1) != 0;
}

}  // namespace

bool SystemLayerSwitch::MakeCurrent() {
    m_system = m_former = 0;
    const std::string name = libraryString(kStrSystemLayer);
    const std::uint32_t it = CreateIterator(LT_LAYER, 0);
    if (it) {
        for (std::uint32_t layer = MoveIterator(it, 'F'); layer && (!m_system || !m_former);
             layer = MoveIterator(it, 'N')) {
            LayerRecord rec;
            if (!rec.read(layer)) continue;
            // The name is compared before the state, so the system layer is not taken for the
            // former one even when it is current.
            if (rec.name() == name)
                m_system = layer;
            else if (rec.state() == kStateCurrent)
                m_former = layer;
        }
        DeleteIterator(it);
    }
    // Checked before creating, so a document with no layer to return to gets no new one.
    if (!m_former) return false;
    if (!m_system) m_system = CreateLayer(0, kSystemLayerNumber, name.c_str());
    if (!m_system) return false;
    return setState(m_system, kStateCurrent);
}

void SystemLayerSwitch::Restore() {
    if (m_system) setState(m_system, kStateOn);
    if (m_former) setState(m_former, kStateCurrent);
}

}  // namespace orvw
