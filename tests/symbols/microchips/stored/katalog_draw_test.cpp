// Element 1401: a microchip placed from a catalogue file, a fragment file or a fragment of a
// library through the catalogue dialog (11310) and the designation choice (11312); what the
// document holds afterwards, and nothing left in it when the catalogue or fragment is damaged.
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "microchips/mikros_model.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "tests/symbols/microchips/katalog/katalog_fixture.h"
#include "user/actions.h"

namespace katalogtest {
namespace {

namespace act = plat::user::act;
using miked::cp;

class KatalogDrawTest : public KatalogDialogTest {
  protected:
    // The number of top-level objects of the current document.
    static int objects() {
        int n = 0;
        const std::uint32_t it = CreateIterator(0, lbGetCurrentDocument(0));
        for (std::uint32_t m = it ? MoveIterator(it, 'F') : 0; m; m = MoveIterator(it, 'N')) ++n;
        if (it) DeleteIterator(it);
        return n;
    }
    void run() {
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 1401);
    }
    // The catalogue dialog's first steps: the folder C:\kat chosen, then the view.
    void chooseFolder(int view) {
        person_->dialog(act::press(9901));
        person_->folder("C:\\kat");
        if (view != 1) person_->dialog(act::press(9970 + view));
    }
};

TEST_F(KatalogDrawTest, ASymbolOfACatalogueIsPlacedAndTheDialogComesBackOnIt) {
    prepare();
    chooseFolder(1);
    person_->dialog({act::select(9937, 0), act::ok()});  // OK in view 1 opens the catalogue
    person_->dialog({act::selectText(9938, cp("ЛА4")), act::ok()});
    person_->dialog(act::ok());  // the designation choice
    person_->cursor(act::fix(10, 10));
    std::vector<plat::user::DialogView> again;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        if (v.templateId == 11310) again.push_back(v);
        return act::cancel();
    };
    run();
    const std::vector<miked::PlacedMikros> parts = miked::placedMikros();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].flags, 0xA2u | 0x4000u);
    EXPECT_EQ(orvw::fieldText(parts[0].record.designation), cp("ЛА4"));
    EXPECT_EQ(parts[0].record.severalDesignations, 1);
    EXPECT_EQ(parts[0].rows.size(), 2u);
    ASSERT_EQ(again.size(), 1u) << "the dialog comes back after the drawing";
    std::string comment;
    for (const auto& c : again[0].controls)
        if (c.id == 9920) comment = c.text;
    EXPECT_EQ(comment, cp("Четыре 2И-НЕ")) << "the symbol drawn is selected again";
}

// A record's function text may fill its twelve bytes without a zero: the symbol is drawn with
// those twelve characters, never with what lies behind the field.
TEST_F(KatalogDrawTest, AFunctionTextThatFillsItsFieldIsDrawnAsItStands) {
    const std::string function = "&1234567890&";
    std::string bytes = preparedKatalog();
    bytes.replace(30 + 6, function.size(), function);  // the record "ЛА3" at 30
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, bytes));
    chooseFolder(1);
    person_->dialog({act::select(9937, 0), act::ok()});
    person_->dialog({act::selectText(9938, cp("ЛА3")), act::ok()});
    person_->dialog(act::ok());
    person_->cursor(act::fix(10, 10));
    person_->dialog(act::cancel());
    run();
    ASSERT_EQ(miked::placedMikros().size(), 1u);
    std::vector<std::string> texts;
    for (const std::string& line : plat::host::dumpDocument(plat::host::model()))
        if (line.find("line 0x") != std::string::npos) texts.push_back(line);
    EXPECT_THAT(texts, testing::Contains(testing::EndsWith(" - \"" + function + "\"")));
}

TEST_F(KatalogDrawTest, ADamagedCatalogueIsRefusedAndLeavesNothingInTheDocument) {
    struct Case {
        std::size_t at;
        char byte;
        int message;
    };
    const Case cases[] = {
        {3, '\x7f', 20249},  // the contents offset far beyond the file: they do not read
        {26, 77, 20256},     // the tag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string bytes = preparedKatalog();
        bytes[c.at] = c.byte;
        ASSERT_TRUE(plat::fs::writeFileAtomic(path_, bytes));
        freshPerson();
        chooseFolder(1);
        person_->dialog({act::select(9937, 0), act::ok(), act::cancel()});
        run();
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages()[0], orvw::orvw2String(c.message));
        EXPECT_EQ(objects(), 0);
    }
}

TEST_F(KatalogDrawTest, AFragmentWithoutAMacroIsRefusedAndItsGroupDiscarded) {
    char record[788] = {};
    record[0] = 1;
    record[1] = 3;
    std::strcpy(record + 2, "C:\\kat\\seg.mqh");
    const std::uint32_t current = lbGetCurrentDocument(0);
    const std::uint32_t doc = CreateDocument(record);
    LineSeg(0, 0, 1, 0, 1);
    SaveDocument(doc, 0);
    CloseDocument(doc);
    if (current) SetObjParam(current, "\0\0\0\0", 4, 1);
    chooseFolder(4);
    person_->dialog({act::select(9937, 0), act::ok()});
    person_->dialog(act::cancel());  // the dialog back after the refusal
    run();
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages()[0], orvw::orvw2String(20376));
    EXPECT_EQ(objects(), 0);
}

}  // namespace
}  // namespace katalogtest
