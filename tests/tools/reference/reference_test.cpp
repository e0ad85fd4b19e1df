// The element reference: the committed docs/ELEMENTS.md is what orvw_reference makes now; the
// survey tells the placement processes apart and reads the hot points of the placed symbols
// from the document; the Markdown keeps every row a row of six cells whatever the texts hold,
// and every element that draws a device is found by its letter code. The in-process host the
// survey runs under leaves the library started and its window closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "gallery.h"
#include "host/geometry.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host_windows.h"
#include "letter_codes.h"
#include "markdown.h"
#include "pin_roles.h"
#include "pointing.h"
#include "res/resources.h"
#include "run_program.h"
#include "settings/settings_store.h"
#include "sheets.h"
#include "survey.h"
#include "text/text.h"
#include "tools/common/in_process_host.h"
#include "windows/kat_windows.h"

namespace {

namespace fs = std::filesystem;
using orvw::reference::After;
using orvw::reference::Entry;
using orvw::reference::HotPoint;
using orvw::reference::Process;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The first line where two texts differ, both sides shown.
std::string firstDifference(const std::string& committed, const std::string& made) {
    std::istringstream a(committed), b(made);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "no line differs (line ends?)";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  committed: " + (moreA ? la : "(end)") +
                   "\n  made now:  " + (moreB ? lb : "(end)");
    }
}

TEST(ElementReference, TheCommittedReferenceIsWhatTheLibraryMakesNow) {
    const fs::path folder = plat::fs::limborHome() / "reference";
    fs::remove_all(folder);
    const testsupport::ProgramRun r = testsupport::runProgram("orvw_reference", {folder.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string made = contentOf(folder / orvw::reference::kFileName);
    ASSERT_FALSE(made.empty()) << r.output;
    const std::string committed = contentOf(fs::path(ORVW_SOURCE_DIR) / "docs" / "ELEMENTS.md");
    EXPECT_TRUE(committed == made)
        << "docs/ELEMENTS.md is not the reference the library makes now, at "
        << firstDifference(committed, made) << "\nrun build/bin/orvw_reference docs";
}

// The reference is written whatever becomes of standard output; a summary that could not be
// written there makes the status 2, with one line on standard error.
TEST(ElementReference, TheReferenceIsWrittenWhenTheSummaryCannotBe) {
    const fs::path folder = plat::fs::limborHome() / "reference-unseen";
    const struct {
        testsupport::Output output;
        const char* why;
    } cases[] = {{testsupport::Output::Full, "No space left on device"},
                 {testsupport::Output::Closed, "it is closed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(folder);
        const testsupport::ProgramStreams r =
            testsupport::runProgramInto(c.output, "orvw_reference", {folder.string()});
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.err, std::string("orvw_reference: the summary could not be written to "
                                     "standard output: ") +
                             c.why + "\n");
        EXPECT_FALSE(contentOf(folder / orvw::reference::kFileName).empty());
    }
}

TEST(ElementReference, TheProgramTakesOneFolderAndOneForTheSheets) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"a", "b"},
                                                 {"--help"},
                                                 {"a", "--sheets"},
                                                 {"a", "--other", "b"},
                                                 {"a", "--sheets", ""},
                                                 {"a", "--sheets", "b", "c"}})
        EXPECT_EQ(testsupport::runProgram("orvw_reference", args).exitCode, 64) << args.size();
}

// The README's main command writes a sheet for each catalogue beside the reference, under the
// names the reference gives them.
TEST(ElementReference, TheSheetsAreWrittenUnderTheNamesTheReferenceGives) {
    const fs::path folder = plat::fs::limborHome() / "reference-sheets";
    fs::remove_all(folder);
    const testsupport::ProgramRun r = testsupport::runProgram(
        "orvw_reference", {(folder / "doc").string(), "--sheets", (folder / "sheets").string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string doc = contentOf(folder / "doc" / orvw::reference::kFileName);
    std::vector<std::int32_t> catalogues;
    for (const orvw::gallery::Element& e : orvw::gallery::elements())
        if (catalogues.empty() || catalogues.back() != orvw::gallery::catalogueOf(e.id))
            catalogues.push_back(orvw::gallery::catalogueOf(e.id));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder / "sheets")) {
        ++files;
        EXPECT_EQ(contentOf(entry.path()).rfind("<?xml", 0), 0u) << entry.path();
    }
    EXPECT_EQ(files, catalogues.size());
    for (std::int32_t c : catalogues) {
        SCOPED_TRACE(c);
        const std::string name = orvw::reference::sheetFile(c);
        EXPECT_TRUE(fs::exists(folder / "sheets" / name));
        EXPECT_NE(doc.find(std::string(orvw::reference::kSheetFolder) + "/" + name),
                  std::string::npos);
    }
}

// The in-process start that the survey and the dialog pictures run under: the library has run
// its start-up as a person first opens its window at the host, and its window is closed
// again as a person closes it, with the catalogue windows the start opened: no library window
// stands while what follows runs.
TEST(InProcessHost, TheLibraryHasStartedAndItsWindowsAreClosedAgain) {
    const struct {
        const char* what;
        bool userCatalogueAtStart;
    } cases[] = {
        {"a fresh install", false},
        // The user catalogue of one symbol, set to open at the start.
        {"the user catalogue opening at the start", true},
    };
    constexpr std::int32_t kUserCatalogue = 4700;
    const fs::path base = plat::fs::limborHome();
    const fs::path home = base / ("in-process-home-" + std::to_string(getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        orvw::tools::startHost(home, testsupport::shippedData());
        // The library as the host has just loaded it, whatever ran in this process before.
        orvw::theApp.InitInstance();
        if (c.userCatalogueAtStart) {
            orvw::theApp.LoadSettings();
            const std::uint32_t ids[2] = {2601, 0};
            std::memcpy(reinterpret_cast<char*>(&orvw::theApp.m_parData.parKatPolz) +
                            offsetof(orvw::ParKatPolz, ids),
                        ids, sizeof ids);
            orvw::theApp.m_parData.parKatPolz.openAtStart = 1;
            orvw::theApp.SaveSettings();
        }
        orvw::tools::startLibrary();
        // The user catalogue's window opened at the start and wrote its place as it closed.
        orvw::KatWndPlace place;
        EXPECT_EQ(orvw::Settings().readValue(kUserCatalogue, &place, sizeof place, nullptr),
                  c.userCatalogueAtStart);
        EXPECT_TRUE(orvw::theApp.m_bStarted);
        EXPECT_EQ(orvw::theApp.m_pOrvwWnd, nullptr);
        EXPECT_EQ(limbor::findWindow(limbor::kMainLibraryWindowId), plat::win::HWND{});
        EXPECT_TRUE(limbor::libraryWindows().empty());
        orvw::tools::endHost();
        orvw::theApp.InitInstance();
        setenv("LIMBOR_HOME", base.c_str(), 1);
        fs::remove_all(home);
    }
}

// Every element surveyed once, under a host of this process's own.
class Survey : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const fs::path base = plat::fs::limborHome();
        home_ = new fs::path(base / ("reference-home-" + std::to_string(getpid())));
        auto person = orvw::tools::startHost(*home_, testsupport::shippedData());
        entries_ = new std::vector<Entry>(orvw::reference::surveyAll(*person));
        // The sheets of the transistors and of the capacitors, as the host received them.
        for (const std::int32_t catalogue : {3300, 1300}) {
            const orvw::reference::OwnDocument doc;
            for (const auto& [c, list] : orvw::reference::byCatalogue(*entries_))
                if (c == catalogue) orvw::reference::drawSheet(c, list, *person);
            (catalogue == 3300 ? sheet_ : capacitors_) = new std::vector<std::string>(
                plat::host::dumpDocument(plat::host::model(), doc.ref()));
            markStyle_ =
                static_cast<int>(plat::host::model().document(doc.ref())->lineStyles.size() - 1);
        }
        // The host stays up for the tests that place elements again.
        person_ = new std::shared_ptr<plat::user::ProgrammablePerson>(std::move(person));
        base_ = new fs::path(base);
    }
    static void TearDownTestSuite() {
        orvw::tools::endHost();
        setenv("LIMBOR_HOME", base_->c_str(), 1);
        delete person_;
        delete base_;
        fs::remove_all(*home_);
        delete home_;
        delete entries_;
        delete sheet_;
        delete capacitors_;
    }
    static const Entry& entry(std::int32_t id) {
        static const Entry none;
        for (const Entry& e : *entries_)
            if (e.id == id) return e;
        return none;
    }

    static plat::user::ProgrammablePerson& person() { return **person_; }

    static fs::path* home_;
    static fs::path* base_;
    static std::shared_ptr<plat::user::ProgrammablePerson>* person_;
    static std::vector<Entry>* entries_;
    static std::vector<std::string>* sheet_;
    static std::vector<std::string>* capacitors_;
    static int markStyle_;
};

fs::path* Survey::home_ = nullptr;
fs::path* Survey::base_ = nullptr;
std::shared_ptr<plat::user::ProgrammablePerson>* Survey::person_ = nullptr;
std::vector<Entry>* Survey::entries_ = nullptr;
std::vector<std::string>* Survey::sheet_ = nullptr;
std::vector<std::string>* Survey::capacitors_ = nullptr;
int Survey::markStyle_ = 0;

TEST_F(Survey, EveryElementOnceInTheOrderOfItsIdWithItsName) {
    const std::vector<orvw::gallery::Element> all = orvw::gallery::elements();
    ASSERT_EQ(entries_->size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ((*entries_)[i].id, all[i].id);
        EXPECT_FALSE((*entries_)[i].name.empty()) << all[i].id;
    }
}

TEST_F(Survey, TellsTheProcessesApartAndWhatFollowsTheFirstCopy) {
    struct Case {
        std::int32_t id;
        Process process;
        After after;
        bool placed;
        std::int32_t onto;
    };
    const Case cases[] = {
        // A resistor repeats; a device general symbol is placed once.
        {2501, Process::BasePoint, After::Repeats, true, 0},
        {1102, Process::BasePoint, After::Ends, true, 0},
        // A function mark asks for the symbol to join with.
        {1127, Process::BasePoint, After::Prompt, true, 0},
        // The device outline by two corners, the magnetic core by two points.
        {1101, Process::TwoCorners, After::Ends, true, 0},
        {2914, Process::TwoPoints, After::Prompt, true, 0},
        // A housing onto the first transistor; the pusher onto a contact, its dialog again.
        {3316, Process::Pointing, After::Ends, true, 3301},
        {2622, Process::Pointing, After::Dialog, true, 2601},
        // The mechanical link between two contacts goes on with the next part.
        {2623, Process::LinkByParts, After::Goes, true, 2601},
        // The graphic-symbol catalogue places its first ready drawing and opens again.
        {4800, Process::ReadyDrawing, After::Dialog, true, 0},
        // The microchip editor refuses its defaults.
        {1402, Process::None, After::Ends, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Entry& e = entry(c.id);
        EXPECT_EQ(e.process, c.process);
        EXPECT_EQ(e.after, c.after);
        EXPECT_EQ(e.placed, c.placed);
        EXPECT_EQ(e.onto, c.onto);
    }
    EXPECT_EQ(entry(2623).afterPrompt, entry(2623).prompts.back());
    EXPECT_EQ(entry(2622).afterDialog.id, entry(2622).dialogs.front().id);
    ASSERT_FALSE(entry(1402).messages.empty());
    EXPECT_NE(entry(1402).messages.front().find("Последняя строка"), std::string::npos);
    ASSERT_EQ(entry(4800).choosers.size(), 1u);
    EXPECT_EQ(entry(4800).choosers.front(), "«Выбор фрагмента»: «Реле\\Реле с двумя контактами»");
}

TEST_F(Survey, ReadsTheHotPointsOfThePlacedSymbolWithTheirKindAndPlace) {
    const auto points = [](std::int32_t id) {
        std::vector<std::string> out;
        for (const HotPoint& p : entry(id).hotPoints)
            out.push_back(std::to_string(p.type) + ":" + std::to_string(p.number) + "@" +
                          std::to_string(p.x) + "," + std::to_string(p.y));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(points(2501), (V{"1:1@0.000000,0.000000", "1:2@20.000000,0.000000"}));
    EXPECT_EQ(points(3301),
              (V{"1:1@0.000000,0.000000", "1:2@10.000000,7.500000", "1:3@10.000000,-7.500000"}));
    // The corners come from the two points the survey gives: the origin and (10, 20).
    EXPECT_EQ(points(1101), (V{"3:0@0.000000,0.000000", "3:0@0.000000,20.000000",
                               "3:0@10.000000,20.000000", "3:0@10.000000,0.000000"}));
    // The connector table: a numbered point at each side of each of its rows.
    const std::vector<HotPoint>& table = entry(3526).hotPoints;
    int rows = 0;
    for (const HotPoint& p : table) rows += p.type == 2 ? 1 : 0;
    EXPECT_EQ(rows, 20);
    // Drawn onto a placed symbol: the housing's own drawing has none, the transistor's are not
    // counted as its.
    EXPECT_TRUE(entry(3316).hotPoints.empty());
}

// The roles are data of their own: each names a numbered hot point that the element's placed
// symbol has, so that a change of a symbol's pins cannot leave a role on a pin that is gone.
TEST_F(Survey, EveryPinRoleNamesAHotPointTheElementHas) {
    ASSERT_FALSE(orvw::reference::pinRoles().empty());
    for (const auto& [key, role] : orvw::reference::pinRoles()) {
        const auto& [id, number] = key;
        SCOPED_TRACE(std::to_string(id) + " pin " + std::to_string(number) + " " + role);
        EXPECT_EQ(entry(id).id, id) << "no such element";
        EXPECT_FALSE(role.empty());
        bool found = false;
        for (const HotPoint& p : entry(id).hotPoints)
            found = found || ((p.type == 1 || p.type == 2) && p.number == number);
        EXPECT_TRUE(found) << "the placed symbol has no hot point with that number";
    }
    // A note on the pins stands for an element of the library.
    for (const auto& [id, note] : orvw::reference::pinNotes()) EXPECT_EQ(entry(id).id, id);
}

// The texts of the library's dialogs and menus (UTF-8), as a person reads them there.
std::set<std::string> shownTexts() {
    std::set<std::string> out;
    const std::function<void(const std::vector<plat::res::MenuItem>&)> items =
        [&](const std::vector<plat::res::MenuItem>& list) {
            for (const plat::res::MenuItem& i : list) {
                out.insert(plat::text::u8(i.text));
                items(i.items);
            }
        };
    for (const char* module : {"orvw", "orvw2"}) {
        const plat::res::Module* m = plat::res::findModule(module);
        if (!m) continue;
        for (const auto& [id, t] : m->dialogs)
            for (const plat::res::ControlTemplate& c : t.controls)
                out.insert(plat::text::u8(c.text));
        for (const auto& [id, menu] : m->menus) items(menu.items);
    }
    return out;
}

// What a newcomer needs of the pins beyond their places at the defaults stands beside them: where
// a composed microchip's pins stand, that a connector table's rows stay blank until they are
// numbered or given texts, that a winding's drawing marks no start. Each control or menu item a
// note names («...») is one the library shows, under the text it shows.
TEST_F(Survey, TheNotesOnThePinsSayWhatTheDefaultsDoNotShowInTheLibrarysOwnWords) {
    const struct {
        std::int32_t id;
        std::vector<const char*> says;
    } cases[] = {
        {1402,
         {"base point", "5 mm left of the body", "15 mm wide", "7.5 mm wider",
          "40 mm right of an input pin", "5 mm below the part's top", "2.5 mm"}},
        {3526, {"drawn blank", "«Контакт ...»", "given texts", "«Чтение ...»"}},
        {2902, {"marks no start", "pin 1", "pin 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string cell = orvw::reference::hotPointsCell(entry(c.id));
        for (const char* words : c.says) EXPECT_NE(cell.find(words), std::string::npos) << words;
    }
    const std::set<std::string> shown = shownTexts();
    ASSERT_FALSE(shown.empty());
    for (const auto& [id, note] : orvw::reference::pinNotes())
        for (std::size_t at = note.find("«"); at != std::string::npos; at = note.find("«", at)) {
            const std::size_t from = at + std::string("«").size(), to = note.find("»", from);
            ASSERT_NE(to, std::string::npos) << note;
            EXPECT_TRUE(shown.contains(note.substr(from, to - from)))
                << id << ": " << note.substr(from, to - from);
            at = to;
        }
}

// Every element draws a device with its letter code or is said to draw none, never both; each
// code is one of the reference's, which has elements or says how its devices are drawn, once.
TEST_F(Survey, EveryDeviceElementHasItsLetterCodeAndEveryOtherSaysWhatItIs) {
    EXPECT_EQ(orvw::reference::givenMoreThanOnce(), std::vector<std::int32_t>{});
    std::map<std::string, int> seen;
    for (const orvw::reference::LetterCode& c : orvw::reference::letterCodes()) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(++seen[c.code], 1) << "twice";
        EXPECT_FALSE(std::string(c.meaning).empty());
    }
    std::map<std::string, int> elements;
    for (const Entry& e : *entries_) {
        SCOPED_TRACE(std::to_string(e.id) + " " + e.name);
        const std::string code = orvw::reference::letterCodeOf(e.id);
        const bool none = orvw::reference::noDevices().contains(e.id);
        EXPECT_NE(code.empty(), !none) << "a code, or what it is when it draws no device";
        if (!code.empty()) {
            EXPECT_TRUE(seen.contains(code)) << code << " is not among the reference's codes";
            ++elements[code];
        }
    }
    for (const orvw::reference::LetterCode& c : orvw::reference::letterCodes())
        EXPECT_TRUE(elements.contains(c.code) || c.drawnAs) << c.code << " leads nowhere";
    // Only the library's elements are given.
    const auto isElement = [](std::int32_t id) { return entry(id).id == id; };
    for (const auto& [id, code] : orvw::reference::elementCodes())
        EXPECT_TRUE(isElement(id)) << id << " " << code;
    for (const auto& [id, what] : orvw::reference::noDevices())
        EXPECT_TRUE(isElement(id)) << id << " " << what;
}

// The codes lead to the elements that draw their devices, not to whole catalogues: a thermal
// relay is the element of that name and its heater, not every relay and switching device.
TEST_F(Survey, ALetterCodeLeadsToTheElementsOfItsDevice) {
    const struct {
        const char* code;
        std::vector<std::int32_t> elements;
    } cases[] = {
        {"KK", {2103, 2112}},
        {"QF", {2605}},
        {"SB", {2606, 2607, 2608, 2609, 2611, 2612, 3714}},
        {"KT", {2602, 2603, 2604}},
        {"VT",
         {3301, 3302, 3303, 3304, 3305, 3306, 3307, 3308, 3309, 3310, 3311, 3312, 3313, 3314,
          3315}},
        {"FU", {1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1811, 1812, 1813, 1814}},
        {"QS", {1810}},
        {"XS", {3501, 3509, 3510, 3515, 3706}},
        {"BQ", {3602, 3603}},
        {"U", {1104, 1108, 3109, 3110, 3111, 3112, 3113}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<std::int32_t> found;
        for (const auto& [id, code] : orvw::reference::elementCodes())
            if (code == c.code) found.push_back(id);
        EXPECT_EQ(found, c.elements);
    }
    // What draws no device has no code.
    for (std::int32_t none : {1319, 1503, 1519, 2622, 2623, 2624, 2704, 3316, 3527, 4514, 4800})
        EXPECT_EQ(orvw::reference::letterCodeOf(none), "") << none;
}

// The reference lists every element with a code under that code in its index, linked to its
// catalogue's table, and gives the code beside the element in that table; a code without
// elements of its own says how its devices are drawn.
TEST_F(Survey, TheIndexListsEveryElementUnderItsCodeAndItsTableGivesTheCode) {
    const std::string doc = orvw::reference::markdown(*entries_);
    const auto rowOf = [&doc](const std::string& start) {
        const std::size_t at = doc.find("\n" + start);
        return at == std::string::npos ? std::string()
                                       : doc.substr(at + 1, doc.find('\n', at + 1) - at - 1);
    };
    for (const Entry& e : *entries_) {
        SCOPED_TRACE(e.id);
        const std::string code = orvw::reference::letterCodeOf(e.id);
        const std::string row = rowOf("| " + std::to_string(e.id) + " | ");
        ASSERT_FALSE(row.empty());
        EXPECT_NE(row.find(" | " + (code.empty() ? std::string("—") : code) + " | "),
                  std::string::npos)
            << row;
        if (code.empty()) continue;
        const std::string link = "[" + std::to_string(e.id) + "](#c" +
                                 std::to_string(orvw::gallery::catalogueOf(e.id) / 100) + ")";
        EXPECT_NE(rowOf("| " + code + " | ").find(link), std::string::npos) << code;
    }
    EXPECT_NE(rowOf("| KM | ").find("2704"), std::string::npos) << rowOf("| KM | ");
}

// The sheet of a catalogue holds each of its elements placed as the survey placed it: a ring
// in the marks' style at every numbered hot point with its number beside it, a cross of four
// strokes at every reference point, and each element's id.
TEST_F(Survey, ASheetMarksEveryHotPointOfItsCatalogue) {
    const std::string style = " s" + std::to_string(markStyle_);
    int rings = 0, strokes = 0;
    std::map<std::string, int> numbers;
    for (std::size_t i = 0; i < sheet_->size(); ++i) {
        const std::string& line = (*sheet_)[i];
        if (line.size() < style.size() ||
            line.compare(line.size() - style.size(), style.size(), style) != 0)
            continue;
        const std::string kind = line.substr(line.find_first_not_of(' '), 4);
        if (kind == "circ") {
            ++rings;
            // The number follows its ring.
            ASSERT_LT(i + 1, sheet_->size());
            const std::string& text = (*sheet_)[i + 1];
            ASSERT_NE(text.find("text"), std::string::npos) << text;
            ++numbers[text.substr(text.find('"'))];
        } else if (kind == "seg ") {
            ++strokes;
        }
    }
    int numbered = 0, reference = 0;
    std::map<std::string, int> expected;
    for (const Entry& e : *entries_) {
        if (orvw::gallery::catalogueOf(e.id) != 3300) continue;
        for (const HotPoint& p : e.hotPoints) {
            if (p.type == 3) {
                ++reference;
                continue;
            }
            ++numbered;
            ++expected["\"" + std::to_string(p.number) + "\""];
        }
    }
    EXPECT_EQ(rings, numbered);
    EXPECT_EQ(strokes, 4 * reference);
    EXPECT_EQ(numbers, expected);
    const std::string all = plat::host::joinLines(*sheet_);
    for (const Entry& e : *entries_) {
        if (orvw::gallery::catalogueOf(e.id) != 3300) continue;
        EXPECT_NE(all.find("\"" + std::to_string(e.id) + "\""), std::string::npos) << e.id;
    }
}

// A segment of a dumped document, with its style.
struct Stroke {
    double x1, y1, x2, y2;
    std::string style;
};

std::vector<Stroke> strokesOf(const std::vector<std::string>& dump) {
    std::vector<Stroke> out;
    for (const std::string& line : dump) {
        std::istringstream in(line);
        std::string kind;
        Stroke s;
        if (in >> kind && kind == "seg" && in >> s.x1 >> s.y1 >> s.x2 >> s.y2 >> s.style)
            out.push_back(s);
    }
    return out;
}

// The distance between two segments in the plane.
double distance(const Stroke& a, const Stroke& b) {
    const auto toSegment = [](double px, double py, const Stroke& s) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len = dx * dx + dy * dy;
        const double t =
            len == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / len, 0.0, 1.0);
        return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
    };
    const auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const bool cross =
        side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1) * side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2) < 0 &&
        side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1) * side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2) < 0;
    if (cross) return 0;
    return std::min({toSegment(a.x1, a.y1, b), toSegment(a.x2, a.y2, b), toSegment(b.x1, b.y1, a),
                     toSegment(b.x2, b.y2, a)});
}

TEST(ReferenceSheets, TheDistanceOfTwoStrokes) {
    const Stroke across{-1, 0, 1, 0, ""};
    EXPECT_EQ(distance(across, {0, -1, 0, 1, ""}), 0);
    EXPECT_DOUBLE_EQ(distance(across, {3, 0, 4, 0, ""}), 2);
    EXPECT_DOUBLE_EQ(distance(across, {0, 0.5, 0, 2, ""}), 0.5);
    EXPECT_DOUBLE_EQ(distance(across, {2, 1, 3, 2, ""}), std::hypot(1, 1));
}

// The cross at a reference point leaves what the symbol draws about the point to be seen: the
// polarity sign 1319, a plus of 2 mm about its reference point, is touched by none of the
// cross's strokes, nor is any other stroke of the capacitors' sheet.
TEST_F(Survey, ASymbolIsNotHiddenByTheCrossOfItsReferencePoint) {
    const std::string markStyle = "s" + std::to_string(markStyle_);
    std::vector<Stroke> marks, drawn;
    for (const Stroke& s : strokesOf(*capacitors_))
        (s.style == markStyle ? marks : drawn).push_back(s);
    ASSERT_FALSE(marks.empty()) << "the capacitors' one reference point is 1319's";
    double nearest = 1e9;
    for (const Stroke& m : marks)
        for (const Stroke& d : drawn) nearest = std::min(nearest, distance(m, d));
    EXPECT_GT(nearest, 0.2);
}

TEST(ReferenceMarkdown, ARowStaysSixCellsWhateverItsTextsHold) {
    Entry e;
    e.id = 9999;
    e.name = "a | b <i>*c*</i>";
    e.process = Process::Pointing;
    e.prompts = {"Укажите | символ"};
    e.placed = true;
    e.dialogs = {{"orvw2", 10504, "x|y"}};
    e.messages = {"first line\nsecond | line"};
    e.hotPoints = {{1, 1, "A|B", 0, 0}};
    const std::string doc = orvw::reference::markdown({e});
    const std::size_t at = doc.find("| 9999 |");
    ASSERT_NE(at, std::string::npos) << doc;
    const std::string row = doc.substr(at, doc.find('\n', at) - at);
    int bars = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == '|' && (i == 0 || row[i - 1] != '\\')) ++bars;
    EXPECT_EQ(bars, 7) << row;
    EXPECT_NE(row.find("a \\| b &lt;i&gt;\\*c\\*&lt;/i&gt;"), std::string::npos) << row;
    EXPECT_NE(row.find("first line second \\| line"), std::string::npos) << row;
    EXPECT_NE(row.find("10504 «x\\|y» `orvw2-105.svg`"), std::string::npos) << row;
}

TEST(ReferenceMarkdown, CellsSayWhatTheSurveyFound) {
    Entry e;
    e.process = Process::BasePoint;
    e.placed = true;
    // Stored in this order: a reference point, two pins (one named), a numbered point.
    e.hotPoints = {{0, 3, "", 5, 5}, {1, 1, "", 0, 0}, {2, 1, "K", 20, -2.5}, {3, 2, "", 10, 7}};
    EXPECT_EQ(orvw::reference::hotPointsCell(e),
              "pins 1 (0, 0), 2 «K» (20, -2.5); points 3 (10, 7); reference (5, 5)");
    EXPECT_EQ(orvw::reference::dialogsCell(e), "—");
    // The roles of the pins beside their numbers; the microchip's note on its pins.
    Entry transistor;
    transistor.id = 3301;
    transistor.hotPoints = {{1, 1, "", 0, 0}, {2, 1, "", 10, 7.5}, {3, 1, "", 10, -7.5}};
    EXPECT_EQ(orvw::reference::hotPointsCell(transistor),
              "pins 1 *base* (0, 0), 2 *collector* (10, 7.5), 3 *emitter* (10, -7.5)");
    EXPECT_EQ(orvw::reference::codeCell(transistor), "VT");
    Entry microchip;
    microchip.id = 1402;
    EXPECT_EQ(orvw::reference::codeCell(microchip), "DD");
    Entry mark;
    mark.id = 1319;
    EXPECT_EQ(orvw::reference::codeCell(mark), "—");
    EXPECT_EQ(orvw::reference::hotPointsCell(microchip).rfind("—; a microchip is composed", 0), 0u)
        << orvw::reference::hotPointsCell(microchip);

    // The library's own base-point prompt says nothing more; what follows is numbered, the same
    // prompt under the same number.
    std::vector<std::string> notes;
    e.prompts = {"Укажите базовую точку обозначения"};
    e.after = After::Prompt;
    e.afterPrompt = "join";
    EXPECT_EQ(orvw::reference::placementCell(e, notes), "base point; then P1");
    e.afterPrompt = "other";
    EXPECT_EQ(orvw::reference::placementCell(e, notes), "base point; then P2");
    e.afterPrompt = "join";
    EXPECT_EQ(orvw::reference::placementCell(e, notes), "base point; then P1");
    EXPECT_EQ(notes, (std::vector<std::string>{"join", "other"}));

    Entry refused;
    refused.messages = {"Нет!"};
    refused.choosers = {"«Выбор», given up"};
    EXPECT_EQ(orvw::reference::placementCell(refused, notes),
              "no placement process; nothing placed at the defaults<br>message «Нет!»"
              "<br>chooser «Выбор», given up");
}

// The point that the host program's listing gives for a placed symbol selects that symbol and
// no other, as `select at` takes it: for every symbol on the sheet of every catalogue, where the
// elements stand side by side and the symbols drawn onto others lie on them. The point is on
// the symbol's drawing.
TEST_F(Survey, ThePointTheListingGivesForASymbolSelectsThatSymbol) {
    for (const auto& [catalogue, list] : orvw::reference::byCatalogue(*entries_)) {
        SCOPED_TRACE(catalogue);
        const orvw::reference::OwnDocument doc;
        orvw::reference::drawSheet(catalogue, list, person());
        const plat::host::Model& m = plat::host::model();
        const std::vector<plat::host::Ref> symbols = limbor::pointableSymbols(m, doc.ref());
        EXPECT_FALSE(symbols.empty());
        for (const plat::host::Ref s : symbols) {
            SCOPED_TRACE(m.findExtra(s)->macroParams->elementId);
            const auto at = limbor::pointOf(m, doc.ref(), s);
            ASSERT_TRUE(at.has_value());
            EXPECT_EQ(limbor::symbolAt(m, doc.ref(), at->first, at->second), s)
                << at->first << " " << at->second;
            EXPECT_LT(plat::host::distanceTo(m, s, at->first, at->second), 1e-3);
        }
    }
}

}  // namespace
