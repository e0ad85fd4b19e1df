/*
 * Builds the inputs of a parameter-dialog test and reads back what the dialog did. descriptor()
 * gives the shape, addTemplate() turns it into controls, and record() makes the bytes a test puts
 * behind the transfer pointer or compares with the result. The action helpers make answers for the
 * programmable person that SetUp() installs as the current one, and seen() reads the views that
 * person was shown. SetUp() must run before the other fixture methods that use person_, which is
 * null until then.
 */
#include "paramdlg_fixture.h"

#include <algorithm>
#include <cstring>

#include "dialogs/dialog_baza.h"
#include "dialogs/value_history.h"
#include "fake_orvw.h"
#include "fs/fs.h"
#include "text/cp1251.h"
#include "user/journal.h"
#include "win/reset.h"

namespace paramdlg {

using plat::res::ControlKind;
using plat::user::DialogAction;

std::vector<unsigned char> record(const std::vector<std::uint32_t>& words,
                                  const std::vector<std::pair<std::string, int>>& edits) {
    std::vector<unsigned char> r;
    // Words are written lowest byte first whatever the host's byte order: 1 becomes 01 00 00 00.
    for (std::uint32_t w : words)
        for (int i = 0; i < 4; ++i) r.push_back(static_cast<unsigned char>(w >> (8 * i)));
    for (const auto& [text, len] : edits) {
        // The field starts as zeros, so a shorter text is padded: 4.75 with length 5 takes four
        // bytes and two zeros. A text longer than len also fills the terminator's place.
        std::vector<unsigned char> field(static_cast<std::size_t>(len) + 1, 0);
        std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
        r.insert(r.end(), field.begin(), field.end());
    }
    return r;
}

// The caller still has to set transfer, and extra or editValid where a test needs them.
orvw::ParWinOpcData descriptor(int radios, int checks, std::vector<int> editLens) {
    orvw::ParWinOpcData d{};
    d.nRadio = radios;
    d.nCheck = checks;
    d.nEdit = static_cast<std::int32_t>(editLens.size());
    for (std::size_t i = 0; i < editLens.size() && i < 4; ++i) d.editLen[i] = editLens[i];
    return d;
}

void ParamDlgTest::SetUp() {
    plat::win::resetModel();
    plat::user::journal().clear();
    person_ = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person_);
    orvw::fake::reset();
    // The entry library hands out the system folder with its trailing backslash.
    orvw::fake::services().sysFolder = "C:\\ORV\\SYS\\";
}

// Pops the templates from the back explicitly, because a vector's own clean-up does not promise
// that order.
void ParamDlgTest::TearDown() {
    plat::win::resetModel();
    while (!templates_.empty()) templates_.pop_back();
    plat::user::setCurrent(nullptr);
}

void ParamDlgTest::addTemplate(int id, const orvw::ParWinOpcData& d,
                               std::vector<int> disabledEdits) {
    using orvw::fake::control;
    plat::res::DialogTemplate t = orvw::fake::dialogTemplate(id, {});
    for (int i = 0; i < d.nRadio; ++i)
        t.controls.push_back(
            control(ControlKind::Radio, orvw::kIdFirstRadio + i, "r" + std::to_string(i + 1)));
    for (int i = 0; i < d.nCheck; ++i)
        t.controls.push_back(
            control(ControlKind::Check, orvw::kIdFirstCheck + i, "c" + std::to_string(i + 1)));
    for (int i = 0; i < d.nEdit && i < 4; ++i) {
        // disabledEdits holds edit indexes counted from 0, not control ids.
        bool off = std::count(disabledEdits.begin(), disabledEdits.end(), i) != 0;
        t.controls.push_back(
            off ? control(ControlKind::Edit, orvw::kIdFirstEdit + i, {}, {"disabled"})
                : control(ControlKind::Edit, orvw::kIdFirstEdit + i));
        if (d.extra[i] == orvw::ParWinOpcData::kUpDown)
            t.controls.push_back(control(ControlKind::UpDown, orvw::kIdFirstUpDown + i));
        if (d.extra[i] == orvw::ParWinOpcData::kHistory)
            t.controls.push_back(
                control(ControlKind::Button, orvw::kIdFirstHistoryButton + i, "..."));
    }
    t.controls.push_back(control(ControlKind::Button, orvw::kIdOk, "OK", {"default"}));
    t.controls.push_back(control(ControlKind::Button, orvw::kIdCancel, "Cancel"));
    t.controls.push_back(control(ControlKind::Button, orvw::kIdHelp, "Help"));
    templates_.push_back(std::make_unique<orvw::fake::ExtraTemplates>(
        std::initializer_list<plat::res::DialogTemplate>{t}));
}

std::string ParamDlgTest::historyPath(int templateId, int editIndex) {
    return orvw::ValueHistoryPath(templateId, editIndex);
}

// A missing file and an empty one both give an empty string, so a test that must tell them apart
// asks plat::fs::exists.
std::string ParamDlgTest::historyBytes(int templateId, int editIndex) {
    return plat::fs::readFile(historyPath(templateId, editIndex)).value_or("");
}

// A failed ASSERT_TRUE leaves this helper but not the calling test, which goes on.
void ParamDlgTest::writeHistory(int templateId, int editIndex, const std::string& bytes) {
    ASSERT_TRUE(plat::fs::writeFileAtomic(historyPath(templateId, editIndex), bytes));
}

// Dialog views alone are counted, so pop-up menus do not shift n. An n past the last view gives an
// empty map.
std::map<int, plat::user::ControlView> ParamDlgTest::seen(std::size_t n) const {
    auto views = person_->askedOf<plat::user::DialogView>();
    std::map<int, plat::user::ControlView> byId;
    if (n < views.size())
        for (const auto& c : views[n].controls) byId[c.id] = c;
    return byId;
}

static DialogAction action(DialogAction::Kind kind, int id, int value = 0, std::string text = {}) {
    DialogAction a;
    a.kind = kind;
    a.control = id;
    a.value = value;
    a.text = std::move(text);
    return a;
}

DialogAction press(int id) {
    return action(DialogAction::Kind::Press, id);
}
// After the conversion a Cyrillic letter takes one byte instead of two, so it counts once against
// an edit's length.
DialogAction typeText(int id, const std::string& utf8) {
    return action(DialogAction::Kind::SetText, id, 0, plat::text::cp(utf8));
}
DialogAction setCheck(int id, int value) {
    return action(DialogAction::Kind::SetCheck, id, value);
}
DialogAction setRadio(int id) {
    return action(DialogAction::Kind::SetRadio, id);
}

}  // namespace paramdlg
