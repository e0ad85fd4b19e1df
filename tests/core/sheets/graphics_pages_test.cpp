// The graphics pages: every control and the record field it edits, both ways, with the
// validators of the edits, the storage of radio groups and lists, and the enable rules.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

#include "dialogs/dialog_baza.h"
#include "dialogs/validators_orv.h"
#include "sheets/page_win_graphics.h"
#include "styles/stil_system.h"
#include "stylesheets_fixture.h"

namespace act = plat::user::act;
using orvw::StilKlemma, orvw::StilLogElem, orvw::StilMikros, orvw::StilPozOboz, orvw::StilPerechen,
    orvw::StilNomVyvod;

namespace {

// Each kind fixes how a control's state lies in the record. Edit is zero-terminated text, Check a
// byte of 0 or 1, Radios the index of the checked button and List the index of the current item.
// Named is a pair of buttons sharing one flag byte: 1 checks the named button, 0 the other one. A
// new kind needs a branch in both switches of the first test.
enum class Kind { Edit, Check, Radios, Named, List };

// One control of a page and its field, as the pages' tables in the Parts give them.
struct Binding {
    Kind kind;
    int id;  // the first button of a radio group
    // Counted from the start of the record, which begins at byte 0 of the buffer handed to the
    // page.
    std::size_t offset;
    int count = 0;  // radio buttons in the group; for Named the named button's position
    // Bounds of the edit's validator, both inclusive: against 0 to 10 the text 10 passes and 11 is
    // refused. The other kinds leave them at 0.
    double min = 0, max = 0;
    // String number of the name that the validator puts into its message.
    int nameId = 0;
    // Chooses the format of an edit: true means at most 2 characters and a TRangeValidatorOrv,
    // false at most 5 characters and a TFilterValidatorOrv.
    bool whole = false;
};

// One page class with its bindings. The position of a binding counts: the first test derives the
// test value from it, so a row inserted in the middle changes the values of the rows below.
struct PageCase {
    const char* name;
    int templateId;
    // Creates the page on the sheet, bound to the record it edits. The buffer must outlive the
    // run, because GetStilData writes straight into it.
    std::function<pw::TPropertyPage*(pw::TPropertySheet*, std::uint8_t*)> make;
    std::vector<Binding> bindings;
};

// Wraps the constructor of P in a function of one common type, so that pages of different classes
// fit into one table. Every run gets a page of its own.
template <class P>
std::function<pw::TPropertyPage*(pw::TPropertySheet*, std::uint8_t*)> maker() {
    return [](pw::TPropertySheet* s, std::uint8_t* part) -> pw::TPropertyPage* {
        return new P(s, part);
    };
}

// Keeps the table rows short; it is undefined again after the table.
#define AT(S, f) offsetof(S, f)

// clang-format off
const std::vector<PageCase>& pages() {
    // Built once on the first call and then kept, so the tests may hold references to its
    // elements. The tests also pick pages by position, from 0 for the terminal to 5 for the pin
    // number, so a new page belongs at the end.
    static const std::vector<PageCase> all = {
        {"terminal", 1011, maker<orvw::TPageWinKlemmaStil>(),
         {{Kind::Edit, 9920, AT(StilKlemma, diamContactFixed), 0, 0.2, 8.0, 20171},
          {Kind::Edit, 9921, AT(StilKlemma, diamContactSeparable), 0, 0.2, 8.0, 20171},
          {Kind::Edit, 9922, AT(StilKlemma, diamContactCrossed), 0, 0.2, 8.0, 20171},
          {Kind::Edit, 9923, AT(StilKlemma, diamTerminalFixed), 0, 0.2, 8.0, 20171},
          {Kind::Edit, 9924, AT(StilKlemma, diamTerminalSeparable), 0, 0.2, 8.0, 20171},
          {Kind::Check, 9951, AT(StilKlemma, scaleTerminals)}}},
        {"logic element", 1012, maker<orvw::TPageWinLogElStil>(),
         {{Kind::Edit, 9920, AT(StilLogElem, distToInput), 0, 2.0, 20.0, 20158},
          {Kind::Edit, 9921, AT(StilLogElem, pinPitch), 0, 2.0, 20.0, 20159},
          {Kind::Edit, 9922, AT(StilLogElem, pinLength), 0, 2.0, 20.0, 20160},
          {Kind::Edit, 9923, AT(StilLogElem, fieldWidth), 0, 5.0, 40.0, 20161},
          {Kind::Edit, 9924, AT(StilLogElem, outPointerDiam), 0, 1.0, 6.0, 20162},
          {Kind::Check, 9951, AT(StilLogElem, outputAtCentre)},
          {Kind::Radios, 9971, AT(StilLogElem, inverseOutputType), 4},
          {Kind::Check, 9952, AT(StilLogElem, addContactPrefix)},
          {Kind::List, 9960, AT(StilLogElem, pinTextFormat)}}},
        {"microchip", 1013, maker<orvw::TPageWinMikrosStil>(),
         {{Kind::Edit, 9920, AT(StilMikros, distToInput), 0, 2.0, 20.0, 20158},
          {Kind::Edit, 9921, AT(StilMikros, pinPitch), 0, 2.0, 20.0, 20159},
          {Kind::Edit, 9922, AT(StilMikros, pinLength), 0, 2.0, 20.0, 20160},
          {Kind::Edit, 9923, AT(StilMikros, mainFieldWidth), 0, 5.0, 40.0, 20205},
          {Kind::Edit, 9924, AT(StilMikros, extraFieldWidth), 0, 2.0, 25.0, 20206},
          {Kind::Edit, 9925, AT(StilMikros, pinPointerSize), 0, 1.0, 6.0, 20207},
          {Kind::Radios, 9971, AT(StilMikros, inverseType), 4},
          {Kind::Radios, 9975, AT(StilMikros, dynamicType), 4},
          {Kind::Radios, 9979, AT(StilMikros, noInfoType), 4},
          {Kind::Radios, 9983, AT(StilMikros, polarityType), 2},
          {Kind::Check, 9951, AT(StilMikros, alignPinNumbers)},
          {Kind::Check, 9952, AT(StilMikros, alignLabels)},
          {Kind::Check, 9953, AT(StilMikros, addContactPrefix)},
          {Kind::List, 9960, AT(StilMikros, pinNumberFormat)}}},
        {"position designation", 1025, maker<orvw::TPageWinOboznStil>(),
         {{Kind::Named, 9971, AT(StilPozOboz, orderTopDown), 0},
          {Kind::Check, 9951, AT(StilPozOboz, numberWithinDevice)},
          {Kind::Check, 9958, AT(StilPozOboz, checkMissingNumbers)},
          {Kind::Check, 9952, AT(StilPozOboz, putRatings)},
          {Kind::Named, 9973, AT(StilPozOboz, ratingVariant1), 0},
          {Kind::Check, 9955, AT(StilPozOboz, placeLeft)},
          {Kind::Check, 9956, AT(StilPozOboz, placeBelow)},
          {Kind::Edit, 9920, AT(StilPozOboz, minDistance), 0, 0.1, 5.0, 20490},
          {Kind::Edit, 9922, AT(StilPozOboz, maxDistance), 0, 5.0, 50.0, 20511},
          {Kind::Check, 9957, AT(StilPozOboz, useNarrowing)},
          {Kind::Edit, 9921, AT(StilPozOboz, minNarrowing), 0, 0.3, 1.0, 20304}}},
        {"list of elements", 1023, maker<orvw::TPageWinPerElStil>(),
         {{Kind::Named, 9971, AT(StilPerechen, zoneColumn), 1},
          {Kind::Named, 9973, AT(StilPerechen, rasterDevice), 0},
          {Kind::Edit, 9920, AT(StilPerechen, minNarrowing), 0, 0.3, 1.0, 20304},
          {Kind::Check, 9951, AT(StilPerechen, wrapInsideParts)},
          {Kind::Check, 9952, AT(StilPerechen, makeCommonNames)},
          {Kind::Check, 9953, AT(StilPerechen, nameWithTypeAndTU)},
          {Kind::Edit, 9923, AT(StilPerechen, reserveDeviceAfterHeader), 0, 0, 5, 20305, true},
          {Kind::Edit, 9921, AT(StilPerechen, reserveAfterViewGroup), 0, 0, 10, 20305, true},
          {Kind::Edit, 9922, AT(StilPerechen, reserveAfterViewHeader), 0, 0, 5, 20305, true}}},
        {"pin number", 1031, maker<orvw::TPageWinNomVivStil>(),
         {{Kind::Check, 9951, AT(StilNomVyvod, placeLeft)},
          {Kind::Check, 9952, AT(StilNomVyvod, placeBelow)},
          {Kind::Check, 9954, AT(StilNomVyvod, addContactPrefix)},
          {Kind::Radios, 9971, AT(StilNomVyvod, numberFormat), 3},
          {Kind::Edit, 9920, AT(StilNomVyvod, minDistance), 0, 0.1, 5.0, 20801},
          {Kind::Edit, 9921, AT(StilNomVyvod, maxDistance), 0, 5.0, 20.0, 20802},
          {Kind::Check, 9953, AT(StilNomVyvod, useNarrowing)},
          {Kind::Edit, 9922, AT(StilNomVyvod, minNarrowing), 0, 0.3, 1.0, 20304}}},
    };
    return all;
}
// clang-format on

#undef AT

// Runs one page at a time in a real modal sheet. The steps of a test reach the page through the
// page member, which is set only while runPage is at work.
class GraphicsPagesTest : public StyleSheetsTest {
  protected:
    // Runs a sheet with the page on `part` shown, the steps taken on it, then Cancel.
    pw::TPropertyPage* page = nullptr;
    // Execute blocks until the sheet closes, so the steps have to be queued before it. The page is
    // created earlier still, because the steps call graf(). scriptDone then proves that no step
    // was left over, for instance because the sheet closed too early. The sheet is destroyed only
    // after Execute has returned.
    void runPage(const PageCase& c, std::uint8_t* part, std::vector<Step> steps) {
        auto* sheet = new orvw::TPropertySheetOrv(20167);
        page = c.make(sheet, part);
        script(std::move(steps));
        sheet->Execute();
        EXPECT_TRUE(scriptDone());
        orvw::DestroyModalDlg(sheet);
        page = nullptr;
    }
    // Gives null outside runPage, or if the page is not derived from TPageWinGrafStil, so call it
    // only from within a step.
    orvw::TPageWinGrafStil* graf() { return dynamic_cast<orvw::TPageWinGrafStil*>(page); }
    // The text limit of an edit without the terminating zero; its field in the record is checked
    // over one byte more.
    static int chars(const Binding& b) { return b.whole ? 2 : 5; }
    // A value for the binding that differs from binding to binding.
    static std::string textFor(const Binding& b, int n) {
        // With n = 8 a decimal edit gets "8.21" and a whole one "8"; with n = 10 the whole one
        // gets "0". Both stay below the limits of 5 and 2 characters. The bounds are not
        // respected: the seventh row of the list page gets "7" against 0 to 5. That does no harm,
        // because the run ends in Cancel.
        return b.whole ? std::to_string(n % 10)
                       : std::to_string(n % 10) + ".2" + std::to_string(n % 7);
    }
    // Gives the position of the first checked button counted from b.id, or -1 if none is checked.
    // A Named pair has two buttons whatever its count says, since count holds a position there.
    static int checkedButton(const Binding& b) {
        const int n = b.kind == Kind::Named ? 2 : b.count;
        for (int i = 0; i < n; ++i)
            if (checkOf(b.id + i) == 1) return i;
        return -1;
    }
};

// Fills the record with a value for each binding, compares the controls with it, then wipes the
// record and lets the page write it again. Both directions are thus checked against the same
// values.
TEST_F(GraphicsPagesTest, EveryControlShowsItsFieldAndWritesItBack) {
    for (const PageCase& c : pages()) {
        SCOPED_TRACE(c.name);
        // Starts zeroed, so the bytes after a short text are 0; the comparison at the end relies
        // on that.
        std::uint8_t part[1360] = {};
        int n = 0;
        for (const Binding& b : c.bindings) {
            // Counts from 1, and k in the step below must count the same way, or the expected
            // values no longer match the stored ones.
            ++n;
            switch (b.kind) {
                case Kind::Edit: {
                    const std::string t = textFor(b, n);
                    // The extra byte copies the terminating zero.
                    std::memcpy(part + b.offset, t.c_str(), t.size() + 1);
                    break;
                }
                case Kind::Check:
                    part[b.offset] = n % 2;
                    break;
                case Kind::Radios:
                    // Takes one of the last two buttons, so that in groups of three or four a page
                    // that falls back to index 0 is noticed. With 4 buttons an odd n stores 2 and
                    // an even n stores 3.
                    part[b.offset] = static_cast<std::uint8_t>(b.count - 1 - n % 2);
                    break;
                case Kind::Named:
                    part[b.offset] = n % 2;
                    break;
                case Kind::List:
                    // The last of the three formats, "001".
                    part[b.offset] = 2;
                    break;
            }
        }
        std::uint8_t original[1360];
        // The page writes into part itself, so the expected bytes have to be set aside before the
        // sheet runs.
        std::memcpy(original, part, sizeof part);
        runPage(c, part, {[&] {
                    EXPECT_EQ(openSheet()->page(0)->templateId(), c.templateId);
                    int k = 0;
                    for (const Binding& b : c.bindings) {
                        ++k;
                        SCOPED_TRACE(b.id);
                        switch (b.kind) {
                            case Kind::Edit:
                                EXPECT_EQ(textOf(b.id), textFor(b, k));
                                EXPECT_EQ(control(b.id)->limit(), chars(b));
                                break;
                            case Kind::Check:
                                EXPECT_EQ(checkOf(b.id), k % 2);
                                break;
                            case Kind::Radios:
                                EXPECT_EQ(checkedButton(b), b.count - 1 - k % 2);
                                break;
                            case Kind::Named:
                                // An odd k stored 1, so the named button must be checked; an even
                                // k stored 0, so the other one must be. For rasterDevice k is 2
                                // and count is 0, which gives button 1, control 9974.
                                EXPECT_EQ(checkedButton(b), k % 2 ? b.count : 1 - b.count);
                                break;
                            case Kind::List:
                                // The leading spaces belong to the items: each format is shown as
                                // the number 1 padded to three characters or less.
                                EXPECT_EQ(itemsOf(b.id),
                                          (std::vector<std::string>{"  1", " 01", "001"}));
                                EXPECT_EQ(control(b.id)->items.current(), 2);
                                break;
                        }
                    }
                    // Without the wipe a field that the page never writes would still hold its old
                    // value and pass. The array is captured by reference, so sizeof gives its full
                    // size here and not that of a pointer.
                    std::memset(part, 0xEE, sizeof part);
                    graf()->GetStilData();
                    for (const Binding& b : c.bindings) {
                        SCOPED_TRACE(b.id);
                        // An edit is compared over its whole field. For "3.23" that is 6 bytes:
                        // the text, its zero and one more byte, so GetStilData has to clear the
                        // rest of the field and not only end the text.
                        const std::size_t size =
                            b.kind == Kind::Edit ? static_cast<std::size_t>(chars(b)) + 1 : 1;
                        EXPECT_EQ(std::memcmp(part + b.offset, original + b.offset, size), 0);
                    }
                }});
    }
}

// Reads the validators from the live edits, as they exist only while the page is shown. A failed
// ASSERT leaves just the step, so the sheet is still cancelled in the usual way.
TEST_F(GraphicsPagesTest, EditsCarryTheirValidatorsWithTheirBounds) {
    for (const PageCase& c : pages()) {
        SCOPED_TRACE(c.name);
        std::uint8_t part[1360] = {};
        runPage(c, part, {[&] {
                    for (const Binding& b : c.bindings) {
                        if (b.kind != Kind::Edit) continue;
                        SCOPED_TRACE(b.id);
                        orvw::TEditPar* e = graf()->edit(b.id);
                        ASSERT_NE(e, nullptr);
                        if (b.whole) {
                            auto* v = dynamic_cast<orvw::TRangeValidatorOrv*>(e->GetValidator());
                            ASSERT_NE(v, nullptr);
                            // The table keeps all bounds as double, while this validator holds
                            // whole numbers.
                            EXPECT_EQ(v->GetMin(), static_cast<long>(b.min));
                            EXPECT_EQ(v->GetMax(), static_cast<long>(b.max));
                            EXPECT_EQ(v->name(), str(b.nameId));
                        } else {
                            auto* v = dynamic_cast<orvw::TFilterValidatorOrv*>(e->GetValidator());
                            ASSERT_NE(v, nullptr);
                            EXPECT_DOUBLE_EQ(v->GetMin(), b.min);
                            EXPECT_DOUBLE_EQ(v->GetMax(), b.max);
                            EXPECT_EQ(v->name(), str(b.nameId));
                            EXPECT_TRUE(v->IsValidInput("0123456789."));
                            // Only the point separates decimals; a comma is refused already while
                            // typing.
                            EXPECT_FALSE(v->IsValidInput("1,5"));
                        }
                    }
                }});
    }
}

// Covers what the first test leaves out: stored values beyond the last button. What the page
// writes back may then differ from what it read.
TEST_F(GraphicsPagesTest, RadioGroupsStoreTheIndexOfTheCheckedButton) {
    // These positions must match the order of the table in pages(), because the offsets below
    // belong to the records of exactly these pages.
    const PageCase& mikros = pages()[2];
    const PageCase& nomViv = pages()[5];
    const struct {
        const char* what;
        const PageCase& page;
        std::size_t offset;
        int firstId, count;
        std::uint8_t stored;
        int shown;                // -1: no button checked
        // An index of 7 in a group of four checks nothing and comes back as 0, while a pin number
        // format of 5 shows the third button and comes back as 2.
        std::uint8_t storedBack;  // after GetStilData
    } cases[] = {
        {"polarity 1 is Type 2", mikros, offsetof(StilMikros, polarityType), 9983, 2, 1, 1, 1},
        {"index outside the group checks none, stores 0", mikros, offsetof(StilMikros, inverseType),
         9971, 4, 7, -1, 0},
        {"pin number format above 1 shows the third", nomViv, offsetof(StilNomVyvod, numberFormat),
         9971, 3, 5, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint8_t part[1360] = {};
        part[c.offset] = c.stored;
        runPage(c.page, part, {[&] {
                    int shown = -1;
                    for (int i = 0; i < c.count; ++i)
                        if (checkOf(c.firstId + i) == 1) shown = i;
                    EXPECT_EQ(shown, c.shown);
                    graf()->GetStilData();
                    EXPECT_EQ(part[c.offset], c.storedBack);
                }});
    }
}

// The list has three items, so a stored 9 selects none. The page then stores 255, which is -1 as a
// byte, unlike a radio group, which stores 0.
TEST_F(GraphicsPagesTest, AFormatListWithNothingSelectedStores255) {
    std::uint8_t part[1360] = {};
    part[offsetof(StilLogElem, pinTextFormat)] = 9;
    runPage(pages()[1], part, {[&] {
                EXPECT_EQ(control(9960)->items.current(), -1);
                graf()->GetStilData();
                EXPECT_EQ(part[offsetof(StilLogElem, pinTextFormat)], 255);
            }});
}

// Each case starts with the box checked, clears it and checks it again, so the controls have to
// follow both changes and not just the state at opening.
TEST_F(GraphicsPagesTest, EnableRulesFollowTheirCheckBoxesAndDisabledValuesAreKept) {
    const struct {
        const char* what;
        const PageCase& page;
        std::size_t checkOffset;
        int check;
        // The controls that are enabled only while the box is checked.
        std::vector<int> controlled;
    } cases[] = {
        {"ratings", pages()[3], offsetof(StilPozOboz, putRatings), 9952, {9973, 9974}},
        {"designation narrowing",
         pages()[3],
         offsetof(StilPozOboz, useNarrowing),
         9957,
         {9921, 9941}},
        {"common names", pages()[4], offsetof(StilPerechen, makeCommonNames), 9952, {9953}},
        {"pin narrowing", pages()[5], offsetof(StilNomVyvod, useNarrowing), 9953, {9922, 9941}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint8_t part[1360] = {};
        part[c.checkOffset] = 1;
        // Set in every case, but only the ratings case reads it back.
        part[offsetof(StilPozOboz, ratingVariant1)] = 1;
        std::uint8_t before[1360];
        // Collects the states in the order of the ids, so that a failed comparison shows which
        // control is wrong.
        auto enabled = [&] {
            std::vector<bool> out;
            for (int id : c.controlled) out.push_back(enabledOf(id));
            return out;
        };
        const std::vector<bool> on(c.controlled.size(), true), off(c.controlled.size(), false);
        runPage(c.page, part,
                {[&] { EXPECT_EQ(enabled(), on); }, act::check(c.check, 0),
                 [&] {
                     EXPECT_EQ(enabled(), off);
                     std::memcpy(before, part, sizeof part);
                     graf()->GetStilData();
                     EXPECT_EQ(part[c.checkOffset], 0);
                     // The page has to be tested too, because control ids repeat between pages:
                     // 9952 is also the common names box on the list page.
                     if (c.check == 9952 && c.page.templateId == 1025) {
                         // The radio pair is disabled at this point, yet its choice must still be
                         // stored as 1 and not be reset.
                         EXPECT_EQ(part[offsetof(StilPozOboz, ratingVariant1)], 1);
                     }
                 },
                 act::check(c.check, 1), [&] { EXPECT_EQ(enabled(), on); }});
    }
}

// The record is all zeros and these ids have no row in pages(), so the check marks cannot come
// from a field.
TEST_F(GraphicsPagesTest, FixedCheckBoxesAreCheckedAndDisabled) {
    const struct {
        const PageCase& page;
        std::vector<int> ids;
    } cases[] = {{pages()[3], {9953, 9954}}, {pages()[5], {9955, 9956}}};
    for (const auto& c : cases) {
        std::uint8_t part[1360] = {};
        runPage(c.page, part, {[&] {
                    for (int id : c.ids) {
                        EXPECT_EQ(checkOf(id), 1) << id;
                        EXPECT_FALSE(enabledOf(id)) << id;
                    }
                }});
    }
}

// Types a value and presses OK. An accepted value closes the sheet without a message; a refused
// one gives exactly one message and leaves the sheet open for the Cancel that ends the run.
TEST_F(GraphicsPagesTest, TypedValuesAreCheckedWhenTheFocusLeavesForOk) {
    const struct {
        const char* what;
        const PageCase& page;
        std::uint32_t kind;
        int id;
        const char* typed;
        int message;  // 0: accepted
        // Read only for accepted values, so the refused cases leave it at 0.
        std::size_t offset;
        int nameId = 0;
        double min = 0, max = 0;
    } cases[] = {
        {"field width 12.75", pages()[1], 2, 9923, "12.75", 0, offsetof(StilLogElem, fieldWidth)},
        {"field width 45", pages()[1], 2, 9923, "45", 20003, 0, 20161, 5.0, 40.0},
        {"reserve after a view group 10", pages()[4], 5, 9921, "10", 0,
         offsetof(StilPerechen, reserveAfterViewGroup)},
        {"reserve after a view group 11", pages()[4], 5, 9921, "11", 20002, 0, 20305, 0, 10},
        {"reserve after headers 6", pages()[4], 5, 9923, "6", 20002, 0, 20305, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run within one test, so messages of the previous case would otherwise be
        // counted again.
        messages().clear();
        orvw::StilData rec;
        // The system defaults put acceptable values into the other edits, so that only the typed
        // one can raise a message.
        orvw::FillSystemStil(&rec, c.kind);
        std::uint8_t* part = rec.bytes;
        bool open = false;
        // GetStilData runs before OK because the accepted cases compare the record with the typed
        // text; after OK the page is no longer open to be asked.
        std::vector<Step> steps = {act::edit(c.id, c.typed), [&] { graf()->GetStilData(); },
                                   act::ok()};
        // Added only for refusals: after an accepted OK there is no sheet left on which a further
        // step could run.
        if (c.message) steps.push_back([&] { open = openSheet() != nullptr; });
        runPage(c.page, part, steps);
        if (c.message) {
            char expected[256];
            // The arguments must fit the format string: message 20002 takes whole numbers and
            // 20003 takes doubles, and a mismatch is undefined behaviour in snprintf.
            if (c.message == 20002)
                std::snprintf(expected, sizeof expected, str(c.message).c_str(),
                              str(c.nameId).c_str(), static_cast<int>(c.min),
                              static_cast<int>(c.max));
            else
                std::snprintf(expected, sizeof expected, str(c.message).c_str(),
                              str(c.nameId).c_str(), c.min, c.max);
            EXPECT_EQ(messageTexts(), std::vector<std::string>{expected}) << "one message";
            EXPECT_TRUE(open) << "the sheet stays open";
        } else {
            EXPECT_TRUE(messages().empty());
            EXPECT_FALSE(open);
            EXPECT_STREQ(reinterpret_cast<const char*>(part + c.offset), c.typed);
        }
    }
}

// Shows and stores the defaults without an edit. The text "2.00" must come back with the same
// bytes, so the page may not reformat numbers.
TEST_F(GraphicsPagesTest, TheTerminalPageShowsTheSystemDefaults) {
    orvw::StilData rec;
    orvw::FillSystemStil(&rec, orvw::kStilKlemma);
    // Copied before the run, because the page writes into rec.
    const orvw::StilData original = rec;
    runPage(pages()[0], rec.bytes, {[&] {
                for (int id : {9920, 9921, 9922, 9923, 9924}) EXPECT_EQ(textOf(id), "2.00") << id;
                EXPECT_EQ(checkOf(9951), 1);
                graf()->GetStilData();
            }});
    // Compares the whole record, so a write outside the fields of the page is noticed as well.
    EXPECT_EQ(std::memcmp(&rec, &original, sizeof rec), 0);
}

}  // namespace
