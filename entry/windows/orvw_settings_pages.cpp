// The eleven pages of the settings sheet. Most pages are tables of check boxes, radio groups and
// number edits over fields of the settings block; the user catalogue, the scale and the general
// option have pages of their own.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "bases/baze_orvw_wnd.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "settings/settings_store.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/window.h"
#include "windows/orvw_property_sheet.h"
#include "windows/orvw_wnd.h"

namespace orvw {

using namespace plat::win;

namespace {

// A field of the settings block by its place in the block.
#define ORVW_FIELD(part, field) \
    (offsetof(ParDataOrvw, part) + offsetof(decltype(ParDataOrvw::part), field))

// Copies sizeof(T) bytes out of the block at byte offset `at`. The copy works at an unaligned
// offset too, which a cast pointer would not. T must be as wide as the field, as nothing here
// checks it.
template <class T>
T readField(const ParDataOrvw& d, std::size_t at) {
    T v{};
    std::memcpy(&v, reinterpret_cast<const char*>(&d) + at, sizeof v);
    return v;
}
// Counterpart of readField. T decides how many bytes are written, so callers name it explicitly; a
// T wider than the field would overwrite the start of the next one.
template <class T>
void writeField(ParDataOrvw& d, std::size_t at, T v) {
    std::memcpy(reinterpret_cast<char*>(&d) + at, &v, sizeof v);
}

// Only BST_CHECKED counts as ticked, so an indeterminate box reads as false.
bool isChecked(HWND page, int id) {
    return plat::win::SendMessage(plat::win::GetDlgItem(page, id), BM_GETCHECK, 0, 0) ==
           BST_CHECKED;
}
// Sets this one button and leaves its neighbours alone, which is why Load sets each button of a
// radio group itself.
void setCheck(HWND page, int id, bool on) {
    plat::win::SendMessage(plat::win::GetDlgItem(page, id), BM_SETCHECK,
                           on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Ties a check box to a four-byte flag of the block; `at` comes from ORVW_FIELD.
struct CheckField {
    int control;
    std::size_t at;  // u32, 1 ticked
};
// Ties a group of radio buttons to one integer. The order of the ids is part of the stored format:
// swapping two of them changes the meaning of settings already saved.
struct RadioField {
    std::vector<int> controls;  // in value order
    std::size_t at;             // i32, the index of the ticked button
};
// Ties a number edit, with its limits and input filter, to the integer it shows.
struct EditField {
    NumberEdit edit;
    std::size_t at;  // i32
};

// A page that is a table of controls over fields of the block.
class TablePage : public COrvwPropertyPage {
  public:
    TablePage(UINT templateId, COrvwPropertySheet& sheet, std::vector<CheckField> checks,
              std::vector<RadioField> radios, std::vector<EditField> edits)
        : COrvwPropertyPage(templateId, sheet),
          checks_(std::move(checks)),
          radios_(std::move(radios)),
          edits_(std::move(edits)) {
        // Collected from the member edits_, because the parameter `edits` has already been moved
        // from at this point.
        std::vector<NumberEdit> numbers;
        for (const EditField& e : edits_) numbers.push_back(e.edit);
        SetNumberEdits(std::move(numbers));
    }

    // Reads the controls back into `data` and touches only the fields named in the three tables,
    // so several pages can fill the same block one after another.
    void Store(ParDataOrvw& data) override {
        const HWND page = pageHwnd();
        for (const CheckField& c : checks_)
            writeField<std::uint32_t>(data, c.at, isChecked(page, c.control) ? 1 : 0);
        // The index of the ticked button becomes the value. If no button of the group is ticked,
        // nothing is written and the field keeps what it had.
        for (const RadioField& r : radios_)
            for (std::size_t i = 0; i < r.controls.size(); ++i)
                if (isChecked(page, r.controls[i]))
                    writeField<std::int32_t>(data, r.at, static_cast<std::int32_t>(i));
        // strtol stops at the first character that is no digit, so "25" stores 25 and an empty
        // edit stores 0. The limits of the NumberEdit are not applied in this loop.
        for (const EditField& e : edits_) {
            const std::string text =
                plat::win::GetWindowText(plat::win::GetDlgItem(page, e.edit.control));
            writeField<std::int32_t>(
                data, e.at, static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10)));
        }
    }

  protected:
    // Mirror of Store: the same tables drive both directions, so a row added to a table is loaded
    // and stored without further code.
    void Load(const ParDataOrvw& data) override {
        const HWND page = pageHwnd();
        for (const CheckField& c : checks_)
            setCheck(page, c.control, readField<std::uint32_t>(data, c.at) != 0);
        // Exactly the button whose index equals the value is ticked. A value outside the group,
        // such as 7 with three buttons, leaves all of them clear, and a Store without a new choice
        // then keeps the 7.
        for (const RadioField& r : radios_) {
            const auto value = readField<std::int32_t>(data, r.at);
            for (std::size_t i = 0; i < r.controls.size(); ++i)
                setCheck(page, r.controls[i], static_cast<std::int32_t>(i) == value);
        }
        for (const EditField& e : edits_)
            plat::win::SetWindowText(plat::win::GetDlgItem(page, e.edit.control),
                                     std::to_string(readField<std::int32_t>(data, e.at)));
    }

  private:
    std::vector<CheckField> checks_;
    std::vector<RadioField> radios_;
    std::vector<EditField> edits_;
};

using Filter = NumberEdit::Filter;

// Limits of 15 to 35 shared by the button size edits, with the string resource that goes with that
// range. The default filter applies, as the range has no negative part.
NumberEdit buttonSize(int control) {
    return {control, 15, 35, kStrButtonSizeRange};
}
// At least one button per row, at most 40.
NumberEdit buttonsInRow(int control) {
    return {control, 1, 40, kStrWndSizeRange};
}
// The range runs below zero, so this edit needs the filter that lets a minus sign through.
NumberEdit offset(int control) {
    return {control, -200, 200, kStrOffsetRange, Filter::DigitsAndMinus};
}

// clang-format off
std::unique_ptr<COrvwPropertyPage> pageOglav(COrvwPropertySheet& s) {
    // Control ids belong to one template and are reused with other meanings: 6033 is the status
    // bar here and applyAll on the catalogue page. Check the id against the template of the same
    // page before moving a row.
    return std::make_unique<TablePage>(kDlgPageOglav, s,
        std::vector<CheckField>{{6035, ORVW_FIELD(parOgl, tipsKat)},
                                {6034, ORVW_FIELD(parOgl, tipsTool)},
                                {6048, ORVW_FIELD(parOgl, hideNonGraphic)},
                                {6049, ORVW_FIELD(parOgl, hideHostCommand)},
                                {6032, ORVW_FIELD(parOgl, paramBar)},
                                {6033, ORVW_FIELD(parOgl, statusBar)},
                                {6047, ORVW_FIELD(parOgl, menuCollapsed)},
                                {6036, ORVW_FIELD(parOgl, saveOnClose)}},
        std::vector<RadioField>{},
        std::vector<EditField>{{buttonSize(6004), ORVW_FIELD(parOgl, sizeKatButton)},
                               {buttonSize(6030), ORVW_FIELD(parOgl, sizeToolButton)},
                               {buttonsInRow(6031), ORVW_FIELD(parOgl, buttonsInRow)}});
}

// Both placement groups store a zero-based index: ticking 6040 writes 3 to firstPlace, ticking
// 6045 writes 1 to nextPlace. The two edits use the ids of the first page the other way round,
// 6030 for the size and 6004 for the count.
std::unique_ptr<COrvwPropertyPage> pageKatalog(COrvwPropertySheet& s) {
    return std::make_unique<TablePage>(kDlgPageKatalog, s,
        std::vector<CheckField>{{6034, ORVW_FIELD(parKat, tips)},
                                {6035, ORVW_FIELD(parKat, hideMinimised)},
                                {6032, ORVW_FIELD(parKat, statusBar)},
                                {6033, ORVW_FIELD(parKat, applyAll)}},
        std::vector<RadioField>{{{6037, 6038, 6039, 6040, 6041, 6042}, ORVW_FIELD(parKat, firstPlace)},
                                {{6044, 6045, 6046}, ORVW_FIELD(parKat, nextPlace)}},
        std::vector<EditField>{{buttonSize(6030), ORVW_FIELD(parKat, sizeButton)},
                               {buttonsInRow(6004), ORVW_FIELD(parKat, buttonsInRow)}});
}

// placeMode takes 0 to 2 from the three radio buttons, so 6038 stores 1.
std::unique_ptr<COrvwPropertyPage> pageParam(COrvwPropertySheet& s) {
    return std::make_unique<TablePage>(kDlgPageParam, s,
        std::vector<CheckField>{{6034, ORVW_FIELD(parParamWnd, tips)},
                                {6033, ORVW_FIELD(parParamWnd, showGraphics)},
                                {6032, ORVW_FIELD(parParamWnd, splash)}},
        std::vector<RadioField>{{{6037, 6038, 6039}, ORVW_FIELD(parParamWnd, placeMode)}},
        std::vector<EditField>{{buttonSize(6004), ORVW_FIELD(parParamWnd, sizeButton)}});
}

// One page over two parts of the block: 6032 to 6035 go to parDrawWnd, while 6036 and 6047 to 6049
// go to parHotWnd. Only parHotWnd has the dx and dy offsets, which may be negative.
std::unique_ptr<COrvwPropertyPage> pageDrawParam(COrvwPropertySheet& s) {
    return std::make_unique<TablePage>(kDlgPageDrawParam, s,
        std::vector<CheckField>{{6032, ORVW_FIELD(parDrawWnd, tips)},
                                {6033, ORVW_FIELD(parDrawWnd, statusBar)},
                                {6034, ORVW_FIELD(parDrawWnd, vertical)},
                                {6035, ORVW_FIELD(parDrawWnd, saveCurrent)},
                                {6036, ORVW_FIELD(parHotWnd, tips)},
                                {6047, ORVW_FIELD(parHotWnd, statusBar)},
                                {6048, ORVW_FIELD(parHotWnd, vertical)},
                                {6049, ORVW_FIELD(parHotWnd, saveCurrent)}},
        std::vector<RadioField>{},
        std::vector<EditField>{{buttonSize(6004), ORVW_FIELD(parDrawWnd, sizeButton)},
                               {buttonSize(6030), ORVW_FIELD(parHotWnd, sizeButton)},
                               {offset(6031), ORVW_FIELD(parHotWnd, dx)},
                               {offset(6050), ORVW_FIELD(parHotWnd, dy)}});
}

// dblClickMode is 0, 1 or 2 in the order of the buttons; there are no numbers to edit.
std::unique_ptr<COrvwPropertyPage> pageEditParam(COrvwPropertySheet& s) {
    return std::make_unique<TablePage>(kDlgPageEditParam, s,
        std::vector<CheckField>{{6032, ORVW_FIELD(parEditObozn, paramsBeforeEdit)}},
        std::vector<RadioField>{{{6037, 6038, 6039}, ORVW_FIELD(parEditObozn, dblClickMode)}},
        std::vector<EditField>{});
}

// The ids of the first group skip 6043, so the value is the position in the list and not a
// difference of ids: 6042 stores 5 and 6044 stores 6.
std::unique_ptr<COrvwPropertyPage> pageCursor(COrvwPropertySheet& s) {
    return std::make_unique<TablePage>(kDlgPageCursor, s,
        std::vector<CheckField>{},
        std::vector<RadioField>{
            {{6037, 6038, 6039, 6040, 6041, 6042, 6044, 6045, 6046}, ORVW_FIELD(parDrawObozn, cursorDraw)},
            {{6054, 6055, 6056}, ORVW_FIELD(parDrawObozn, cursorPoint)}},
        std::vector<EditField>{});
}

// The attributes page shows its boxes hidden and stores nothing.
std::unique_ptr<COrvwPropertyPage> pageAttr(COrvwPropertySheet& s) {
    // With three empty tables the loops of Load and Store have nothing to visit, and the block
    // passes through unchanged.
    return std::make_unique<TablePage>(kDlgPageAttr, s, std::vector<CheckField>{},
                                       std::vector<RadioField>{}, std::vector<EditField>{});
}

// Nine independent flags of parPrivObozn, so any combination of them can be stored.
std::unique_ptr<COrvwPropertyPage> pagePriv(COrvwPropertySheet& s) {
    return std::make_unique<TablePage>(kDlgPagePriv, s,
        std::vector<CheckField>{{6032, ORVW_FIELD(parPrivObozn, nearest)},
                                {6033, ORVW_FIELD(parPrivObozn, align)},
                                {6034, ORVW_FIELD(parPrivObozn, onCurve)},
                                {6035, ORVW_FIELD(parPrivObozn, grid)},
                                {6036, ORVW_FIELD(parPrivObozn, intersection)},
                                {6047, ORVW_FIELD(parPrivObozn, dynamic)},
                                {6048, ORVW_FIELD(parPrivObozn, showText)},
                                {6049, ORVW_FIELD(parPrivObozn, backLayers)},
                                {6058, ORVW_FIELD(parPrivObozn, node)}},
        std::vector<RadioField>{}, std::vector<EditField>{});
}
// clang-format on

// "Масштаб": the drawing scale from a list of 0.05 to 5.00 or typed, and the scaling of texts.
class ScalePage : public COrvwPropertyPage {
  public:
    // The limits for typed values, 0.01 to 10, are wider than the list that Load fills, so a scale
    // need not be one of the list items.
    explicit ScalePage(COrvwPropertySheet& s) : COrvwPropertyPage(kDlgPageScale, s) {
        SetNumberEdits({{kScaleCombo, 0.01, 10.0, kStrScaleRange, Filter::DigitsAndPoint}});
    }
    // Reads the text of the combo box and not its selection, so a typed scale and a picked one
    // take the same path. Text that does not start with a number gives 0.0.
    void Store(ParDataOrvw& data) override {
        const std::string text =
            plat::win::GetWindowText(plat::win::GetDlgItem(pageHwnd(), kScaleCombo));
        writeField<double>(data, ORVW_FIELD(parDrawObozn, scale),
                           std::strtod(text.c_str(), nullptr));
        writeField<std::uint32_t>(data, ORVW_FIELD(parDrawObozn, scaleTexts),
                                  isChecked(pageHwnd(), kScaleTexts) ? 1 : 0);
    }

  protected:
    // List items and the current value go through the same format, which is what lets the exact
    // text search below find the current scale.
    void Load(const ParDataOrvw& data) override {
        const HWND combo = plat::win::GetDlgItem(pageHwnd(), kScaleCombo);
        const std::string format = libraryString(kStrScaleFormat);
        // The format comes from the library's strings and must consume exactly one double. Results
        // longer than 31 characters are cut by snprintf.
        auto formatted = [&format](double v) {
            char text[32];
            std::snprintf(text, sizeof text, format.c_str(), v);
            return std::string(text);
        };
        // Each item is computed from the whole-number counter, so rounding errors do not add up
        // along the list: i = 1 gives 0.05, i = 20 gives 1 and i = 100 gives 5.
        for (int i = 1; i <= 100; ++i) {
            const std::string item = formatted(0.05 * i);
            plat::win::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        const std::string current =
            formatted(readField<double>(data, ORVW_FIELD(parDrawObozn, scale)));
        // A start index of -1 makes the search cover the whole list from its first item.
        const LRESULT index =
            plat::win::SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(current.c_str()));
        if (index != CB_ERR)
            plat::win::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // Set in either case: a scale that is not in the list, such as 0.37, has no item to select
        // and shows up only through this text.
        plat::win::SetWindowText(combo, current);
        setCheck(pageHwnd(), kScaleTexts,
                 readField<std::uint32_t>(data, ORVW_FIELD(parDrawObozn, scaleTexts)) != 0);
    }

  private:
    static constexpr int kScaleCombo = 6057;
    static constexpr int kScaleTexts = 6032;
};

// "Общие": whether the settings are kept per user. The running value stays; the stored one
// counts from the next start of the library.
class GlobalPage : public COrvwPropertyPage {
  public:
    explicit GlobalPage(COrvwPropertySheet& s) : COrvwPropertyPage(kDlgPageGlobal, s) {}
    // Leaves the settings block alone, as this option lies outside it. The tick is only remembered
    // here; Commit writes it.
    void Store(ParDataOrvw&) override {
        perUser_ = isChecked(pageHwnd(), kPerUser) ? 1 : 0;
        stored_ = true;
    }
    // Needs an earlier Store. Without one, perUser_ is just its initial 0 and writing it would
    // replace the user's stored choice.
    void Commit() override {
        if (!stored_) return;
        const std::string name = libraryString(kStrParGlobalName);
        WriteSettingsValue(kSectionParGlobal, &perUser_, sizeof perUser_, name.c_str());
    }

  protected:
    // Shows the running value from the application object, not the stored one, so a choice
    // committed in this session does not appear here until m_parGlobal itself changes.
    void Load(const ParDataOrvw&) override {
        setCheck(pageHwnd(), kPerUser, theApp.m_parGlobal == 1);
    }

  private:
    static constexpr int kPerUser = 6032;
    // 0 or 1, written as four raw bytes by Commit; meaningful only once stored_ is true.
    std::uint32_t perUser_ = 0;
    bool stored_ = false;
};

}  // namespace

// Declared outside the unnamed namespace on purpose: inside it, the name would mean a function
// local to this source file.
std::unique_ptr<COrvwPropertyPage> MakeKatPolzPage(COrvwPropertySheet& sheet);

// Builds each page with a reference to the sheet and hands it over as a unique_ptr, so the sheet
// owns the pages. They are added in the order of these calls.
void AddSettingsPages(COrvwPropertySheet& sheet) {
    sheet.Add(pageOglav(sheet));
    sheet.Add(pageKatalog(sheet));
    sheet.Add(pageParam(sheet));
    sheet.Add(pageDrawParam(sheet));
    sheet.Add(MakeKatPolzPage(sheet));
    sheet.Add(pageEditParam(sheet));
    sheet.Add(pageCursor(sheet));
    sheet.Add(std::make_unique<ScalePage>(sheet));
    sheet.Add(pageAttr(sheet));
    sheet.Add(pagePriv(sheet));
    sheet.Add(std::make_unique<GlobalPage>(sheet));
}

}  // namespace orvw
