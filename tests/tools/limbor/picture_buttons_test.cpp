// The words the listing of what waits tells the library's picture-only buttons by.
#include "picture_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "orvw2_ids.h"
#include "orvw_ids.h"
#include "res/resources.h"

namespace {

using plat::res::ControlKind;
using plat::res::ControlTemplate;

// A person knows such a button by its picture; the listing of what waits, which cannot show
// it, says what it does, in words that stand among the control's flags.
TEST(PictureButtons, EveryButtonThatShowsOnlyItsPictureIsToldByWhatItDoes) {
    int buttons = 0;
    for (const std::string_view module : {orvw::kModule, orvw2::kModule}) {
        const plat::res::Module* m = plat::res::findModule(module);
        ASSERT_NE(m, nullptr) << module;
        for (const auto& [id, t] : m->dialogs)
            for (const ControlTemplate& c : t.controls) {
                if (c.kind != ControlKind::PictureButton || !c.text.empty()) continue;
                ++buttons;
                const std::string does = limbor::pictureButtonDoes(module, id, c.id);
                EXPECT_FALSE(does.empty()) << module << " dialog " << id << " control " << c.id;
                EXPECT_EQ(does.find(','), std::string::npos) << does;
            }
    }
    EXPECT_GT(buttons, 0);
    // A button with a text of its own, or one of another dialog, is told by nothing more.
    EXPECT_EQ(limbor::pictureButtonDoes(orvw2::kModule, 11302, 1), "");
    EXPECT_EQ(limbor::pictureButtonDoes(orvw::kModule, 11302, 9901), "");
    EXPECT_EQ(limbor::pictureButtonDoes(orvw2::kModule, 11304, 9901), "");
}

}  // namespace
