/*
 * Prepares the application for a microchip test, opens the editor on rows the test supplies, and
 * reads back both the editor's controls and the microchips placed in the document. The base
 * fixture installs a recording preview and clears the shared application state; the editor fixture
 * builds on it with a style, a data block and a dialog. That dialog works on pointers to the
 * fixture's members, so it is destroyed before them. The helpers that drive it need open() to have
 * been called.
 */
#include "editor_fixture.h"

#include <cstring>
#include <filesystem>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "records.h"
#include "styles/stil_system.h"
#include "support/fixed_text.h"
#include "tests/symbols/recording_preview.h"
#include "text/cp1251.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/window.h"

namespace miked {

namespace pw = plat::win;

using symboltest::RecordingPreview;

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

orvw2::TMikros row(std::int32_t kind) {
    orvw2::TMikros r;
    r.kind = kind;
    return r;
}

orvw2::TMikros pins(std::int32_t in, std::int32_t out, const char* inPin, const char* outPin) {
    orvw2::TMikros r;
    r.inKind = in;
    r.outKind = out;
    orvw::setFieldText(r.inPin, inPin);
    orvw::setFieldText(r.outPin, outPin);
    return r;
}

void MikrosTest::SetUp() {
    LibraryTest::SetUp();
    librarytest::useSystemFolderCopy();
    // An existing preview window is dropped so that the next one comes from the factory replaced
    // below. The factory holds its own share of the log, which therefore lives as long as either
    // side needs it.
    orvw::theApp.m_pVievWnd.reset();
    preview_ = std::make_shared<PreviewLog>();
    overrides_.put(orvw::appModules().newPreviewWindow,
                   [log = preview_] { return std::make_unique<RecordingPreview>(log); });
}

void MikrosTest::TearDown() {
    // The application object is global, so a preview or an edited macro left in it would carry
    // over into the next test.
    orvw::theApp.m_pVievWnd.reset();
    orvw::theApp.m_refMacroEdit = 0;
    LibraryTest::TearDown();
}

std::vector<PlacedMikros> placedMikros() {
    std::vector<PlacedMikros> out;
    const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
    // 'F' moves to the first object and 'N' to the next, and 0 ends the walk. Without an iterator
    // the loop is not entered.
    for (std::uint32_t m = it ? MoveIterator(it, 'F') : 0; m; m = MoveIterator(it, 'N')) {
        orvw::COrvwObjGR read;
        if (!read.ReadBlock(m) || read.m_id != 1402) continue;
        PlacedMikros p;
        p.macro = m;
        p.flags = read.m_flags;
        EXPECT_GE(read.m_nDataSize, 240u);
        std::memcpy(&p.record, read.m_pData, 240);
        // The rows follow the 240-byte record at 38 bytes each, so a block of 316 bytes holds two.
        // A remainder shorter than a row is not read.
        for (std::uint32_t at = 240; at + 38 <= read.m_nDataSize; at += 38) {
            orvw2::TMikros r;
            std::memcpy(&r, read.m_pData + at, 38);
            p.rows.push_back(r);
        }
        out.push_back(p);
    }
    if (it) DeleteIterator(it);
    return out;
}

std::vector<std::string> MikrosTest::messages() const {
    std::vector<std::string> out;
    for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>()) out.push_back(q.text);
    return out;
}

std::string MikrosTest::funkPath() const {
    return orvw::theApp.m_strSysPath + "orvw_mik.ept";
}

void EditorTest::SetUp() {
    MikrosTest::SetUp();
    // The style has to be filled before open(), which hands its address to the editor.
    orvw::FillSystemStil(&style_, orvw::kStilMikros);
}

void EditorTest::TearDown() {
    if (dlg_) orvw::DestroyModalDlg(dlg_);
    dlg_ = nullptr;
    MikrosTest::TearDown();
}

void EditorTest::open(std::vector<orvw2::TMikros> rows) {
    rows_.Flush();
    for (const auto& r : rows) rows_.Add(r);
    // All words return to 0 before the listed ones are set to 1, so nothing remains from an
    // earlier use.
    words_ = {};
    for (int w :
         {orvw2::kWordLeftExtra, orvw2::kWordRightExtra, orvw2::kWordCycle, orvw2::kWordSeveral,
          orvw2::kWordInPin, orvw2::kWordInIndicator, orvw2::kWordOutPin, orvw2::kWordOutIndicator})
        words_[static_cast<std::size_t>(w)] = 1;
    data_.transferWords = &words_;
    data_.saveData = &save_;
    data_.readData = &read_;
    data_.partData = &parts_;
    // An empty line is added only to a list that has none, so labels a test puts in before calling
    // open() are kept.
    if (data_.inLabels.GetCount() == 0) data_.inLabels.AddString("", true);
    if (data_.outLabels.GetCount() == 0) data_.outLabels.AddString("", true);
    dlg_ = new orvw2::TParWinMikros(&rows_, &data_, &style_);
    ASSERT_TRUE(dlg_->Create());
}

void EditorTest::command(int id) {
    // The command goes straight to the dialog without touching a control, whereas click() acts on
    // the button itself.
    pw::SendMessage(dlg_->GetHandle(), pw::WM_COMMAND, pw::MAKEWPARAM(id, 0), 0);
}

void EditorTest::click(int id) {
    pw::SendMessage(dlg_->GetDlgItem(id), pw::BM_CLICK);
}

void EditorTest::setText(int id, const std::string& cp1251) {
    pw::SetWindowText(dlg_->GetDlgItem(id), cp1251);
}

std::string EditorTest::text(int id) const {
    return pw::GetWindowText(dlg_->GetDlgItem(id));
}

void EditorTest::select(int index) {
    pw::SendMessage(dlg_->GetDlgItem(9938), pw::LB_SETCURSEL, static_cast<pw::WPARAM>(index));
}

int EditorTest::selection() const {
    // LB_GETCURSEL answers LB_ERR, which is -1, when no line is selected.
    return static_cast<int>(pw::SendMessage(dlg_->GetDlgItem(9938), pw::LB_GETCURSEL));
}

bool EditorTest::checked(int id) const {
    return pw::SendMessage(dlg_->GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

bool EditorTest::enabled(int id) {
    // The enablers run first so that the window state reflects the latest change, which is why
    // this method is not const.
    dlg_->dialog().runEnablers();
    return pw::IsWindowEnabled(dlg_->GetDlgItem(id));
}

std::vector<std::int32_t> EditorTest::kinds() const {
    std::vector<std::int32_t> out;
    for (const auto& r : rows_) out.push_back(std::int32_t{r.kind});
    return out;
}

std::vector<std::string> EditorTest::listOf(int id) const {
    std::vector<std::string> out;
    const pw::Control* c = pw::controlOf(dlg_->GetDlgItem(id));
    // The texts come from the window model rather than through messages. An id without a control
    // gives an empty list.
    for (int i = 0; c && i < c->items.count(); ++i) out.push_back(c->items.at(i).text);
    return out;
}

}  // namespace miked
