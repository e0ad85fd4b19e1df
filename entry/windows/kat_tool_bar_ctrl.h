// CKatToolBarCtrl: a tool bar of symbol buttons: the main window's table of contents (one
// button per catalogue, ids 100 apart) or a catalogue window (one button per element). A slot's
// picture is the bitmap resource under its id; slots without one get no button.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "bases/orvw_bitmap.h"
#include "win/mfc/cbars.h"

namespace orvw {

class CKatToolBarCtrl : public plat::win::CToolBar {
  public:
    inline static constexpr int kUserCatalogue = 4700;
    inline static constexpr int kMaxSlots = 40;
    inline static constexpr int kContentsStep = 100;
    inline static constexpr int kContentsControlId = 1;

    // `id` is the catalogue (catalogue window, `inWindow`) or the first catalogue (table of
    // contents); `count` the number of slots, at most 40.
    CKatToolBarCtrl(std::int32_t id, std::int32_t count, bool inWindow);
    ~CKatToolBarCtrl() override;

    // Creates the bar, the slots' pictures and a button per slot with a picture, starting a
    // new row after every `buttonsInRow` buttons (0 or less: one row).
    bool Create(plat::win::CWnd* parent, std::int32_t buttonsInRow, std::int32_t buttonSize,
                bool toolTips);

    // The id of slot `slot`: from the user catalogue's list, else from the first id and step.
    std::int32_t SlotId(std::int32_t slot) const;
    // Whether an id may have a button at all (4600-4699 and ids above 4800 never do).
    static bool PictureAllowed(std::int32_t id);

    std::uint8_t userCatalogue = 0;
    std::int32_t step = 0;
    std::int32_t count = 0;
    std::int32_t firstId = 0;
    std::array<std::unique_ptr<COrvwBitmap>, kMaxSlots> pictures;  // none for an empty slot

  protected:
    // Double clicks of the left button are swallowed.
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;
};

}  // namespace orvw
