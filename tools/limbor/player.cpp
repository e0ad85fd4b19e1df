#include "player.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "fs/fs.h"
#include "host/format.h"
#include "host/geometry.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/obj_edit.h"
#include "host/persist.h"
#include "host/process_hooks.h"
#include "host/protocol.h"
#include "host/rigid_change.h"
#include "host/session.h"
#include "host/svg.h"
#include "host_config.h"
#include "host_windows.h"
#include "picture_buttons.h"
#include "pointing.h"
#include "registry/registry.h"
#include "res/resources.h"
#include "text/letter_case.h"
#include "text/text.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/scenario.h"
#include "user/script_person.h"
#include "user/waiting.h"
#include "win/menu_draw.h"
#include "win/messages.h"
#include "win/person_actions.h"
#include "win/queue.h"
#include "win/timer.h"
#include "win/window.h"
#include "win/window_svg.h"

namespace limbor {

namespace {

namespace fs = std::filesystem;

// The entry library's resource module: its windows' pictures, its menu and the names of its
// elements.
constexpr const char* kLibraryModule = "orvw";
// The line style of the host's own lines (`host line`): the system's main solid line, which the
// symbols are drawn with too, as lines of electrical connection are drawn on a schematic.
constexpr std::int32_t kWireStyle = 1;
// The library command that closes the library.
constexpr std::uint32_t kCloseLibrary = 2;
// The virtual time the host lets pass at most for a line it cannot take yet (the library's
// timers run meanwhile).
constexpr std::uint64_t kClockBoundMs = 5000;
using plat::user::HostAction;

// A failure of the library or the host that ends the run.
struct RunError : std::runtime_error {
    int code;
    RunError(int c, const std::string& what) : std::runtime_error(what), code(c) {}
};

class Player {
  public:
    Player(const PlayOptions& options, std::ostream& log) : options_(options), log_(log) {}

    ~Player() {
        plat::host::setLibraryLoopHook(nullptr);
        removeProcessHooks();
        plat::user::journal().setEcho(nullptr);
        plat::registry::registry().setReporter(nullptr);
    }

    int run() {
        // The changes to the registry that could not be written before this run are not its.
        for (const auto hive : kHives)
            unwrittenBefore_.push_back(plat::registry::registry().unwrittenChanges(hive));
        auto person = plat::user::ScriptPerson::fromFile(options_.scenario);
        if (options_.lines) person->setLineSource("written", options_.lines);
        person_ = person;
        person->setExplain(options_.explain);
        person->setPictureHandler(
            [this](const plat::user::ScenarioStep& step) { return pictureOnTheWay(step); });
        plat::user::setCurrent(person);
        // Each line reaches the log as it is written, so that a run that ends abnormally
        // still leaves what it did until then.
        plat::user::journal().setEcho([this](const std::string& line) {
            log_ << line << '\n' << std::flush;
        });
        // The registry's problems (a hive that cannot be read or written) are part of the log.
        plat::registry::registry().setReporter([](const std::string& problem) {
            constexpr std::string_view kTopic = "registry: ";
            std::string_view text = problem;
            if (text.substr(0, kTopic.size()) == kTopic) text.remove_prefix(kTopic.size());
            plat::user::journal().write("registry", std::string(text));
        });

        HostConfig config = loadHostConfig();
        applyHostConfig(config);
        makeOutputFolder();
        makeMainWindow();
        installProcessHooks([this](int window) { return waitedInVain(window); });
        // While a host process waits for the person, time and the library's timers run as they
        // do at the host's loop: a line the cursor cannot take yet lets the library run.
        plat::host::setProcessIdleHook([this] { atTheCursor(); });
        installLibraryLoop();
        say("host", "configuration: " + config.source);
        document_ = plat::host::model().newDocument(plat::host::DocType::Sheet,
                                                    options_.scenario.stem().string());

        loadLibrary();
        // The host's loop waits for the person whenever nothing else does.
        const plat::user::WaitingScope waits(plat::user::WaitingKind::Host,
                                             [this] { return hostWaiting(); });
        while (playAction()) {
        }
        finish();
        return 0;
    }

  private:
    void say(const std::string& topic, const std::string& text) {
        plat::user::journal().write(topic, text);
    }

    void loadLibrary() {
        if (const LinkedLibrary* l = options_.linked) {
            library_.attach("the program", l->name, l->menuId, l->entry, l->objInterface,
                            l->unload);
            if (!library_.name || !library_.menuId)
                throw RunError(2, "the linked library lacks LIBRARYNAME or LIBRARYID");
            say("library", "linked into the program");
        } else {
            std::string path = defaultLibraryPath();
            if (!library_.load(path)) throw RunError(2, library_.error());
            std::string modules;
            for (const auto& m : library_.loadedModules())
                if (m.rfind("liborvw", 0) == 0) modules += (modules.empty() ? "" : ", ") + m;
            say("library", "loaded " + modules);
        }
        say("library", "name: " + plat::text::u8(library_.name()));
        say("library", "menu: " + std::to_string(library_.menuId()));
    }

    // Plays the person's next action at the host and lets the window layer catch up; false at
    // the end of the scenario. A line that did not fit what was waiting ends the play here.
    // Once the action has ended, so has the library's command it ran: the library must have
    // closed every group and compound object it opened.
    bool playAction() {
        const plat::user::ScenarioStep* next = person_->peek();
        const std::string line = next ? next->fileName + ":" + std::to_string(next->line) : "";
        const bool more = step();
        settle();
        rethrowPersonFailure();
        if (!line.empty()) plat::host::checkNothingOpen("the action of " + line + " ends");
        return more;
    }

    // Runs what the person does next at the host; false at the end of the scenario.
    bool step() {
        // Failures name the scenario line that asked for the failing action.
        const plat::user::ScenarioStep* next = person_->peek();
        // The symbols placed since the last action are counted in the order they came.
        placedSymbols();
        // A line the host cannot take yet may answer what the library has in hand: let it run.
        inVain_ = nullptr;
        while (next && !fitsHost(*next) &&
               letLibraryRun(*next, [next] { return fitsHost(*next); })) {
            next = person_->peek();
            placedSymbols();
        }
        rethrowLoopFailure();
        // The end of the scenario is the person's end of work at the host, not a question left
        // unanswered; what waits then is told once, as for every other thing that waits.
        if (!next) {
            if (!endTold_) person_->explainWhatWaits();
            endTold_ = true;
            return false;
        }
        at_ = next->where();
        HostAction a = person_->nextHostAction();
        switch (a.kind) {
            case HostAction::Kind::End:
                return false;
            case HostAction::Kind::LibraryCommand:
            case HostAction::Kind::ElementCommand:
                if (const auto why = commandRefusal(a)) {
                    plat::user::refuse("host", commandLine(a), *why);
                    return true;
                }
                if (!library_.entry)
                    throw RunError(
                        2, at_ + "the library has no entry point LIBRARYENTRY for command " +
                               std::to_string(a.number));
                say("host", "library command " + std::to_string(a.number));
                library_.entry(static_cast<std::uint32_t>(a.number));
                rethrowLoopFailure();
                return true;
            case HostAction::Kind::WindowCommand:
            case HostAction::Kind::CloseWindow:
            case HostAction::Kind::WindowRightClick:
                toWindow(a);
                return true;
            case HostAction::Kind::WindowMenu:
                toWindowMenu(a);
                return true;
            case HostAction::Kind::Wait:
                letTimePass(static_cast<std::uint64_t>(a.number));
                return true;
            case HostAction::Kind::NewDocument:
                endSelection();
                document_ = plat::host::model().newDocument(plat::host::DocType::Sheet, a.text);
                say("host", "new document " + a.text);
                return true;
            case HostAction::Kind::OpenDocument: {
                const fs::path folder = fs::absolute(options_.scenario).parent_path();
                auto loaded = plat::host::loadDocument(
                    inside(folder, a.text, "the scenario's folder").string());
                if (!loaded)
                    throw RunError(
                        1, at_ + a.text + ":" + std::to_string(loaded.line) + ": " + loaded.error);
                endSelection();
                document_ = loaded.doc;
                say("host", "opened " + a.text);
                return true;
            }
            case HostAction::Kind::EditSymbol:
                editSymbol(a);
                return true;
            case HostAction::Kind::Save:
                save(a.text);
                return true;
            case HostAction::Kind::Svg:
                svg(a.text, a.number == 1);
                return true;
            case HostAction::Kind::WindowPicture:
                windowPicture(a.window, a.text);
                return true;
            case HostAction::Kind::SelectSymbol:
            case HostAction::Kind::GrabHotPoint:
            case HostAction::Kind::DragHotPoint:
            case HostAction::Kind::DropHotPoint:
            case HostAction::Kind::Deselect:
                hotPointAction(a);
                return true;
            case HostAction::Kind::Host:
                hostVerb(a);
                return true;
        }
        return true;
    }

    // Why the library refuses a `menu` or an `element` line, or nullopt when it takes it: a menu
    // command must be one of its menu, an element one of its catalogues; anything else would
    // reach the library as a command no person can give.
    std::optional<std::string> commandRefusal(const HostAction& a) const {
        if (a.kind == HostAction::Kind::ElementCommand) {
            if (catalogueElement(module(), a.number)) return std::nullopt;
            return "no catalogue of the library holds element " + std::to_string(a.number);
        }
        for (const auto& [command, text] : libraryMenu())
            if (command == a.number) return std::nullopt;
        return "the library's menu has no command " + std::to_string(a.number);
    }

    static std::string commandLine(const HostAction& a) {
        return (a.kind == HostAction::Kind::ElementCommand ? "element " : "menu ") +
               std::to_string(a.number);
    }

    // The commands of the library's menu, as the host shows it.
    std::vector<std::pair<int, std::string>> libraryMenu() const {
        if (!library_.menuId) return {};
        return menuCommands(module(), static_cast<int>(library_.menuId()));
    }

    const char* module() const {
        return options_.linked && options_.linked->module ? options_.linked->module
                                                          : kLibraryModule;
    }

    // Whether the host can take the line now: a host action, and when it is about a library
    // window, that window is open (and shown, for the person to use it).
    static bool fitsHost(const plat::user::ScenarioStep& line) {
        if (!line.host) return false;
        switch (line.host->kind) {
            case HostAction::Kind::WindowCommand:
            case HostAction::Kind::CloseWindow:
            case HostAction::Kind::WindowRightClick:
            case HostAction::Kind::WindowMenu:
                return windowShown(line.host->window);
            case HostAction::Kind::WindowPicture:
                return findWindow(line.host->window) != 0;
            default:
                return true;
        }
    }

    // Whether the cursor of the running host process can take the line now: a line of the
    // cursor, and when it is about a library window, that window is open and shown; a picture
    // of a library window that is open, which is taken on the way.
    static bool fitsCursor(const plat::user::ScenarioStep& line) {
        using K = plat::user::CursorAction::Kind;
        if (line.picture && line.picture->window != plat::user::PictureRequest::kDialog &&
            line.picture->window != plat::user::PictureRequest::kMenu)
            return findWindow(line.picture->window) != 0;
        if (!line.cursor) return false;
        if (line.cursor->kind == K::Command || line.cursor->kind == K::RightClick ||
            line.cursor->kind == K::WindowMenu)
            return windowShown(line.cursor->window);
        return true;
    }

    // Each time a host process waits for the person: the window layer catches up, and a line
    // the cursor cannot take yet lets the library run as at the host's loop, until the cursor
    // can take it, something else has taken it, or the library has ended the process (the line
    // then goes to what waits after it).
    void atTheCursor() {
        settle();
        notePhantomOfEdit();
        inVain_ = nullptr;
        // A process the library has ended asks nothing more: the next line is for what waits
        // after it (and a line source writes it from that).
        if (plat::host::processState().ended) return;
        const plat::user::ScenarioStep* next = person_->peek();
        if (!next || person_->error()) return;
        const auto canTake = [next] {
            return plat::host::processState().ended || fitsCursor(*next);
        };
        if (!canTake()) letLibraryRun(*next, canTake);
    }

    // The next line cannot be taken as things stand (`canTake` says when it can); it may be
    // for what the library has posted or set a timer for: a symbol command queued for the main
    // window's timer, the start command posted to a new library window and the question or
    // window it brings, a window the library keeps hidden for now. The posted messages are
    // delivered, then the virtual clock runs from timer to timer until something has taken the
    // line (a question asked the person), it can be taken, or kClockBoundMs have passed: a
    // timer that sets itself again for ever does not hold the play. The journal gets the time
    // that passed before what it led to. True when the line was taken (or the play failed on
    // it).
    bool letLibraryRun(const plat::user::ScenarioStep& line, const std::function<bool()>& canTake) {
        const auto taken = [&] { return person_->peek() != &line || person_->error(); };
        settle();
        const std::uint64_t start = plat::win::now();
        std::uint64_t told = start;  // the clock's time the journal has been told of
        while (!taken() && !canTake() && plat::win::now() - start < kClockBoundMs) {
            const std::optional<std::uint64_t> due = plat::win::nextDue();
            if (!due) break;
            const std::uint64_t to = std::min(*due, start + kClockBoundMs);
            plat::user::journal().setPending("host", timePassed(to - told, to, " for the library"));
            plat::win::advance(to - plat::win::now());
            settle();
            if (!plat::user::journal().hasPending()) told = to;
        }
        plat::user::journal().flushPending();
        if (!taken() && !canTake() && plat::win::now() - start >= kClockBoundMs) {
            say("host", "the library asked nothing for " + std::to_string(kClockBoundMs) +
                            " ms, the most the host waits for it");
            inVain_ = &line;
        }
        return taken();
    }

    // What the refusal of a line for library window `window` adds when the line waited for
    // that window in vain.
    std::string waitedInVain(int window) const {
        if (!inVain_) return "";
        const int of = inVain_->host     ? inVain_->host->window
                       : inVain_->cursor ? inVain_->cursor->window
                                         : 0;
        if (of != window) return "";
        return " after " + std::to_string(kClockBoundMs) +
               " ms of the clock, the most the host waits for it";
    }

    // While a library window is open, the host goes on taking the person's host actions until
    // the window's close handler ends the loop; the end of the scenario closes it too.
    void installLibraryLoop() {
        plat::host::setLibraryLoopHook([this](const std::string& caption) -> std::int32_t {
            say("host", "library window loop: " + plat::text::u8(caption));
            // A failure in the loop does not travel through the library, which would take it
            // for its own program error: it closes the library window as the end of work does,
            // and the host raises it again once the library's command has returned.
            try {
                // What the library posted to itself before it entered the loop (the catalogue
                // that its command opens) is delivered before the person looks at what waits,
                // as the host's own message loop would deliver it ahead of any input.
                settle();
                rethrowPersonFailure();
                while (!plat::host::libraryLoopEndRequested()) {
                    if (!playAction()) {
                        say("host", "end of work: the library window is closed");
                        closeLibraryWindow(false);
                        break;
                    }
                }
            } catch (...) {
                loopFailure_ = std::current_exception();
                closeLibraryWindow(true);
            }
            say("host", "library window loop ended");
            return 0;
        });
    }

    // The person's end of work closes the library's main window: its close handler ends the
    // library window loop and sends its catalogue windows their close requests, which the
    // host's own loop then delivers.
    void closeLibraryWindow(bool afterFailure) {
        if (const plat::win::HWND w = findWindow(kMainLibraryWindowId)) {
            plat::win::PostMessage(w, plat::win::WM_CLOSE);
            afterFailure ? settleQuietly() : settle();
        }
    }

    // A line that did not fit, or a picture taken on the way that could not be written, ends
    // the play once the library has given the call back.
    void rethrowPersonFailure() {
        if (pictureFailure_) std::rethrow_exception(std::exchange(pictureFailure_, nullptr));
        if (person_->error()) throw *person_->error();
    }

    void rethrowLoopFailure() {
        if (!loopFailure_) return;
        std::exception_ptr failure = std::exchange(loopFailure_, nullptr);
        std::rethrow_exception(failure);
    }

  public:
    // What the end of a run that played its scenario says, once the library is gone: a file of
    // the host's own that could not be written or read (the registry's hives: the settings of
    // the run are lost) gives 2; else a warning or an error of the library's that nobody
    // answered after the scenario's last line gives 1. Both with one line, the message; nullopt
    // for neither.
    std::optional<std::pair<int, std::string>> endingFailure() {
        for (std::size_t i = 0; i < std::size(kHives); ++i) {
            plat::registry::Registry& r = plat::registry::registry();
            if (i < unwrittenBefore_.size() &&
                r.unwrittenChanges(kHives[i]) > unwrittenBefore_[i]) {
                const char* what = r.unreadable(kHives[i]) ? "read" : "write";
                return std::pair(2, "cannot " + std::string(what) + " the registry hive " +
                                        r.hiveFile(kHives[i]) +
                                        ": the settings the run changed there are not saved");
            }
        }
        if (person_ && person_->unansweredWarning())
            return std::pair(1, *person_->unansweredWarning());
        return std::nullopt;
    }

    // The end of work at the host, however the run ended: the host lets go of what it holds
    // of the library (a selected symbol's object interface, with a drag in progress given
    // up), the library's windows are closed, which saves their places and the settings, and
    // the library is unloaded, so that its global objects end while the window layer, the
    // registry and the host still stand. Nothing of the host calls into the library after.
    void endWork() {
        settleQuietly();
        try {
            objectEdit_.deselect();
        } catch (...) {
        }
        if (library_.entry && findWindow(kMainLibraryWindowId)) {
            say("host", "end of work: the library is closed");
            try {
                library_.entry(kCloseLibrary);
            } catch (...) {
            }
            settleQuietly();
        }
        loopFailure_ = nullptr;
        if (library_.unload()) say("library", "unloaded");
    }

  private:
    // Lets the window layer catch up at the end of work, when a failure has been told already
    // and a further one has no one to be told to.
    static void settleQuietly() {
        try {
            settle();
        } catch (...) {
        }
    }

    // The placed library symbols as the person counts them (see SymbolCount).
    const std::vector<plat::host::Ref>& placedSymbols(plat::host::Ref replaced = 0) {
        return count_.update(plat::host::model(), document_, replaced);
    }

    // The symbol a host action is about: the `number`-th of the placed symbols (0: the last),
    // or with `at` the one under the point.
    plat::host::Ref placedSymbol(const HostAction& a) {
        if (a.at) {
            const plat::host::Ref r = symbolAt(plat::host::model(), document_, a.x, a.y);
            if (!r)
                throw RunError(1, at_ + "no placed library symbol within " +
                                      plat::host::num(kPickRadius) + " mm of " +
                                      plat::host::num(a.x) + " " + plat::host::num(a.y));
            return r;
        }
        const std::vector<plat::host::Ref>& symbols = placedSymbols();
        const int number = a.number;
        if (symbols.empty() || number < 0 || number > static_cast<int>(symbols.size()))
            throw RunError(1, at_ + "the document has no placed library symbol " +
                                  (number ? std::to_string(number) : std::string("to edit")));
        return symbols[number ? static_cast<std::size_t>(number - 1) : symbols.size() - 1];
    }

    // The host asks the library to edit a placed library symbol, handed over as the object to
    // edit with the element command of its id.
    void editSymbol(const HostAction& a) {
        const plat::host::Ref target = placedSymbol(a);
        const std::uint32_t id = plat::host::model().findExtra(target)->macroParams->elementId;
        if (!library_.entry)
            throw RunError(2, at_ + "the library has no entry point LIBRARYENTRY for editing");
        say("host", "edit object " + std::to_string(target) + " of element " + std::to_string(id));
        const std::vector<plat::host::Ref>& before = placedSymbols();
        const auto number = static_cast<std::size_t>(
            std::find(before.begin(), before.end(), target) - before.begin());
        const plat::host::Snapshot placed = plat::host::snapshotOf(plat::host::model(), target);
        plat::host::session().settings.editObject = target;
        editPhantom_.reset();
        editing_ = true;
        library_.entry(id);
        editing_ = false;
        plat::host::session().settings.editObject = 0;
        // The library draws the edited symbol anew: the new one takes the old one's number. It
        // is drawn as the placement window stands, not as the placed one was turned: said only
        // of a symbol that stood turned or mirrored.
        const std::vector<plat::host::Ref>& now = placedSymbols(target);
        if (number < now.size() && now[number] != target) {
            const std::optional<plat::host::Affine> stood = placedTurn(placed);
            const std::string turn = stood ? plat::host::turnUndoneSince(
                                                 placed, plat::host::model(), now[number], *stood)
                                           : std::string();
            if (!turn.empty())
                say("host", "the edit drew object " + std::to_string(now[number]) +
                                " in the placement window's orientation, " + turn +
                                " from object " + std::to_string(target) +
                                " as it stood: an edit does not keep the placed orientation");
            // A half circle turned over leaves the points of a drawing on one line where they
            // were (a contactor's mark): the arcs tell.
            const std::string over =
                plat::host::arcsTurnedOverSince(placed, plat::host::model(), now[number]);
            if (!over.empty())
                say("host", "the edit drew object " + std::to_string(now[number]) +
                                " turned over from object " + std::to_string(target) +
                                " as it stood: " + over);
        }
    }

    // While the library edits a placed symbol, the first phantom of its process: the symbol as
    // the library draws it from the parameters stored in it, in no orientation (the placement
    // window starts unturned and unmirrored), at the phantom's scale as it is placed.
    void notePhantomOfEdit() {
        if (!editing_ || editPhantom_) return;
        editPhantom_.emplace();
        const plat::host::ProcessState p = plat::host::processState();
        if (!p.fantom || p.fantom->type != LB_FANTOM_GROUP || !p.fantom->group) return;
        const plat::host::Model& m = plat::host::model();
        const double scale = p.fantom->scale > 0 ? p.fantom->scale : 1.0;
        for (const plat::host::Ref member : m.children(p.fantom->group))
            for (plat::host::ShapePoint point : plat::host::shapeOf(m, member))
                editPhantom_->push_back({point.x * scale, point.y * scale});
    }

    // The turn or mirror the placed symbol stood in: the map from the edit's first phantom, its
    // drawing from the same parameters unturned, onto it; nullopt when it stood in none, and
    // when that is not known because the two do not compare (an edit that points at its object
    // has no phantom).
    std::optional<plat::host::Affine> placedTurn(const plat::host::Snapshot& placed) const {
        if (!editPhantom_) return std::nullopt;
        const std::optional<plat::host::Affine> map =
            plat::host::rigidMap(*editPhantom_, placed.whole);
        if (!map || plat::host::describeTurn(*map).empty()) return std::nullopt;
        return map;
    }

    // A new or opened document ends the hot-point editing of a symbol of the one before, as it
    // does for a person: the host lets go of the symbol (a drag in progress given up), and the
    // library closes its hot-point window.
    void endSelection() {
        if (!objectEdit_.selected()) return;
        objectEdit_.deselect();
        settle();
    }

    // Hot-point editing: the person selects a placed symbol, grabs one of its hot points,
    // drags it and drops it; the library's object interface does the rest.
    void hotPointAction(const HostAction& a) {
        using K = HostAction::Kind;
        if (a.kind == K::SelectSymbol) {
            if (!library_.objInterface)
                throw RunError(2, at_ + "the library has no entry point LibObjInterfaceEntry");
            const plat::host::Ref target = placedSymbol(a);
            const std::uint32_t id = plat::host::model().findExtra(target)->macroParams->elementId;
            objectEdit_.select(library_.objInterface, target, id);
            return;
        }
        if (!objectEdit_.selected()) throw RunError(1, at_ + "no placed symbol is selected");
        switch (a.kind) {
            case K::GrabHotPoint:
                if (!objectEdit_.grab(a.number))
                    throw RunError(1, at_ + "the selected symbol has no hot point " +
                                          std::to_string(a.number) + " to grab");
                break;
            case K::DragHotPoint:
                if (!objectEdit_.drag(a.x, a.y)) throw RunError(1, at_ + "no hot point is grabbed");
                break;
            case K::DropHotPoint:
                if (!objectEdit_.drop(a.number != 0))
                    throw RunError(1, at_ + "no hot point is grabbed");
                // Should the library have drawn the symbol anew, the new one keeps its number.
                placedSymbols(objectEdit_.object());
                break;
            default:
                objectEdit_.deselect();
                break;
        }
    }

    // A press, a right click or a close of a library window; one the window does not take
    // (a button it lacks or has disabled) is refused, which ends the play at the line.
    void toWindow(const HostAction& a) {
        const bool rightClicked = a.kind == HostAction::Kind::WindowRightClick;
        const bool close = a.kind == HostAction::Kind::CloseWindow;
        if (const auto why = windowRefusal(a.window, a.number, rightClicked, close)) {
            plat::user::refuse("host", windowLine(a.window, a.number, rightClicked, close),
                               *why + waitedInVain(a.window));
            return;
        }
        const plat::win::HWND target = findWindow(a.window);
        if (close)
            plat::win::PostMessage(target, plat::win::WM_CLOSE);
        else if (rightClicked)
            rightClick(target, a.number);
        else
            plat::win::PostMessage(target, plat::win::WM_COMMAND,
                                   static_cast<plat::win::WPARAM>(a.number));
    }

    // A click on a pop-up of a library window's menu bar (see openMenuBarPopup).
    void toWindowMenu(const HostAction& a) {
        openMenuBarPopup(a.window, a.number, waitedInVain(a.window));
    }

    // A path of the scenario inside `root`: relative ones are taken in it, and one that leads
    // out of it (by "..", as an absolute path or through a link) is refused, so that a
    // scenario from someone else writes and reads nothing of the person's beyond it.
    fs::path inside(const fs::path& root, const std::string& given, const char* rootName) const {
        std::error_code ec;
        const fs::path base = fs::weakly_canonical(fs::absolute(root), ec);
        const fs::path p = ec ? fs::path() : fs::weakly_canonical(base / fs::path(given), ec);
        const fs::path rel = ec ? fs::path() : p.lexically_relative(base);
        if (ec || rel.empty() || *rel.begin() == ".." || rel == ".")
            throw RunError(
                1, at_ + given + ": the path leads out of " + rootName + " " + base.string());
        return p;
    }

    // The output folder is made before anything is played: one that cannot be made (a path
    // too long, a file in its way, no permission) ends the run there, named, and not at the
    // first line that writes into it.
    void makeOutputFolder() const {
        if (options_.outDir.empty()) return;
        makeFolder(options_.outDir, "the output folder ");
    }

    // A folder the host writes into, made when it is missing; failing, it names the line that
    // wrote, if any.
    void makeFolder(const fs::path& folder, const char* what) const {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder, ec))
            throw RunError(2, at_ + "cannot make " + std::string(what) + folder.string() + ": " +
                                  (ec ? ec.message() : std::string("a file is in the way")));
    }

    // Where the host writes: in the output folder, else in the working folder.
    fs::path outPath(const std::string& given) const {
        fs::path p = inside(options_.outDir.empty() ? fs::current_path() : options_.outDir, given,
                            options_.outDir.empty() ? "the working folder" : "the output folder");
        makeFolder(p.parent_path(), "the folder ");
        return p;
    }

    void save(const std::string& given) {
        fs::path p = outPath(given);
        if (!plat::host::saveDocument(document_, p.string()))
            throw RunError(2, "cannot save the document to " + p.string());
        say("host", "saved " + p.string());
        keepSaved(p);
    }

    // With LIMBOR_KEEP_SAVED naming a folder, a copy of every document saved goes there under a
    // name of its own, for the tests, which read each one back. The copy is none of the run's
    // writes: it neither counts for LIMBOR_FAIL_WRITE nor can fail the run.
    static void keepSaved(const fs::path& saved) {
        const char* folder = std::getenv("LIMBOR_KEEP_SAVED");
        if (!folder || !*folder) return;
        static int kept = 0;
        std::error_code ec;
        fs::create_directories(folder, ec);
        const std::string name = std::to_string(::getpid()) + "-" + std::to_string(++kept) + "-" +
                                 saved.filename().string();
        fs::copy_file(saved, fs::path(folder) / name, fs::copy_options::overwrite_existing, ec);
    }

    // The host's own drawing commands, which the person uses beside the library's symbols:
    // `line x1 y1 x2 y2 [x3 y3 ...]` draws a chain of line segments through the points (the
    // wires of a schematic), `text x y height text` writes a text. The scenario's reader has
    // taken the line apart (plat::user::HostVerb) and refused one that it cannot.
    void hostVerb(const HostAction& a) {
        if (!a.verb) throw RunError(1, at_ + "unknown host verb: " + a.text);
        const plat::user::HostVerb& v = *a.verb;
        const std::vector<double>& n = v.numbers;
        if (v.name == "line") {
            for (std::size_t i = 2; i + 1 < n.size(); i += 2)
                LineSeg(n[i - 2], n[i - 1], n[i], n[i + 1], kWireStyle);
            say("host", "line through " + std::to_string(n.size() / 2) + " points");
        } else if (v.name == "text") {
            Text(n[0], n[1], 0, n[2], 1.0, 0, plat::text::cp(v.text).c_str());
            say("host", "text " + v.text);
        } else if (v.name == "fragment") {
            fragment(a.text, v.text);
        } else {
            changeAt(a.text, v);
        }
    }

    // `change at x y text` gives the host's text under the point a new text, as the person
    // corrects a value label; `erase at x y` erases the host's text or line segment there, and
    // `move at x y dx dy` moves it by (dx, dy), as the person tidies a label or a wire.
    void changeAt(const std::string& line, const plat::user::HostVerb& v) {
        const bool change = v.name == "change", move = v.name == "move";
        const double x = v.numbers[0], y = v.numbers[1];
        plat::host::Model& m = plat::host::model();
        const plat::host::Ref r = hostObjectAt(m, document_, x, y, !change);
        if (!r)
            throw RunError(1, at_ + "`host " + line + "`: no host " +
                                  (change ? "text" : "text or line") + " within " +
                                  plat::host::num(kPickRadius) + " mm of " + plat::host::num(x) +
                                  " " + plat::host::num(y));
        const plat::host::Object& o = m.obj(r);
        std::string what = o.type == plat::host::ObjType::Text
                               ? "text \"" + plat::text::u8(m.findExtra(r)->text) + "\""
                               : "line " + plat::host::num(o.v[0]) + " " + plat::host::num(o.v[1]) +
                                     " " + plat::host::num(o.v[2]) + " " + plat::host::num(o.v[3]);
        if (!change && !move) {
            m.remove(r);
            say("host", "erased " + what);
            return;
        }
        const double dx = move ? v.numbers[2] : 0, dy = move ? v.numbers[3] : 0;
        if (move)
            plat::host::mapTree(m, r, plat::host::Affine::shift(dx, dy));
        else
            m.extra(r).text = plat::text::cp(v.text);
        if (plat::host::Document* d = m.document(o.doc)) d->modified = true;
        say("host", move
                        ? "moved " + what + " by " + plat::host::num(dx) + " " + plat::host::num(dy)
                        : "changed " + what + " to \"" + v.text + "\"");
    }

    // `host fragment LIBRARY|SECTION|...|NAME`: the drawing of the current document becomes the
    // fragment NAME of the fragment library LIBRARY (a file of the output folder, made when it
    // is missing) in the sections named, which are made when they are missing; a name the
    // section has already is refused. This is how the ready drawings of a library are made.
    void fragment(const std::string& line, const std::string& reference) {
        std::vector<std::string> parts = plat::host::splitFragmentReference(reference);
        const bool named = parts.size() >= 2 && !parts.front().empty() && !parts.back().empty();
        if (!named)
            throw RunError(1, at_ + "`host " + line +
                                  "`: expected host fragment <library>|<section>|...|<name>");
        const std::string library = outPath(parts.front()).string();
        for (std::size_t k = 1; k < parts.size(); ++k) parts[k] = plat::text::cp(parts[k]);
        // Everything is checked before the library is written, once: a line refused (a file
        // that is no fragment library, a name the section has already) leaves it as it was.
        const auto refused = [&](const std::string& why) {
            return RunError(1, at_ + "`host " + line + "`: " + why);
        };
        std::string why;
        std::vector<plat::host::FragmentLibraryEntry> top;
        if (plat::fs::exists(library)) {
            auto read = plat::host::readFragmentLibrary(library, &why);
            if (!read) throw refused(library + ": " + why);
            top = std::move(*read);
        }
        std::vector<plat::host::FragmentLibraryEntry>* entries = &top;
        for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
            auto found = std::find_if(entries->begin(), entries->end(), [&](const auto& e) {
                return e.kind == plat::host::FragmentLibraryEntry::Section &&
                       plat::text::equalsNoCase(e.name, parts[k]);
            });
            if (found == entries->end())
                found = entries->insert(
                    entries->end(), {parts[k], plat::host::FragmentLibraryEntry::Section, {}, {}});
            entries = &found->children;
        }
        // The document's drawing as a fragment document.
        plat::host::Document& d = *plat::host::model().document(document_);
        const plat::host::DocType type = std::exchange(d.type, plat::host::DocType::Fragment);
        const std::string text = plat::host::documentText(document_);
        d.type = type;
        if (!plat::host::addFragmentEntry(top, {parts.begin() + 1, parts.end() - 1}, parts.back(),
                                          text, &why))
            throw refused(why);
        if (!plat::fs::writeFileAtomic(library, plat::host::fragmentLibraryText(top)))
            throw RunError(2, at_ + "cannot write the fragment library " + library);
        say("host", "fragment " + reference + " added to " + library);
    }

    // The drawing as SVG; as printed (`print`), without the host's point objects.
    void svg(const std::string& given, bool print = false) {
        fs::path p = outPath(given);
        plat::host::SvgOptions options;
        options.drawPoints = !print;
        if (!plat::host::writeSvg(document_, p.string(), options))
            throw RunError(2, "cannot write the drawing to " + p.string());
        say("host",
            std::string(print ? "print of the drawing written to " : "drawing written to ") +
                p.string());
    }

    // The library window as the person sees it, its pictures taken from the entry library's
    // resources.
    void windowPicture(int windowId, const std::string& given) {
        const plat::win::HWND w = findWindow(windowId);
        if (!w)
            throw RunError(
                1, at_ + "no library window with id " + std::to_string(windowId) + " is open");
        writePicture(outPath(given), plat::win::windowSvg(w, module()),
                     "window " + std::to_string(windowId));
    }

    // What waits at the host's loop: the library's menu, the open library windows with their
    // buttons, the placed symbols, the selected symbol's hot points, and the host's verbs.
    plat::user::Waiting hostWaiting() const {
        plat::user::Waiting w;
        w.kind = plat::user::WaitingKind::Host;
        w.what = "host";
        if (const plat::host::Document* doc = plat::host::model().document(document_))
            w.facts.emplace_back("document", plat::text::u8(doc->path));
        for (const auto& [command, text] : libraryMenu()) {
            plat::user::WaitingEntry e;
            e.kind = "menu item";
            e.id = command;
            e.label = plat::text::u8(text);
            e.lines = {"menu " + std::to_string(command)};
            w.entries.push_back(std::move(e));
        }
        addLibraryWindows(w, true);
        // Counted on a copy: telling what waits changes nothing.
        const std::vector<plat::host::Ref> symbols =
            SymbolCount(count_).update(plat::host::model(), document_);
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            if (objectEdit_.selected() && symbols[i] == objectEdit_.object())
                w.facts.emplace_back("selected", "symbol " + std::to_string(i + 1));
            const std::uint32_t id =
                plat::host::model().findExtra(symbols[i])->macroParams->elementId;
            plat::user::WaitingEntry e;
            e.kind = "symbol";
            e.id = static_cast<int>(i + 1);
            // The element's name is the first line of its string, "name\ntip".
            const std::string name = plat::res::stringOr(module(), static_cast<int>(id));
            e.label = "element " + std::to_string(id) + " " +
                      plat::text::u8(name.substr(0, name.find('\n')));
            if (const auto at = pointOf(plat::host::model(), document_, symbols[i]))
                e.at = plat::host::num(at->first) + " " + plat::host::num(at->second);
            e.lines = {"edit " + std::to_string(i + 1), "select " + std::to_string(i + 1)};
            if (plat::host::model().obj(symbols[i]).parent) e.flags = {"in a group"};
            w.entries.push_back(std::move(e));
        }
        if (objectEdit_.selected()) {
            const auto points = objectEdit_.points();
            for (std::size_t i = 0; i < points.size(); ++i) {
                plat::user::WaitingEntry e;
                e.kind = "hot point";
                e.id = static_cast<int>(i);
                e.label = plat::text::u8(objectEdit_.caption(static_cast<std::int32_t>(i)));
                char at[64];
                std::snprintf(at, sizeof at, "at %g %g", points[i].x, points[i].y);
                e.flags = {at};
                if (!objectEdit_.dragging()) e.lines = {"grab " + std::to_string(i)};
                w.entries.push_back(std::move(e));
            }
        }
        w.lines = {"element <id>",
                   "wait <milliseconds>",
                   "new [<name>]",
                   "open <path>",
                   "save <path>",
                   "svg <path> [print]",
                   "host line <x1> <y1> <x2> <y2> [<x> <y> ...]",
                   "host text <x> <y> <height> <text>",
                   "host move at <x> <y> <dx> <dy>",
                   "host change at <x> <y> <text>",
                   "host erase at <x> <y>"};
        if (!symbols.empty())
            w.lines.insert(w.lines.end(),
                           {"edit", "select", "edit at <x> <y>", "select at <x> <y>"});
        if (objectEdit_.dragging())
            w.lines.insert(w.lines.end(), {"drag <x> <y>", "drop", "drop cancel"});
        if (objectEdit_.selected()) w.lines.push_back("deselect");
        return w;
    }

    // A picture line taken on the way while something else than the host's loop waits: the
    // open dialog (`picture dialog`), the pop-up menu shown (`picture menu`), or a library
    // window. Answers the failure to tell, and
    // keeps it to be raised when the library has given the call back.
    std::string pictureOnTheWay(const plat::user::ScenarioStep& step) {
        const std::string saved = std::exchange(at_, step.where());
        try {
            if (step.picture->window == plat::user::PictureRequest::kDialog)
                dialogPicture(step.picture->path);
            else if (step.picture->window == plat::user::PictureRequest::kMenu)
                menuPicture(step.picture->path);
            else
                windowPicture(step.picture->window, step.picture->path);
            at_ = saved;
            return {};
        } catch (const std::exception& e) {
            at_ = saved;
            pictureFailure_ = std::current_exception();
            return e.what();
        }
    }

    // The dialog the person sees (below a message box it opened, too), as SVG.
    void dialogPicture(const std::string& given) {
        const auto dialog = plat::user::whatWaits(
            {plat::user::WaitingKind::Dialog, plat::user::WaitingKind::Sheet});
        if (!dialog) throw RunError(1, at_ + "no dialog is open");
        writePicture(outPath(given),
                     plat::win::windowSvg(static_cast<plat::win::HWND>(dialog->window),
                                          dialog->module.empty() ? module() : dialog->module),
                     "dialog " + std::to_string(dialog->templateId));
    }

    // The pop-up menu the person sees, as SVG.
    void menuPicture(const std::string& given) {
        const plat::win::ShownMenu shown = plat::win::shownPopupMenu();
        if (!shown.menu) throw RunError(1, at_ + "no pop-up menu is open");
        writePicture(outPath(given), plat::win::popupMenuSvg(shown.menu, shown.owner),
                     "pop-up menu");
    }

    void writePicture(const fs::path& p, const std::string& svg, const std::string& what) {
        // Replaced as a whole like every other file the host writes: a full disk leaves the
        // old picture, never half of a new one.
        if (!plat::fs::writeFileAtomic(p.string(), svg))
            throw RunError(2, "cannot write the picture of " + what + " to " + p.string());
        say("host", what + " written to " + p.string());
    }

    void finish() {
        if (options_.outDir.empty()) return;
        std::string stem = options_.scenario.stem().string();
        save(stem + ".lim");
        svg(stem + ".svg");
    }

    const PlayOptions& options_;
    std::ostream& log_;
    std::shared_ptr<plat::user::ScriptPerson> person_;
    Library library_;
    // The host's hold on a selected symbol: an interface of the library, let go at the end
    // of work before the library is unloaded.
    plat::host::ObjectEdit objectEdit_;
    SymbolCount count_;
    plat::host::Ref document_ = 0;
    std::string at_;
    std::exception_ptr loopFailure_;
    std::exception_ptr pictureFailure_;
    // The line that waited in vain as long as the host waits for the library, until the next
    // line comes up.
    const plat::user::ScenarioStep* inVain_ = nullptr;
    // While the library edits a placed symbol (editSymbol): the first phantom of the edit.
    bool editing_ = false;
    std::optional<plat::host::Shape> editPhantom_;
    bool endTold_ = false;  // what waits at the end of the scenario has been told
    static constexpr plat::registry::HiveId kHives[] = {plat::registry::HiveId::CurrentUser,
                                                        plat::registry::HiveId::LocalMachine};
    std::vector<std::uint64_t> unwrittenBefore_;  // of each hive, when the run began
};

}  // namespace

int play(const PlayOptions& options, std::ostream& log, std::ostream& err) {
    // The listing tells the library's picture-only buttons by what they do.
    plat::win::SetPictureButtonWords(&pictureButtonDoes);
    Player player(options, log);
    int code = 0;
    // An error may quote what the scenario holds: its control characters are written as escapes.
    const auto tell = [&err](const std::exception& e) {
        err << "limbor: " << plat::user::escapeControls(e.what(), plat::user::LineBreaks::Kept)
            << '\n';
    };
    try {
        code = player.run();
    } catch (const plat::user::ScenarioError& e) {
        tell(e);
        code = 1;
    } catch (const RunError& e) {
        tell(e);
        code = e.code;
    } catch (const std::exception& e) {
        tell(e);
        code = 2;
    }
    player.endWork();
    if (code == 0)
        if (const auto failure = player.endingFailure()) {
            err << "limbor: "
                << plat::user::escapeControls(failure->second, plat::user::LineBreaks::Kept)
                << '\n';
            code = failure->first;
        }
    // A library that broke the host's protocol fails the run, whatever else it did; the log's
    // "protocol:" lines say how.
    if (const auto breaches = plat::host::takeProtocolBreaches(); !breaches.empty() && code == 0) {
        err << "limbor: the library broke the host's protocol " << breaches.size()
            << (breaches.size() == 1 ? " time" : " times") << ": " << breaches.front() << '\n';
        code = 3;
    }
    return code;
}

}  // namespace limbor
