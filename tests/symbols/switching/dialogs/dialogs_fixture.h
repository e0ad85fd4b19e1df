// The fixture of the switching dialog tests: a clean host, window model and person, the
// library's system folder on a writable copy, a current symbol object (the multi-contact
// button's launcher hands its group back and forth), and a preview window that records what
// it was given.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "placement/obj_gr.h"
#include "tests/entry/library_test.h"
#include "tests/symbols/recording_preview.h"
#include "user/programmable_person.h"

namespace swdlg {

using symboltest::PreviewLog;

class SwitchingDialogTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Texts of the messages shown so far (Windows-1251).
    std::vector<std::string> messages() const;
    // The path of the designation file in the system folder (Windows path).
    std::string knmPath() const;
    std::shared_ptr<PreviewLog> preview_;
    std::unique_ptr<orvw::COrvwObjGR> obj_;
};

// Texts for the person and the expectations: Windows-1251 from UTF-8.
std::string cp(const std::string& utf8);

// The enabled state of each control of a dialog view, by id.
std::map<int, bool> enabledOf(const plat::user::DialogView& v);
const plat::user::ControlView* controlIn(const plat::user::DialogView& v, int id);

// Answers the dialog's steps, then keeps the view it shows after them and cancels it.
// `seen` gets the views of every open dialog of `templateId` that ran out of steps.
void lookThenCancel(plat::user::ProgrammablePerson& p, int templateId,
                    std::vector<plat::user::DialogView>* seen);

// Range and position of an up-down control of the dialog that is active now.
struct UpDownState {
    int lo = 0, hi = 0, pos = 0;
    bool operator==(const UpDownState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const UpDownState& s);
UpDownState upDownOfActiveDialog(int id);

}  // namespace swdlg
