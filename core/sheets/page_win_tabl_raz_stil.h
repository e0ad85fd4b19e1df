// The graphics page of the connector-table style sheet: the columns of the style (name, header
// kind, width, alignment, column type) in table order and the heights of the header row and of
// the rows. The page edits a working list of column definitions and moves it from and to the
// sheet's record and column vector; the header-kind box lists the text header and the 22 header
// pictures and draws them itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sheets/edit_par.h"
#include "sheets/page_win_bibl_stil.h"
#include "sheets/property_sheet_orv.h"
#include "styles/data_tabl_raz.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "win/owl/tcontrols.h"
#include "win/owner_draw.h"

namespace orvw {

// The owner-drawn list of the 23 header kinds; the selection index is the kind.
class TComboBoxTypeZagTR : public plat::win::TComboBox {
  public:
    static constexpr int kKindCount = 23;

    TComboBoxTypeZagTR(plat::win::TWindow* parent, int controlId);

    void SetupWindow() override;
    // The item height is the height the control reports for its item 0.
    void MeasureItem(plat::win::MEASUREITEMSTRUCT& m) const;
    // Draws item `d.itemID` into `d.hDC`: item 0 the text, the others the header picture of
    // their kind about the item's centre, in the highlight colours when selected.
    void DrawItem(const plat::win::DRAWITEMSTRUCT& d) const;

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

class TPageWinTablRazStil : public TPropertyPageOrv, public StilDataPage, public TablRazStilPage {
  public:
    // `style` is the kind part of the sheet's record, `columns` the sheet's column vector.
    TPageWinTablRazStil(plat::win::TPropertySheet* sheet, StilTablRazem* style,
                        TablRazColumns* columns);
    ~TPageWinTablRazStil() override;

    void SetupWindow() override;
    void ShowStilData() override;
    void GetStilData() override;

    // What the style page checks before writing.
    TablRazColumns* columns() override { return columns_; }
    int shownColumnCount() override { return static_cast<int>(defs_.size()); }
    std::string headerHeightText() override;
    bool headerHeightAuto() override;
    std::string rowHeightText() override;
    bool rowHeightAuto() override;

    void CmAddColumn();     // 9901
    void CmChangeColumn();  // 9902
    void CmMoveUp();        // 9903
    void CmMoveDown();      // 9904
    void CmDelete();        // 9905
    void CmDeleteAll();     // 9906

    // The working column definitions, in list order.
    const std::vector<TDataTablRaz>& definitions() const { return defs_; }
    int selection() const;

  private:
    void refresh();
    void applyEnableRules();
    void runColumnDialog(bool change);
    void select(int index);
    void insertItem(int index, const TDataTablRaz& def);
    void removeItem(int index);
    void clearItems();
    bool checked(int id) const;
    void setCheck(int id, bool on);
    plat::win::LRESULT EvMeasureItem(plat::win::LPARAM lp);
    plat::win::LRESULT EvDrawItem(plat::win::LPARAM lp);

    StilTablRazem* style_;
    TablRazColumns* columns_;
    std::vector<TDataTablRaz> defs_;  // one per list item, freed with the item
    std::unique_ptr<TComboBoxTypeZagTR> headerKind_;
    std::unique_ptr<plat::win::TListBox> list_;
    std::unique_ptr<TEditPar> width_, headerHeight_, rowHeight_;
    GlyphButtons glyphs_;
};

}  // namespace orvw
