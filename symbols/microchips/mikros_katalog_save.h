// Saving the editor's microchip into a microchip catalogue: SaveMikrosToKatalog makes the file
// when it is missing, checks it and runs the saving dialog (11308), in which the user names the
// symbol, chooses its section and may reorganise the catalogue (new section, rename, copy, cut,
// paste, delete). Everything stays in memory until OK writes the catalogue in one step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/tree_window_orv.h"
#include "microchips/katalog_tree.h"
#include "microchips/mikros_editor_data.h"
#include "microchips/mikros_katalog_file.h"
#include "microchips/mikros_model.h"
#include "win/menu.h"
#include "win/owl/tcontrols.h"

namespace orvw2 {

class TParWinMikros;

// The save request that SaveMikrosToKatalog fills and the dialog reads and updates.
struct TDataSaveKatMikros {
    std::string path;                                  // the catalogue file
    PartBlockMikros* parts = nullptr;                  // the parts with their marks, the comment
    plat::win::TComboBoxData* designations = nullptr;  // the designation list and selection
    char* functionText = nullptr;                      // the editor's 12-byte function text
    std::int32_t functionTextSize = 12;
    std::int32_t extraMode = 0;
    std::int32_t oglavOffset = kKatalogHeadSize;  // of the file as opened; the new record's
    std::uint32_t defaultNames = 0;               // the designation is proposed as the name
    std::uint8_t another = 0;                     // the user asked for another catalogue
};

// Writes the editor's microchip into the catalogue `editor->writeKatalogPath`; true when the user
// left the dialog for another catalogue (the caller asks for a file again), false otherwise.
bool SaveMikrosToKatalog(TParWinMikros* editor);

// Controls and commands of the saving dialog.
enum MikKatalogSIds : int {
    kIdKatName = 9920,
    kIdKatSectionComment = 9921,
    kIdKatSymbolComment = 9922,
    kIdKatNewSection = 9901,
    kIdKatRename = 9902,
    kIdKatCopy = 9903,
    kIdKatPaste = 9904,
    kIdKatCut = 9905,
    kIdKatDelete = 9906,
    kIdKatAnother = 9907,
    kIdKatChangesOnly = 9951,
    kIdKatMenuChoose = 1520,
    kIdKatMenuNewSection = 1521,
    kIdKatMenuRename = 1522,
    kIdKatMenuCut = 1523,
    kIdKatMenuCopy = 1524,
    kIdKatMenuPaste = 1525,
    kIdKatMenuDelete = 1526,
    kIdKatMenuAnother = 1527,
};

// Kinds of entries that AddOglavKatalog makes.
enum OglavKind : std::int32_t { kOglavSection = 1, kOglavSymbol = 2 };

class TMikKatalogS : public orvw::TDialogBaza {
  public:
    TMikKatalogS(TDataSaveKatMikros* request, OglavKatMikros* oglav, MikrosRows* rows);
    ~TMikKatalogS() override;

    void SetupWindow() override;
    void CmOk() override { WriteKatalogMikros(); }

    // The OK step: the backup, then the catalogue composed anew (the old table of contents cut
    // off, the new record appended, the deleted records compacted, the table of contents written
    // from the tree) and put in place of the old file whole. Closes the dialog with OK.
    void WriteKatalogMikros();
    // Appends an entry of `kind` named from 9920 with its tree item; answers its index.
    std::int32_t AddOglavKatalog(std::int32_t kind);

    orvw::TTreeWindowOrv* tree() const { return tree_.control(); }
    const std::vector<std::uint32_t>& deleted() const { return deleted_; }
    bool modified() const { return modified_; }
    bool clipValid() const { return clipValid_; }
    plat::win::HMENU contextMenu() const { return menu_; }

  private:
    plat::win::TreeItems* items() const { return tree_.items(); }
    plat::win::HTREEITEM selectedItem() const;
    bool isTop(plat::win::HTREEITEM item) const { return item == top_; }
    // The entry of a tree item, null for the top item.
    TOglavKatMikros* entryOf(plat::win::HTREEITEM item) const;
    std::string name() const;
    bool changesOnly() const;
    bool commandEnabled(int id) const;
    // The parent of a new item: the top item, a selected section, or a selected symbol's parent.
    plat::win::HTREEITEM parentForNew() const;
    plat::win::HTREEITEM insertItem(std::int32_t index, std::int32_t image);
    // 9921 shows the comment of `item`'s entry, or the catalogue's name for the top item.
    void showComment(plat::win::HTREEITEM item);

    void CmNewSection();
    void CmRename();
    void CmCopy();
    void CmCutDelete(bool cut);
    void CmPaste();
    void CmAnother();
    void EvContextMenu();
    plat::win::LRESULT TvnSelChanging(plat::win::NMHDR& hdr);
    // Which entries are still in the tree.
    std::vector<bool> liveEntries() const;

    KatalogTree tree_;
    OglavKatMikros* oglav_;
    MikrosRows* rows_;
    TDataSaveKatMikros* request_;
    plat::win::TEdit nameEdit_, sectionCommentEdit_, symbolCommentEdit_;
    plat::win::TCheckBox changesOnly_;
    bool clipValid_ = false;
    bool modified_ = false;
    std::int32_t clipIndex_ = 0;
    std::vector<std::uint32_t> deleted_;  // ascending, repetitions kept
    plat::win::HMENU menu_ = 0;
    plat::win::HTREEITEM top_ = 0;
};

}  // namespace orvw2
