// The gallery: every element whose creator has landed is drawn as a slide and placed as a new
// symbol (its dialog answered with its defaults: the first picture button of a chooser, OK of a
// parameter dialog), and its stored block is drawn again. Nothing may fail, something must be
// drawn, and the symbol drawn again from its block must equal the placed one. The whole gallery
// is written as one SVG sheet (build/pictures/gallery.svg) for a person to look at, laid out by
// the code of the program orvw_gallery: catalogue by catalogue under the catalogue's name, each
// symbol under its element id and name.
#include "gallery.h"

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

namespace fs = std::filesystem;
namespace gallery = orvw::gallery;

class Gallery : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        librarytest::useSystemFolderCopy();
        orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
        gallery::answerWithDefaults(*person_);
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

// What a placement added is what the document holds after its last object before: the one
// macro placed, none when the person gave the dialog up, whatever the document held before.
TEST_F(Gallery, APlacementAnswersTheOneMacroItAdded) {
    const auto element = [](std::int32_t id) {
        for (const gallery::Element& e : gallery::elements())
            if (e.id == id) return e;
        ADD_FAILURE() << "no element " << id;
        return gallery::Element{};
    };
    EXPECT_EQ(gallery::lastObject(), 0u);
    EXPECT_TRUE(gallery::macrosAfter(0).empty());
    const std::uint32_t first = gallery::place(element(1301), *person_, 0, 0);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(gallery::macrosAfter(0), std::vector<std::uint32_t>{first});
    const std::uint32_t label = Text(0, -10, 0, 2.5, 1, 0, "C");
    EXPECT_EQ(gallery::lastObject(), label);
    EXPECT_TRUE(gallery::macrosAfter(label).empty());
    const std::uint32_t second = gallery::place(element(2601), *person_, 40, 0);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_EQ(gallery::macrosAfter(first), std::vector<std::uint32_t>{second});
    EXPECT_EQ(gallery::macrosAfter(0), (std::vector<std::uint32_t>{first, second}));
    // The chooser given up places nothing.
    person_->dialog(plat::user::DialogAction{});
    EXPECT_EQ(gallery::place(element(2601), *person_, 80, 0), 0u);
    EXPECT_EQ(gallery::lastObject(), second);
}

TEST_F(Gallery, EveryLandedElementDrawsItsSlideAndIsPlacedAndStoredWhole) {
    const std::vector<gallery::Element> all = gallery::elements();
    ASSERT_FALSE(all.empty());
    ASSERT_FALSE(orvw2::CreatorsTakingId().empty());
    gallery::Layout layout(all);
    for (const gallery::Element& e : all) {
        SCOPED_TRACE(e.id);
        const gallery::Place at = layout.next(gallery::catalogueOf(e.id));
        EXPECT_FALSE(e.name.empty()) << "the catalogue window names the element";
        const std::size_t boxesBefore = person_->askedOf<plat::user::MessageBoxQuestion>().size();

        // The slide: drawn into the object's group and stored nowhere, but for the symbols the
        // gallery shows as slides, whose drawing is put on the sheet.
        EXPECT_TRUE(gallery::slide(e, e.slideOnly ? &at : nullptr)) << "the slide draws";

        // The symbols drawn onto placed ones, the commutation table, the microchip composed in
        // its editor, the fragment catalogues: their own tests place them.
        if (e.slideOnly) {
            layout.reach(gallery::labelElement(e, at));
            continue;
        }

        // The new symbol, fixed at its place in the gallery.
        const std::uint32_t placed = gallery::place(e, *person_, at.x, at.y);
        ASSERT_NE(placed, 0u) << "one symbol is placed";
        layout.reach(gallery::labelElement(e, at, placed));
        std::uint32_t id = 0, flags = 0;
        ASSERT_TRUE(GR_GetMacroParamOrvFunck(placed, &flags, &id));
        EXPECT_EQ(id, static_cast<std::uint32_t>(e.id));
        const auto drawn =
            drawing(plat::host::dumpObject(plat::host::model(), placed, {at.x, at.y, 0}));
        EXPECT_FALSE(drawn.empty()) << "something is drawn";

        // The stored block: its record has the row's size (a logic gate's 70 bytes) and draws
        // the same symbol again.
        orvw::COrvwObjGR again;
        ASSERT_TRUE(again.ReadBlock(placed));
        const orvw2::CreatorRow* row = e.row;
        // A record of its own form may grow beyond its declared size (the groups of a button).
        if (!row)
            EXPECT_EQ(again.m_nDataSize, 70u);
        else if (row->form == orvw2::CreatorForm::Own)
            EXPECT_GE(again.m_nDataSize, row->recordSize);
        else
            EXPECT_EQ(again.m_nDataSize, row->recordSize);
        EXPECT_EQ(again.m_flags, flags);
        // Only the entry library's two-point process draws such a symbol from its block.
        if (!row || !row->drawnElsewhere) {
            again.m_id = static_cast<std::uint32_t>(e.id);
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

    // The sheet, catalogue by catalogue under the catalogue's name.
    for (const auto& [catalogue, at] : layout.headings()) {
        EXPECT_NE(gallery::catalogueName(catalogue), std::to_string(catalogue))
            << "catalogue " << catalogue << " has a name";
        gallery::labelCatalogue(catalogue, at);
    }
    const fs::path out = fs::path(ORVW_BINARY_DIR) / "pictures" / "gallery.svg";
    fs::create_directories(out.parent_path());
    EXPECT_TRUE(plat::host::writeSvg(lbGetCurrentDocument(0), out.string()));
}

}  // namespace
