/*
 * Passes an element through a symbol object and compares what it drew with a picture read from a
 * file. expectedPicture and contents bring the two sources, a case file and a dump of the host
 * model, into the same form, and samePicture compares them. The CreatorTest helpers build on pass:
 * one goes through the modes without a stored record, the others feed a record to a redraw. Those
 * that count message boxes or objects from zero call fresh first.
 */
#include "semiconductor_fixture.h"

#include <sstream>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "tests/symbols/drawing_data.h"
#include "text/cp1251.h"

namespace semitest {

namespace {

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

}  // namespace

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

Picture expectedPicture(std::string_view catalogue, std::string_view name) {
    const drawingdata::ExpectedDrawing file = drawingdata::readCase(catalogue, name);
    // A problem with the file is recorded as a failure without stopping, so the lines that were
    // read still form the returned picture.
    EXPECT_TRUE(file.problem.empty()) << file.file << ": " << file.problem;
    Picture p;
    for (const auto& [number, line] : file.lines) {
        const std::vector<std::string> t = tokens(line);
        // A line such as "hot 10 0 1" becomes the point (10, 0) of type 1. A line that starts with
        // hot but has another number of words stays a drawing line.
        if (!t.empty() && t[0] == "hot" && t.size() == 4) {
            p.points.push_back({std::stod(t[1]), std::stod(t[2]), std::stoi(t[3])});
            continue;
        }
        p.lines.push_back(line);
    }
    return p;
}

Picture SemiconductorTest::contents(std::uint32_t macro, const plat::host::DumpFrame& frame) {
    Picture p;
    const std::vector<std::string> lines =
        plat::host::dumpObject(plat::host::model(), macro, frame);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string l = lines[i];
        if (l.rfind("  ", 0) == 0) l.erase(0, 2);
        if (l.rfind("point ", 0) == 0 && l.find(" hp ") != std::string::npos) {
            const std::vector<std::string> t = tokens(l);
            // The condition above found hp between spaces, so this loop ends inside the vector;
            // at() then throws if the line breaks off before the type.
            std::size_t hp = 0;
            while (t[hp] != "hp") ++hp;
            p.points.push_back({std::stod(t[1]), std::stod(t[2]), std::stoi(t.at(hp + 2))});
            continue;
        }
        p.lines.push_back(l);
    }
    return p;
}

Picture SemiconductorTest::pass(orvw::COrvwObjGR& obj, std::int32_t id, std::uint32_t mode,
                                bool* ok) {
    obj.m_id = static_cast<std::uint32_t>(id);
    const bool passed = obj.Pass(mode);
    // Written before the early return, so a caller can tell a failed pass from one that succeeded
    // but left no macro; both return an empty picture.
    if (ok) *ok = passed;
    if (!passed || !obj.m_refMacro) return {};
    return contents(obj.m_refMacro);
}

std::vector<std::uint8_t> SemiconductorTest::record(const orvw::COrvwObjGR& obj) {
    // A null record gives an empty vector; otherwise the bytes are copied and outlive the object.
    if (!obj.m_pData) return {};
    return {obj.m_pData, obj.m_pData + obj.m_nDataSize};
}

int SemiconductorTest::documentObjects() {
    const std::uint32_t it = CreateIterator(LT_ALL, lbGetCurrentDocument(0));
    int n = 0;
    // 'F' moves to the first object and 'N' to the next; a zero reference ends the count.
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

std::size_t SemiconductorTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::string SemiconductorTest::lastBoxText() const {
    const auto shown = person_->askedOf<plat::user::MessageBoxQuestion>();
    return shown.empty() ? std::string() : shown.back().text;
}

std::vector<plat::user::DialogView> SemiconductorTest::dialogsSeen() const {
    return person_->askedOf<plat::user::DialogView>();
}

void CreatorTest::expectDrawnInEveryMode(std::int32_t id, const Picture& want,
                                         std::uint32_t flags) {
    // The dialogs are counted relative to this point, so the helper can be called for several
    // elements in one test without emptying the person in between.
    const std::size_t questions = dialogsSeen().size();
    {
        // The inner scope destroys the slide's object before the next symbol object is made.
        orvw::COrvwObjGR slide;
        slide.m_mode = orvw::kModeSlide;
        bool ok = false;
        const Picture p = pass(slide, id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        // A slide is expected to have the same lines but no hot points, hence the empty second
        // member.
        EXPECT_TRUE(samePicture(p, {want.lines, {}}));
        EXPECT_EQ(slide.m_pBlock, nullptr) << "a slide stores nothing";
    }
    // One object goes through the three modes in this order, so the redraw and the edit work on
    // what the creation left in it.
    orvw::COrvwObjGR obj;
    for (std::uint32_t mode : {orvw::kModeCreate, orvw::kModeRedraw, orvw::kModeEdit}) {
        bool ok = false;
        const Picture p = pass(obj, id, mode, &ok);
        ASSERT_TRUE(ok) << mode;
        EXPECT_TRUE(samePicture(p, want)) << mode;
        EXPECT_EQ(obj.m_flags, flags);
        EXPECT_EQ(obj.m_nDataSize, 0u);
    }
    EXPECT_EQ(dialogsSeen().size(), questions) << "no question is asked";
}

void CreatorTest::expectStoredRecord(std::int32_t id, const std::vector<std::uint8_t>& stored,
                                     bool sound) {
    fresh();
    orvw::COrvwObjGR obj;
    GR_InitDataOrvwObjGR(stored.data(), static_cast<std::uint32_t>(stored.size()));
    // Starts as the opposite of the expected result, so the check below fails unless the pass
    // really writes it.
    bool ok = !sound;
    const Picture p = pass(obj, id, orvw::kModeRedraw, &ok);
    EXPECT_EQ(ok, sound);
    if (sound) {
        EXPECT_FALSE(p.lines.empty());
        EXPECT_EQ(boxes(), 0u);
        return;
    }
    // A refused record must leave the document empty and show exactly one message. The box count
    // is asserted because the text is read from the last box.
    EXPECT_EQ(documentObjects(), 0);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_NE(lastBoxText().find(cp("ОШИБКА ПАРАМЕТРОВ ОБОЗНАЧЕНИЯ!")), std::string::npos);
}

Picture CreatorTest::redrawnFrom(std::int32_t id, const std::vector<std::uint8_t>& stored) {
    fresh();
    orvw::COrvwObjGR obj;
    // The record is handed over after the object exists and before the pass that reads it; the
    // call itself names no object.
    GR_InitDataOrvwObjGR(stored.data(), static_cast<std::uint32_t>(stored.size()));
    bool ok = false;
    const Picture p = pass(obj, id, orvw::kModeRedraw, &ok);
    EXPECT_TRUE(ok);
    // Compared byte for byte, so a redraw that draws correctly but rewrites the record also fails.
    EXPECT_EQ(record(obj), stored) << "the record is kept as stored";
    EXPECT_EQ(boxes(), 0u);
    return p;
}

::testing::AssertionResult samePicture(const Picture& got, const Picture& want) {
    const std::string g = plat::host::joinLines(got.lines), w = plat::host::joinLines(want.lines);
    // Lines are compared first. When they differ, the hot points are not looked at, so a failure
    // about points means that the lines agree.
    if (g != w) return ::testing::AssertionFailure() << "drawn:\n" << g << "expected:\n" << w;
    if (!(got.points == want.points)) {
        auto failure = ::testing::AssertionFailure() << "hot points drawn:";
        for (const HotPointSeen& h : got.points) failure << " " << h;
        failure << "; expected:";
        for (const HotPointSeen& h : want.points) failure << " " << h;
        return failure;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace semitest
