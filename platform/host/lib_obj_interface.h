// The object interface that a library hands the host for one of its placed objects, as the
// host declares it: ten methods by slot, the object the first argument of each, and the
// library's deleting destructor in the slot after them, which only the library's Release
// calls. The library implements this very table.
#pragma once

#include <array>
#include <cstdint>

namespace plat::host {

class LibObjInterface {
  public:
    virtual std::uint32_t QueryInterface(const void* riid, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
    virtual std::uint32_t BeginDrag(std::int32_t index) = 0;
    virtual std::uint32_t EndDrag(std::int32_t index, std::int32_t keep) = 0;
    virtual std::uint32_t GetPoint(void* record, std::int32_t index) = 0;
    virtual std::uint32_t Drag(const void* point, std::int32_t index) = 0;
    virtual std::uint32_t GetCaption(std::int32_t index, const char** out) = 0;
    virtual std::uint32_t Reserved8(std::uint32_t) = 0;
    virtual std::uint32_t Reserved9(std::uint32_t, std::uint32_t) = 0;

  protected:
    virtual ~LibObjInterface() = default;
};

// The id the host queries for, as its 16 bytes lie in memory.
inline constexpr std::array<std::uint8_t, 16> kLibObjInterfaceId = {
    0xE0, 0xBF, 0x4E, 0x23, 0x7B, 0x47, 0xD4, 0x11, 0xA8, 0x40, 0x00, 0x50, 0x4E, 0x05, 0xBD, 0x01};

// One hot point as GetPoint fills it (the module handle has the native width).
struct HostHotPoint {
    double x = 0;
    double y = 0;
    std::uint32_t flags = 0;
    std::uint32_t cursor = 0;  // cursor resource of `module`
    const void* module = nullptr;
};

}  // namespace plat::host
