// The library's system layer (number 250) on which the point objects of hot points lie: made
// current for storing, the formerly current layer made current again afterwards.
#pragma once

#include <cstdint>

namespace orvw {

inline constexpr std::uint16_t kSystemLayerNumber = 250;

class SystemLayerSwitch {
  public:
    // Makes the system layer of the current document current, creating it when the document
    // has none. False when no other layer is current (the system layer itself is), when a
    // layer 250 of another name exists or when the host refuses.
    bool MakeCurrent();
    // Sets the system layer back to on and the former layer current again.
    void Restore();

  private:
    std::uint32_t m_system = 0;
    std::uint32_t m_former = 0;
};

}  // namespace orvw
