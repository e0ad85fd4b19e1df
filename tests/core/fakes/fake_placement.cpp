// The entry library's placement services, answered from the programmable state of
// fake_placement.h.
#include "fake_placement.h"

#include <cstring>
#include <sstream>

#include "interface/orvw_placement.h"

namespace orvw::fake {

Placement& placement() {
    static Placement p;
    return p;
}

void resetPlacement() {
    // Replaces the contents in place, so references to the state stay valid while its recorded
    // lists are emptied.
    placement() = Placement{};
}

}  // namespace orvw::fake

namespace {

using orvw::fake::placement;

// Puts a space before each argument, in call order. The stream is at its default format: a bool
// appears as 0 or 1 and a double with up to six significant digits, so expected lines must be
// written that way.
template <class... A>
void record(const char* name, const A&... args) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << args), ...);
    placement().calls.push_back(line.str());
}

}  // namespace

bool GR_IsCreateSlide() {
    return placement().slide;
}

bool GR_IsEditParam() {
    return placement().editParam;
}

void GR_SeterrorID(std::uint32_t id) {
    placement().errorIds.push_back(id);
}

void GR_Setpf(std::uint32_t mask, std::uint32_t bits) {
    auto& p = placement();
    // Only the bits in mask change: flags 6 with mask 3 and bits 1 gives 4 | 1 = 5. Bits outside
    // the mask are ignored.
    p.flags = (p.flags & ~mask) | (bits & mask);
}

std::uint32_t GR_Getpf() {
    return placement().flags;
}

std::uint32_t GR_GetEditedSymbol() {
    return placement().editedSymbol;
}

std::int32_t GR_GetsizedataF() {
    return static_cast<std::int32_t>(placement().storedRecord.size());
}

void GR_InitDataOrvwObjGR(const void* rec, std::uint32_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(rec);
    // Copies the bytes, so the caller's record may go afterwards. A null record leaves
    // handedRecord empty whatever size says.
    placement().handedRecord.assign(bytes, bytes + (bytes != nullptr ? size : 0));
}

bool GR_SetDataToFantomGR(std::uint32_t flags, void* rec, std::uint32_t size) {
    auto& p = placement();
    // Replaces the whole word, unlike GR_Setpf, and does so even when the call is refused below.
    p.flags = flags;
    if (!p.storedRecord.empty()) {
        // A size mismatch or a null record is refused before anything is copied. Past this check
        // the copy is made even if acceptData then makes the answer false; with no stored record,
        // rec is left untouched.
        if (p.storedRecord.size() != size || rec == nullptr) return false;
        std::memcpy(rec, p.storedRecord.data(), size);
    }
    return p.acceptData;
}

void GR_SetFuncShowVievWnd(bool end) {
    record("GR_SetFuncShowVievWnd", end);
}

void GR_SetIDnfNullOneCikl() {
    record("GR_SetIDnfNullOneCikl");
}

bool GR_SaveDataOrvwObjGR(std::uint32_t hostObject, std::uint32_t elementId, std::uint32_t flags,
                          const void*, std::uint32_t size) {
    record("GR_SaveDataOrvwObjGR", hostObject, elementId, flags, size);
    return true;
}

bool GR_GetMacroParamOrvFunck(std::uint32_t hostObject, std::uint32_t*, std::uint32_t*) {
    record("GR_GetMacroParamOrvFunck", hostObject);
    // The two output values are not written, so a caller must not read them after this answer.
    return false;
}

void GR_CreateAndDrawFantomMqh(const char* path, const char* name, std::uint32_t currentLayer,
                               std::uint32_t mode) {
    // Null is spelled out, which keeps it apart from an empty string in the line and avoids
    // streaming a null pointer.
    record("GR_CreateAndDrawFantomMqh", path ? path : "null", name ? name : "null", currentLayer,
           mode);
}

std::uint32_t GR_CreateAndDrawFantomMqhToObj() {
    record("GR_CreateAndDrawFantomMqhToObj");
    return 0;
}

std::uint32_t GR_CreateAndDrawFantomMehSvz(std::uint8_t doubleLine, std::uint8_t byParts,
                                           std::uint8_t join, std::uint8_t include) {
    // Widened because a stream prints an 8-bit integer as a character, not as a number.
    record("GR_CreateAndDrawFantomMehSvz", unsigned{doubleLine}, unsigned{byParts}, unsigned{join},
           unsigned{include});
    return 0;
}

void GR_SaveLoadAttrOboznMik(std::uint32_t object, void* list, std::int32_t count) {
    // The pointer is recorded only as given or not, since an address would differ from run to run.
    record("GR_SaveLoadAttrOboznMik", object, list != nullptr, count);
}

std::uint32_t GR_DrawOboznMikros(void* context, const void* data, std::uint32_t size) {
    record("GR_DrawOboznMikros", context != nullptr, data != nullptr, size);
    return 0;
}

void HP_AddHotPoint(double x, double y, std::int32_t type, const char*, std::uint32_t,
                    const char*) {
    placement().hotPoints.push_back({x, y, type});
}

void HP_SetMtrHotPoint(double x, double y) {
    record("HP_SetMtrHotPoint", x, y);
}

bool HP_CreateHotPoints(std::uint32_t macro) {
    record("HP_CreateHotPoints", macro);
    return true;
}

void HP_SetYesNoAddHotPoint(bool on) {
    placement().addHotPoints = on;
}
