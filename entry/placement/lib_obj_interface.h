// CLibObjInterface: the object interface that the host asks for when the person selects a
// placed symbol of the library. It holds the symbol's hot points and the hot-point window; the
// host shows the points and drags them, and every drag moves, turns, mirrors or copies the whole
// symbol by the dragged point.
#pragma once

#include <array>
#include <cstdint>

#include "app/app_modules.h"
#include "hotpoints/hot_point_set.h"
#include "placement/orvw_wnd_hp.h"

namespace orvw {

// The interface's id and the record GetPoint fills, as the host declares them.
inline constexpr const auto& kLibObjInterfaceId = plat::host::kLibObjInterfaceId;
inline constexpr std::uint32_t kNoInterface = 0x80004002;  // E_NOINTERFACE
using HotPointRecord = plat::host::HostHotPoint;

class CLibObjInterface final : public LibObjInterfaceBase {
  public:
    // The interface of the placed symbol the host names, for element `elementId`.
    explicit CLibObjInterface(std::uint32_t elementId);

    std::uint32_t QueryInterface(const void* riid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    std::uint32_t BeginDrag(std::int32_t index) override;
    std::uint32_t EndDrag(std::int32_t index, std::int32_t keep) override;
    std::uint32_t GetPoint(void* record, std::int32_t index) override;
    std::uint32_t Drag(const void* point, std::int32_t index) override;
    std::uint32_t GetCaption(std::int32_t index, const char** out) override;
    std::uint32_t Reserved8(std::uint32_t) override { return 0; }
    std::uint32_t Reserved9(std::uint32_t, std::uint32_t) override { return 0; }

    std::uint32_t nRef = 0;
    CHotPointSet hp;
    COrvwWndHP wnd;

  private:
    // Only Release destroys it.
    ~CLibObjInterface() override;
};

}  // namespace orvw
