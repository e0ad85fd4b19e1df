// The catalogue settings: a property sheet with one page, that of the catalogue chosen by its
// page template (kDlgKatObozn symbols, kDlgKatElement elements, kDlgKatMikros microchips,
// kDlgKatProvod wires). A page edits the
// catalogue's paths (and, for the symbols, the two default file types) that the entry library
// keeps, with a chooser beside each path.
#pragma once

#include <cstdint>

#include "sheets/property_sheet_orv.h"

namespace orvw {

class TPageWinKatalogPath : public TPropertyPageOrv {
  public:
    // `pageId` is the template and names the catalogue.
    TPageWinKatalogPath(plat::win::TPropertySheet* sheet, int pageId);
    ~TPageWinKatalogPath() override;

    // The edits show the stored paths; on the symbol page the combos list the file types and
    // show the stored ones.
    void SetupWindow() override;
    // The sheet's OK: every path of the page must name an existing file or folder (the default
    // fragment library of the symbol page is emptied instead); only then are they all stored,
    // with the types on the symbol page. A missing one is reported and the sheet stays open.
    bool Apply() override;

    // The browse buttons 9901 to 9905.
    void CmBrowse(int buttonId);

  private:
    void browseFile(int editId, int titleId, int descId, int patternId);
    void browseFolder(int editId, int titleId);
    int pageId_;
};

// Runs the catalogue settings sheet of page `pageId`; true when it closed with OK (the paths
// and types are then stored).
bool SetParamKatalog(std::int32_t pageId);

}  // namespace orvw
