// Reading a stored microchip from a microchip catalogue into the editor: the reading dialog
// (11309) shows the catalogue's tree, the comment of the selected entry and, on request, a
// preview of the selected symbol; the chosen record then replaces what the editor holds or is
// added to it, the person deciding where the two differ.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/dialog_baza.h"
#include "dialogs/dialog_preview.h"
#include "dialogs/tree_window_orv.h"
#include "microchips/katalog_tree.h"
#include "microchips/mikros_editor_data.h"
#include "microchips/mikros_katalog_file.h"
#include "styles/stil_data.h"
#include "win/menu.h"
#include "win/owl/tcontrols.h"

namespace orvw2 {

class TParWinMikros;

// Reads a symbol of the catalogue `editor->readPath` into the editor; true when the user left
// the dialog for another catalogue, fragment library or fragment, false otherwise.
bool ReadMikrosFromKatalog(TParWinMikros* editor);

// Reads `record` into the editor: replacing what it holds, or, with `add`, adding to it (the
// person is asked where the extra fields, the function text or the designation differ). False
// when the person declined to replace a symbol of another extra-field structure.
bool ReadRecordIntoEditor(TParWinMikros* editor, const MikrosRecord& record, bool add);

// Controls and commands of the reading dialog.
enum MikKatalogLIds : int {
    kIdKatLComment = 9920,
    kIdKatLFolder = 9921,
    kIdKatLBrowse = 9901,
    kIdKatLSettings = 9902,
    kIdKatLStore = 9903,
    kIdKatLAnother = 9904,
    kIdKatLAdd = 9951,
    kIdKatLPreview = 9952,
    kIdKatLMenuChoose = 1510,
    kIdKatLMenuAnother = 1511,
};

class TMikKatalogL : public orvw::TDialogBaza {
  public:
    // `recordOffset` holds the contents offset on entry and the chosen record's offset after OK;
    // `commentOut` (kCommentOutSize bytes) receives the chosen entry's comment.
    TMikKatalogL(OglavKatMikros* oglav, MikrosReadData* settings, std::int32_t* recordOffset,
                 std::string path, char* commentOut, std::uint8_t* another,
                 const orvw::StilData* style);
    ~TMikKatalogL() override;

    static constexpr std::size_t kCommentOutSize = 126;

    void SetupWindow() override;
    void EvShowWindow(bool show, plat::win::UINT status) override;
    void CmOk() override;

    orvw::TTreeWindowOrv* tree() const { return tree_.control(); }
    std::uint32_t previewGroup() const { return preview_.group(); }

  private:
    plat::win::TreeItems* items() const { return tree_.items(); }
    plat::win::HTREEITEM selectedItem() const;
    const TOglavKatMikros* entryOf(plat::win::HTREEITEM item) const;
    bool chooseEnabled() const;
    // The comment of `item` and, with the preview on, its symbol drawn.
    void showItem(plat::win::HTREEITEM item);
    void storeSettings();
    // Empties the preview window this dialog shows.
    void clearPreview();

    void CmBrowse();
    void CmSettings();
    void CmAnother();
    void CmPreview();
    void EvContextMenu();
    plat::win::LRESULT TvnSelChanging(plat::win::NMHDR& hdr);

    std::uint8_t* another_;
    char* commentOut_;
    KatalogTree tree_;
    orvw::DialogPreview preview_;
    std::string path_;
    OglavKatMikros* oglav_;
    MikrosReadData* settings_;
    std::int32_t* recordOffset_;
    const orvw::StilData* style_;
    plat::win::TEdit comment_, folder_;
    plat::win::HMENU menu_ = 0;
    plat::win::HTREEITEM top_ = 0;
};

}  // namespace orvw2
