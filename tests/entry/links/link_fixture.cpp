/*
 * Plays a person's clicks to the link command and turns the resulting model into values that tests
 * can compare. The place functions draw parts and save their element data, so that the command can
 * recognise them; tests then queue actions, and run fills a symbol object and starts the command.
 * During the run the cursor handler installed by reset takes actions from the queue and logs
 * prompts and phantom types. Afterwards linkMacro finds the drawn link, and segments, storedFlags
 * and boxTexts report on it.
 */
#include "link_fixture.h"

#include <cstring>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "host/recorder.h"
#include "host/session.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "res/resources.h"
#include "switching/kontakt_draw.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace linktest {

namespace {
constexpr std::uint32_t kContactFlags = 0x40000;
constexpr std::uint32_t kCoilFlags = 0x40001;

// The two hot points of a contact or a coil, as the placement stores them: point objects.
void hotPoints() {
    // These are local coordinates, so the call belongs between Macro and EndObj while the part's
    // matrix is still set. With scale 2 and angle 90 the second point lies 30 above the first.
    PointObj(0, 0, 1);
    PointObj(15, 0, 1);
}
}  // namespace

void LinkTest::SetUp() {
    reset();
}

void LinkTest::reset() {
    freshLibrary();
    // Has to follow freshLibrary, which sets the settings block back to zero. The cursor handler
    // below must follow it too, because freshLibrary replaces person_.
    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    actions_.clear();
    prompts_.clear();
    phantomTypes_.clear();
    questions_ = 0;
    person_->onCursor =
        [this](const plat::user::CursorQuestion&) -> std::optional<plat::user::CursorAction> {
        ++questions_;
        const plat::host::ProcessState s = plat::host::processState();
        prompts_.push_back(s.request && s.request->prompt ? s.request->prompt : "");
        std::uint16_t type = 0;
        // The phantom's type is taken from its first two bytes; 0 is logged when no phantom is
        // shown.
        if (s.fantom) std::memcpy(&type, s.fantom, sizeof type);
        phantomTypes_.push_back(type);
        // An empty queue answers with a default action, which ends the input. The question is
        // already logged by then, so a run counts one question more than the actions it used up.
        if (actions_.empty()) return plat::user::CursorAction{};
        const plat::user::CursorAction a = actions_.front();
        actions_.pop_front();
        return a;
    };
}

std::uint32_t LinkTest::placeContact(std::uint32_t type, double x, double y, double angle,
                                     double scale, bool mirrored) {
    Mtr(x, y, angle, scale);
    Macro(1);
    orvw2::DrawKontaktBazov(static_cast<std::int32_t>(type), 0, 0);
    hotPoints();
    const std::uint32_t m = EndObj();
    DeleteMtr();
    if (mirrored) {
        // The matrix is gone, so the axis is given in document coordinates: through (x, y) along
        // the contact's own direction. For (10, 20) and angle 90 it runs from (10, 20) to (10,
        // 21). Both hot points lie on this axis and stay in place; only what is drawn beside it
        // changes sides.
        EXPECT_NE(lbSymmetryObj(m, x, y, x + CosD(angle), y + SinD(angle), 0), 0u);
    }
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(m, 2601, kContactFlags, &type, sizeof type));
    return m;
}

std::uint32_t LinkTest::placeBladelessContact(std::uint32_t type, double x, double y) {
    Mtr(x, y, 0, 1);
    Macro(1);
    // Just the two leads, from 0 to 4.5 and from 10.5 to 15, with nothing in the gap between them.
    // The element number and the record are those of a full contact, so only the geometry differs.
    LineSeg(4.5, 0, 0, 0, 1);
    LineSeg(15, 0, 10.5, 0, 1);
    hotPoints();
    const std::uint32_t m = EndObj();
    DeleteMtr();
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(m, 2601, kContactFlags, &type, sizeof type));
    return m;
}

std::uint32_t LinkTest::placeInsert(double x1, double y1, double x2, double y2) {
    Macro(1);
    LineSeg(x1, y1, x2, y2, 1);
    Circle(x2, y2, 0.5, 1);
    PointObj(x1, y1, 1);
    const std::uint32_t m = EndObj();
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(m, 3501, 0x40000, nullptr, 0));
    return m;
}

std::uint32_t LinkTest::placeCoil(double x, double y, double angle) {
    Mtr(x, y, angle, 1);
    Macro(1);
    LineSeg(4.5, 6, 10.5, 6, 1);
    LineSeg(4.5, -6, 10.5, -6, 1);
    LineSeg(10.5, -6, 10.5, 6, 1);
    LineSeg(4.5, 6, 4.5, -6, 1);
    LineSeg(15, 0, 10.5, 0, 1);
    LineSeg(4.5, 0, 0, 0, 1);
    hotPoints();
    const std::uint32_t m = EndObj();
    DeleteMtr();
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(m, 2101, kCoilFlags, nullptr, 0));
    return m;
}

std::uint32_t LinkTest::joinPusher(std::uint32_t part, double x, double y) {
    Macro(1);
    // No matrix is used here, so the offsets suit a part that is neither turned nor scaled. The
    // lines stand 0.75 to either side of x + 7.5, the middle between the part's hot points.
    LineSeg(x + 6.75, y + 1.3, x + 6.75, y + 7, 2);
    LineSeg(x + 8.25, y + 2.16, x + 8.25, y + 7, 2);
    PointObj(x, y, 1);
    const std::uint32_t pusher = EndObj();
    std::uint8_t record[80] = {};
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(pusher, 2622, 0x19E1F6, record, sizeof record));
    // Joining gives a new reference for the group, and callers need that one to address the joined
    // part.
    const std::uint32_t joined = lbJoinObjects(pusher, part);
    EXPECT_NE(joined, 0u);
    return joined;
}

std::uint32_t LinkTest::run(const Options& o) {
    LinkRecord record;
    // Dashed and double exclude each other, as do end points and contact parts below, so one
    // option sets both fields of a pair.
    record.dashed = o.doubleLine ? 0 : 1;
    record.doubleLine = o.doubleLine ? 1 : 0;
    record.byEndPoints = o.byParts ? 0 : 1;
    record.byContactParts = o.byParts ? 1 : 0;
    record.joinParts = o.join ? 1 : 0;
    record.includeLink = o.include ? 1 : 0;
    record.drawByCycle = (o.flags & orvw::kFlagFinishAndDialog) ? 1 : 0;
    orvw::COrvwObjGR obj;
    obj.m_id = o.elementId;
    obj.m_mode = orvw::kModeCreate;
    obj.m_flags = o.flags;
    // The object must be filled before the command starts and outlive it: the command itself
    // receives only four of the options, and the checks below read the object afterwards.
    obj.InitData(&record, sizeof record);
    const std::uint32_t state =
        GR_CreateAndDrawFantomMehSvz(o.doubleLine, o.byParts, o.join, o.include);
    // The reset at the end leaves the object with no parts, no window and no macro.
    EXPECT_TRUE(obj.m_terminals.empty());
    EXPECT_EQ(obj.m_nTerminalKind, 0u);
    EXPECT_EQ(obj.m_pDrawWnd, nullptr);
    EXPECT_EQ(obj.m_refMacro, 0u);
    EXPECT_EQ(obj.m_request.prompt, nullptr);
    return state;
}

std::uint32_t LinkTest::linkMacro(std::uint32_t container, std::uint32_t elementId) {
    const std::uint32_t it =
        CreateIterator(LT_MACRO, container ? container : lbGetCurrentDocument(0));
    std::uint32_t found = 0;
    // Stops at the first macro with this element number; macros without readable element data are
    // passed over.
    for (std::uint32_t o = MoveIterator(it, 'F'); o && !found; o = MoveIterator(it, 'N')) {
        std::uint32_t id = 0;
        if (GR_GetMacroParamOrvFunck(o, nullptr, &id) && id == elementId) found = o;
    }
    DeleteIterator(it);
    ResultNULL();
    return found;
}

std::vector<std::string> LinkTest::segments(std::uint32_t macro) {
    std::vector<std::string> out;
    for (const std::string& l : plat::host::dumpObject(plat::host::model(), macro)) {
        const std::size_t at = l.find_first_not_of(' ');
        // Keeps the indented lines, which describe the macro's contents, and strips their indent;
        // the unindented head and blank lines drop out. Deeper levels end up in the same flat
        // list.
        if (at != 0 && at != std::string::npos) out.push_back(l.substr(at));
    }
    return out;
}

std::string LinkTest::head(std::uint32_t macro) {
    const auto lines = plat::host::dumpObject(plat::host::model(), macro);
    return lines.empty() ? "" : lines.front();
}

std::uint32_t LinkTest::storedFlags(std::uint32_t part) {
    std::uint32_t flags = 0;
    EXPECT_TRUE(GR_GetMacroParamOrvFunck(part, &flags, nullptr));
    return flags;
}

int LinkTest::topLevelMacros() {
    const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
    int n = 0;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

std::string LinkTest::res(int id) {
    return plat::res::stringOr("orvw", id);
}

std::vector<std::string> LinkTest::boxTexts() const {
    std::vector<std::string> out;
    for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>()) out.push_back(q.text);
    return out;
}

std::vector<bool> LinkTest::errorBoxes() const {
    std::vector<bool> out;
    // Goes through the boxes in the same order as boxTexts, so equal indexes in both results mean
    // the same box.
    for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>())
        out.push_back(q.caption == res(20001));
    return out;
}

plat::user::CursorAction LinkTest::fix(double x, double y) {
    plat::user::CursorAction a;
    a.kind = plat::user::CursorAction::Kind::Fix;
    a.x = x;
    a.y = y;
    return a;
}

plat::user::CursorAction LinkTest::move(double x, double y) {
    plat::user::CursorAction a = fix(x, y);
    a.kind = plat::user::CursorAction::Kind::Move;
    return a;
}

void LinkTest::moveFix(double x, double y) {
    // Queues two actions, so the command asks two questions for this one point.
    actions_.push_back(move(x, y));
    actions_.push_back(fix(x, y));
}

}  // namespace linktest
