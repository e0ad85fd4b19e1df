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

// The interface's id, as its 16 bytes lie in memory.
inline constexpr std::array<std::uint8_t, 16> kLibObjInterfaceId = {
    0xE0, 0xBF, 0x4E, 0x23, 0x7B, 0x47, 0xD4, 0x11, 0xA8, 0x40, 0x00, 0x50, 0x4E, 0x05, 0xBD, 0x01};
inline constexpr std::uint32_t kNoInterface = 0x80004002;  // E_NOINTERFACE

// What GetPoint fills for the host. The module handle has the native width (the host is 32-bit
// on its own platform, this build 64-bit).
struct HotPointRecord {
    double x;
    double y;
    std::uint32_t flags;   // the host's, left as it was
    std::uint32_t cursor;  // cursor resource of the module below
    const void* module;
};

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
