// The macro parameter block that every placed library symbol carries: {element id, flags, 76}
// followed by the element's record. Written onto the symbol's macro and its terminals, read
// back when a placed symbol is recognised or edited.
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "res/resources.h"

namespace orvw {

namespace {
constexpr std::uint32_t kHeadSize = sizeof(ObjGRMacroHead);
constexpr std::int32_t kStoreMode = 2;

constexpr std::uint32_t kTerminalFixedFlags = 0x118015;
constexpr std::uint32_t kTerminalSeparableFlags = 0x118017;
constexpr std::uint32_t kTerminalFixedRecord = 32;
constexpr std::uint32_t kTerminalSeparableRecord = 36;

// Stores `block` on `object` as its macro parameters; false when the host refused.
bool storeBlock(std::uint32_t object, const void* block, std::uint32_t size,
                std::uint32_t elementId) {
    const std::string file = plat::res::stringOr(kModule, kStrMacroLibraryFile);
    const std::string title = plat::res::stringOr(kModule, kStrLibraryName);
    return SetMacroParam(object, block, size, file.c_str(), title.c_str(), elementId, kStoreMode) !=
           0;
}

void putHead(std::uint8_t* block, std::uint32_t elementId, std::uint32_t flags) {
    const ObjGRMacroHead head{elementId, flags, kMacroTag};
    std::memcpy(block, &head, sizeof head);
}

// The block of the terminals of `kind`: their element, flags and the name of the current
// terminal style; null when there is no memory. `size` receives its size.
std::uint8_t* newTerminalBlock(std::uint32_t kind, std::uint32_t* size, std::uint32_t* id) {
    const bool fixed = kind == 1;
    const std::uint32_t record = fixed ? kTerminalFixedRecord : kTerminalSeparableRecord;
    *id = fixed ? kTerminalFixedId : kTerminalSeparableId;
    *size = kHeadSize + record;
    auto* block = static_cast<std::uint8_t*>(std::calloc(*size, 1));
    if (!block) return nullptr;
    putHead(block, *id, fixed ? kTerminalFixedFlags : kTerminalSeparableFlags);
    // The stored name may lack its zero: at most 31 characters are taken, the rest stays zero.
    const char* name = theApp.m_parData.parStilObozn.names[0];
    std::memcpy(block + kHeadSize, name,
                strnlen(name, sizeof theApp.m_parData.parStilObozn.names[0] - 1));
    return block;
}

// The block stored on `object`, null when it has none or it cannot be read; `error` says why.
std::uint8_t* readStoredBlock(std::uint32_t object, std::uint32_t* size, std::uint32_t* error) {
    *size = GetMacroParamSize(object);
    *error = kErrNotSymbol;
    if (*size < kHeadSize) return nullptr;
    auto* block = static_cast<std::uint8_t*>(std::malloc(*size));
    if (!block) {
        *error = kErrRead;
        return nullptr;
    }
    ObjGRMacroHead head{};
    if (GetMacroParam(object, block, *size) == 0 ||
        (std::memcpy(&head, block, sizeof head), head.tag != kMacroTag)) {
        std::free(block);
        return nullptr;
    }
    return block;
}
}  // namespace

bool COrvwObjGR::WriteBlock() {
    if (!m_pBlock) InitData(nullptr, 0);
    if (!m_pBlock) return false;
    putHead(m_pBlock, m_id, m_flags);
    if (!storeBlock(m_refMacro, m_pBlock, m_nBlockSize, m_id)) {
        m_errorId = kErrWrite;
        return false;
    }
    if (m_nTerminalKind == 0 || m_terminals.empty()) return true;
    std::uint32_t size = 0, id = 0;
    std::uint8_t* block = newTerminalBlock(m_nTerminalKind, &size, &id);
    bool ok = block != nullptr;
    for (std::size_t i = 0; ok && i < m_terminals.size(); ++i)
        ok = storeBlock(m_terminals[i], block, size, id);
    std::free(block);
    if (!ok) m_errorId = kErrWrite;
    return ok;
}

bool COrvwObjGR::ReadBlock(std::uint32_t hostObject) {
    ReleaseBlock();
    std::uint32_t size = 0, error = 0;
    std::uint8_t* block = readStoredBlock(hostObject, &size, &error);
    if (!block) {
        m_errorId = error;
        return false;
    }
    ObjGRMacroHead head{};
    std::memcpy(&head, block, sizeof head);
    m_pBlock = block;
    m_nBlockSize = size;
    m_flags = head.flags;
    m_id = head.elementId;
    m_nDataSize = size - kHeadSize;
    if (m_nDataSize) m_pData = block + kHeadSize;
    return true;
}

}  // namespace orvw

namespace {

bool saveDataOrvwObjGR(std::uint32_t hostObject, std::uint32_t elementId, std::uint32_t flags,
                       const void* record, std::uint32_t size) {
    using namespace orvw;
    const std::size_t total = static_cast<std::size_t>(size) + kHeadSize;
    auto* block = total <= UINT32_MAX ? static_cast<std::uint8_t*>(std::calloc(total, 1)) : nullptr;
    if (!block) {
        MessageOrvId(kErrWrite, kMessageNotice);
        return false;
    }
    putHead(block, elementId, flags);
    if (record && size) std::memcpy(block + kHeadSize, record, size);
    const bool ok = storeBlock(hostObject, block, static_cast<std::uint32_t>(total), elementId);
    std::free(block);
    if (!ok) MessageOrvId(kErrWrite, kMessageNotice);
    return ok;
}

}  // namespace

bool GR_SaveDataOrvwObjGR(std::uint32_t hostObject, std::uint32_t elementId, std::uint32_t flags,
                          const void* record, std::uint32_t size) {
    return orvw::guardExport(orvw::FailCurrentPass, false, [&] {
        return saveDataOrvwObjGR(hostObject, elementId, flags, record, size);
    });
}

namespace {

bool getMacroParamOrvFunck(std::uint32_t hostObject, std::uint32_t* flags,
                           std::uint32_t* elementId) {
    std::uint32_t size = 0, error = 0;
    std::uint8_t* block = orvw::readStoredBlock(hostObject, &size, &error);
    if (!block) return false;
    orvw::ObjGRMacroHead head{};
    std::memcpy(&head, block, sizeof head);
    std::free(block);
    if (flags) *flags = head.flags;
    if (elementId) *elementId = head.elementId;
    return true;
}

}  // namespace

bool GR_GetMacroParamOrvFunck(std::uint32_t hostObject, std::uint32_t* flags,
                              std::uint32_t* elementId) {
    return orvw::guardExport(orvw::FailCurrentPass, false,
                             [&] { return getMacroParamOrvFunck(hostObject, flags, elementId); });
}
