// No exception leaves the symbol library through its exports: an exception inside answers the
// export's failure answer, with the library's program error shown through the entry library,
// and one inside a creator or a routine ends the pass silently after it.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "dispatch_fixture.h"
#include "fake_orvw.h"
#include "journal_lines.h"
#include "orvw2_exports.h"
#include "text/text.h"
#include "user/journal.h"
#include "user/programmable_person.h"
#include "win/reset.h"

namespace {

constexpr std::int32_t kCreatorId = 1501;
constexpr std::int32_t kPointedId = 2622;

void throwingCreator() {
    throw std::runtime_error("creator failed");
}
// Not a standard exception.
bool throwingRoutine(void*, std::uint32_t) {
    throw 7;
}

class SymbolLibraryExportGuard : public DispatchTest {
  protected:
    void SetUp() override {
        DispatchTest::SetUp();
        plat::win::resetModel();
        plat::user::journal().clear();
        person_ = std::make_shared<plat::user::ProgrammablePerson>();
        plat::user::setCurrent(person_);
    }
    void TearDown() override {
        plat::user::setCurrent(nullptr);
        DispatchTest::TearDown();
    }

    std::shared_ptr<plat::user::ProgrammablePerson> person_;
};

TEST_F(SymbolLibraryExportGuard, AnExceptionInsideAnswersTheFailureAnswerWithTheProgramError) {
    const struct Case {
        const char* name;
        // Makes the export fail inside and calls it; answers the export's answer.
        std::function<int()> run;
        int failureAnswer;
        bool endsPass;  // the entry library's pass is ended silently (error -1)
    } cases[] = {
        {"a creator throws",
         [this] {
             use(kCreatorId, {throwingCreator, nullptr});
             CreateFantomAndData(kCreatorId);
             return 0;
         },
         0, true},
        {"a routine drawing onto a pointed symbol throws a bare value",
         [this] {
             usePointed(kPointedId, {throwingRoutine, nullptr});
             return CreateFantomUkazaniem(kPointedId, nullptr, 77, 0) ? 1 : 0;
         },
         0, true},
        {"the person fails inside a dialog of the library",
         [this] {
             person_->onDialog =
                 [](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
                 throw std::runtime_error("person failed");
             };
             return WndYesNoOrv("Delete ", "x", "?") ? 1 : 0;
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        int answer = -1;
        EXPECT_NO_THROW(answer = c.run());
        EXPECT_EQ(answer, c.failureAnswer);
        const auto& messages = orvw::fake::services().messages;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, plat::text::cp("ОШИБКА ПРОГРАММЫ ORV!"));
        EXPECT_EQ(messages[0].kind, 0);
        EXPECT_TRUE(testsupport::hasLine(plat::user::journal().lines(), "msgbox: [stop]",
                                         "ОШИБКА ПРОГРАММЫ ORV!"));
        EXPECT_EQ(errors() == std::vector<std::uint32_t>{kNoSymbol}, c.endsPass);
        TearDown();
    }
}

}  // namespace
