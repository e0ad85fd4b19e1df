// The elements that run their own protocol after the slide: the multi-contact button with its
// record of variable size, the sliding contact whose dialog converts its numbers, and the
// mechanical link that repeats the entry library's link process.
#include <cstring>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "creator_fixture.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "records.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_records.h"
#include "user/person.h"

namespace swtest {
namespace {

using plat::host::joinLines;
using plat::user::CursorAction;
using plat::user::DialogAction;

DialogAction press(int control) {
    return {DialogAction::Kind::Press, control, 0, {}};
}
DialogAction cancel() {
    return {DialogAction::Kind::Cancel, 0, 0, {}};
}

std::vector<std::uint8_t> knopkaRecord(std::uint32_t count, std::uint32_t button,
                                       std::uint32_t link,
                                       const std::vector<orvw2::TKontakt>& groups) {
    orvw2::ParKnopkaMnogokontHead head;
    head.count = count;
    head.buttonType = button;
    head.linkType = link;
    std::vector<std::uint8_t> out(sizeof head + sizeof(orvw2::TKontakt) * groups.size());
    std::memcpy(out.data(), &head, sizeof head);
    for (std::size_t i = 0; i < groups.size(); ++i)
        std::memcpy(out.data() + sizeof head + sizeof(orvw2::TKontakt) * i, &groups[i],
                    sizeof(orvw2::TKontakt));
    return out;
}

using KnopkaTest = SwitchingTest;

TEST_F(KnopkaTest, AStoredButtonIsRedrawnFromItsGroupsAndStoredAgainAsItWas) {
    const std::vector<orvw2::TKontakt> groups{{1, 0.0}, {3, 12.5}, {6, 10.0}};
    const std::vector<std::uint8_t> record = knopkaRecord(3, 4, 2, groups);
    const orvw2::KontaktList list(groups.begin(), groups.end());
    const Lines expected = expectedDrawing([&] { orvw2::DrawKnopkaMnogokont(list, 4, 2, 3); });
    for (std::uint32_t mode : {std::uint32_t{orvw::kModeRedraw}, std::uint32_t{orvw::kModeEdit}}) {
        SCOPED_TRACE(mode);
        nextRow();
        GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
        if (mode == orvw::kModeEdit) person_->dialog(press(1));
        ASSERT_TRUE(pass(2609, mode));
        EXPECT_EQ(joinLines(passDrawing()), joinLines(expected));
        EXPECT_EQ(storedRecord(), record);
        EXPECT_EQ(messages(), 0u);
    }
}

TEST_F(KnopkaTest, AStoredRecordWhoseCountDoesNotFillItIsRefused) {
    const std::vector<orvw2::TKontakt> two{{1, 0.0}, {2, 10.0}};
    const struct {
        const char* what;
        std::vector<std::uint8_t> record;
    } rows[] = {
        {"count beyond the groups", knopkaRecord(3, 1, 1, two)},
        {"count short of the groups", knopkaRecord(1, 1, 1, two)},
        {"a count that wraps the size", knopkaRecord(0x40000001u, 1, 1, two)},
        {"a head alone that claims groups", knopkaRecord(2, 1, 1, {})},
        {"shorter than the head", {1, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        for (std::uint32_t mode :
             {std::uint32_t{orvw::kModeRedraw}, std::uint32_t{orvw::kModeEdit}}) {
            SCOPED_TRACE(testing::Message() << r.what << " mode " << mode);
            nextRow();
            GR_InitDataOrvwObjGR(r.record.data(), static_cast<std::uint32_t>(r.record.size()));
            EXPECT_FALSE(pass(2609, mode));
            EXPECT_EQ(obj_->m_errorId, 20033u);
            EXPECT_EQ(storedRecord(), r.record) << "the stored record is kept";
            EXPECT_EQ(messages(), 1u) << "message 20033";
            EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty()) << "no dialog";
        }
    }
}

// Types the dialog does not offer are drawn as the drawing takes them: a button type other
// than 2 to 7 has no actuator and plain contacts, as type 1; a link type other than 1 and 2 no
// link, as type 3; a group's contact type outside 1 to 6 what the contact tables give for it.
TEST_F(KnopkaTest, AStoredTypeTheDialogDoesNotOfferIsDrawnAsTheDrawingTakesIt) {
    const std::vector<orvw2::TKontakt> two{{1, 0.0}, {2, 10.0}};
    const struct {
        const char* what;
        std::vector<std::uint8_t> record;
        std::vector<std::uint8_t> drawnAs;  // empty: as the drawing of the same record
    } rows[] = {
        {"button type 8", knopkaRecord(2, 8, 1, two), knopkaRecord(2, 1, 1, two)},
        {"link type 0", knopkaRecord(2, 1, 0, two), knopkaRecord(2, 1, 3, two)},
        {"a group of contact type 7", knopkaRecord(2, 1, 1, {{1, 0.0}, {7, 10.0}}), {}},
        {"a group of contact type 0", knopkaRecord(2, 1, 1, {{0, 0.0}, {1, 10.0}}), {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const Lines wanted = r.drawnAs.empty() ? Lines{} : redrawnFrom(2609, r.drawnAs);
        const Lines drawn = redrawnFrom(2609, r.record);
        if (!r.drawnAs.empty()) {
            EXPECT_EQ(joinLines(drawn), joinLines(wanted));
        }
        EXPECT_EQ(storedRecord(), r.record) << "the stored record is kept";
        EXPECT_EQ(messages(), 0u);
    }
}

TEST_F(KnopkaTest, AnEmptyStoredButtonIsSound) {
    const std::vector<std::uint8_t> record = knopkaRecord(0, 7, 3, {});
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
    ASSERT_TRUE(pass(2609, orvw::kModeRedraw));
    EXPECT_EQ(storedRecord(), record);
}

TEST_F(KnopkaTest, TheDialogsPreviewStartsFromTheSettingsAndIsNotWrittenBack) {
    orvw::theApp.m_parData.parParamWnd.showGraphics = 1;
    person_->dialog(press(9901));
    person_->dialog(press(1));
    ASSERT_TRUE(pass(2609, orvw::kModeCreate));
    const auto dialogs = person_->askedOf<plat::user::DialogView>();
    ASSERT_FALSE(dialogs.empty());
    int preview = -1;
    for (const auto& c : dialogs.front().controls)
        if (c.id == 9951) preview = c.checked;
    EXPECT_EQ(preview, 1);
    EXPECT_EQ(orvw::theApp.m_parData.parParamWnd.showGraphics, 1u);
}

using SkolzTest = SwitchingTest;

// A stored sliding contact is drawn as it stands (a form outside 1 to 4 draws nothing, a count
// below 2 or a step outside the dialog's their surfaces as the numbers give them), except a
// count of surfaces beyond the dialog's 15 in line or 8 in a ring: the drawing's loop takes no
// more.
TEST_F(SkolzTest, AStoredFormIsRedrawnAsItStandsAndACountBeyondTheDialogsIsRefused) {
    const struct {
        orvw2::ParSkolz record;
        bool sound;
    } rows[] = {
        {{2, 12, 10.0}, true},
        {{4, 5, 0.0}, true},
        {{3, 0, 0.0}, true},
        {{2, 2, 6.0}, true},
        {{2, 15, 12.0}, true},
        {{4, 8, 0.0}, true},
        {{0, 0, 0.0}, true},
        {{5, 2, 6.0}, true},
        {{2, 1, 6.0}, true},
        {{2, 0, 6.0}, true},
        {{2, 5, 5.9}, true},
        {{2, 5, 12.1}, true},
        {{4, 1, 0.0}, true},
        {{4, 0, 0.0}, true},
        {{1, 0x7FFFFFFF, 0.0}, true},  // no surfaces drawn one by one: the count is not used
        {{2, 16, 6.0}, false},
        {{4, 9, 0.0}, false},
        // A count of surfaces that would keep the drawing's loop going for ever.
        {{2, 0x52000000, 6.0}, false},
        {{4, 0x7FFFFFFF, 0.0}, false},
    };
    for (const auto& r : rows) {
        // The record is packed: its numbers are copied before they are written.
        const std::uint32_t form = r.record.form, count = r.record.count;
        SCOPED_TRACE(testing::Message() << form << " " << count);
        nextRow();
        const orvw2::ParSkolz rec = r.record;
        const Lines expected = r.sound ? expectedDrawing([&] {
            orvw2::DrawKontaktSkolz(static_cast<std::int32_t>(rec.form),
                                    static_cast<std::int32_t>(rec.count), rec.step);
        })
                                       : Lines{};
        GR_InitDataOrvwObjGR(&rec, sizeof rec);
        EXPECT_EQ(pass(2617, orvw::kModeRedraw), r.sound);
        if (r.sound) {
            EXPECT_EQ(joinLines(passDrawing()), joinLines(expected));
            EXPECT_EQ(messages(), 0u);
        } else {
            EXPECT_EQ(obj_->m_errorId, 20033u);
            EXPECT_EQ(messages(), 1u);
        }
    }
}

// The link runs the entry library's process; the person points at nothing and leaves it.
class MehSvyazTest : public SwitchingTest {
  protected:
    void run(std::uint32_t mode) {
        obj_->m_id = 2623;
        obj_->m_mode = mode;
        obj_->m_errorId = 0;
        CreateFantomAndData(2623);
    }
};

TEST_F(MehSvyazTest, ACancelledDialogEndsTheLinksWithoutAnErrorAndStoresNothing) {
    person_->dialog(cancel());
    run(orvw::kModeCreate);
    EXPECT_EQ(obj_->m_errorId, 0u);
    EXPECT_EQ(GR_GetsizedataF(), 0);
    EXPECT_TRUE(person_->askedOf<plat::user::CursorQuestion>().empty()) << "no link process";
    EXPECT_EQ(obj_->m_flags, 0x1981FAu);
}

TEST_F(MehSvyazTest, AfterTheDialogTheRecordIsStoredAndTheLinkProcessRunsUntilItEnds) {
    person_->dialog(DialogAction{DialogAction::Kind::SetRadio, 9972, 0, {}});
    person_->dialog(DialogAction{DialogAction::Kind::SetCheck, 9953, 1, {}});
    person_->dialog(press(1));
    person_->cursor(CursorAction{});  // Escape: the process ends and answers 0
    run(orvw::kModeCreate);
    EXPECT_EQ(obj_->m_errorId, 0u);
    orvw2::ParMehSvyazKontakt r{};
    ASSERT_EQ(GR_GetsizedataF(), static_cast<std::int32_t>(sizeof r));
    std::memcpy(&r, storedRecord().data(), sizeof r);
    EXPECT_EQ(r.dashed, 0u);
    EXPECT_EQ(r.doubleLine, 1u);
    EXPECT_EQ(r.byContactParts, 1u);
    EXPECT_EQ(r.joinParts, 1u);
    EXPECT_EQ(r.drawByCycle, 1u);
    // The dialog's cycle check gives the flag 0x4000.
    EXPECT_EQ(obj_->m_flags & 0x4000u, 0x4000u);
    // One dialog (a question per step taken in it), then one link process, which ended the loop.
    EXPECT_EQ(person_->pending(), 0u);
    EXPECT_EQ(person_->askedOf<plat::user::CursorQuestion>().size(), 1u);
    ASSERT_FALSE(person_->asked().empty());
    EXPECT_EQ(person_->asked().back().kind, plat::user::ProgrammablePerson::Kind::Cursor);
}

TEST_F(MehSvyazTest, AStoredLinkIsDrawnAgainWithoutTheDialogWhateverItsWords) {
    orvw2::ParMehSvyazKontakt rec{};
    GR_InitDataOrvwObjGR(&rec, sizeof rec);
    obj_->m_flags = 0x1981FA;
    person_->cursor(CursorAction{});
    run(orvw::kModeRedraw);
    EXPECT_EQ(obj_->m_errorId, 0u);
    EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty());
    EXPECT_EQ(GR_GetsizedataF(), static_cast<std::int32_t>(sizeof rec));

    // Words the dialog does not write ask for the link as not 0: joined, both radios of a pair
    // on. The link process runs on them; the record is stored as it stands.
    nextRow();
    rec.joinParts = 2;
    rec.dashed = rec.doubleLine = 1;
    GR_InitDataOrvwObjGR(&rec, sizeof rec);
    obj_->m_flags = 0x1981FA;
    person_->cursor(CursorAction{});
    run(orvw::kModeRedraw);
    EXPECT_EQ(obj_->m_errorId, 0u);
    EXPECT_FALSE(person_->askedOf<plat::user::CursorQuestion>().empty()) << "the link process ran";
    EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty());
}

}  // namespace
}  // namespace swtest
