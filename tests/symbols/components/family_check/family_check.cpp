#include "family_check.h"

#include <cstring>
#include <sstream>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/drawing_data.h"
#include "text/cp1251.h"
#include "user/actions.h"

namespace familycheck {

namespace act = plat::user::act;
using Lines = std::vector<std::string>;

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

namespace {

// The message of a record that no dialog could have written, or of another size.
constexpr const char* kWrongRecordText = "ОШИБКА ПАРАМЕТРОВ ОБОЗНАЧЕНИЯ!";

bool isHotPointLine(const std::string& line) {
    return line.rfind("point ", 0) == 0 && line.find(" hp ") != std::string::npos;
}

// "point X Y sS [lL] hp NUMBER TYPE ..." gives (X, Y) and TYPE.
orvw::CHotPoint hotPointOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    orvw::CHotPoint p{};
    std::size_t hp = 0;
    while (hp < t.size() && t[hp] != "hp") ++hp;
    if (hp + 2 >= t.size()) {
        ADD_FAILURE() << "a hot point line without its type: " << line;
        return p;
    }
    p.x = std::stod(t[1]);
    p.y = std::stod(t[2]);
    p.type = std::stoi(t[hp + 2]);
    return p;
}

Lines withoutPointsAndStyles(const drawingdata::ExpectedDrawing& file) {
    Lines out;
    for (const auto& [number, line] : file.lines)
        if (line.rfind("hot ", 0) != 0 && line.rfind("textstyle ", 0) != 0) out.push_back(line);
    return out;
}

::testing::AssertionResult sameLines(const drawingdata::ExpectedDrawing& file, const Lines& got) {
    drawingdata::ExpectedDrawing want = file;
    want.lines.clear();
    int n = 0;
    for (const std::string& l : withoutPointsAndStyles(file)) want.lines.push_back({++n, l});
    return drawingdata::sameDrawing(want, got);
}

std::vector<std::uint8_t> word(std::uint32_t w) {
    std::vector<std::uint8_t> r(4);
    std::memcpy(r.data(), &w, 4);
    return r;
}

}  // namespace

bool FamilyTest::pass(std::int32_t id, std::uint32_t mode) {
    obj_->m_id = static_cast<std::uint32_t>(id);
    obj_->m_mode = mode;
    return obj_->Pass(mode);
}

Lines FamilyTest::placedLines() const {
    Lines drawing;
    std::vector<orvw::CHotPoint> points;
    if (!obj_->m_refMacro) return drawing;
    const Lines all = plat::host::dumpObject(plat::host::model(), obj_->m_refMacro);
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string l = all[i].rfind("  ", 0) == 0 ? all[i].substr(2) : all[i];
        if (isHotPointLine(l))
            points.push_back(hotPointOf(l));
        else
            drawing.push_back(l);
    }
    return drawingdata::caseLines(drawing, points);
}

Lines FamilyTest::placedDrawing() const {
    Lines out;
    for (const std::string& l : placedLines())
        if (l.rfind("hot ", 0) != 0 && l.rfind("textstyle ", 0) != 0) out.push_back(l);
    return out;
}

::testing::AssertionResult FamilyTest::placedAs(const char* catalogue, const char* caseName) const {
    return drawingdata::sameDrawing(drawingdata::readCase(catalogue, caseName), placedLines());
}

::testing::AssertionResult FamilyTest::slideAs(const char* catalogue, const char* caseName) const {
    return sameLines(drawingdata::readCase(catalogue, caseName), placedDrawing());
}

std::vector<std::uint8_t> FamilyTest::record() const {
    if (!obj_->m_pData) return {};
    return {obj_->m_pData, obj_->m_pData + obj_->m_nDataSize};
}

std::size_t FamilyTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::vector<plat::user::DialogView> FamilyTest::dialogsSeen() const {
    return person_->askedOf<plat::user::DialogView>();
}

int FamilyTest::documentObjects() {
    const std::uint32_t it = CreateIterator(LT_ALL, lbGetCurrentDocument(0));
    int n = 0;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

void FamilyTest::checkNames(int catalogueId, const char* catalogueName,
                            const std::vector<Element>& elements) {
    EXPECT_EQ(plat::res::stringOr("orvw", catalogueId), cp(catalogueName));
    for (const Element& e : elements)
        EXPECT_EQ(plat::res::stringOr("orvw", e.id),
                  cp(std::string(e.prompt) + "\n" + (e.tooltip ? e.tooltip : e.prompt)))
            << e.id;
}

void FamilyTest::checkRows(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->flags, e.flags);
        EXPECT_FALSE(row->drawnElsewhere);
        if (e.chooser) {
            EXPECT_EQ(row->form, orvw2::CreatorForm::Chooser);
            EXPECT_EQ(row->dialogId, e.chooser->dialogId);
            EXPECT_EQ(row->buttons, static_cast<int>(e.chooser->buttons.size()));
            EXPECT_EQ(row->recordSize, 4u);
        } else if (e.recordSize == 0) {
            EXPECT_EQ(row->form, orvw2::CreatorForm::NoRecord);
            EXPECT_EQ(row->recordSize, 0u);
        } else {
            EXPECT_EQ(row->recordSize, e.recordSize);
        }
    }
}

void FamilyTest::checkFourModes(const char* catalogue, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        nextRow();
        // The slide: the first variant with the defaults, nothing stored, nothing asked.
        ASSERT_TRUE(pass(e.id, orvw::kModeSlide));
        EXPECT_TRUE(slideAs(catalogue, e.caseName));
        EXPECT_EQ(obj_->m_pBlock, nullptr);
        EXPECT_TRUE(dialogsSeen().empty());

        nextRow();
        if (e.chooser) person_->dialog(act::press(9901));
        if (e.recordSize != 0 && !e.chooser) person_->dialog(act::ok());
        ASSERT_TRUE(pass(e.id, orvw::kModeCreate));
        const char* symbol = e.chooser ? e.chooser->buttons.front().caseName : e.caseName;
        EXPECT_TRUE(placedAs(catalogue, symbol));
        EXPECT_EQ(obj_->m_flags, e.flags);
        const std::vector<std::uint8_t> stored = record();
        EXPECT_EQ(stored.size(), e.chooser ? 4u : e.recordSize);
        if (e.chooser) {
            EXPECT_EQ(stored, word(1));
        }
        ASSERT_NE(obj_->m_pBlock, nullptr) << "the block is handed over";

        // Drawn again from the stored record: the same symbol, nothing asked.
        const std::size_t asked = dialogsSeen().size();
        ASSERT_TRUE(pass(e.id, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(catalogue, symbol));
        EXPECT_EQ(obj_->m_flags, e.flags);
        EXPECT_EQ(record(), stored);
        EXPECT_EQ(dialogsSeen().size(), asked);

        // Edited: an element without dialog is drawn unchanged and asks nothing; a chooser asks
        // again and draws its last button; a parameter dialog opens with the stored values.
        const Button* last = e.chooser ? &e.chooser->buttons.back() : nullptr;
        if (last)
            person_->dialog(act::press(9900 + static_cast<int>(e.chooser->buttons.size())));
        else if (e.recordSize != 0)
            person_->dialog(act::ok());
        ASSERT_TRUE(pass(e.id, orvw::kModeEdit));
        EXPECT_TRUE(placedAs(catalogue, last ? last->caseName : symbol));
        EXPECT_EQ(obj_->m_flags, e.flags);
        EXPECT_EQ(dialogsSeen().size(), asked + (e.chooser || e.recordSize != 0 ? 1 : 0));
        EXPECT_EQ(boxes(), 0u);
        EXPECT_EQ(person_->pending(), 0u);
    }
}

void FamilyTest::checkChooserButtons(const char* catalogue, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        if (!e.chooser) continue;
        for (std::size_t b = 0; b < e.chooser->buttons.size(); ++b) {
            SCOPED_TRACE(testing::Message() << e.id << " button " << b + 1);
            nextRow();
            person_->dialog(act::press(9901 + static_cast<int>(b)));
            ASSERT_TRUE(pass(e.id, orvw::kModeCreate));
            EXPECT_TRUE(placedAs(catalogue, e.chooser->buttons[b].caseName));
            EXPECT_EQ(record(), word(static_cast<std::uint32_t>(b + 1)));
            const auto views = dialogsSeen();
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0].templateId, e.chooser->dialogId);
            EXPECT_EQ(views[0].caption, cp(e.chooser->caption));

            ASSERT_TRUE(pass(e.id, orvw::kModeRedraw));
            EXPECT_TRUE(placedAs(catalogue, e.chooser->buttons[b].caseName));
            EXPECT_EQ(dialogsSeen().size(), 1u);
        }
    }
}

void FamilyTest::checkChooserTemplate(const Chooser& c) {
    SCOPED_TRACE(c.dialogId);
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", c.dialogId);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp(c.caption));
    EXPECT_EQ(t->control(1), nullptr) << "no OK button";
    ASSERT_NE(t->control(2), nullptr);
    EXPECT_EQ(t->control(2)->text, cp("Отмена"));
    ASSERT_NE(t->control(9997), nullptr);
    EXPECT_EQ(t->control(9997)->text, cp("С&правка"));
    EXPECT_EQ(t->control(9901 + static_cast<int>(c.buttons.size())), nullptr);
    bool prompt = false;
    for (const plat::res::ControlTemplate& ct : t->controls)
        if (ct.kind == plat::res::ControlKind::Static && ct.text == cp(c.prompt)) prompt = true;
    EXPECT_TRUE(prompt) << "the prompt";
    for (std::size_t b = 0; b < c.buttons.size(); ++b) {
        const int id = 9901 + static_cast<int>(b);
        const plat::res::ControlTemplate* button = t->control(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->kind, plat::res::ControlKind::PictureButton);
        EXPECT_EQ(button->text, cp(c.buttons[b].text));
        // The icon is the static just before its button.
        const auto at = static_cast<std::size_t>(button - t->controls.data());
        ASSERT_GT(at, 0u);
        const plat::res::ControlTemplate& icon = t->controls[at - 1];
        EXPECT_EQ(icon.kind, plat::res::ControlKind::Static);
        EXPECT_TRUE(icon.hasStyle("icon"));
        EXPECT_EQ(icon.picture, c.buttons[b].icon);
        EXPECT_TRUE(plat::res::hasIcon("orvw2", c.buttons[b].icon));
    }
}

void FamilyTest::checkCancelled(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        if (!e.chooser && e.recordSize == 0) continue;
        for (bool pressCancel : {true, false}) {
            SCOPED_TRACE(testing::Message() << e.id << (pressCancel ? " Cancel" : " closed"));
            nextRow();
            person_->dialog(pressCancel ? act::press(2) : act::cancel());
            EXPECT_FALSE(pass(e.id, orvw::kModeCreate));
            EXPECT_EQ(obj_->m_pData, nullptr);
            EXPECT_EQ(documentObjects(), 0);
            EXPECT_EQ(boxes(), 0u);
        }
    }
}

void FamilyTest::checkWrongRecords(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        const std::uint32_t size = e.chooser ? 4u : e.recordSize;
        struct Stored {
            std::vector<std::uint8_t> bytes;
            const char* what;
        };
        std::vector<Stored> wrong = {{std::vector<std::uint8_t>(size + 4, 0), "longer"}};
        if (size != 0) wrong.push_back({std::vector<std::uint8_t>(size - 1, 0), "shorter"});
        if (e.chooser) {
            wrong.push_back({word(0), "no answer"});
            wrong.push_back(
                {word(static_cast<std::uint32_t>(e.chooser->buttons.size() + 1)), "past"});
        }
        for (const Stored& s : wrong) {
            SCOPED_TRACE(testing::Message() << e.id << " " << s.what);
            nextRow();
            GR_InitDataOrvwObjGR(s.bytes.empty() ? nullptr : s.bytes.data(),
                                 static_cast<std::uint32_t>(s.bytes.size()));
            EXPECT_FALSE(pass(e.id, orvw::kModeRedraw));
            const auto asked = person_->askedOf<plat::user::MessageBoxQuestion>();
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_NE(asked.back().text.find(cp(kWrongRecordText)), std::string::npos);
            // A symbol with a record draws nothing; one without has drawn its picture first,
            // and the failed pass throws it away with its group.
            EXPECT_EQ(documentObjects(), 0);
        }
    }
}

}  // namespace familycheck
