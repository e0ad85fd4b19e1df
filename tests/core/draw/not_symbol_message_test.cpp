// The message for a pointed object that is not a library symbol.
#include "drawsvc_fixture.h"
#include "interface/orvw2_exports.h"
#include "text/text.h"

namespace {

// Reads the flags from the host model anew on each call, so one object can be compared while the
// box is up and after it has gone.
bool highlighted(std::uint32_t object) {
    return plat::host::model().obj(object).flags & plat::host::Highlighted;
}

}  // namespace

TEST_F(DrawServicesTest, NotASymbolIsShownHighlightedWhileTheNoticeIsUp) {
    const std::uint32_t object = LineSeg(0, 0, 10, 0, 1);
    ASSERT_NE(object, 0u);
    int boxes = 0;
    // Runs while the box is up, the only moment at which the temporary highlight can be seen;
    // answering Ok lets ErrorOboznahenie go on to clear it.
    person->onMessageBox = [&](const plat::user::MessageBoxQuestion&) {
        ++boxes;
        EXPECT_TRUE(highlighted(object));
        return std::optional<plat::user::Button>(plat::user::Button::Ok);
    };

    ErrorOboznahenie(object);

    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(highlighted(object));
    const auto& messages = orvw::fake::services().messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              plat::text::cp("Извините, это не обозначение\nотрисованное библиотекой ORV!"));
    EXPECT_EQ(messages[0].kind, 1);
}
