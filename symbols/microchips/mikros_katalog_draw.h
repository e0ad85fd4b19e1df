// Element 1401: the microchip catalogue. The person picks a ready microchip in the catalogue
// dialog (TOtrisMikKatalog) from a symbol of a catalogue file, a fragment of a fragment library
// or a fragment file, and its parts are placed as microchips of element 1402. The command loops:
// the dialog comes back after each drawing until the person cancels it or leaves after drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/dialog_preview.h"
#include "dialogs/tree_window_orv.h"
#include "microchips/katalog_tree.h"
#include "microchips/mikros_katalog_file.h"
#include "styles/stil_data.h"
#include "win/owl/tcontrols.h"
#include "win/tree_items.h"

namespace orvw2 {

// The state of one catalogue command, shared by every dialog it opens.
struct TDataOtrisMikKatalog {
    std::string folder;     // the folder of the files
    std::string file;       // the chosen catalogue file, fragment library or fragment file
    std::string rootText;   // the tree's top item: "Микросхемы [name]"
    std::int32_t view = 1;  // 1 catalogue files, 2 one catalogue, 3 libraries, 4 fragment files
    std::uint32_t cycleFromLibrary = 0;
    std::uint32_t exitAfterDrawing = 0;
    std::uint32_t preview = 0;
    std::int32_t selected = 0;  // view 2: the chosen entry; views 3, 4: the chosen line
    std::uint8_t chosen = 0;    // a symbol of the open catalogue has been accepted
};

enum OtrisMikKatalogIds : int {
    kIdOtrComment = 9920,
    kIdOtrFolder = 9921,
    kIdOtrList = 9937,
    kIdOtrTree = 9938,
    kIdOtrBrowse = 9901,
    kIdOtrSettings = 9902,
    kIdOtrStyle = 9903,
    kIdOtrCycle = 9951,
    kIdOtrExit = 9952,
    kIdOtrPreview = 9953,
    kIdOtrViewFirst = 9971,   // 9971..9974: views 1..4
    kIdOtrMenuChoose = 1500,  // 1501..1504: views 1..4
};

class TOtrisMikKatalog : public orvw::TDialogBaza {
  public:
    TOtrisMikKatalog(OglavKatMikros* contents, TDataOtrisMikKatalog* data);
    ~TOtrisMikKatalog() override;

    void SetupWindow() override;
    void EvShowWindow(bool show, plat::win::UINT status) override;
    void CmOk() override;

    void FillListKatalog();
    bool OpenKatalogMikros();
    void FillTreeKatalog();

    // What the tests look at.
    const std::vector<std::string>& files() const { return files_; }
    orvw::TTreeWindowOrv* tree() const { return tree_.control(); }
    std::uint32_t previewGroup() const { return preview_.group(); }

  private:
    void show(int id, bool on);
    int listSelection() const;
    plat::win::HTREEITEM selectedItem() const;
    const TOglavKatMikros* entryOf(plat::win::HTREEITEM item) const;
    bool okEnabled() const;
    void setView(std::int32_t view);
    void backToFiles();
    void PreviewKatalogMikros(plat::win::HTREEITEM item);
    void previewList();
    void storeChecks();
    void CmPreview();
    void CmBrowse();
    void CmSettings();
    void CmStyle();
    void EvContextMenu();

    OglavKatMikros* contents_;
    TDataOtrisMikKatalog* data_;
    KatalogTree tree_;
    plat::win::TListBox list_;
    orvw::StilData style_{};
    orvw::DialogPreview preview_;
    std::vector<std::string> files_;
    plat::win::HMENU menu_ = 0;
    plat::win::HTREEITEM top_ = 0;
};

// The creator of element 1401.
void CreateFantomKatalogMikros();

}  // namespace orvw2
