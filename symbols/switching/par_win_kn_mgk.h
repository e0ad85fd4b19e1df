// The parameter dialog of the multi-contact button (kDlgKnMgk): the button and link types, an
// owner-drawn list of the contact groups edited with buttons and a context menu, and a live
// preview of the button in the preview window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/dialog_preview.h"
#include "switching/switching_records.h"
#include "win/owl/tcontrols.h"
#include "win/owner_draw.h"

namespace orvw2 {

#pragma pack(push, 1)
// The dialog's transfer record: the button type radios 9971-9977, the link type radios
// 9978-9980 and the preview check 9951. The step edit and the list are not transferred.
struct KnMgkTransfer {
    std::uint32_t buttonType[7];
    std::uint32_t linkType[3];
    std::uint32_t preview;
};
#pragma pack(pop)
static_assert(sizeof(KnMgkTransfer) == 44);

// The group icons: from kIconKnMgkFirst, the contact types 1-6 on light backgrounds, then on dark
// ones. An entry is the icon's resource id, 0 when the library has no such icon.
using KnMgkIcons = std::array<int, 12>;
KnMgkIcons LoadKnMgkIcons();

// Draws one item of the group list into `d.hDC`: on the window's colours, or the highlight's
// when selected, the text at the margin after the icon, drawn opaque over the whole item, the
// icon of the group's kind at the item's top left, and the focus rectangle; a change of focus
// only draws the focus rectangle.
void DrawKnMgkItem(const plat::win::DRAWITEMSTRUCT& d, const TKontakt& group,
                   const KnMgkIcons& icons, int textMargin);

// The text of a group's list item.
std::string KnMgkItemText(double step);

class TParWinKnMgk : public orvw::TDialogBaza {
  public:
    // `list` and `icons` belong to the caller and outlive the dialog.
    TParWinKnMgk(KontaktList* list, KnMgkTransfer* transfer, const KnMgkIcons* icons);
    ~TParWinKnMgk() override;

    void SetupWindow() override;
    void EvShowWindow(bool show, plat::win::UINT status) override;

    void CmPreview();
    void CmAdd(std::int32_t kind);
    void CmChangeStep();
    void CmDeleteCurrent();
    void CmDeleteAll();
    void CmReadWrite(bool read);
    // Redraws the preview (only while the preview check is on).
    void RedrawPreview();

    // The preview group handed to the preview window last (0 for none).
    std::uint32_t previewGroup() const { return preview_.group(); }
    // The text margin the items got from WM_MEASUREITEM.
    int textMargin() const { return margin_; }

  private:
    int selection() const;
    int itemCount() const;
    bool checked(int id) const;
    void setStepEdit(const char* text, int lo, int hi, int pos);
    void insertItem(int index, const TKontakt& k);
    void fillList();
    std::int32_t checkedPosition(int first, int count) const;
    void EvContextMenu();
    plat::win::LRESULT EvMeasureItem(plat::win::LPARAM lp);
    plat::win::LRESULT EvDrawItem(plat::win::LPARAM lp);

    KontaktList* list_;
    const KnMgkIcons* icons_;
    // The transferred controls, made in the order of the transfer record.
    std::vector<std::unique_ptr<plat::win::TCheckBox>> transferred_;
    plat::win::TEdit step_;
    plat::win::TListBox groups_;
    plat::win::HMENU menu_ = 0;
    orvw::DialogPreview preview_;
    int margin_ = 0;
};

}  // namespace orvw2
