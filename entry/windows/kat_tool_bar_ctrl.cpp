/*
 * Builds a tool bar whose buttons show bitmaps numbered by symbol id. The constructor fixes the
 * numbering, SlotId turns a slot into an id, and Create first loads the pictures and then makes
 * buttons from those that loaded. Slots without a picture are skipped, so a button's position can
 * differ from its slot number.
 */
#include "windows/kat_tool_bar_ctrl.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "app/orvw_app.h"
#include "bases/baze_orvw_wnd.h"
#include "res/resources.h"
#include "win/messages.h"
#include "win/resource_module.h"
#include "win/system.h"

namespace orvw {

using namespace plat::win;

// In a catalogue window, id 1200 gives slots 1201, 1202 and so on; in the table of contents, id
// 1100 gives 1100, 1200, 1300.
CKatToolBarCtrl::CKatToolBarCtrl(std::int32_t id, std::int32_t count_, bool inWindow)
    : userCatalogue(id == kUserCatalogue ? 1 : 0),
      step(inWindow ? 1 : kContentsStep),
      // The slots are the pictures' array: a count past it would run off its end.
      count(std::clamp<std::int32_t>(count_, 0, kMaxSlots)),
      firstId(inWindow ? id + 1 : id) {}

CKatToolBarCtrl::~CKatToolBarCtrl() {
    for (auto& picture : pictures) picture.reset();
}

// There is no lower limit here; Create rejects zero and negative ids itself.
bool CKatToolBarCtrl::PictureAllowed(std::int32_t id) {
    return !(id >= 4600 && id <= 4699) && id <= 4800;
}

std::int32_t CKatToolBarCtrl::SlotId(std::int32_t slot) const {
    if (userCatalogue) {
        // The range check guards the read from the settings list; the computed ids below read no
        // memory and need none. The 0 returned makes Create skip the slot.
        if (slot < 0 || slot >= kMaxSlots) return 0;
        // Copied out: the settings block is packed, its fields may sit unaligned.
        std::uint32_t id = 0;
        std::memcpy(&id,
                    reinterpret_cast<const char*>(&theApp.m_parData.parKatPolz) +
                        offsetof(ParKatPolz, ids) + static_cast<std::size_t>(slot) * sizeof id,
                    sizeof id);
        return static_cast<std::int32_t>(id);
    }
    return firstId + slot * step;
}

bool CKatToolBarCtrl::Create(CWnd* parent, std::int32_t buttonsInRow, std::int32_t buttonSize,
                             bool toolTips) {
    const bool contents = step == kContentsStep;
    const UINT style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_SIZE_FIXED |
                       (toolTips ? CBRS_TOOLTIPS : 0) | (contents ? CBRS_BORDER_BOTTOM : 0);
    // Subtracting 1 gives back the catalogue id that the constructor was handed.
    const int controlId = contents ? kContentsControlId : firstId - 1;
    if (!CreateEx(parent, TBSTYLE_FLAT, style, controlId)) return false;
    SetBorders(3, 3, 0, 3);
    // A buttonSize of 31 gives buttons of 31 by 30 with pictures of 24 by 24.
    const int imageSize = buttonSize - 7;
    SetSizes(Size{buttonSize, buttonSize - 1}, Size{imageSize, imageSize});

    for (std::int32_t slot = 0; slot < count; ++slot) {
        auto& picture = pictures[static_cast<std::size_t>(slot)];
        // Cleared first, so a slot that is skipped or fails to load keeps no picture from an
        // earlier call.
        picture.reset();
        const std::int32_t id = SlotId(slot);
        if (id <= 0 || !PictureAllowed(id)) continue;
        auto loaded = std::make_unique<COrvwBitmap>();
        if (loaded->LoadScaled(static_cast<UINT>(id), imageSize, greyTo(COLOR_BTNFACE)))
            picture = std::move(loaded);
    }

    bar.images.clear();
    bar.buttons.clear();
    int added = 0;
    for (std::int32_t slot = 0; slot < count; ++slot) {
        const auto& picture = pictures[static_cast<std::size_t>(slot)];
        if (!picture) continue;
        ToolBar::Button b;
        // The picture's id serves as both command and image key, so a click names the symbol and
        // not the slot.
        b.command = picture->id;
        b.image = bar.addImage(picture->id);
        b.style = TBBS_BUTTON;
        b.state = TBSTATE_ENABLED;
        if (toolTips) b.tip = statusTextOf(plat::res::stringOr(resourceModule(), b.command));
        ++added;
        // Counts buttons made, not slots, so skipped slots do not shorten a row: with 3 in a row,
        // the third and sixth buttons wrap. Testing for a positive value first avoids a division
        // by zero.
        if (buttonsInRow > 0 && added % buttonsInRow == 0) b.state |= TBSTATE_WRAP;
        bar.buttons.push_back(b);
    }
    return true;
}

bool CKatToolBarCtrl::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // The base class gets the message only when SwallowDoubleClick answers false.
    return SwallowDoubleClick(msg, result) || CToolBar::dispatchFramework(msg, wp, lp, result);
}

}  // namespace orvw
