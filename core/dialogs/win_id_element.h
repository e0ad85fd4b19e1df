// The dialog with which the outside element-database program asks for the identifier of an
// element's designation (the export GETIDELEMENT). Its sources of identifiers (the library's
// own designations, a fragment library, a fragment file, a microchip catalogue) are not filled
// in this system: the tree stays empty, the source commands do nothing, and the dialog closes
// only by Cancel. The OK rules below are the ones a filled source must keep.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/dialog_baza.h"
#include "dialogs/tree_window_orv.h"
#include "win/menu.h"

namespace orvw {

// Controls and commands of the dialog.
enum IdElementIds : int {
    kIdSourceOrv = 9903,
    kIdSourceLibrary = 9901,
    kIdSourceFile = 9902,
    kIdSourceKatalog = 9904,
    kIdIdentifierEdit = 9920,
    kIdGraphics = 9951,
    kIdMenuChoose = 3090,
    kIdMenuOrv = 3091,
    kIdMenuKatalog = 3092,
    kIdMenuLibrary = 3093,
    kIdMenuFragment = 3094,
};

// The mode that asks for the microchip catalogue as a source.
inline constexpr std::int32_t kIdElementModeKatalog = 3;

class TWinIDElement : public TDialogBaza {
  public:
    // `identifier` is the caller's buffer; `mode` 3 offers the microchip catalogue.
    TWinIDElement(char* identifier, std::int32_t mode);
    ~TWinIDElement() override;

    void SetupWindow() override;
    // Closes with IDOK only for a chosen item of a source that gives an identifier.
    void CmOk() override;

    std::int32_t source() const { return source_; }
    std::int32_t mode() const { return mode_; }
    TTreeWindowOrv* tree() const { return tree_; }
    plat::win::HMENU contextMenu() const { return menu_; }
    const plat::win::ImageList& images() const { return images_; }

  private:
    // Shows the context menu at the cursor; its commands come back as the dialog's commands.
    void EvContextMenu();
    // Refuses the collapse of the tree's first top-level item.
    plat::win::LRESULT TvnItemExpanding(plat::win::NMHDR& hdr);
    bool sourceEnabled() const { return source_ != 0; }

    char* identifier_;
    std::int32_t mode_;
    std::int32_t source_;
    std::string path_;
    TTreeWindowOrv* tree_;
    plat::win::ImageList images_;
    plat::win::HMENU menu_ = 0;
    std::uint32_t group_ = 0;
};

}  // namespace orvw
