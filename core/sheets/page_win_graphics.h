// The graphics pages of the style sheets: the kind-specific settings of a style (terminals,
// logic elements, microchips, position designation, list of elements, pin number). All six are
// one page driven by a table of its controls and the record fields they edit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sheets/edit_par.h"
#include "sheets/page_win_bibl_stil.h"
#include "sheets/property_sheet_orv.h"
#include "styles/stil_ranges.h"
#include "win/owl/tcontrols.h"

namespace orvw {

// An edit and the number of the style it shows; the number's field and range are the style's
// (styles/stil_ranges.h), so that a style read from the file is held to what the page accepts.
struct GrafEdit {
    GrafEdit(int controlId, std::uint32_t kind, std::size_t offset);
    int id;
    const StilValueRange* range;
};

// The validator of an edit that shows the number of `range`: whole numbers or decimals made of
// the characters of the decimal set, named by the range's quantity. The edit owns it.
plat::win::TValidator* StilValueValidator(const StilValueRange& range);

// Offsets count from the start of the kind part of the record (the record's byte 292).
struct GrafCheck {
    int id;
    std::size_t offset;
};

// A radio group. `named` >= 0: a two-button group that stores 1 when button `named` (0 or 1)
// is checked and 0 otherwise. Otherwise the group stores the index of its checked button;
// `clampLast` shows any index beyond the group on its last button.
struct GrafRadios {
    int firstId;
    int count;
    std::size_t offset;
    int named = -1;
    bool clampLast = false;
};

struct GrafList {
    int id;
    std::size_t offset;
};

// Controls enabled only while check box `check` is checked.
struct GrafEnableRule {
    int check;
    std::vector<int> controls;
};

struct GrafPageTable {
    int templateId;
    std::vector<GrafEdit> edits;
    std::vector<GrafCheck> checks;
    std::vector<GrafRadios> radios;
    std::vector<GrafList> lists;    // format lists "  1", " 01", "001"
    std::vector<int> fixedChecked;  // always checked (and disabled by the template)
    std::vector<GrafEnableRule> enableRules;
};

class TPageWinGrafStil : public TPropertyPageOrv, public StilDataPage {
  public:
    // `part` points at byte 292 of the sheet's working record.
    TPageWinGrafStil(plat::win::TPropertySheet* sheet, std::uint8_t* part,
                     const GrafPageTable& table);
    ~TPageWinGrafStil() override;

    void SetupWindow() override;
    void ShowStilData() override;
    void GetStilData() override;

    const GrafPageTable& table() const { return table_; }
    TEditPar* edit(int id) const;

  private:
    void applyEnableRules();
    std::uint8_t* part_;
    const GrafPageTable& table_;
    std::vector<std::unique_ptr<TEditPar>> edits_;
};

// The tables of the six pages.
const GrafPageTable& KlemmaStilTable();
const GrafPageTable& LogElStilTable();
const GrafPageTable& MikrosStilTable();
const GrafPageTable& OboznStilTable();
const GrafPageTable& PerElStilTable();
const GrafPageTable& NomVivStilTable();

// One page of the family: the base bound to its kind's table.
template <const GrafPageTable& (*TableOf)()>
class TPageWinGrafKind : public TPageWinGrafStil {
  public:
    TPageWinGrafKind(plat::win::TPropertySheet* sheet, std::uint8_t* part)
        : TPageWinGrafStil(sheet, part, TableOf()) {}
};

using TPageWinKlemmaStil = TPageWinGrafKind<KlemmaStilTable>;  // template kDlgGrafKlemma
using TPageWinLogElStil = TPageWinGrafKind<LogElStilTable>;    // template kDlgGrafLogElem
using TPageWinMikrosStil = TPageWinGrafKind<MikrosStilTable>;  // template kDlgGrafMikros
using TPageWinOboznStil = TPageWinGrafKind<OboznStilTable>;    // template kDlgGrafPozOboz
using TPageWinPerElStil = TPageWinGrafKind<PerElStilTable>;    // template kDlgGrafPerechen
using TPageWinNomVivStil = TPageWinGrafKind<NomVivStilTable>;  // template kDlgGrafNomVyvod

}  // namespace orvw
