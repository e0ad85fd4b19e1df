// The entry library's seam of the placement window's additional parameters is bound to the
// symbol library's dialog 1021.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "placement/obj_gr_seams.h"
#include "user/actions.h"
#include "user/programmable_person.h"
#include "win/reset.h"

namespace {

// Takes the function bound in the seams, calls it as the entry library would, and recognises the
// dialog behind it by template 1021 and by the record that comes back. Choosing 9972 moves the 1
// from word 0 to word 1.
TEST(DopParamSeamTest, TheBoundSeamRunsTheAdditionalParametersDialog) {
    plat::win::resetModel();
    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person);
    const auto& dialog = orvw::symbolLibrarySeams().setDopParamDrawObozn;
    ASSERT_TRUE(dialog);
    person->dialog({plat::user::act::radio(9972), plat::user::act::ok()});
    std::array<std::uint32_t, 7> rec{1, 0, 0, 0, 0, 0, 0};
    std::uint8_t opened = 0;
    const bool ok = dialog(rec.data(), 0, 0, 0, 1, &opened);
    const auto seen = person->askedOf<plat::user::DialogView>();
    // The current person and the window model are global, so both are put back before the checks,
    // where a failed ASSERT would leave the test early.
    plat::user::setCurrent(nullptr);
    plat::win::resetModel();
    EXPECT_TRUE(ok);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].templateId, 1021);
    EXPECT_EQ(rec, (std::array<std::uint32_t, 7>{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(opened, 0);
}

}  // namespace
