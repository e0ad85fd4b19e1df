// The microchip editor (dialog kDlgMikros): the rows of the symbol in an owner-drawn list, edited
// with row buttons and a context menu with one level of undo, the pin row of the controls, the
// function text, the text designations, the drawing options and the microchip style, and a live
// preview of the symbol in the entry library's preview window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/dialog_preview.h"
#include "microchips/mikros_editor_data.h"
#include "microchips/mikros_model.h"
#include "styles/stil_data.h"
#include "win/owl/tcontrols.h"
#include "win/owner_draw.h"

namespace orvw2 {

// Runs the editor on the creator's rows, data block and style, all edited in place; true on OK.
bool ExecParWinMikros(MikrosRows* rows, DataParWinMikros* data, orvw::StilData* style);

// The three icon sets of the row list: input side, output side, middle and markers, each 14
// pictures on light backgrounds followed by the same 14 on dark ones. An entry is the icon's
// resource id, 0 when the library has none.
struct MikrosIcons {
    std::array<int, 28> in{}, out{}, mid{};
};
MikrosIcons LoadMikrosIcons();

// What one item of the row list draws, from left to right: texts and icons at their places, on
// the item's colours. The editor draws it into the device context of the list's draw-item record.
struct MikrosItemPicture {
    struct Piece {
        int icon = 0;      // a resource id, or 0 for a text
        std::string text;  // Windows-1251
        double x = 0, y = 0;
    };
    bool focusOnly = false;
    plat::win::Rect item;
    plat::win::COLORREF background = 0, textColour = 0;
    std::vector<Piece> pieces;
    bool focus = false;
};
MikrosItemPicture MikrosItemDrawing(const plat::win::DRAWITEMSTRUCT& d, const TMikros& row,
                                    std::int32_t extraFlags, const MikrosIcons& icons,
                                    double iconWidth, double textOffset);

// The text offset of the row texts: half of what the icon is taller than the item the list
// proposes, never below 0.
double MikrosTextOffset(int iconHeight, unsigned proposedHeight);

// Whether two rows share a pin number (by decimal value, empty numbers apart).
bool EqualNomerMikros(const TMikros& a, const TMikros& b);

class TParWinMikros : public orvw::TDialogBaza {
  public:
    TParWinMikros(MikrosRows* rows, DataParWinMikros* dialogData, orvw::StilData* style);
    ~TParWinMikros() override;

    void SetupWindow() override;
    void EvShowWindow(bool show, plat::win::UINT status) override;
    void CmOk() override;

    // Operations the lists and the file dialogs call on the editor.
    void RedrawGrafMikros();
    void ClearStrokiMikros();
    void EnableDopPoleMikros(std::int32_t checkBoxId);
    bool CheckStrokiMikros();
    bool ChooseChastiMikros(bool forWriting);
    void LoadFunkMikros();
    void AppendFunkMikros();
    void ShowIstoriyaMetok(std::int32_t buttonId);
    void SaveIstoriyaMetok();

    // What the catalogue, library and fragment files read from the editor and write into it.
    // 1 for the inputs' extra field (9951) plus 2 for the outputs' one (9952).
    std::int32_t ExtraModeMikros() const;
    // Sets both extra-field check boxes from `extraMode`, each followed by its enabling.
    void SetExtraModeMikros(std::int32_t extraMode);
    // The function text of combo box 9960 (at most 11 characters), and a new one for it.
    std::string FunctionTextMikros() const;
    void SetFunctionTextMikros(std::string_view text);
    // The designation display 9941.
    void ShowDesignationMikros(std::string_view text);
    // Appends a row to the rows and a line to the row list; `selectLast` selects the last line.
    void AppendRowMikros(const TMikros& row, bool selectLast);

    std::uint32_t previewGroup() const { return preview_.group(); }
    std::int32_t undoAction() const { return undoAction_; }
    std::int32_t extraFlags() const { return extraFlags_; }
    double textOffset() const { return textOffset_; }

    // What writing a stored microchip reads of the editor and reading one changes.
    bool IsChecked(int id) const { return checked(id); }
    // Takes a stored symbol in place of the editor's: its style, rows, designations (the
    // record's designation selected), function text and check boxes 9951, 9952 and 9954.
    void TakeStoredMikros(const TDataOboznMikros& record, const MikrosRows& stored,
                          const TComboBoxData& designations, const orvw::StilData& storedStyle);

    MikrosRows* rows;
    DataParWinMikros* dialogData;
    orvw::StilData* style;
    // Kept between the presses of "Запись..." and "Чтение..." of one run of the editor: the
    // catalogue file last chosen for writing, the fragment library last written, the file last
    // chosen for reading and its kind (1 catalogue, 2 fragment library, 3 fragment file).
    std::string writeKatalogPath, libraryName, readPath;
    std::int32_t readKind = 0;

  private:
    bool checked(int id) const;
    void setCheck(int id, bool on);
    void chooseRadio(int first, int last, int id);
    int chosen(int first, int last) const;
    void enable(int id, bool on);
    int selection() const;
    int itemCount() const;
    const TMikros* selectedRow() const;
    TMikros rowFromControls();
    void insertRow(int at, const TMikros& row);
    void removeRow(int at);

    void CmAddRow(std::int32_t kind);
    void CmInsert();
    void CmReplace();
    void CmReadBack();
    void CmDelete();
    void CmDeleteAll();
    void CmUndo();
    void CmStyle();
    void CmGraphics();
    void CmDesignations();
    void EvContextMenu();
    plat::win::LRESULT EvMeasureItem(plat::win::LPARAM lp);
    plat::win::LRESULT EvDrawItem(plat::win::LPARAM lp);

    std::vector<std::unique_ptr<plat::win::TCheckBox>> transferred_;
    plat::win::TEdit inPin_, outPin_;
    plat::win::TComboBox inLabel_, outLabel_, function_;
    plat::win::TListBox list_;
    MikrosIcons icons_;
    plat::win::HMENU menu_ = 0;
    std::int32_t extraFlags_ = 0;
    double iconWidth_ = 0, textOffset_ = 0;
    std::int32_t undoAction_ = 0;
    std::int32_t undoIndex_ = 0;
    TMikros undoRow_;
    orvw::DialogPreview preview_;
};

}  // namespace orvw2
