// The catalogue of ready symbols (4800) and of microchip packages (1408) through the real symbol
// object and the entry library's fragment placement: the catalogue dialog over a folder of
// fragment files and of fragment libraries, the host's fragment chooser answered by the person,
// the cycles after a cancelled chooser and from the current library, a library opened in the
// host's window, the edit of a placed symbol (its drawing found again, or missing, or outside the
// folder), the end of the loop after the chooser offered a place while a symbol is edited, the
// direction bits of a drawing's extent and the insertion dialog of a host fragment.
#include "fragments/graf_katalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fragments/otris_mqh.h"
#include "fs/drives.h"
#include "fs/fs.h"
#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "placement/obj_gr.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"
#include "tests/entry/library_test.h"
#include "tests/entry/placement/placement_support.h"
#include "text/text.h"
#include "user/actions.h"
#include "user/programmable_person.h"

namespace grafkattest {
namespace {

namespace act = plat::user::act;
namespace fs = std::filesystem;
using plat::text::cp;

constexpr const char* kFolder = "C:\\Kat";
constexpr const char* kFragmentA = "limbor-document 1 fragment\nseg 0 0 10 0 s1\nseg 0 0 0 5 s1\n";
constexpr const char* kLibraryText =
    "limbor-fragment-library 1\n"
    "section Обозначения\n"
    "  fragment R1\n"
    "    seg 0 0 4 0 s1\n"
    "    seg 0 1 4 1 s1\n"
    "  end\n"
    "end\n";

class GrafKatTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        librarytest::useSystemFolderCopy();
        const fs::path drive = plat::fs::limborHome() / "kat";
        fs::remove_all(drive);
        fs::create_directories(drive);
        plat::fs::setDrive('C', drive);
        plat::fs::createDirectory(kFolder);
        write("C:\\Kat\\a.mqh", kFragmentA);
        write("C:\\Kat\\lib.mqk", kLibraryText);
        ASSERT_NE(lbNewDocument(1, ""), 0u);
        orvw::theApp.m_parData.parDrawObozn.cycle = 0;
        orvw::theApp.m_parData.parDrawObozn.scale = 1.0;
        ORV_SetPathParamKat(0, kFolder);
        ORV_SetPathParamKat(1, "");
        ORV_SetPathParamKat(3, kFolder);
        kind(orvw2::kKindFiles);
    }

    static void write(const std::string& path, const std::string& utf8) {
        ASSERT_TRUE(plat::fs::writeFileAtomic(path, utf8));
    }
    // The kind of the symbol catalogue in the settings (GrafKatKind).
    static void kind(std::int32_t k) { ORV_SetTypeParamKat(0, k - 1); }

    static void run(std::int32_t id, std::uint32_t mode = orvw::kModeCreate) {
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(mode, static_cast<std::uint32_t>(id));
    }
    static void edit(std::uint32_t macro) {
        orvw::theApp.m_parData.parEditObozn.paramsBeforeEdit = 0;
        orvw::theApp.m_refMacroEdit = macro;
        orvw::COrvwObjGR obj;
        obj.EditPlacedSymbol(macro);
        orvw::theApp.m_refMacroEdit = 0;
    }

    struct Placed {
        std::uint32_t macro = 0, id = 0, flags = 0;
        std::string record;
    };
    static std::vector<Placed> placed() {
        std::vector<Placed> out;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = it ? MoveIterator(it, 'F') : 0; m; m = MoveIterator(it, 'N')) {
            Placed p;
            p.macro = m;
            orvw::COrvwObjGR read;
            if (read.ReadBlock(m)) {
                p.id = read.m_id;
                p.flags = read.m_flags;
                const auto* d = reinterpret_cast<const char*>(read.m_pData);
                p.record.assign(d, strnlen(d, read.m_nDataSize));
                EXPECT_EQ(read.m_nDataSize, orvw2::kGrafKatRecordSize);
            }
            out.push_back(p);
        }
        if (it) DeleteIterator(it);
        return out;
    }
    std::vector<plat::user::DialogView> dialogs() const {
        return person_->askedOf<plat::user::DialogView>();
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& b : person_->askedOf<plat::user::MessageBoxQuestion>())
            out.push_back(b.text);
        return out;
    }
    std::size_t choosers() const {
        std::size_t n = 0;
        for (const auto& f : person_->askedOf<plat::user::FileQuestion>())
            if (f.title == cp("Выбор фрагмента")) ++n;
        return n;
    }
};

TEST_F(GrafKatTest, AFragmentFileIsPlacedAsASymbolThatRemembersItsName) {
    person_->dialog({act::select(9938, 0), act::check(9952, 0), act::ok()});
    person_->cursor(act::fix(20, 30));
    run(4800);
    const auto p = placed();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, 4800u);
    EXPECT_EQ(p[0].record, "a.mqh");
    EXPECT_EQ(p[0].flags & 0x18002u, 0x18002u);
    EXPECT_EQ(p[0].flags & orvw::kFlagFinishAndDialog, 0u) << "no cycle asked for";
    // One ask for each step of the one dialog.
    const auto d = dialogs();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].templateId, 11920);
    EXPECT_EQ(d[0].caption, cp("Каталог графических обозначений"));
    for (const auto& c : d[0].controls) {
        if (c.id == 9972) {
            EXPECT_EQ(c.checked, 1) << "the files of the settings";
        }
        if (c.id == 9920) {
            EXPECT_EQ(c.text, kFolder);
        }
        if (c.id == 9954) {
            EXPECT_EQ(c.checked, 1);
        }
    }
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(GrafKatTest, ACancelledChooserBringsTheDialogBackOnlyWithTheCycle) {
    kind(orvw2::kKindLibraries);
    // The cycle on: the dialog again after the cancelled chooser, then cancelled.
    person_->dialog(act::ok()).file(std::nullopt).dialog(act::cancel());
    run(4800);
    EXPECT_EQ(dialogs().size(), 2u);
    EXPECT_EQ(choosers(), 1u);
    EXPECT_TRUE(placed().empty());

    // The cycle off: the command ends with the chooser.
    freshPerson();
    person_->dialog({act::check(9952, 0), act::ok()}).file(std::nullopt);
    run(4800);
    EXPECT_EQ(dialogs().size(), 2u) << "the two steps of one dialog";
    EXPECT_EQ(choosers(), 1u);
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(GrafKatTest, FromTheCurrentLibraryTheChooserReopensAfterEachDrawingUntilCancelled) {
    kind(orvw2::kKindLibraries);
    person_->dialog({act::check(9951, 1), act::ok()});
    const std::string r1 = cp("Обозначения\\R1");
    person_->file(r1).cursor(act::fix(0, 0)).file(r1).cursor(act::fix(30, 0)).file(std::nullopt);
    person_->dialog(act::cancel());
    run(4800);
    const auto p = placed();
    ASSERT_EQ(p.size(), 2u);
    for (const auto& s : p) EXPECT_EQ(s.record, cp("lib.mqk|Обозначения|R1"));
    EXPECT_EQ(choosers(), 3u);
    EXPECT_EQ(dialogs().size(), 3u) << "two steps of the first dialog, the second cancelled";
    EXPECT_EQ(person_->pending(), 0u);
}

// A library file that the host cannot read as a fragment library (here the empty fragment
// document that once stood at the default path) is named to the person with the message of a
// drawing that cannot be drawn; the choice then counts as cancelled.
TEST_F(GrafKatTest, ALibraryThatCannotBeReadIsToldToThePerson) {
    write("C:\\Kat\\bad.mqk", "limbor-document 1 fragment\n");
    const std::string told = cp("C:\\Kat\\bad.mqk\nОШИБКА! ФРАГМЕНТ НЕ ОТРИСОВАН!");
    struct Case {
        const char* what;
        std::int32_t kind;
        std::size_t dialogs;  // the asks of the dialog: one for each step
    };
    const Case cases[] = {
        {"chooser", orvw2::kKindLibraries, 3},
        {"library window", orvw2::kKindLibraryWindow, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPerson();
        kind(c.kind);
        person_->dialog({act::selectText(9938, "bad.mqk"), act::ok()});
        // With the cycle the dialog comes back after the cancelled choice.
        if (c.kind == orvw2::kKindLibraries) person_->dialog(act::cancel());
        run(4800);
        EXPECT_EQ(boxes(), std::vector<std::string>{told});
        EXPECT_EQ(dialogs().size(), c.dialogs);
        EXPECT_TRUE(placed().empty());
        EXPECT_EQ(person_->pending(), 0u);
        EXPECT_EQ(ReturnResult(), LR_OK) << "the host's error is taken up";
    }
}

TEST_F(GrafKatTest, TheLibraryWindowKindOpensTheLibraryInTheHostAndPlacesNothing) {
    kind(orvw2::kKindLibraryWindow);
    person_->dialog(act::ok());
    run(4800);
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(choosers(), 0u);
    EXPECT_NE(lbCheckFragmentLibrary("C:\\Kat\\lib.mqk", 0), 0u);
    const auto d = dialogs();
    ASSERT_EQ(d.size(), 1u);
    for (const auto& c : d[0].controls)
        if (c.id == 9955) {
            EXPECT_EQ(c.checked, 1);
        }

    // The box of the dialog does the same with the libraries of the settings.
    lbFragmentLibrary("C:\\Kat\\lib.mqk", 0);
    kind(orvw2::kKindLibraries);
    freshPerson();
    person_->dialog({act::check(9955, 1), act::ok()});
    run(4800);
    EXPECT_TRUE(placed().empty());
    EXPECT_NE(lbCheckFragmentLibrary("C:\\Kat\\lib.mqk", 0), 0u);
}

TEST_F(GrafKatTest, ThePackageCatalogueInsertsAHostFragmentAndNeverASymbol) {
    ORV_SetTypeParamKat(1, orvw2::kKindFiles - 1);
    person_->dialog({act::check(9952, 0), act::ok()});
    person_->dialog(act::ok());  // the insertion dialog: into the document, source layers
    person_->cursor(act::fix(5, 5));
    run(1408);
    const auto d = dialogs();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].caption, cp("Каталог корпусов микросхем"));
    for (const auto& c : d[0].controls)
        if (c.id == 9954) {
            EXPECT_EQ(c.checked, 0);
            EXPECT_FALSE(c.enabled);
        }
    EXPECT_EQ(d[2].templateId, 11921);
    const auto p = placed();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, 0u) << "a host fragment carries no block of the library";
}

// A placed 4800 symbol of the library's fragment R1.
class EditTest : public GrafKatTest {
  protected:
    std::uint32_t placeR1() {
        kind(orvw2::kKindLibraries);
        person_->dialog({act::check(9952, 0), act::ok()})
            .file(cp("Обозначения\\R1"))
            .cursor(act::fix(0, 0));
        run(4800);
        const auto p = placed();
        EXPECT_EQ(p.size(), 1u);
        freshPerson();
        return p.empty() ? 0 : p[0].macro;
    }
    // The placement window's commands reach it while the process runs.
    placementtest::ProcessHooks hooks_;
};

TEST_F(EditTest, AnEditedSymbolIsPlacedFromItsStoredDrawingAtOnce) {
    const std::uint32_t macro = placeR1();
    ASSERT_NE(macro, 0u);
    person_->cursor(act::fix(50, 0));
    edit(macro);
    EXPECT_EQ(choosers(), 0u);
    EXPECT_TRUE(dialogs().empty());
    const auto p = placed();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].record, cp("lib.mqk|Обозначения|R1"));
}

TEST_F(EditTest, AMissingDrawingAsks20682WithTheWholeReference) {
    const std::uint32_t macro = placeR1();
    ASSERT_NE(macro, 0u);
    write("C:\\Kat\\lib.mqk", "limbor-fragment-library 1\n");
    person_->dialog(act::cancel());  // No
    edit(macro);
    const auto d = dialogs();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].templateId, 1001);
    for (const auto& c : d[0].controls)
        if (c.id == 9941) {
            EXPECT_EQ(c.text, cp("C:\\Kat\\lib.mqk|Обозначения|R1\nФрагмент не найден! ВЫБРАТЬ?"));
        }
    EXPECT_EQ(choosers(), 0u);
    EXPECT_EQ(placed().size(), 1u);
}

TEST_F(EditTest, AChooserThatOffersAPlaceWhileEditingIsOpenedAgainAndTheLoopEnds) {
    const std::uint32_t macro = placeR1();
    ASSERT_NE(macro, 0u);
    // Back from the placement window to the dialog; the library is chosen, the chooser offers
    // a section instead of a drawing twice, then the person gives up.
    person_->cursor(act::windowCommand(orvw::kDrawWindowId, orvw::kCmdChangeParams));
    person_->dialog(act::ok());
    person_->file(cp("Обозначения")).file(cp("Обозначения")).file(std::nullopt);
    edit(macro);
    const auto b = boxes();
    ASSERT_EQ(b.size(), 2u);
    for (const auto& t : b)
        EXPECT_EQ(t, cp("Необходимо выбрать обозначение элемента!\nПовторите выбор обозначения."));
    EXPECT_EQ(choosers(), 3u);
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(EditTest, AStoredReferenceThatLeavesTheFolderIsRefused) {
    const std::uint32_t macro = placeR1();
    ASSERT_NE(macro, 0u);
    for (const char* stored :
         {"..\\lib.mqk|Обозначения|R1", "D:\\x.mqh", "\\lib.mqk|a|b", "sub\\..\\..\\a.mqh"}) {
        SCOPED_TRACE(stored);
        freshPerson();
        const std::string bytes = cp(stored);
        char record[orvw2::kGrafKatRecordSize] = {};
        std::memcpy(record, bytes.data(), bytes.size());
        ASSERT_TRUE(
            GR_SaveDataOrvwObjGR(macro, 4800, orvw::kFlagRedoWithDialog, record, sizeof record));
        edit(macro);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0],
                  cp("Обозначение находится вне папки каталога!\nРедактирование невозможно."));
        EXPECT_EQ(choosers(), 0u);
    }
    EXPECT_TRUE(orvw2::ReferenceInsideFolder("a.mqh"));
    EXPECT_TRUE(orvw2::ReferenceInsideFolder("sub\\a..b.mqh"));
    EXPECT_TRUE(orvw2::ReferenceInsideFolder("lib.mqk|..|R1")) << "inside the library";
}

TEST_F(EditTest, AnEmptyStoredRecordCannotBeEdited) {
    const std::uint32_t macro = placeR1();
    ASSERT_NE(macro, 0u);
    char record[orvw2::kGrafKatRecordSize] = {};
    ASSERT_TRUE(
        GR_SaveDataOrvwObjGR(macro, 4800, orvw::kFlagRedoWithDialog, record, sizeof record));
    edit(macro);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], cp("Редактирование невозможно!\nНет информации об обозначении!"));
}

// ---- the direction bits

TEST_F(GrafKatTest, TheExtentFlagGoesToTheOneLargestCornerMagnitudeAndTiesGiveUp) {
    // The view: 800 x 600 units from the upper left corner; a drawing's corners are converted.
    double cx = 0, cy = 0, scale = 0;
    ASSERT_NE(GetViewParam(&cx, &cy, &scale), 0u);
    ASSERT_NE(SetViewParam(0, 0, 1.0), 0u);
    const struct {
        double x1, y1, x2, y2;
    } boxesOf[] = {
        {-500, -10, -450, 10}, {-10, 250, 10, 260}, {450, -10, 500, 10}, {-10, -290, 10, -250}};
    std::vector<std::uint32_t> bits;
    for (const auto& b : boxesOf) {
        write("C:\\Kat\\e.mqh", "limbor-document 1 fragment\nseg " + std::to_string(b.x1) + " " +
                                    std::to_string(b.y1) + " " + std::to_string(b.x2) + " " +
                                    std::to_string(b.y2) + " s1\n");
        bits.push_back(orvw2::FragmentExtentFlag("C:\\Kat\\e.mqh"));
    }
    // The corners' view magnitudes decide; compute what the host's conversion gives.
    for (std::size_t i = 0; i < std::size(boxesOf); ++i) {
        const auto& b = boxesOf[i];
        double v[4];
        SheetToView(b.x1, b.y1, &v[0], &v[1]);
        SheetToView(b.x2, b.y2, &v[2], &v[3]);
        for (double& m : v) m = std::fabs(m);
        std::uint32_t expected = 0x200;
        if (v[0] > v[1] && v[0] > v[2] && v[0] > v[3])
            expected = 0x800;
        else if (v[1] > v[0] && v[1] > v[2] && v[1] > v[3])
            expected = 0x400;
        else if (v[2] > v[0] && v[2] > v[1] && v[2] > v[3])
            expected = 0;
        EXPECT_EQ(bits[i], expected) << i;
    }
    // Two equal largest magnitudes: 0x200.
    write("C:\\Kat\\e.mqh", "limbor-document 1 fragment\nseg 0 0 0 0 s1\n");
    double xv = 0, yv = 0;
    SheetToView(0, 0, &xv, &yv);
    if (std::fabs(std::fabs(xv) - std::fabs(yv)) > 1e-9) {
        // The origin does not tie here: a point where the two view magnitudes are equal does.
        double x = 0, y = 0;
        ViewToSheet(300, 300, &x, &y);
        write("C:\\Kat\\e.mqh", "limbor-document 1 fragment\nseg " + std::to_string(x) + " " +
                                    std::to_string(y) + " " + std::to_string(x) + " " +
                                    std::to_string(y) + " s1\n");
    }
    EXPECT_EQ(orvw2::FragmentExtentFlag("C:\\Kat\\e.mqh"), 0x200u);
    EXPECT_EQ(orvw2::FragmentExtentFlag("C:\\Kat\\none.mqh"), 0u) << "nothing to measure";
}

// ---- the insertion dialog

class OtrisMqhTest : public GrafKatTest {
  protected:
    struct Call {
        std::string path, name;
        std::uint32_t layer = 9, mode = 9;
    };
    // Runs the insertion of a.mqh under a symbol object with `steps` in its dialog (OK at the
    // end) and answers what the placement received, read off the inserted objects.
    std::string nameShownAfter(std::vector<plat::user::DialogAction> steps) {
        steps.push_back(act::cancel());
        for (const auto& s : steps) person_->dialog(s);
        orvw::COrvwObjGR obj;
        orvw2::ExecWinOtrisMqh("C:\\Kat\\a.mqh");
        const auto views = dialogs();
        for (const auto& c : views.back().controls)
            if (c.id == 9921) return c.visible ? c.text : std::string("(hidden)");
        return "(none)";
    }
};

TEST_F(OtrisMqhTest, TheInsertionNameFollowsTheKindUnlessTheUserNamedItHimself) {
    EXPECT_EQ(nameShownAfter({}), "int C:\\Kat\\a.mqh");
    freshPerson();
    EXPECT_EQ(nameShownAfter({act::radio(9972)}), "ext C:\\Kat\\a.mqh");
    freshPerson();
    EXPECT_EQ(nameShownAfter({act::radio(9972), act::radio(9971)}), "int C:\\Kat\\a.mqh");
    freshPerson();
    EXPECT_EQ(nameShownAfter({act::edit(9921, "mine"), act::radio(9972), act::radio(9971)}),
              "mine");
    freshPerson();
    EXPECT_EQ(nameShownAfter({act::edit(9921, ""), act::radio(9972)}), "ext C:\\Kat\\a.mqh");
    freshPerson();
    EXPECT_EQ(nameShownAfter({act::radio(9973)}), "(hidden)");
    freshPerson();
    EXPECT_EQ(nameShownAfter({act::radio(9973), act::radio(9972)}), "ext C:\\Kat\\a.mqh");
}

TEST_F(OtrisMqhTest, OkIsEnabledWithANameOrWhenExploded) {
    nameShownAfter({act::edit(9921, "")});
    const auto first = dialogs();
    for (const auto& c : first.back().controls)
        if (c.id == 1) {
            EXPECT_FALSE(c.enabled);
        }
    freshPerson();
    nameShownAfter({act::edit(9921, ""), act::radio(9973)});
    const auto second = dialogs();
    for (const auto& c : second.back().controls)
        if (c.id == 1) {
            EXPECT_TRUE(c.enabled);
        }
}

// The words of a call-log line.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = line.find(' ', at);
        out.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

TEST_F(OtrisMqhTest, TheChoiceReachesThePlacementWithItsNameModeAndLayer) {
    const struct {
        std::vector<plat::user::DialogAction> steps;
        const char* prefix;  // of the insertion name
        const char* external;
        const char* layer;  // the current-layer flag of the reading and the insertion
        bool exploded;
    } cases[] = {
        {{}, "\"int ", "0", "0", false},
        {{act::radio(9972), act::radio(9974)}, "\"ext ", "1", "1", false},
        {{act::radio(9973), act::radio(9974)}, nullptr, "0", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        freshPerson();
        ASSERT_NE(lbNewDocument(1, ""), 0u);
        auto steps = c.steps;
        steps.push_back(act::ok());
        for (const auto& s : steps) person_->dialog(s);
        person_->cursor(act::fix(10, 10));
        plat::host::callLog().clear();
        plat::host::callLog().enable(true);
        {
            orvw::COrvwObjGR obj;
            orvw2::ExecWinOtrisMqh("C:\\Kat\\a.mqh");
        }
        plat::host::callLog().enable(false);
        std::vector<std::string> read, def, insert, explode;
        for (const auto& l : plat::host::callLog().lines()) {
            if (l.rfind("lbReadFragment ", 0) == 0) read.push_back(l);
            if (l.rfind("lbGetFragmentDef ", 0) == 0) def.push_back(l);
            if (l.rfind("lbInsertFragment ", 0) == 0) insert.push_back(l);
            if (l.rfind("lbExplodeGroup ", 0) == 0) explode.push_back(l);
        }
        ASSERT_EQ(read.size(), 1u);
        const auto r = words(read[0]);
        EXPECT_EQ(r[r.size() - 2], c.layer);
        ASSERT_EQ(def.size(), 1u);
        const auto d = words(def[0]);
        EXPECT_EQ(d.back(), c.external);
        if (c.prefix) {
            EXPECT_NE(def[0].find(c.prefix), std::string::npos) << def[0];
        }
        EXPECT_EQ(explode.size(), c.exploded ? 1u : 0u);
        ASSERT_EQ(insert.size(), c.exploded ? 0u : 1u);
        if (!c.exploded) {
            const auto i = words(insert[0]);
            EXPECT_EQ(i[2], c.layer);
        }
    }
}

}  // namespace
}  // namespace grafkattest
