// The fixture of the parameter-dialog tests: a clean window model, a programmable person, the
// entry library's services faked with a system folder of the test's own, and dialog templates
// made from a descriptor and added to the symbol library's resources for the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/par_win_opc_data.h"
#include "extra_templates.h"
#include "res/resources.h"
#include "user/person.h"
#include "user/programmable_person.h"

namespace paramdlg {

// A record as the parameter records lay it out, built without the dialog: u32 words, then
// each edit's text in a field of len + 1 bytes.
std::vector<unsigned char> record(const std::vector<std::uint32_t>& words,
                                  const std::vector<std::pair<std::string, int>>& edits);

// A descriptor with the given controls (edit lengths give nEdit).
orvw::ParWinOpcData descriptor(int radios, int checks, std::vector<int> editLens);

class ParamDlgTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    plat::user::ProgrammablePerson& person() { return *person_; }

    // Adds a template `id` with the controls of `d`, in the order a symbol's template has
    // them: radios, check boxes, then per edit the edit, its up-down (extra 1) or its history
    // button (extra 2); OK, Cancel and Help last. `disabledEdits` lists edits made disabled.
    void addTemplate(int id, const orvw::ParWinOpcData& d, std::vector<int> disabledEdits = {});

    // The history file of an edit, and its bytes ("" when it does not exist).
    static std::string historyPath(int templateId, int editIndex);
    static std::string historyBytes(int templateId, int editIndex);
    static void writeHistory(int templateId, int editIndex, const std::string& bytes);

    // The controls of the n-th dialog view the person saw, by id.
    std::map<int, plat::user::ControlView> seen(std::size_t n = 0) const;

  private:
    std::shared_ptr<plat::user::ProgrammablePerson> person_;
    // Each added template copies the module as it stands; they go in reverse order.
    std::vector<std::unique_ptr<orvw::fake::ExtraTemplates>> templates_;
};

// Person actions (texts UTF-8).
plat::user::DialogAction press(int id);
plat::user::DialogAction typeText(int id, const std::string& utf8);
plat::user::DialogAction setCheck(int id, int value);
plat::user::DialogAction setRadio(int id);

}  // namespace paramdlg
