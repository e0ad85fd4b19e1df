#include "atlas.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "fonts/faces.h"
#include "fs/atomic_write.h"
#include "fs/drives.h"
#include "gallery.h"
#include "host/model.h"
#include "host/session.h"
#include "host_entry.h"
#include "host_windows.h"
#include "orvw2_exports.h"
#include "orvw_ids.h"
#include "res/resources.h"
#include "text/text.h"
#include "user/journal.h"
#include "win/dialog.h"
#include "win/menu.h"
#include "win/mfc/cbars.h"
#include "win/property_sheet.h"
#include "win/queue.h"
#include "win/resource_module.h"
#include "win/window.h"
#include "win/window_svg.h"

namespace orvw::atlas {

namespace {

namespace fs = std::filesystem;
using plat::user::CursorAction;
using plat::user::DialogAction;
using plat::user::WaitingKind;

// Runs of one way in, each with one more button pressed, before the way is left; questions of
// one run and cursor steps of one process before the run gives up.
constexpr int kRunsPerWay = 1000, kQuestionsPerRun = 200, kCursorSteps = 3;
// The picture buttons with which a chooser answers (9901 the first).
constexpr int kFirstChoice = 9901, kLastChoice = 9960;
// The buttons a run does not press to see what they open: OK and Cancel (the way on and out),
// Help (9 of a sheet, 9997 of the symbol library's dialogs) and a sheet's Apply.
bool leadsNowhereNew(int id) {
    return id == 1 || id == 2 || id == 9 || id == 9997 || id == plat::win::PropertySheet::kApplyId;
}

DialogAction press(int id) {
    return {DialogAction::Kind::Press, id, 0, {}};
}

// The way on from a dialog, as a person who goes on answers it: OK when it can be pressed, else
// the first choice of a chooser, else Cancel.
DialogAction wayOn(const plat::user::Waiting& w) {
    int choice = 0;
    for (const auto& e : w.entries) {
        if (e.kind != "button" || !e.enabled || !e.visible) continue;
        if (e.id == 1) return press(1);
        if (!choice && e.id >= kFirstChoice && e.id <= kLastChoice) choice = e.id;
    }
    return choice ? press(choice) : DialogAction{};
}

int sizeIn(const std::string& svg, const char* attribute) {
    const std::string key = std::string(attribute) + "=\"";
    const std::size_t at = svg.find(key);
    return at == std::string::npos ? 0 : std::atoi(svg.c_str() + at + key.size());
}

// Runs the host program with `args` in an environment of this one without the host's variables
// but `home` as its home, its standard output into `log` and its standard error into `err`;
// answers its wait status, or -1 when it did not start.
int runHostProgram(const std::vector<std::string>& args, const fs::path& home, const fs::path& log,
                   const fs::path& err) {
    std::vector<std::string> words{LIMBOR_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("LIMBOR_", 0) != 0) variables.emplace_back(*e);
    variables.push_back("LIMBOR_HOME=" + home.string());
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const bool started =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (!started || waitpid(pid, &status, 0) != pid) return -1;
    return status;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string escaped(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::vector<TemplateKey> templates(const std::vector<std::string>& modules) {
    std::vector<TemplateKey> out;
    for (const std::string& m : modules)
        if (const plat::res::Module* module = plat::res::findModule(m))
            for (const auto& [id, t] : module->dialogs) out.push_back({m, id});
    return out;
}

Atlas::Atlas(plat::user::ProgrammablePerson& person, std::vector<std::string> modules)
    : person_(person), modules_(std::move(modules)) {
    person_.onDialog = [this](const plat::user::DialogView&) { return onDialog(); };
    person_.onPopup = [this](const plat::user::PopupQuestion& q) { return onPopup(q); };
    person_.onCursor = [this](const plat::user::CursorQuestion&) { return onCursor(); };
    // Pressed once, while the first placement that shows the placement window runs: its
    // additional parameters, and the settings sheet at its snapping and attributes pages.
    windowActions_ = {CursorAction{CursorAction::Kind::RightClick},
                      {CursorAction::Kind::RightClick},
                      {CursorAction::Kind::Command}};
    const int commands[] = {6014, 6013, 6651};
    for (std::size_t i = 0; i < windowActions_.size(); ++i) {
        windowActions_[i].window = limbor::kPlacementWindowId;
        windowActions_[i].command = commands[i];
    }
}

Atlas::~Atlas() {
    person_.onDialog = nullptr;
    person_.onPopup = nullptr;
    person_.onCursor = nullptr;
}

std::vector<TemplateKey> Atlas::missing() const {
    std::vector<TemplateKey> out;
    for (const TemplateKey& k : templates(modules_))
        if (!shown_.contains(k)) out.push_back(k);
    return out;
}

TemplateKey Atlas::keyOf(const std::string& module, int id) const {
    if (!module.empty()) return {module, id};
    for (const std::string& m : modules_)
        if (plat::res::loadDialog(m, id)) return {m, id};
    return {"", id};
}

void Atlas::capture(const plat::user::Waiting& w, const TemplateKey& key, const std::string& how,
                    bool fromTemplate) {
    keep(key, how, fromTemplate,
         plat::win::windowSvg(static_cast<plat::win::HWND>(w.window),
                              key.module.empty() ? orvw::kModule : key.module));
}

void Atlas::keep(const TemplateKey& key, const std::string& how, bool fromTemplate,
                 std::string svg) {
    Shown s;
    s.key = key;
    if (const plat::res::DialogTemplate* t = plat::res::loadDialog(key.module, key.id))
        s.caption = plat::text::u8(t->caption);
    s.how = how;
    s.fromTemplate = fromTemplate;
    s.svg = std::move(svg);
    s.width = sizeIn(s.svg, "width");
    s.height = sizeIn(s.svg, "height");
    shown_[key] = std::move(s);
}

std::optional<DialogAction> Atlas::onDialog() {
    const int q = question_++;
    if (q >= kQuestionsPerRun) return DialogAction{};
    const auto w = plat::user::whatWaits({WaitingKind::Dialog, WaitingKind::Sheet});
    if (!w) return DialogAction{};
    const TemplateKey key = keyOf(w->module, w->templateId);
    if (!shown_.contains(key)) capture(*w, key, how_, fromTemplate_);
    if (const auto forced = plan_.find(q); forced != plan_.end() && !forced->second.popup)
        return forced->second.press;
    if (!fromTemplate_)
        for (const auto& e : w->entries)
            if (e.kind == "button" && e.enabled && e.visible && !leadsNowhereNew(e.id))
                offers_.push_back({q, key, {false, press(e.id), 0}});
    // A sheet shows its pages one by one before it is answered.
    if (w->kind == WaitingKind::Sheet) {
        std::set<int>& seen = pagesShown_[w->scope];
        for (const auto& e : w->entries) {
            if (e.kind != "tab") continue;
            seen.insert(e.selected);
            for (int i = 0; i < static_cast<int>(e.items.size()); ++i)
                if (seen.insert(i).second)
                    return DialogAction{DialogAction::Kind::Select, e.id, i, {}};
        }
    }
    const DialogAction on = wayOn(*w);
    if (on.kind == DialogAction::Kind::Press) pressed_.insert({key, on.control});
    return on;
}

std::optional<int> Atlas::onPopup(const plat::user::PopupQuestion& menu) {
    const int q = question_++;
    if (const auto forced = plan_.find(q); forced != plan_.end() && forced->second.popup)
        return forced->second.item;
    TemplateKey key{"popup", 0};
    for (const auto& item : menu.items) {
        if (!item.command || !item.enabled) continue;
        if (!key.id) key.id = item.command;
        if (!fromTemplate_) offers_.push_back({q, key, {true, {}, item.command}});
    }
    return 0;  // given up, as a person who only looks
}

std::optional<CursorAction> Atlas::onCursor() {
    if (!windowActions_.empty() && limbor::findWindow(limbor::kPlacementWindowId)) {
        const CursorAction a = windowActions_.back();
        windowActions_.pop_back();
        return a;
    }
    // Two points (a symbol drawn between two takes both), then Escape.
    const int step = cursor_++;
    if (step >= kCursorSteps - 1) return CursorAction{};
    return CursorAction{CursorAction::Kind::Fix, 20.0 + 10.0 * step, 20.0 + 20.0 * step};
}

void Atlas::explore(const std::string& how, const std::function<void()>& run) {
    struct Plan {
        std::map<int, Answer> answers;
        std::string how;
    };
    std::deque<Plan> plans{{{}, how}};
    for (int runs = 0; !plans.empty() && runs < kRunsPerWay; ++runs) {
        const Plan p = plans.front();
        plans.pop_front();
        plan_ = p.answers;
        how_ = p.how;
        question_ = cursor_ = 0;
        offers_.clear();
        pagesShown_.clear();
        run();
        plat::user::journal().clear();
        const int last = plan_.empty() ? -1 : plan_.rbegin()->first;
        for (const Offer& o : offers_) {
            const int tried = o.answer.popup ? o.answer.item : o.answer.press.control;
            if (o.question <= last || !pressed_.insert({o.key, tried}).second) continue;
            Plan next = p;
            next.answers[o.question] = o.answer;
            next.how += o.answer.popup ? ", then menu item " + std::to_string(tried)
                                       : ", then button " + std::to_string(tried) + " of dialog " +
                                             std::to_string(o.key.id);
            plans.push_back(std::move(next));
        }
    }
    plan_.clear();
}

void Atlas::play(const fs::path& scenario) {
    const std::string how = "the scenario ways/" + scenario.filename().string();
    // The host program plays it in a home of its own, made afresh: the scenario meets the
    // libraries as at a fresh install, whatever the ways before it did to the settings and the
    // data. None of the host's variables of this run reach it but that home.
    const fs::path work = plat::fs::limborHome() / "atlas-ways" / scenario.stem();
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::create_directories(work / "home", ec);
    const fs::path log = work / "log", err = work / "err";
    const int status = runHostProgram({"run", scenario.string(), "--out", (work / "out").string()},
                                      work / "home", log, err);
    if (status != 0) {
        const std::string why = status == -1 ? "it did not start"
                                : WIFEXITED(status)
                                    ? "exit status " + std::to_string(WEXITSTATUS(status))
                                    : "no normal end";
        failures_.push_back(how + " did not play (" + why + "): " + contentOf(err));
        return;
    }
    // The host tells each picture it took: "host: dialog 10917 written to <path>".
    constexpr std::string_view kPicture = "host: dialog ", kWritten = " written to ";
    std::istringstream lines(contentOf(log));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(kWritten);
        if (line.rfind(kPicture, 0) != 0 || at == std::string::npos) continue;
        const TemplateKey key = keyOf("", std::atoi(line.c_str() + kPicture.size()));
        if (!shown_.contains(key))
            keep(key, how, false, contentOf(line.substr(at + kWritten.size())));
    }
    fs::remove_all(work, ec);
}

void Atlas::showTheRest() {
    const auto owner = static_cast<plat::win::HWND>(
        reinterpret_cast<std::uintptr_t>(plat::host::session().settings.mainWindow));
    fromTemplate_ = true;
    for (const TemplateKey& key : missing()) {
        const plat::res::DialogTemplate* t = plat::res::loadDialog(key.module, key.id);
        plan_.clear();
        how_ = "from its template";
        question_ = 0;
        const plat::win::ResourceModuleScope resources(key.module);
        if (std::find(t->styles.begin(), t->styles.end(), "child") != t->styles.end()) {
            // A page shows in a sheet.
            plat::win::PropertySheet sheet(t->caption, owner);
            sheet.addPage(new plat::win::PropertyPage(key.module, key.id, 0));
            sheet.execute();
        } else {
            plat::win::Dialog dialog(key.module, key.id, owner);
            dialog.execute();
        }
        plat::user::journal().clear();
    }
    fromTemplate_ = false;
}

namespace {

// The commands of a menu and its sub-menus, in order.
void menuCommands(plat::win::HMENU menu, std::vector<int>& out) {
    const auto* items = plat::win::menuItems(menu);
    if (!items) return;
    for (const auto& item : *items) {
        if (item.popup)
            menuCommands(item.popup, out);
        else if (item.id && !(item.flags & plat::win::MF_SEPARATOR))
            out.push_back(static_cast<int>(item.id));
    }
}

}  // namespace

void openEverything(Atlas& atlas) {
    using plat::win::HWND;
    // While the library window is open, the host's loop does `inLoop` and closes the window.
    std::function<void()> inLoop;
    plat::host::setLibraryLoopHook([&inLoop](const std::string&) -> std::int32_t {
        limbor::settle();
        if (inLoop) inLoop();
        if (const HWND w = limbor::findWindow(limbor::kMainLibraryWindowId)) {
            plat::win::PostMessage(w, plat::win::WM_CLOSE);
            limbor::settle();
        }
        return 0;
    });

    // The library window's commands: its menu and its buttons as the window offers them.
    std::vector<int> commands;
    inLoop = [&commands] {
        if (const HWND w = limbor::findWindow(limbor::kMainLibraryWindowId)) {
            menuCommands(plat::win::GetMenu(w), commands);
            for (const plat::win::WindowButton& b : plat::win::windowButtons(w))
                if (std::find(commands.begin(), commands.end(), b.button->command) ==
                    commands.end())
                    commands.push_back(b.button->command);
        }
    };
    LIBRARYENTRY(1);
    // Each with a catalogue window open, as a person has one open: the first catalogue of the
    // library window's table of contents (catalogue ids are hundreds from 1100 on).
    int catalogue = 0;
    for (const int command : commands)
        if (!catalogue && command >= 1100 && command < 5000 && command % 100 == 0)
            catalogue = command;
    for (const int command : commands) {
        inLoop = [command, catalogue] {
            if (const HWND w = limbor::findWindow(limbor::kMainLibraryWindowId)) {
                if (catalogue) plat::win::PostMessage(w, plat::win::WM_COMMAND, catalogue);
                plat::win::PostMessage(w, plat::win::WM_COMMAND,
                                       static_cast<plat::win::WPARAM>(command));
                limbor::settle();
            }
        };
        atlas.explore("library window command " + std::to_string(command), [] { LIBRARYENTRY(1); });
    }
    inLoop = nullptr;

    // The library's menu in the host, but for closing the library.
    if (const auto* menu = plat::res::loadMenu(orvw::kModule, LIBRARYID()))
        for (const auto& item : menu->items)
            if (item.command && item.command != 2)
                atlas.explore("library menu command " + std::to_string(item.command),
                              [c = item.command] { LIBRARYENTRY(static_cast<std::uint32_t>(c)); });

    // Every element placed as a new symbol.
    for (const gallery::Element& e : gallery::elements()) {
        plat::host::model().newDocument(plat::host::DocType::Sheet, "atlas");
        atlas.explore("element " + std::to_string(e.id),
                      [id = e.id] { LIBRARYENTRY(static_cast<std::uint32_t>(id)); });
    }

    // The symbol library's settings as the entry library opens them: the sheet of each style
    // kind, the designation font and the catalogue settings at each of their pages.
    for (std::int32_t kind = 0; kind < 8; ++kind)
        atlas.explore("the style sheet of kind " + std::to_string(kind),
                      [kind] { GetNameAndSetParamTekStil(kind); });
    for (const std::int32_t selector : {0, 2, 3, 4, 5})
        atlas.explore("the symbol library's settings " + std::to_string(selector),
                      [selector] { SetParamNastrObozn(selector); });

    // The element database program's questions to the symbol library.
    char text[kMaxDatabasePath] = {};
    std::int32_t from = 0, to = 0;
    const std::pair<const char*, std::function<void()>> database[] = {
        {"the database's identifier question", [&] { GETIDELEMENT(text, 0); }},
        {"the database's package question", [&] { KORPUSELEMENTBASE(text, 0); }},
        {"the database's microchip package question", [&] { KORPUSELEMENTBASE(text, 1); }},
        {"the database's element kind menu", [&] { CREATEMENUTIPELEMENT(text, &from, &to); }},
        {"the database's element kind window", [&] { SHOWWINVIDELEMENT(1, 0, "", ""); }},
        {"the database's settings", [&] { NASTR(text, 0); }},
        {"the database's view", [&] { OBZOR(text, 0); }},
        {"the database's question", [&] { WndYesNoOrv("", "", ""); }},
    };
    for (const auto& [how, call] : database) atlas.explore(how, call);
    plat::host::setLibraryLoopHook(nullptr);

    // Last, as they store what a person made (a catalogue, a fragment library) in the home.
    for (const fs::path& scenario : wayScenarios()) atlas.play(scenario);

    atlas.showTheRest();
}

std::vector<fs::path> wayScenarios() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const fs::directory_entry& f : fs::directory_iterator(ORVW_ATLAS_WAYS, ec))
        if (f.path().extension() == ".scn") out.push_back(f.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Sheet> sheets(const Atlas& atlas) {
    std::map<std::pair<std::string, int>, Sheet> byGroup;
    for (const auto& [key, shown] : atlas.shown()) {
        Sheet& s = byGroup[{key.module, key.id / 100}];
        if (s.file.empty()) {
            const int from = key.id / 100 * 100;
            s.file = sheetFile(key);
            s.title = "Dialogs of " + key.module + ", templates " + std::to_string(from) + " to " +
                      std::to_string(from + 99);
        }
        s.dialogs.push_back(&shown);
    }
    std::vector<Sheet> out;
    for (auto& [group, s] : byGroup) out.push_back(std::move(s));
    return out;
}

plat::fonts::Font labelFont(int size, bool bold) {
    return plat::fonts::Font({"", bold ? 700 : 400, false, static_cast<double>(size)});
}

double labelWidth(const std::string& utf8, int size, bool bold) {
    return labelFont(size, bold).advance(plat::text::cp(utf8));
}

namespace {

// The attributes that name the face of the sheets' own texts.
std::string labelFace(int size, bool bold) {
    const plat::fonts::Font f = labelFont(size, bold);
    return "font-family=\"" + escaped(f.family()) + "\" font-size=\"" + std::to_string(size) +
           "\"" + (f.weight() == 700 ? " font-weight=\"bold\"" : "");
}

// A label in lines at most `room` pixels wide in the font of `size` pixels: broken between
// words, and a word wider than the room broken where it reaches it.
std::vector<std::string> labelLines(const std::string& utf8, int size, bool bold, int room) {
    const auto fits = [&](const std::string& line) { return labelWidth(line, size, bold) <= room; };
    std::vector<std::string> lines{""};
    std::istringstream words(utf8);
    for (std::string word; words >> word;) {
        const std::string longer = lines.back() + (lines.back().empty() ? "" : " ") + word;
        if (fits(longer)) {
            lines.back() = longer;
            continue;
        }
        if (!lines.back().empty()) lines.emplace_back();
        // A word wider than the room is broken where it reaches it (a byte a letter in
        // Windows-1251).
        std::string piece;
        for (const char c : plat::text::cp(word)) {
            if (!piece.empty() && !fits(plat::text::u8(piece + c))) {
                lines.back() = plat::text::u8(piece);
                lines.emplace_back();
                piece.clear();
            }
            piece += c;
        }
        lines.back() = plat::text::u8(piece);
    }
    return lines;
}

}  // namespace

std::string sheetSvg(const Sheet& sheet) {
    // The dialogs in rows, each under its id and caption and how it was opened, in as many
    // lines as the dialog is wide; the sheet as wide as its title too.
    constexpr int kMargin = 20, kGap = 24, kRowWidth = 1600, kTitle = 40, kTitleSize = 18;
    std::string body;
    int x = kMargin, y = kMargin + kTitle, rowHeight = 0,
        width = static_cast<int>(std::ceil(labelWidth(sheet.title, kTitleSize, true))) + kMargin;
    for (const Shown* d : sheet.dialogs) {
        const int w = std::max(d->width, 220);
        if (x > kMargin && x + w > kRowWidth) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        int label = 0;
        const struct {
            std::string text;
            int size;
            bool bold;
            const char* style;
        } parts[] = {
            {std::to_string(d->key.id) + " " + d->caption, 13, true, "fill=\"#000000\""},
            {d->fromTemplate ? "from its template: no way in reaches it" : "opened by " + d->how,
             11, false, "fill=\"#555555\""}};
        for (const auto& part : parts)
            for (const std::string& line : labelLines(part.text, part.size, part.bold, w)) {
                label += part.size + 3;
                body += "<text x=\"" + std::to_string(x) + "\" y=\"" +
                        std::to_string(y + label - 3) + "\" " + labelFace(part.size, part.bold) +
                        " " + part.style + ">" + escaped(line) + "</text>\n";
            }
        label += 4;
        // The dialog's own picture, nested where it stands.
        std::string picture = d->svg.substr(d->svg.find("<svg"));
        picture.insert(4,
                       " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + label) + "\"");
        body += picture;
        x += w + kGap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, label + d->height);
    }
    const int height = y + rowHeight + kMargin;
    width = std::max(width, 400) + kMargin;
    const std::string titleSize = std::to_string(kTitleSize);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
           std::to_string(width) + " " + std::to_string(height) + "\">\n<rect width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"#ffffff\"/>\n<text x=\"" + std::to_string(kMargin) + "\" y=\"" +
           std::to_string(kMargin + 16) + "\" " + labelFace(kTitleSize, true) + ">" +
           escaped(sheet.title) + "</text>\n" + body + "</svg>\n";
}

std::string index(const Atlas& atlas, const std::vector<Sheet>& sheets) {
    int opened = 0, made = 0;
    for (const auto& [key, s] : atlas.shown()) (s.fromTemplate ? made : opened)++;
    std::string out =
        "# The dialog atlas\n\nEvery dialog template of both libraries, drawn as the "
        "person sees it: " +
        std::to_string(atlas.shown().size()) + " templates, " + std::to_string(opened) +
        " of them as they open in the library (filled by their own set-up), " +
        std::to_string(made) +
        " made from their templates, where no way in reaches them. The dialogs that open only on "
        "what a person did first are opened by the scenarios of `tools/dialogs/ways/`, which "
        "`limbor run` plays as well.\n\n";
    out += "| module | template | caption | sheet | opened by |\n|---|---|---|---|---|\n";
    for (const Sheet& sheet : sheets)
        for (const Shown* d : sheet.dialogs) {
            std::string caption;
            for (char c : d->caption) caption += c == '|' ? '/' : c;
            out += "| " + d->key.module + " | " + std::to_string(d->key.id) + " | " + caption +
                   " | [" + sheet.file + "](" + sheet.file + ") | " +
                   (d->fromTemplate ? std::string("its template: no way in reaches it") : d->how) +
                   " |\n";
        }
    return out;
}

bool write(const Atlas& atlas, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::vector<Sheet> all = sheets(atlas);
    for (const Sheet& s : all)
        if (!plat::fs::writeFileAtomic((folder / s.file).string(), sheetSvg(s))) return false;
    return plat::fs::writeFileAtomic((folder / "index.md").string(), index(atlas, all));
}

}  // namespace orvw::atlas
