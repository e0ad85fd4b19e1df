// The fixture of the window-model tests: a clean model, an empty journal and a programmable
// person installed for each case.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "res/resources.h"
#include "user/journal.h"
#include "user/programmable_person.h"

namespace wintest {

class WinTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    plat::user::ProgrammablePerson& person() { return *person_; }
    // The journal lines that contain `part`.
    std::vector<std::string> journalWith(const std::string& part) const;
    bool journalHas(const std::string& part) const { return !journalWith(part).empty(); }
    // An empty folder of this test under the build tree (made again for each case).
    static std::filesystem::path freshFolder(const std::string& name);

    std::shared_ptr<plat::user::ProgrammablePerson> person_;
};

// Builders for templates made in code (texts in UTF-8, stored as Windows-1251).
plat::res::ControlTemplate control(int id, plat::res::ControlKind kind,
                                   const std::string& text = {},
                                   std::vector<std::string> styles = {}, int limit = 0);
plat::res::DialogTemplate dialogTemplate(int id, const std::string& caption,
                                         std::vector<plat::res::ControlTemplate> controls);
// The control placed at (x, y) and sized cx x cy, in dialog units.
plat::res::ControlTemplate placed(plat::res::ControlTemplate c, int x, int y, int cx, int cy);

// Person actions.
plat::user::DialogAction press(int id);
plat::user::DialogAction typeText(int id, const std::string& utf8);
plat::user::DialogAction setCheck(int id, int value);
plat::user::DialogAction setRadio(int id);
plat::user::DialogAction selectItem(int id, int index);
plat::user::DialogAction giveUp();

}  // namespace wintest
