/*
 * Keeps the one current symbol object, which the first instance claims in the application and
 * gives up when destroyed. ShowVievWnd brackets a drawing pass with a temporary group and macro;
 * the parameter block survives the Reset between passes, so SetDataToFantom can hand its record to
 * the creator again.
 */
#include "placement/obj_gr.h"

#include <cstdlib>
#include <cstring>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"

namespace orvw {

namespace {
// Bytes kept zeroed ahead of the record: a 100-byte record takes a 112-byte block, with m_pData at
// offset 12.
constexpr std::size_t kHeadSize = 12;
constexpr std::size_t kTerminalRoom = 20;
}  // namespace

COrvwObjGR* CurrentObjGR() {
    return theApp.m_pObjGR;
}

COrvwObjGR::COrvwObjGR() {
    // The library's application object stands for its module instance.
    m_request.instance = &theApp;
    m_terminals.reserve(kTerminalRoom);
    // Only one object may be current; a second one must not take the place of the first.
    if (!theApp.m_pObjGR) {
        theApp.m_pObjGR = this;
        m_bAttached = true;
    }
}

COrvwObjGR::~COrvwObjGR() {
    if (m_bAttached && theApp.m_pObjGR == this) theApp.m_pObjGR = nullptr;
    Reset();
    ReleaseBlock();
}

bool COrvwObjGR::IsCurrent() const {
    return m_bAttached && theApp.m_pObjGR == this;
}

void COrvwObjGR::Reset() {
    m_hp.Clear();
    m_nTerminalKind = 0;
    m_terminals.clear();
    if (m_refMacro) LightObj(m_refMacro, 0);
    m_refMacro = 0;
    if (m_refGroup) ClearGroup(m_refGroup);
    m_refGroup = 0;
}

void COrvwObjGR::ReleaseBlock() {
    std::free(m_pBlock);
    m_pBlock = nullptr;
    m_pData = nullptr;
    m_nBlockSize = 0;
    m_nDataSize = 0;
}

// The old block is freed first, so `record` must not point into it. Without a record m_pData stays
// null and m_nDataSize 0.
void COrvwObjGR::InitData(const void* record, std::uint32_t size) {
    ReleaseBlock();
    const std::size_t total = static_cast<std::size_t>(size) + kHeadSize;
    auto* block = static_cast<std::uint8_t*>(std::calloc(total, 1));
    if (!block) {
        m_errorId = kErrWrite;
        return;
    }
    m_pBlock = block;
    m_nBlockSize = static_cast<std::uint32_t>(total);
    if (record && size) {
        std::memcpy(block + kHeadSize, record, size);
        m_nDataSize = size;
        m_pData = block + kHeadSize;
    }
}

bool COrvwObjGR::SetDataToFantom(std::uint32_t flags, void* record, std::uint32_t size) {
    if (m_mode == 0) {
        m_flags = flags;
        return true;
    }
    // Outside mode 0 data flows from the block into `record`; equal sizes keep the copy within
    // both buffers.
    if (size != m_nDataSize) {
        m_errorId = kErrWrongRecord;
        return false;
    }
    if (record && m_pData && size) std::memcpy(record, m_pData, size);
    return true;
}

void COrvwObjGR::ShowVievWnd(bool end) {
    if (end) {
        // The macro was opened inside the group, so it closes first.
        if (m_bMacroCycle) m_refMacro = EndObj();
        m_refOpenMacro = 0;
        if (m_refGroup) EndGroup();
        Reset();
        return;
    }
    Reset();
    m_refGroup = NewGroup(1);
    if (m_bMacroCycle) m_refOpenMacro = Macro(1);
}

}  // namespace orvw
