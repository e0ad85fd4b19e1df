// The yes/no question: the text it shows and the answer it gives.
#include "dialogs/win_yes_no.h"
#include "dialogs_fixture.h"
#include "interface/orvw2_exports.h"
#include "orvw2_ids.h"
#include "win/messages.h"

namespace {

// Runs the yes/no question against a scripted person and compares the text on screen and the
// returned answer with what is expected. The helper shown installs a handler that records the text
// and gives one fixed answer, calls the question, and hands back both results. Tests pass it
// either the internal function or the exported one, so both go through the same check, while the
// null-part test calls the text builder directly and opens no dialog.
class YesNoTest : public DialogsTest {
  protected:
    // The text of static 9941 as the person saw it, answering with `answer`.
    std::string shown(std::function<bool()> ask, plat::user::DialogAction answer, bool& result) {
        std::string text;
        person->onDialog =
            [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
            EXPECT_EQ(v.templateId, orvw2::kDlgYesNo);
            for (const auto& c : v.controls)
                if (c.id == orvw::kYesNoText) text = c.text;
            return answer;
        };
        result = ask();
        // The handler refers to the local text and answer by reference, so it must be removed
        // before this function returns.
        person->onDialog = nullptr;
        return text;
    }
};

TEST_F(YesNoTest, LongNamesAreCutToThirtyTwoCharacters) {
    const std::string name32(32, 'a'), name33 = name32 + "b";
    const struct {
        const char* prefix;
        std::string name;
        const char* suffix;
        std::string expected;
    } cases[] = {
        {"Delete ", name32, "?", "Delete " + name32 + "?"},
        {"Delete ", name33, "?", "Delete " + name32 + "...?"},
        {nullptr, name33, nullptr, name32 + "..."},
        {"Only prefix", "", " and suffix", "Only prefix and suffix"},
        {"", "x", "", "x"},
    };
    // A name of 32 characters stays whole; one of 33 loses its last character and gains three
    // dots. Only the name is cut, and a null prefix or suffix adds nothing.
    for (const auto& c : cases) {
        bool result = true;
        std::string text =
            shown([&] { return orvw::ShowYesNo(c.prefix, c.name.c_str(), c.suffix); },
                  plat::user::act::ok(), result);
        EXPECT_EQ(text, c.expected);
        EXPECT_TRUE(result);
    }
}

TEST_F(YesNoTest, NullPartsCountAsEmpty) {
    EXPECT_EQ(orvw::YesNoText(nullptr, nullptr, nullptr), "");
    EXPECT_EQ(orvw::YesNoText("p", nullptr, "s"), "ps");
}

TEST_F(YesNoTest, TrueOnlyForOk) {
    const struct {
        plat::user::DialogAction answer;
        bool result;
    } cases[] = {{plat::user::act::ok(), true},
                 {plat::user::act::press(2), false},
                 {plat::user::act::cancel(), false}};
    for (const auto& c : cases) {
        // Both start as the opposite of the expected answer, so a result that was never written
        // would fail the check.
        bool viaShow = !c.result, viaExport = !c.result;
        shown([] { return orvw::ShowYesNo("a", "b", "c"); }, c.answer, viaShow);
        shown([] { return WndYesNoOrv("a", "b", "c"); }, c.answer, viaExport);
        EXPECT_EQ(viaShow, c.result);
        EXPECT_EQ(viaExport, c.result);
    }
    EXPECT_TRUE(services().taskAccess);
}

TEST_F(YesNoTest, HelpOpensTheLibraryHelpAtTheTemplate) {
    // Pressing Help does not close the question, so a second answer is needed to end it.
    person->dialog({plat::user::act::press(orvw::kIdHelp), plat::user::act::cancel()});
    EXPECT_FALSE(orvw::ShowYesNo("q", nullptr, nullptr));
    EXPECT_EQ(services().helpContexts, std::vector<std::uint32_t>{orvw2::kDlgYesNo});
}

}  // namespace
