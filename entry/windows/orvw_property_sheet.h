// The settings sheet of the library ("Параметры библиотеки ORV") and the base of its pages.
//
// The sheet works on a copy of the settings block taken when it opens. The pages fill their
// controls from the copy; OK checks every page that has been shown and stores it into the copy,
// which becomes the library's block only when all have passed. A refused check keeps the sheet
// open on its page with nothing stored in the library's block, and Cancel leaves that block as
// it was. The windows pick the new values up when they are next built; the
// block reaches the registry when the library command ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bases/orvw_button.h"
#include "par_data_orvw.h"
#include "win/mfc/cpropertysheet.h"

namespace orvw {

// Pages of the sheet, by index.
inline constexpr int kPageOglav = 0;
inline constexpr int kPageKatalog = 1;
inline constexpr int kPageParam = 2;
inline constexpr int kPageDrawParam = 3;
inline constexpr int kPageKatPolz = 4;
inline constexpr int kPageEditParam = 5;
inline constexpr int kPageCursor = 6;
inline constexpr int kPageScale = 7;
inline constexpr int kPageAttr = 8;
inline constexpr int kPagePriv = 9;
inline constexpr int kPageGlobal = 10;
inline constexpr int kSettingsPageCount = 11;

class COrvwPropertyPage;

// A number edit of a page: its range, its message and its input filter.
struct NumberEdit {
    enum class Filter { DigitsOnly, DigitsAndMinus, DigitsAndPoint };
    int control;
    double min, max;
    int message;  // formatted with min and max
    Filter filter = Filter::DigitsOnly;
};

// The pages of a sheet, owned apart from the sheet so that they outlive it: the sheet's own
// destruction still speaks to its pages.
struct SettingsPages {
    std::vector<std::unique_ptr<COrvwPropertyPage>> pages;
};

class COrvwPropertySheet : private SettingsPages, public plat::win::CPropertySheet {
  public:
    // Switches the host's task access off (remembering whether that changed it) and takes the
    // copy of the settings block.
    COrvwPropertySheet(plat::win::CWnd* owner, int startPage);
    ~COrvwPropertySheet();

    // The settings block the pages work on.
    ParDataOrvw& working() { return working_; }
    // Adds a page (the sheet owns it).
    void Add(std::unique_ptr<COrvwPropertyPage> page);
    COrvwPropertyPage* Page(int index) const;
    // Runs the sheet; on OK the working copy becomes the library's block and the pages'
    // own stores (the general option) are written. Answers IDOK or IDCANCEL.
    long Run();

    // The sheet window's own set-up, once, when its first page is shown.
    void SetupSheetWindow();

    std::uint8_t taskAccessChanged = 0;
    int icon = 0;
    COrvwButton okButton, cancelButton, helpButton;

  private:
    ParDataOrvw working_{};
    bool setUp_ = false;
};

class COrvwPropertyPage : public plat::win::CPropertyPage {
  public:
    COrvwPropertyPage(plat::win::UINT templateId, COrvwPropertySheet& sheet);

    // Quiet check of every number edit, in leave order (no message).
    bool EditsValid() const;
    // The checks with their messages, in leave order; the first failing edit gets the focus.
    bool CheckEdits();
    // Controls -> the working block (only after the checks passed).
    virtual void Store(ParDataOrvw& data) = 0;
    // What a page writes elsewhere once the sheet's OK has been accepted.
    virtual void Commit() {}
    bool Shown() const { return pageHwnd() != 0; }
    plat::win::HWND pageHwnd() const { return const_cast<COrvwPropertyPage*>(this)->page().hwnd(); }
    int TemplateId() const { return templateId_; }

    std::uint8_t checksOn = 1;

  protected:
    // Working block -> controls.
    virtual void Load(const ParDataOrvw& data) = 0;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnHelp() override;

    // The page's number edits in leave order; their focus checks and filters are set up by
    // the base.
    void SetNumberEdits(std::vector<NumberEdit> edits);
    COrvwPropertySheet& sheet_;

  private:
    bool checkEdit(const NumberEdit& e);
    std::vector<NumberEdit> edits_;
    bool pendingCheck_ = false;
    int templateId_;
};

// Builds the eleven pages into `sheet` (the pages' own file).
void AddSettingsPages(COrvwPropertySheet& sheet);

// Opens the settings sheet owned by `owner` at `startPage`, runs it and then activates the
// host's main window and the owner.
void RunSettingsSheet(plat::win::CWnd* owner, int startPage);

}  // namespace orvw
