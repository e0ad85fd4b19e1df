/*
 * Prepares the state that a switching dialog needs and gives the tests ways to look into an open
 * dialog. Set-up replaces the preview window factory with one that writes to a shared log and
 * creates a current symbol object; tear-down closes what a launcher left open before it drops
 * them. The free functions turn a dialog view into enabled states or a single control, and script
 * a person who looks and then cancels.
 */
#include "dialogs_fixture.h"

#include <ostream>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/protocol.h"
#include "placement/obj_gr.h"
#include "tests/entry/library_test.h"
#include "tests/symbols/recording_preview.h"
#include "text/cp1251.h"
#include "win/control.h"
#include "win/window.h"

namespace swdlg {

using symboltest::RecordingPreview;

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

void SwitchingDialogTest::SetUp() {
    LibraryTest::SetUp();
    librarytest::useSystemFolderCopy();
    orvw::theApp.m_pVievWnd.reset();
    preview_ = std::make_shared<PreviewLog>();
    // The lambda holds its own share of the log, so a preview window created later can still write
    // to it.
    overrides_.put(orvw::appModules().newPreviewWindow,
                   [log = preview_] { return std::make_unique<RecordingPreview>(log); });
    obj_ = std::make_unique<orvw::COrvwObjGR>();
}

void SwitchingDialogTest::TearDown() {
    // The multi-contact button's launcher hands the symbol's group (and macro) back open, as the
    // pass that runs it expects; the pass closes them after its creator, and so does the test.
    if (obj_ && obj_->m_refGroup && plat::host::groupStillOpen(obj_->m_refGroup)) {
        // The macro lies inside the group, so it has to be closed first.
        if (obj_->m_bMacroCycle) EndObj();
        EndGroup();
    }
    obj_.reset();
    orvw::theApp.m_pVievWnd.reset();
    LibraryTest::TearDown();
}

std::vector<std::string> SwitchingDialogTest::messages() const {
    std::vector<std::string> out;
    for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>()) out.push_back(q.text);
    return out;
}

std::string SwitchingDialogTest::knmPath() const {
    return orvw::theApp.m_strSysPath + "orvw_knm.ept";
}

std::map<int, bool> enabledOf(const plat::user::DialogView& v) {
    std::map<int, bool> out;
    for (const auto& c : v.controls) out[c.id] = c.enabled;
    return out;
}

const plat::user::ControlView* controlIn(const plat::user::DialogView& v, int id) {
    for (const auto& c : v.controls)
        if (c.id == id) return &c;
    return nullptr;
}

void lookThenCancel(plat::user::ProgrammablePerson& p, int templateId,
                    std::vector<plat::user::DialogView>* seen) {
    p.onDialog = [templateId, seen](
                     const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        // `seen` is captured as a pointer and must outlive the dialog run; null is allowed and
        // records nothing.
        if (v.templateId == templateId && seen) seen->push_back(v);
        return plat::user::DialogAction{};
    };
}

std::ostream& operator<<(std::ostream& out, const UpDownState& s) {
    return out << s.lo << ".." << s.hi << " at " << s.pos;
}

// Reads the live control, so it only works while the dialog is open, for instance from within an
// `onDialog` handler. A missing control fails the test and gives zeros.
UpDownState upDownOfActiveDialog(int id) {
    plat::win::HWND dialog = plat::win::GetActiveWindow();
    plat::win::Control* c = plat::win::controlOf(plat::win::GetDlgItem(dialog, id));
    if (!c) {
        ADD_FAILURE() << "no up-down " << id << " in the active window";
        return {};
    }
    return {c->updown.lo, c->updown.hi, c->updown.pos};
}

}  // namespace swdlg
