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
#include "marks.h"
#include "pin_roles.h"
#include "pin_rules.h"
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
using orvw::reference::Choice;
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

// The texts that `text` quotes («...») which are no control's text or dialog's caption that the
// library shows, the blanks at their ends aside (which a person does not see); a quote with
// blanks at its ends is one of them too.
std::vector<std::string> quotedTextsNotShown(const std::string& text) {
    const auto trimmed = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    };
    static const std::set<std::string> shown = [&] {
        std::set<std::string> out;
        for (const std::string& t : shownTexts()) out.insert(trimmed(t));
        for (const char* module : {"orvw", "orvw2"})
            if (const plat::res::Module* m = plat::res::findModule(module))
                for (const auto& [id, t] : m->dialogs)
                    out.insert(trimmed(plat::text::u8(t.caption)));
        return out;
    }();
    std::vector<std::string> out;
    for (std::size_t at = text.find("«"); at != std::string::npos; at = text.find("«", at)) {
        const std::size_t from = at + std::string("«").size(), to = text.find("»", from);
        if (to == std::string::npos) return {text.substr(at)};
        const std::string quoted = text.substr(from, to - from);
        if (quoted != trimmed(quoted) || !shown.contains(quoted)) out.push_back(quoted);
        at = to;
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

// Steps made in an element's dialogs, as the person makes them.
Choice radio(int dialog, int id) {
    return {dialog, Choice::Kind::Radio, id, 0, {}, {}};
}
Choice check(int dialog, int id, int on) {
    return {dialog, Choice::Kind::Check, id, on, {}, {}};
}
Choice press(int dialog, int id) {
    return {dialog, Choice::Kind::Button, id, 0, {}, {}};
}
Choice typed(int dialog, int id, std::string text) {
    return {dialog, Choice::Kind::Text, id, 0, std::move(text), {}};
}

// The scenario line that makes a choice.
std::string scenarioLine(const Choice& c) {
    switch (c.kind) {
        case Choice::Kind::Radio:
            return "radio " + std::to_string(c.control);
        case Choice::Kind::Check:
            return "check " + std::to_string(c.control) + (c.value ? " on" : " off");
        case Choice::Kind::Button:
            return "press " + std::to_string(c.control);
        case Choice::Kind::Text:
            return "edit " + std::to_string(c.control) + " " + c.text;
    }
    return {};
}

// The choices of a dialog as it first asks: each radio button not set and each check box
// turned over that the person can reach, the other picture buttons of a chooser, the ends of
// an up-down's range that the edit before it does not hold.
TEST_F(Survey, TheChoicesAreThoseItsDialogsOffer) {
    const struct {
        std::int32_t id;
        std::vector<std::string> choices;
    } cases[] = {
        // The contact chooser: its buttons but the first, which the defaults press.
        {2601, {"press 9902", "press 9903", "press 9904", "press 9905", "press 9906"}},
        // The breaker: the radios not set and both ends of the step's range.
        {2605, {"radio 9971", "radio 9972", "radio 9975", "edit 9920 5", "edit 9920 50"}},
        // A gate: its boxes of inputs 3 to 8 (1 and 2 cannot be cleared), the output
        // positions of the two inputs (those of inputs 3 to 8 are disabled).
        {1403,
         {"check 9953 on", "check 9954 on", "check 9955 on", "check 9956 on", "check 9957 on",
          "check 9958 on", "radio 9972", "radio 9979", "radio 9981", "radio 9982"}},
        // The emitters' count starts at the low end of its range.
        {3314, {"radio 9972", "radio 9974", "edit 9920 8"}},
        // No dialog, no choices.
        {2614, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> found;
        for (const Choice& choice : entry(c.id).choices) found.push_back(scenarioLine(choice));
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = c.choices;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
        EXPECT_EQ(entry(c.id).variants.size(), entry(c.id).choices.size());
    }
}

// The elements whose pins a choice of their dialogs moves are found by placing each with each
// choice. Each has its entry among the pins that move with the choices in the committed
// reference, linked from its row, listing every choice that moves them, and no other element
// has one; where a number typed moves them, the entry gives their rule; a rule stands only for
// an element whose pins move.
TEST_F(Survey, EveryElementWhosePinsMoveWithItsChoicesHasItsRuleInTheCommittedReference) {
    const std::string committed = contentOf(fs::path(ORVW_SOURCE_DIR) / "docs" / "ELEMENTS.md");
    std::set<std::int32_t> moving;
    for (const Entry& e : *entries_)
        if (orvw::reference::pinsMove(e)) moving.insert(e.id);
    for (std::int32_t id : {1403, 2601, 2605, 2609, 2615, 2617, 2620, 3508, 3526})
        EXPECT_TRUE(moving.contains(id)) << id;
    for (std::int32_t id : {2501, 2614, 2621, 3301}) EXPECT_FALSE(moving.contains(id)) << id;
    for (const Entry& e : *entries_) {
        SCOPED_TRACE(std::to_string(e.id) + " " + e.name);
        const std::string anchor = "<a id=\"p" + std::to_string(e.id) + "\"></a>";
        const std::size_t at = committed.find(anchor);
        EXPECT_EQ(at != std::string::npos, moving.contains(e.id));
        const std::size_t row = committed.find("\n| " + std::to_string(e.id) + " | ");
        ASSERT_NE(row, std::string::npos);
        const std::string rowText = committed.substr(row, committed.find('\n', row + 1) - row);
        EXPECT_EQ(rowText.find("(#p" + std::to_string(e.id) + ")") != std::string::npos,
                  moving.contains(e.id));
        if (at == std::string::npos) continue;
        const std::string section = committed.substr(at, committed.find("<a id=", at + 1) - at);
        bool typed = false;
        for (const orvw::reference::Variant* v : orvw::reference::movingVariants(e)) {
            typed = typed || v->choice.kind == Choice::Kind::Text;
            EXPECT_NE(section.find("- `" + scenarioLine(v->choice) + "`"), std::string::npos)
                << scenarioLine(v->choice);
        }
        const std::string rule = orvw::reference::pinRule(e.id);
        if (typed) {
            EXPECT_FALSE(rule.empty()) << "a number typed moves its pins";
        }
        if (!rule.empty()) {
            EXPECT_NE(section.find(rule.substr(0, 40)), std::string::npos);
        }
    }
    // A rule names the controls by the texts the library shows.
    for (const auto& [id, rule] : orvw::reference::pinRules()) {
        EXPECT_TRUE(moving.contains(id)) << id << " has a rule, but its pins never move";
        EXPECT_EQ(quotedTextsNotShown(rule), std::vector<std::string>{}) << id;
    }
}

// Pins (type 1) and numbered points (type 2), numbered in the order they are given.
struct Pins {
    std::vector<HotPoint> points;
    Pins& pin(double x, double y) { return add(1, x, y); }
    Pins& point(double x, double y) { return add(2, x, y); }
    Pins& add(std::int32_t type, double x, double y) {
        points.push_back({static_cast<std::int32_t>(points.size() + 1), type, "", x, y});
        return *this;
    }
};

// Where the rules of the reference put the pins.
Pins contact(int button) {
    Pins p;
    p.pin(0, 0).pin(15, 0);
    if (button == 9905) p.pin(15, 6);
    if (button == 9906) p.pin(0, 6);
    return p;
}
Pins breaker(int poles, double step) {
    Pins p;
    for (int k = 0; k < poles; ++k) p.pin(0, -k * step).pin(15, -k * step);
    return p;
}
// The groups of the multi-contact button: each its button and its step from the one above.
Pins groups(const std::vector<std::pair<int, double>>& list) {
    Pins p;
    double o = 0;
    for (const auto& [button, step] : list) {
        o += step;
        p.pin(0, -o).pin(15, -o);
        if (button == 9905) p.pin(15, 6 - o);
        if (button == 9906) p.pin(0, 6 - o);
    }
    return p;
}
Pins positions(int n, double s) {
    Pins p;
    p.pin(0, 0);
    for (int k = 1; k <= n; ++k) p.pin(5 + (k - 1) * s, 15);
    return p;
}
Pins circuits(int n, double s) {
    Pins p;
    for (int k = 1; k <= n; ++k) p.pin((k - 1) * s, 0).pin((k - 1) * s, 15);
    return p;
}
Pins linearSurfaces(int n, double s) {
    Pins p;
    p.pin(0, 10);
    for (int k = 1; k <= n; ++k) p.pin((k - 1) * s, 0);
    return p;
}
Pins ringSurfaces(int n) {
    Pins p;
    p.pin(0, 0);
    for (int k = 1; k <= n; ++k) {
        const double a = (180.0 - k * 360.0 / (n + 1)) * std::acos(-1.0) / 180;
        p.pin(12.5 + 12.5 * std::cos(a), 12.5 * std::sin(a));
    }
    return p;
}
// A gate of n inputs, its output level with input `output` (0: with their middle).
Pins gate(int n, int output) {
    Pins p;
    for (int i = 1; i <= n; ++i) p.pin(0, -(i - 1) * 5.0);
    p.pin(25, output ? -(output - 1) * 5.0 : -(n - 1) * 2.5);
    return p;
}
Pins threeLeads(double d) {
    Pins p;
    p.pin(0, 0).pin(d, 0).pin(2 * d, 0);
    return p;
}
Pins brush(double diameter) {
    Pins p;
    p.pin(diameter / 2 + 5, 0);
    return p;
}
Pins winding(int halfCircles) {
    Pins p;
    p.pin(0, 0).pin(0, -4.0 * halfCircles);
    return p;
}
Pins threeWindings(double d) {
    Pins p;
    for (int k = 0; k < 3; ++k) p.pin(0, -k * d);
    for (int k = 0; k < 3; ++k) p.pin(55, -k * d);
    return p;
}
Pins diodeModule(int n) {
    Pins p;
    p.pin(0, 0);
    for (int k = 1; k <= n; ++k) p.pin(10, -4.0 * ((n - 1) / 2) + 4.0 * (k - 1));
    return p;
}
Pins emitters(int n, bool up) {
    Pins p;
    const double side = up ? 1 : -1;
    p.pin(0, 0).point(10, -4 * side);
    for (int k = 1; k <= n; ++k) p.point(10, side * (4 + 2.5 * (k - 1)));
    return p;
}
// The multi-contact connector, its drawing shifted by dx.
Pins connector(int n, double s, double dx) {
    Pins p;
    for (int k = 1; k <= n; ++k) p.pin(-10 + dx, -(k - 1) * s).pin(10 + dx, -(k - 1) * s);
    return p;
}
Pins cabinets(int n) {
    Pins p;
    p.point(0, 0).point(6 * n, 0);
    for (int k = 1; k <= n; ++k) p.point(6 * n - 6 * k + 3, 3).point(6 * n - 6 * k + 3, -3);
    return p;
}
Pins inputs(int n, double pitch, double x) {
    Pins p;
    for (int k = 1; k <= n; ++k) p.pin(x, (n - 1) * pitch / 2 - (k - 1) * pitch);
    p.pin(0, 0);
    return p;
}
Pins station(int working, int reserve, double step, double margin) {
    Pins p;
    p.point(0, 0).point(working + reserve ? (working + reserve) * step + margin : 8, 0);
    return p;
}
Pins tableRows(int rows) {
    Pins p;
    for (int k = 1; k <= rows; ++k) p.point(0, -10.0 * (k - 1)).point(18.5, -10.0 * (k - 1));
    return p;
}

// The rules of the reference, as it states them, against what the library places: each case's
// steps made in the element's dialogs, its pins and numbered points where the rule puts them.
TEST_F(Survey, ThePinsStandWhereTheirRulesSay) {
    const struct {
        std::int32_t id;
        std::vector<Choice> steps;
        Pins pins;
    } cases[] = {
        {2601, {press(11200, 9906)}, contact(9906)},
        {2613, {press(11200, 9905)}, contact(9905)},
        {2603, {press(11200, 9903)}, contact(9903)},
        {2605, {radio(11203, 9972), radio(11203, 9975), typed(11203, 9920, "15")}, breaker(2, 15)},
        {2605, {radio(11203, 9971)}, breaker(1, 10)},
        {2605, {typed(11203, 9920, "12.5")}, breaker(3, 12.5)},
        // The second group 15 mm below the first; a changeover, an open and a changeover group.
        {2609,
         {press(11202, 9901), typed(11202, 9920, "15"), press(11202, 9903)},
         groups({{9901, 0}, {9903, 15}})},
        {2609,
         {press(11202, 9905), press(11202, 9901), press(11202, 9906)},
         groups({{9905, 0}, {9901, 10}, {9906, 10}})},
        {2615, {typed(11201, 9920, "3"), typed(11201, 9921, "20")}, positions(3, 20)},
        {2615, {radio(11201, 9972), typed(11201, 9920, "7")}, positions(7, 10)},
        {2620, {typed(11211, 9920, "3"), typed(11211, 9921, "12")}, circuits(3, 12)},
        {2617,
         {radio(11204, 9972), typed(11204, 9920, "3"), typed(11204, 9921, "8")},
         linearSurfaces(3, 8)},
        {2617, {radio(11204, 9974), typed(11204, 9920, "3")}, ringSurfaces(3)},
        {2617, {radio(11204, 9974), typed(11204, 9920, "5")}, ringSurfaces(5)},
        {2618, {press(11210, 9904)}, Pins().pin(0, 0).pin(15, 0).pin(0, 5)},
        {2619, {press(11214, 9902)}, Pins().pin(0, 0).pin(15, 0).pin(0, 6)},
        {1403, {check(11300, 9954, 1)}, gate(4, 0)},
        {1404, {check(11300, 9956, 1), radio(11300, 9983)}, gate(6, 3)},
        {1406, {radio(11300, 9982)}, gate(2, 2)},
        {2207, {typed(10302, 9920, "12")}, threeLeads(12)},
        {2301, {typed(10602, 9920, "7.5")}, threeLeads(7.5)},
        {2309, {typed(10604, 9920, "20")}, brush(20)},
        {2309, {radio(10604, 9972), typed(10604, 9920, "13")}, brush(13)},
        {2902, {typed(10301, 9920, "3")}, winding(3)},
        {2907, {radio(11502, 9974), typed(11502, 9920, "12")}, threeWindings(12)},
        {3013, {typed(10652, 9920, "4")}, diodeModule(4)},
        {3013, {radio(10652, 9972), typed(10652, 9920, "7")}, diodeModule(7)},
        {3314, {typed(10707, 9920, "4")}, emitters(4, false)},
        {3314, {radio(10707, 9974), typed(10707, 9920, "3")}, emitters(3, true)},
        {3508, {typed(10902, 9920, "3"), typed(10902, 9921, "7")}, connector(3, 7, 0)},
        {3508, {radio(10902, 9975), typed(10902, 9920, "2")}, connector(2, 10, -10)},
        {3508, {radio(10902, 9976)}, connector(4, 10, 10)},
        // Numbered 3 to 5 into rows 1 to 3; 1 to 10 from row 4, the rows before it left blank.
        {3526,
         {press(10915, 9901), typed(10905, 9921, "3"), typed(10905, 9922, "5")},
         tableRows(3)},
        {3526, {press(10915, 9901), typed(10905, 9923, "4")}, tableRows(13)},
        {3526, {typed(10915, 9920, "2"), press(10915, 9901)}, Pins()},
        {3703, {typed(12002, 9920, "3")}, cabinets(3)},
        {3803, {typed(12352, 9920, "3"), typed(12352, 9921, "4")}, inputs(3, 4, -14)},
        {3813, {typed(12362, 9920, "3"), typed(12362, 9921, "4")}, inputs(3, 4, -15)},
        {3813, {radio(12362, 9972), typed(12362, 9920, "4")}, inputs(4, 5, 15)},
        {3813, {radio(12362, 9973)}, inputs(2, 5, -25)},
        {3818, {typed(12367, 9921, "3"), typed(12367, 9922, "2")}, station(3, 2, 3.5, 2.5)},
        {3818,
         {radio(12367, 9974), typed(12367, 9921, "1"), typed(12367, 9922, "1")},
         station(1, 1, 4.5, 4.5)},
        {3818, {radio(12367, 9972)}, station(2, 0, 4.5, 2.5)},
        {3818, {typed(12367, 9921, "0")}, station(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + ", steps " + std::to_string(c.steps.size()));
        ASSERT_FALSE(orvw::reference::pinRule(c.id).empty()) << "the rule checked";
        const Entry placed = orvw::reference::placeWith(entry(c.id), c.steps, person());
        ASSERT_TRUE(placed.placed);
        std::vector<HotPoint> found;
        for (const HotPoint& p : placed.hotPoints)
            if (p.type == 1 || p.type == 2) found.push_back(p);
        ASSERT_EQ(found.size(), c.pins.points.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(found[i].number, c.pins.points[i].number);
            EXPECT_EQ(found[i].type, c.pins.points[i].type);
            EXPECT_NEAR(found[i].x, c.pins.points[i].x, 1e-4);
            EXPECT_NEAR(found[i].y, c.pins.points[i].y, 1e-4);
        }
    }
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

// A contact's blade is hinged on the pin its rule names: the first line a contact draws is the
// lead from the pin the blade is hinged on to the hinge, at (0, 0) to (4.5, 0) for a right
// type and at (15, 0) to (10.5, 0) for a left one.
TEST_F(Survey, AContactsBladeIsHingedOnThePinItsRuleNames) {
    ASSERT_NE(orvw::reference::pinRule(2601).find("a left type (9902, 9904, 9906) hinges it on "
                                                  "pin 2"),
              std::string::npos);
    for (const int button : {9901, 9902, 9903, 9904, 9905, 9906}) {
        SCOPED_TRACE(button);
        const orvw::reference::OwnDocument doc;
        orvw::reference::placeAgain(entry(2601), person(), 0, 0, {press(11200, button)});
        std::string first;
        for (const std::string& line : plat::host::dumpDocument(plat::host::model(), doc.ref()))
            if (line.find("seg ") != std::string::npos) {
                first = line.substr(line.find("seg "));
                break;
            }
        const bool right = (button - 9901) % 2 == 0;
        EXPECT_EQ(first, right ? "seg 4.5 0 0 0 s1" : "seg 15 0 10.5 0 s1");
    }
}

// A mark's row names the element of the mark and the choices of the pusher and of the
// automatic drawing of functions that draw the same: the element's name and the text of each
// radio button say the mark's words, each radio button is one of the dialog its element opens,
// and what each draws is the mark. The pusher with its choice, pointed onto the contact 2601,
// draws the very lines of the element with the delay beside the contact's; the functions drawn
// onto a contact make a symbol of the element of the mark.
TEST_F(Survey, EachMarkIsDrawnByTheElementsAndChoicesItsRowNames) {
    const struct {
        std::int32_t element;
        std::vector<const char*> says, saysNot;
    } words[] = {
        {2604, {"адерж", "срабат"}, {"возврат"}},
        {2603, {"адерж", "возврат"}, {"сраб"}},
        {2602, {"адерж", "сраб", "возврат"}, {}},
        {2709, {"Опережение при срабатывании"}, {}},
        {2710, {"Запаздывание при срабатывании"}, {}},
        {2704, {"Контактор"}, {}},
        {2701, {"Автоматическое срабатывание"}, {}},
        {2702, {"Выключатель"}, {"разъединитель"}},
        {2705, {"Разъединитель"}, {}},
        {2703, {"Выключатель", "разъединитель"}, {}},
        {2707, {"амовозврат"}, {"Без"}},
        {2708, {"Без самовозврата"}, {}},
    };
    ASSERT_EQ(orvw::reference::marks().size(), std::size(words));
    // The library's symbols a document holds, by element, and the lines they draw.
    const auto symbolsIn = [](std::uint32_t doc) {
        std::vector<std::int32_t> out;
        for (const plat::host::Ref r : limbor::pointableSymbols(plat::host::model(), doc))
            out.push_back(static_cast<std::int32_t>(
                plat::host::model().findExtra(r)->macroParams->elementId));
        return out;
    };
    const auto linesIn = [](std::uint32_t doc) {
        std::vector<std::string> out;
        for (const std::string& line : plat::host::dumpDocument(plat::host::model(), doc)) {
            const std::string l = line.substr(line.find_first_not_of(' '));
            if (l.rfind("seg ", 0) == 0 || l.rfind("arc", 0) == 0 || l.rfind("circle ", 0) == 0)
                out.push_back(l);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::string committed = contentOf(fs::path(ORVW_SOURCE_DIR) / "docs" / "ELEMENTS.md");
    EXPECT_NE(committed.find("<a id=\"marks\"></a>"), std::string::npos);
    for (std::size_t i = 0; i < std::size(words); ++i) {
        const orvw::reference::Mark& mark = orvw::reference::marks()[i];
        SCOPED_TRACE(mark.mark);
        EXPECT_NE(committed.find("\n| " + std::string(mark.mark) + " | "), std::string::npos);
        ASSERT_FALSE(mark.ways.empty());
        if (mark.note) {
            EXPECT_EQ(quotedTextsNotShown(mark.note), std::vector<std::string>{});
        }
        const orvw::reference::MarkWay& own = mark.ways.front();
        EXPECT_EQ(own.element, words[i].element);
        EXPECT_EQ(own.radio, 0);
        std::vector<std::string> drawnAlone;
        {
            const orvw::reference::OwnDocument doc;
            orvw::reference::placeAgain(entry(own.element), person(), 0, 0);
            drawnAlone = linesIn(doc.ref());
        }
        ASSERT_FALSE(drawnAlone.empty());
        for (const orvw::reference::MarkWay& way : mark.ways) {
            SCOPED_TRACE(way.element);
            std::string text = plat::text::u8(plat::res::stringOr("orvw", way.element));
            text = text.substr(0, text.find('\n'));
            if (way.radio) {
                const auto& dialogs = entry(way.element).dialogs;
                EXPECT_TRUE(std::any_of(dialogs.begin(), dialogs.end(),
                                        [&](const auto& d) { return d.id == way.dialog; }));
                const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", way.dialog);
                ASSERT_NE(t, nullptr);
                const plat::res::ControlTemplate* c = t->control(way.radio);
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(c->kind, plat::res::ControlKind::Radio);
                text = plat::text::u8(c->text);
            }
            for (const char* w : words[i].says) EXPECT_NE(text.find(w), std::string::npos) << text;
            for (const char* w : words[i].saysNot)
                EXPECT_EQ(text.find(w), std::string::npos) << text;
            if (!way.onto) continue;
            EXPECT_EQ(entry(way.element).onto, 2601);
            const orvw::reference::OwnDocument doc;
            const Entry drawn = orvw::reference::placeAgain(entry(way.element), person(), 0, 0,
                                                            {radio(way.dialog, way.radio)});
            ASSERT_TRUE(drawn.placed);
            const std::vector<std::int32_t> symbols = symbolsIn(doc.ref());
            if (way.element == 2719) {
                EXPECT_NE(std::find(symbols.begin(), symbols.end(), own.element), symbols.end());
            } else {
                EXPECT_EQ(std::set<std::int32_t>(symbols.begin(), symbols.end()),
                          (std::set<std::int32_t>{2601, way.element}));
                EXPECT_EQ(linesIn(doc.ref()), drawnAlone);
            }
        }
    }
}

// What is placed as the host's own geometry keeps no record of the element: the reference
// says so beside it, and the host finds no symbol of the library in it to select or edit.
TEST_F(Survey, WhatIsPlacedAsTheHostsOwnGeometryIsSaidToKeepNoRecord) {
    const struct {
        std::int32_t id;
        bool noRecord;
    } cases[] = {{2624, true}, {2601, false}, {3526, false}, {3316, false}, {4800, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(entry(c.id).placed);
        EXPECT_EQ(entry(c.id).noRecord, c.noRecord);
        const orvw::reference::OwnDocument doc;
        orvw::reference::placeAgain(entry(c.id), person(), 0, 0);
        EXPECT_EQ(limbor::pointableSymbols(plat::host::model(), doc.ref()).empty(), c.noRecord);
    }
    const std::string committed = contentOf(fs::path(ORVW_SOURCE_DIR) / "docs" / "ELEMENTS.md");
    for (const Entry& e : *entries_) {
        if (!e.placed) continue;
        SCOPED_TRACE(e.id);
        const std::size_t row = committed.find("\n| " + std::to_string(e.id) + " | ");
        ASSERT_NE(row, std::string::npos);
        const std::string rowText = committed.substr(row, committed.find('\n', row + 1) - row);
        EXPECT_EQ(rowText.find("no record of the element") != std::string::npos, e.noRecord);
        EXPECT_EQ(
            orvw::reference::hotPointsCell(e).find("no record of the element") != std::string::npos,
            e.noRecord);
    }
    // The connector table made as a table of the host is such a placement too.
    const auto& variants = entry(3526).variants;
    const auto asTable = std::find_if(variants.begin(), variants.end(), [](const auto& v) {
        return v.choice.kind == Choice::Kind::Check && v.choice.control == 9951;
    });
    ASSERT_NE(asTable, variants.end());
    EXPECT_TRUE(asTable->placed);
    EXPECT_TRUE(asTable->noRecord);
}

}  // namespace
