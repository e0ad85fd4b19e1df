// The style page that opens every style sheet: it names the current style, lists the styles of
// the sheet's kind in the style library, reads, writes and deletes them, and moves the sheet's
// working record into and out of every page of the sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sheets/property_sheet_orv.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "win/owl/tcontrols.h"

namespace orvw {

// The two data operations that every page of a style sheet offers; both do nothing while the
// page's window does not exist (a tab the person never opened).
class StilDataPage {
  public:
    virtual ~StilDataPage() = default;
    virtual void ShowStilData() = 0;  // record -> controls
    virtual void GetStilData() = 0;   // controls -> record
};

// What the connector-table page of kind 1 shows, for the checks made before its style is
// written; the page implements it.
class TablRazStilPage {
  public:
    virtual ~TablRazStilPage() = default;
    virtual TablRazColumns* columns() = 0;  // the sheet's column vector
    virtual int shownColumnCount() = 0;     // the page's column list count
    virtual std::string headerHeightText() = 0;
    virtual bool headerHeightAuto() = 0;
    virtual std::string rowHeightText() = 0;
    virtual bool rowHeightAuto() = 0;
};

// What a font page shows of its height and vertical indent, for the same checks.
class FontHeightPage {
  public:
    virtual ~FontHeightPage() = default;
    virtual std::string heightText() = 0;
    virtual std::string verticalIndentText() = 0;
};

class TPageWinBiblStil : public TPropertyPageOrv, public StilDataPage {
  public:
    TPageWinBiblStil(plat::win::TPropertySheet* sheet, StilData* rec);
    ~TPageWinBiblStil() override;

    void SetupWindow() override;
    // OK of the sheet: the chosen name must be in the list.
    bool CanClose() override;
    // Going to another tab checks only the page's controls: a name typed for a new style may
    // stay while the person sets the other pages before writing it.
    bool KillActive() override;
    // The sheet's OK reaches every page that has a window, whichever tab is shown: the style
    // page checks its name there.
    bool Apply() override;

    void ShowStilData() override;
    void GetStilData() override;

    void CmRead();    // 9901
    void CmWrite();   // 9902
    void CmDelete();  // 9903

    // The guards of Write and Delete; true refuses (after its warning).
    bool CheckNameStil(const std::string& name);
    bool CheckStilTablRaz();

    std::uint32_t kind() const { return kind_; }
    StilData* record() const { return rec_; }

  private:
    enum class Exchange { Show, Get };
    void exchangeAll(Exchange how);
    std::string listText() const;
    // The list entry equal to `text` ignoring case, -1 when there is none.
    int findExact(const std::string& text) const;
    std::string entryText(int index) const;
    void loadByKind();
    TablRazColumns* columns();
    bool ask(int prefixId, const std::string& name, int suffixId);

    StilData* rec_;
    std::uint32_t kind_;
    std::unique_ptr<plat::win::TComboBox> list_;
    std::unique_ptr<plat::win::TEdit> comment_;
};

}  // namespace orvw
