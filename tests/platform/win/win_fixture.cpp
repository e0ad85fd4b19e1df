/*
 * Clears and refills the state that window tests share through free functions: the window model,
 * the journal and the current person. The model is reset both before and after a test, so neither
 * an earlier test nor a later one meets its windows. The free functions return plain templates and
 * actions, and turn UTF-8 text into Windows-1251 on the way in.
 */
#include "win_fixture.h"

#include "text/cp1251.h"
#include "user/person.h"
#include "win/reset.h"

namespace wintest {

using plat::user::DialogAction;

void WinTest::SetUp() {
    plat::win::resetModel();
    plat::user::journal().clear();
    person_ = std::make_shared<plat::user::ProgrammablePerson>();
    // The fixture keeps its own reference, so person() stays valid while the test scripts it.
    plat::user::setCurrent(person_);
}

void WinTest::TearDown() {
    plat::win::resetModel();
    plat::user::setCurrent(nullptr);
}

std::vector<std::string> WinTest::journalWith(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& l : plat::user::journal().lines())
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

// Call it from a running test: outside one, current_test_info() is null. The folder ends in the
// test's name, as in test-home/name/Suite.Test.
std::filesystem::path WinTest::freshFolder(const std::string& name) {
    // One folder per test: ctest runs the tests of one program side by side.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::path(ORVW_BINARY_DIR) / "test-home" / name /
               (std::string(info->test_suite_name()) + "." + info->name());
    // A missing folder is no error here, so a first run works like a repeated one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

plat::res::ControlTemplate control(int id, plat::res::ControlKind kind, const std::string& text,
                                   std::vector<std::string> styles, int limit) {
    plat::res::ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = plat::text::cp(text);
    c.styles = std::move(styles);
    c.limit = limit;
    return c;
}

plat::res::ControlTemplate placed(plat::res::ControlTemplate c, int x, int y, int cx, int cy) {
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}

plat::res::DialogTemplate dialogTemplate(int id, const std::string& caption,
                                         std::vector<plat::res::ControlTemplate> controls) {
    plat::res::DialogTemplate t;
    t.id = id;
    t.caption = plat::text::cp(caption);
    t.cx = 200;
    t.cy = 120;
    t.controls = std::move(controls);
    return t;
}

// The four values are the kind, the control's id, a number and a text; a builder leaves what its
// kind has no use for at 0 or empty.
DialogAction press(int id) {
    return {DialogAction::Kind::Press, id, 0, {}};
}
DialogAction typeText(int id, const std::string& utf8) {
    return {DialogAction::Kind::SetText, id, 0, plat::text::cp(utf8)};
}
DialogAction setCheck(int id, int value) {
    return {DialogAction::Kind::SetCheck, id, value, {}};
}
DialogAction setRadio(int id) {
    return {DialogAction::Kind::SetRadio, id, 0, {}};
}
DialogAction selectItem(int id, int index) {
    return {DialogAction::Kind::Select, id, index, {}};
}
DialogAction giveUp() {
    return {DialogAction::Kind::Cancel, 0, 0, {}};
}

}  // namespace wintest
