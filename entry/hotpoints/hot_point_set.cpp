/*
 * Fills a hot-point set in one of two ways: a creator adds points one by one while the set
 * collects, or a constructor reads them back from a placed symbol's macro. The reading
 * constructors delegate to the empty one first, so the default state is in place before
 * ReadHotPoints appends.
 */
#include "hotpoints/hot_point_set.h"

#include <cstring>
#include <vector>

#include "host/lapi2d5.h"
#include "records.h"

namespace orvw {

bool (*g_snapHotPointToNode)(double* x, double* y) = nullptr;

namespace {

constexpr std::size_t kRoomForPoints = 20;

// Copies at most `size` - 1 characters of `from` (null: none) into `to`, zero-padded.
void copyText(char* to, std::size_t size, const char* from) {
    std::memset(to, 0, size);
    if (from) std::memcpy(to, from, strnlen(from, size - 1));
}

// The element id of the parameter block stored in `macro`; 0 when it has none of this library.
std::uint32_t storedElementId(std::uint32_t macro) {
    // A block shorter than the head, a failed read or a foreign tag gives 0; the head stays zeroed
    // unless enough bytes arrived.
    const std::uint32_t size = GetMacroParamSize(macro);
    if (size < sizeof(ObjGRMacroHead)) {
        ResultNULL();
        return 0;
    }
    std::vector<unsigned char> block(size);
    ObjGRMacroHead head{};
    if (GetMacroParam(macro, block.data(), size) >= sizeof head)
        std::memcpy(&head, block.data(), sizeof head);
    ResultNULL();
    return head.tag == kMacroTag ? head.elementId : 0;
}

}  // namespace

CHotPointSet::CHotPointSet() {
    points.reserve(kRoomForPoints);
}

CHotPointSet::CHotPointSet(std::uint32_t elementId) : CHotPointSet() {
    id = elementId;
    refMacro = lbGetEditObject();
    if (refMacro) ReadHotPoints(refMacro, 0);
}

CHotPointSet::CHotPointSet(std::uint32_t macro, std::uint32_t mask) : CHotPointSet() {
    refMacro = macro;
    id = storedElementId(macro);
    ReadHotPoints(macro, mask);
}

void CHotPointSet::Clear() {
    points.clear();
    runningNumber = 0;
    xOrigin = yOrigin = 0.0;
}

void CHotPointSet::Add(double x, double y, std::int32_t type, const char* name,
                       std::uint32_t object, const char* text2) {
    if (!bCollect) return;
    CHotPoint hp;
    hp.x = x;
    hp.y = y;
    hp.type = type;
    // These two types advance the counter. A point given with an object takes the current count
    // without advancing it, so a text added right after pin 2 carries 2 and pairs with that pin.
    if (type == kHotPin || type == kHotNumbered)
        hp.number = static_cast<std::int32_t>(++runningNumber);
    if (object) {
        hp.refObj = object;
        hp.number = static_cast<std::int32_t>(runningNumber);
    }
    copyText(hp.name, sizeof hp.name, name);
    copyText(hp.text2, sizeof hp.text2, text2);
    points.push_back(hp);
}

}  // namespace orvw
