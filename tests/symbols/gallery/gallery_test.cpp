// The gallery: every element whose creator has landed is drawn as a slide and placed as a new
// symbol (its dialog answered with its defaults: the first picture button of a chooser, OK of a
// parameter dialog), and its stored block is drawn again. Nothing may fail, something must be
// drawn, and the symbol drawn again from its block must equal the placed one. The whole gallery
// is written as one SVG sheet (build/pictures/gallery.svg) for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "common/creators_taking_id.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "tests/entry/library_test.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace {

// The symbols that the gallery only shows as slides: the pusher, the mechanical link, the
// contact functions and the semiconductors' housings drawn onto symbols already placed by the
// entry library's pointing and link processes, the protective-execution frame drawn around a
// placed symbol or by two corners, the commutation table (a host table rather than a macro) and
// the microchip, composed in its editor and placed part by part.
bool slideOnly(int id) {
    static constexpr int kIds[] = {1401, 1402, 2622, 2623, 2624, 2719,
                                   3012, 3212, 3316, 3527, 4514};
    for (int k : kIds)
        if (k == id) return true;
    return false;
}

namespace fs = std::filesystem;
using plat::user::CursorAction;
using plat::user::DialogAction;

// Where element number `index` of the gallery stands on the sheet.
constexpr int kColumns = 8;
constexpr double kColumnStep = 45, kRowStep = 35;
double columnX(std::size_t index) {
    return 10 + kColumnStep * static_cast<double>(index % kColumns);
}
double rowY(std::size_t index) {
    return -kRowStep * static_cast<double>(index / kColumns);
}

class Gallery : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        librarytest::useSystemFolderCopy();
        orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
        // A dialog is answered with its defaults: OK where it can be pressed, else (a chooser,
        // or a dialog whose OK waits for a first entry) its first picture button.
        person_->onDialog = [](const plat::user::DialogView& view) -> std::optional<DialogAction> {
            bool ok = false, first = false;
            for (const auto& c : view.controls) {
                if (c.id == 1 && c.enabled) ok = true;
                if (c.id == 9901 && c.enabled) first = true;
            }
            if (!ok && first) return DialogAction{DialogAction::Kind::Press, 9901, 0, {}};
            return DialogAction{DialogAction::Kind::Press, 1, 0, {}};
        };
    }

    // The top-level macros of the current document.
    static std::vector<std::uint32_t> macros() {
        std::vector<std::uint32_t> out;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N'))
            out.push_back(m);
        DeleteIterator(it);
        return out;
    }

    // The drawing of a placed macro or of a group, without the hot-point objects and without
    // the number of a text's style: every text adds a style of its own to the document.
    static std::vector<std::string> drawing(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.find(" hp ") == std::string::npos && l.rfind("macro", 0) != 0)
                out.push_back(componenttest::withoutTextStyle(l));
        return out;
    }
};

TEST_F(Gallery, EveryLandedElementDrawsItsSlideAndIsPlacedAndStoredWhole) {
    const auto rows = orvw2::CreatorRows();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const orvw2::CreatorRow& row = *rows[i];
        SCOPED_TRACE(row.id);
        const std::size_t boxesBefore = person_->askedOf<plat::user::MessageBoxQuestion>().size();

        // The slide: drawn into the object's group, nothing stored.
        {
            orvw::COrvwObjGR slide;
            slide.CreateAndDraw(orvw::kModeSlide, static_cast<std::uint32_t>(row.id));
            EXPECT_EQ(slide.m_errorId, 0u);
            ASSERT_NE(slide.m_refGroup, 0u);
            EXPECT_FALSE(plat::host::dumpGroup(plat::host::model(), slide.m_refGroup).empty());
            ClearGroup(slide.m_refGroup);
        }

        // The symbols drawn onto placed ones, the commutation table, the microchip composed in
        // its editor and the one taken from a catalogue: their own tests place them, the
        // gallery shows their slides.
        if (slideOnly(row.id)) continue;

        // The new symbol, fixed at its place in the gallery; a symbol that repeats is ended
        // after its first copy.
        const double x = columnX(i), y = rowY(i);
        const auto before = macros();
        int questions = 0;
        // A symbol drawn by the entry library between two points takes a second one.
        const int fixes = row.drawnElsewhere ? 2 : 1;
        person_->onCursor = [&](const plat::user::CursorQuestion&) -> std::optional<CursorAction> {
            const int n = questions++;
            if (n >= fixes) return CursorAction{};
            return CursorAction{CursorAction::Kind::Fix, x + 10.0 * n, y + 20.0 * n};
        };
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, static_cast<std::uint32_t>(row.id));
        }
        const auto after = macros();
        ASSERT_EQ(after.size(), before.size() + 1) << "one symbol is placed";
        const std::uint32_t placed = after.back();
        std::uint32_t id = 0, flags = 0;
        ASSERT_TRUE(GR_GetMacroParamOrvFunck(placed, &flags, &id));
        EXPECT_EQ(id, static_cast<std::uint32_t>(row.id));
        const auto drawn = drawing(plat::host::dumpObject(plat::host::model(), placed, {x, y, 0}));
        EXPECT_FALSE(drawn.empty()) << "something is drawn";

        // The stored block: its record has the row's size and draws the same symbol again.
        orvw::COrvwObjGR again;
        ASSERT_TRUE(again.ReadBlock(placed));
        // A record of its own form may grow beyond its declared size (the groups of a button).
        if (row.form == orvw2::CreatorForm::Own)
            EXPECT_GE(again.m_nDataSize, row.recordSize);
        else
            EXPECT_EQ(again.m_nDataSize, row.recordSize);
        EXPECT_EQ(again.m_flags, flags);
        // Only the entry library's two-point process draws such a symbol from its block.
        if (!row.drawnElsewhere) {
            again.m_id = static_cast<std::uint32_t>(row.id);
            ASSERT_TRUE(again.Pass(orvw::kModeRedraw));
            EXPECT_EQ(drawing(plat::host::dumpGroup(plat::host::model(), again.m_refGroup)), drawn);
        }
        again.Reset();

        // A mark that corrects the contact under it finds none on the gallery's sheet and says
        // so; nothing else is reported.
        const std::size_t notices = (flags & orvw::kFlagCorrectContact) ? 1 : 0;
        EXPECT_EQ(person_->askedOf<plat::user::MessageBoxQuestion>().size(), boxesBefore + notices)
            << "nothing failed";
    }

    // The elements whose creators take their id: the logic gates, placed with their dialog's
    // defaults and drawn again from their record; the fragment catalogues, which run their own
    // dialogs and processes, as slides.
    std::vector<std::int32_t> ids;
    for (const orvw2::CreatorRow* row : rows) ids.push_back(row->id);
    const std::vector<std::int32_t> taking = orvw2::CreatorsTakingId();
    ASSERT_FALSE(taking.empty());
    for (std::int32_t id : taking) {
        SCOPED_TRACE(id);
        const std::size_t i = ids.size();
        ids.push_back(id);
        {
            orvw::COrvwObjGR slide;
            slide.CreateAndDraw(orvw::kModeSlide, static_cast<std::uint32_t>(id));
            EXPECT_EQ(slide.m_errorId, 0u);
            ASSERT_NE(slide.m_refGroup, 0u);
            EXPECT_FALSE(plat::host::dumpGroup(plat::host::model(), slide.m_refGroup).empty());
            ClearGroup(slide.m_refGroup);
        }
        if (id == 1408 || id == 4800) continue;
        const double x = columnX(i), y = rowY(i);
        const auto before = macros();
        int questions = 0;
        person_->onCursor = [&](const plat::user::CursorQuestion&) -> std::optional<CursorAction> {
            if (questions++ > 0) return CursorAction{};
            return CursorAction{CursorAction::Kind::Fix, x, y};
        };
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, static_cast<std::uint32_t>(id));
        }
        const auto after = macros();
        ASSERT_EQ(after.size(), before.size() + 1) << "one symbol is placed";
        const auto drawn =
            drawing(plat::host::dumpObject(plat::host::model(), after.back(), {x, y, 0}));
        EXPECT_FALSE(drawn.empty());
        orvw::COrvwObjGR again;
        ASSERT_TRUE(again.ReadBlock(after.back()));
        EXPECT_EQ(again.m_nDataSize, 70u);
        again.m_id = static_cast<std::uint32_t>(id);
        ASSERT_TRUE(again.Pass(orvw::kModeRedraw));
        EXPECT_EQ(drawing(plat::host::dumpGroup(plat::host::model(), again.m_refGroup)), drawn);
        again.Reset();
    }

    // The sheet, each symbol with its element id beneath it.
    for (std::size_t i = 0; i < ids.size(); ++i)
        Text(columnX(i), rowY(i) - 14, 0, 2.5, 1.0, 0, std::to_string(ids[i]).c_str());
    const fs::path out = fs::path(ORVW_BINARY_DIR) / "pictures" / "gallery.svg";
    fs::create_directories(out.parent_path());
    EXPECT_TRUE(plat::host::writeSvg(lbGetCurrentDocument(0), out.string()));
}

}  // namespace
