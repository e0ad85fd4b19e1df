/*
 * Plays the pointing process against the simulated host and reads back what it left there. A pass
 * draws into a freshly opened macro, and the macro's dump, less its own line, becomes the text
 * that tests compare. Contact segments and the person's message boxes are read separately, so a
 * refusal can be checked without any mark.
 */
#include "functions_fixture.h"

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw2_exports.h"
#include "switching/kontakt_segments.h"
#include "user/person.h"

namespace functest {

orvw2::ParAvtoFunkcKontakt avtoRecord(std::int32_t functionId) {
    orvw2::ParAvtoFunkcKontakt r;
    for (std::uint32_t& f : r.flag) f = 0;
    // An id outside the range leaves every flag zero; the first id sets flag[0].
    if (functionId >= orvw2::kFirstFunkcId && functionId <= orvw2::kLastFunkcId)
        r.flag[functionId - orvw2::kFirstFunkcId] = 1;
    return r;
}

FunctionsTest::Pointed FunctionsTest::pointOnto(std::uint32_t contact,
                                                const orvw2::ParAvtoFunkcKontakt& record,
                                                std::int32_t functionId) {
    Pointed p;
    // The call takes a writable pointer, so it gets a copy and the caller's record stays as it
    // was.
    orvw2::ParAvtoFunkcKontakt r = record;
    Macro(1);
    p.answer = CreateFantomUkazaniem(orvw2::kAvtoFunkcId, &r, contact, functionId);
    const std::uint32_t macro = EndObj();
    // The first EndObj closed the macro, so a second must find nothing open.
    EXPECT_EQ(EndObj(), 0u) << "an object was left open";
    ResultNULL();
    if (!p.answer) {
        if (macro) DeleteObj(macro);
        return p;
    }
    p.mark = macro;
    p.lines = contentsOf(macro);
    return p;
}

bool FunctionsTest::pass(std::int32_t id, std::uint32_t mode) {
    obj_->m_id = static_cast<std::uint32_t>(id);
    obj_->m_mode = mode;
    // Cleared so that an error seen afterwards belongs to this pass.
    obj_->m_errorId = 0;
    return obj_->Pass(mode);
}

Lines FunctionsTest::contentsOf(std::uint32_t object) {
    const Lines all = plat::host::dumpObject(plat::host::model(), object);
    Lines out;
    for (std::size_t i = 1; i < all.size(); ++i)
        out.push_back(all[i].rfind("  ", 0) == 0 ? all[i].substr(2) : all[i]);
    return out;
}

Lines FunctionsTest::segmentsOf(std::uint32_t contact) {
    Lines out;
    const std::uint32_t it = CreateIterator(LT_SEGMENT, contact);
    for (std::uint32_t s = MoveIterator(it, 'F'); s; s = MoveIterator(it, 'N')) {
        orvw2::SegmentRecord r{};
        GetObjParam(s, &r, sizeof r, -1);
        out.push_back(plat::host::num(r.x1) + " " + plat::host::num(r.y1) + " " +
                      plat::host::num(r.x2) + " " + plat::host::num(r.y2));
    }
    DeleteIterator(it);
    return out;
}

std::size_t FunctionsTest::messages() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::string FunctionsTest::messageText(std::size_t i) const {
    const auto boxes = person_->askedOf<plat::user::MessageBoxQuestion>();
    // An index past the last box gives an empty string.
    return i < boxes.size() ? boxes[i].text : std::string();
}

}  // namespace functest
