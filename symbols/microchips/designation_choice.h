// Choosing designations: the combo box of text designations with its menu of package prefixes
// and line breaks (TComboBoxTipMik), and the dialog that decides, before a stored microchip is
// drawn, which of its parts are drawn (in the platform's check list of its parts), whether as
// separate designations, and with which text designation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "win/owl/tcontrols.h"
#include "win/owl/tlistdata.h"
#include "win/response_table.h"

namespace orvw2 {

using plat::win::TCheckList;
using plat::win::TCheckListItem;
using plat::win::TComboBoxData;

// A combo box of designation texts with menu kMenuTipMik. Its owner dialog routes its context
// menu (WM_CONTEXTMENU for the combo box) and the menu's commands to it (BindCommands).
class TComboBoxTipMik : public plat::win::TComboBox {
  public:
    // `textLen` counts the terminating zero; `noAddDelete` leaves "Добавить" and "Удалить" out of
    // the menu.
    TComboBoxTipMik(plat::win::TWindow* parent, int id, unsigned textLen, bool noAddDelete);
    ~TComboBoxTipMik() override;
    TComboBoxTipMik(const TComboBoxTipMik&) = delete;
    TComboBoxTipMik& operator=(const TComboBoxTipMik&) = delete;

    // Reads the text (at most 47 characters) into `buffer` and answers where its package prefix
    // ends: at the first digit, at the end, or, unless `digitsOnly`, at a line-break marker.
    std::size_t SkipPrefixTipMik(std::string& buffer, bool digitsOnly) const;

    // Shows the menu at the cursor, its items enabled as the text and the list allow.
    void EvContextMenu();
    // Binds the menu's commands in the owner's response table.
    void BindCommands(plat::win::ResponseTable& table);
    void Command(int id);

    // Loads the list and the text from `data`, and writes them back (the selection is the text).
    void Load(const TComboBoxData& data);
    void Store(TComboBoxData& data) const;

    plat::win::HMENU menu() const { return menu_; }

  private:
    void setEdited(const std::string& text, std::size_t caret);
    plat::win::HMENU menu_ = 0;
    unsigned textLen_;
};

// The head of a stored microchip as it is drawn.
struct TDataKatMikros {
    std::int32_t extraMode = 0;
    std::int32_t partCount = 0;
    std::uint8_t severalDesignations = 0;
    std::vector<TCheckListItem>* parts = nullptr;  // partCount items
    TComboBoxData* designations = nullptr;
    char functionText[12] = {};
};

class TViborObozMikOtrisov : public orvw::TDialogBaza {
  public:
    explicit TViborObozMikOtrisov(TDataKatMikros* head);
    void SetupWindow() override;
    void CmOk() override;

  private:
    TDataKatMikros* head_;
    TCheckList parts_;  // over the head's part items, the marks changed in place
    TComboBoxTipMik designation_;
};

// Runs the choice: true when it was closed with OK and a part will be placed. Without several
// designations the microchip is placed as one with all its rows (partCount 1), the first item
// then chosen when any was.
bool ExecViborObozMikOtrisov(TDataKatMikros* head);

}  // namespace orvw2
