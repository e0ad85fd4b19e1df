/*
 * Runs the identifier dialog for the export at the end and answers 1 for OK, 0 otherwise. The mode
 * fixes the starting source, and the source then decides which commands are enabled and what CmOk
 * requires before it closes. The tree, its image list and the context menu belong to the dialog
 * object, which connects them in SetupWindow and releases them in its destructor.
 */
#include "dialogs/win_id_element.h"

#include <cstring>

#include "export_guard.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "support/program_error.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

TWinIDElement::TWinIDElement(char* identifier, std::int32_t mode)
    : TDialogBaza(orvw2::kDlgIdElement, 0),
      identifier_(identifier),
      mode_(mode),
      source_(mode == kIdElementModeKatalog ? 1 : 0),
      tree_(new TTreeWindowOrv(this, kIdTreeControl, orvw2::kModule)),
      images_{std::string(orvw2::kModule), orvw2::kBmpIdElementTree, 16, 0xFFFFFF} {
    bindHelp();
    auto& r = responses();
    // The context menu's choose command follows the same path as the OK button, with the same
    // checks.
    r.onCommand(kIdMenuChoose, [this] { CmOk(); });
    // Choosing a source: the sources are not filled in this system.
    for (int id : {kIdSourceOrv, kIdMenuOrv, kIdSourceKatalog, kIdMenuKatalog, kIdSourceLibrary,
                   kIdMenuLibrary, kIdSourceFile, kIdMenuFragment, kIdGraphics})
        r.onCommand(id, [] {});
    r.onNotify(kIdTreeControl, pw::TVN_ITEMEXPANDING,
               [this](pw::NMHDR& hdr) { return TvnItemExpanding(hdr); });
    // Answering 0 lets the selection change go ahead.
    r.onNotify(kIdTreeControl, pw::TVN_SELCHANGING, [](pw::NMHDR&) -> pw::LRESULT { return 0; });
    for (int id : {kIdSourceOrv, kIdMenuOrv})
        r.onEnable(id, [this](pw::CommandEnabler& ce) { ce.Enable(sourceEnabled()); });
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM, pw::LPARAM) -> pw::LRESULT {
        EvContextMenu();
        return 0;
    });
}

TWinIDElement::~TWinIDElement() {
    // The tree's control may outlive the dialog object only with its window gone; still,
    // never leave it pointing at the image list freed here.
    if (pw::TreeItems* items = tree_->items())
        if (items->normalImages == &images_) items->normalImages = nullptr;
    if (menu_) pw::DestroyMenu(menu_);
    if (group_) ClearGroup(group_);
    // The tree was created with new in the constructor. Its destructor gives the control back its
    // own handler, so it runs while the dialog's base is still intact.
    delete tree_;
}

void TWinIDElement::SetupWindow() {
    TDialogBaza::SetupWindow();
    // Done after the base set-up because items() answers null until the control's window exists.
    if (pw::TreeItems* items = tree_->items()) items->normalImages = &images_;
    pw::EnableWindow(GetDlgItem(kIdSourceKatalog), mode_ == kIdElementModeKatalog);
    menu_ = pw::LoadMenu(orvw2::kModule, orvw2::kMenuIdElement);
    // Greying this item once is enough, since mode_ keeps its value from the constructor.
    if (menu_ && mode_ != kIdElementModeKatalog)
        pw::EnableMenuItem(menu_, kIdMenuKatalog, pw::MF_BYCOMMAND | pw::MF_GRAYED);
}

void TWinIDElement::CmOk() {
    pw::TreeItems* items = tree_->items();
    // Without a selected item that still exists in the tree, OK does nothing and the dialog stays
    // open.
    if (!items || !items->find(items->selected)) return;
    switch (source_) {
        case 0:
            // A designation of the library: its group is made when one is chosen.
            if (!group_) return;
            break;
        case 1:
            break;
        case 2:
        case 3:
        case 4: {
            // The part behind the last backslash is the identifier: "D:\parts\gate.frg" gives
            // "gate.frg", and a path without a backslash is taken whole.
            std::size_t slash = path_.rfind('\\');
            std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
            if (!name.empty() && identifier_) std::strcpy(identifier_, name.c_str());
            break;
        }
        default:
            return;
    }
    CloseWindow(pw::IDOK);
}

void TWinIDElement::EvContextMenu() {
    pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    // Refreshed at each opening, so the item follows the current source_.
    pw::EnableMenuItem(popup, kIdMenuOrv,
                       pw::MF_BYCOMMAND | (sourceEnabled() ? pw::MF_ENABLED : pw::MF_GRAYED));
    pw::Point at;
    pw::GetCursorPos(&at);
    pw::TrackPopupMenu(popup, pw::TPM_LEFTBUTTON | pw::TPM_RIGHTBUTTON, at.x, at.y, GetHandle());
}

pw::LRESULT TWinIDElement::TvnItemExpanding(pw::NMHDR& hdr) {
    auto& nm = reinterpret_cast<pw::NMTREEVIEW&>(hdr);
    pw::TreeItems* items = tree_->items();
    if (!items || nm.action != pw::TVE_COLLAPSE) return 0;
    const auto& roots = items->children(pw::TVI_ROOT);
    // A non-zero answer refuses the change. Expansion has already been let through above, so the
    // first top-level item can open but not close.
    return !roots.empty() && roots.front() == nm.itemNew ? 1 : 0;
}

}  // namespace orvw

// A dialog that fails answers as a cancelled one.
std::int32_t GETIDELEMENT(char* identifier, std::int32_t mode) {
    return orvw::guardExport(orvw2::ShowProgramError, 0, [&] {
        orvw::ModalDlgPtr<orvw::TWinIDElement> dialog(new orvw::TWinIDElement(identifier, mode));
        int answer = dialog->Execute();
        // The answer is held in a local, so the dialog can be destroyed here, still inside the
        // guard.
        dialog.reset();
        return answer == plat::win::IDOK ? 1 : 0;
    });
}
