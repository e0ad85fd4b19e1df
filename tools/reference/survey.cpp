#include "survey.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "gallery.h"
#include "host/model.h"
#include "host/process_hooks.h"
#include "host/session.h"
#include "host_entry.h"
#include "host_windows.h"
#include "hotpoints/hot_point_attr_types.h"
#include "hotpoints/hot_point_record.h"
#include "orvw_callbacks.h"
#include "res/resources.h"
#include "text/text.h"
#include "tools/common/in_process_host.h"
#include "user/journal.h"
#include "user/questions.h"
#include "user/waiting.h"
#include "win/messages.h"
#include "win/queue.h"

namespace orvw::reference {

namespace {

using plat::host::model;
using plat::host::Ref;
using plat::user::Button;
using plat::user::CursorAction;
using plat::user::CursorQuestion;
using plat::user::DialogAction;
using plat::user::DialogView;
using plat::user::WaitingKind;

// The points a placement is given, from the place it is made at: the base point or first corner,
// and the second point of the processes that take two.
constexpr double kSecondDx = 10, kSecondDy = 20;
// A run that asks more is given up (a dialog that its defaults do not close, a process that
// keeps asking); a dialog asked this often is cancelled.
constexpr int kMostQuestions = 60, kMostAsksOfOneDialog = 4;
// The first picture button of a chooser, which the default answer presses where OK cannot be.
constexpr int kFirstChoiceButton = 9901;

template <class Callback>
const void* callbackOf(Callback* callback) {
    return reinterpret_cast<const void*>(callback);
}

// The process running now, by its callback and what follows the cursor.
Process runningProcess(const CursorQuestion& q) {
    const plat::host::ProcessState s = plat::host::processState();
    const void* cb = s.request ? s.request->callback : nullptr;
    if (cb == callbackOf(&CALLBACKORVC) || cb == callbackOf(&CALLBACKORVP))
        return q.wantsAngle ? Process::BaseAndAngle : Process::BasePoint;
    // Which of the two: the rubber band after the first point tells.
    if (cb == callbackOf(&CALLBACKORVUSTR)) return Process::TwoPoints;
    if (cb == callbackOf(&CALLBACKORVCMQH) || cb == callbackOf(&CALLBACKORVPMQH))
        return Process::ReadyDrawing;
    if (cb == callbackOf(&CALLBACKORVSVZUKAZOBJ)) return Process::LinkByParts;
    if (cb == callbackOf(&CALLBACKORVSVZUKAZPOINT)) return Process::LinkByPoints;
    if (cb == callbackOf(&CALLBACKORVMIK)) return Process::Microchip;
    if (!cb && !s.fantom) return Process::Pointing;
    return Process::Other;
}

// The points a process is given before it is left.
int pointsOf(Process p) {
    switch (p) {
        case Process::TwoCorners:
        case Process::TwoPoints:
        case Process::LinkByParts:
        case Process::LinkByPoints:
            return 2;
        default:
            return 1;
    }
}

// The top-level objects of the current document that show something: a compound still open,
// or one closed without contents yet (a link opens its macro before its first line), is none.
std::set<Ref> topObjects() {
    std::set<Ref> out;
    const plat::host::Model& m = model();
    if (const plat::host::Document* doc = m.document())
        for (Ref r : doc->objects) {
            if (!m.exists(r) || (m.obj(r).flags & plat::host::Open)) continue;
            if (plat::host::isCompound(m.obj(r).type) && m.children(r).empty()) continue;
            out.insert(r);
        }
    return out;
}

// The hot points stored on a placed symbol: the point objects of its macro that carry the
// hot-point attribute (key 76, one record of the five columns).
std::vector<HotPoint> hotPointsOf(Ref symbol) {
    std::vector<HotPoint> out;
    const plat::host::Model& m = model();
    if (!m.exists(symbol, plat::host::ObjType::Macro)) return out;
    for (Ref c : m.children(symbol)) {
        if (!m.exists(c, plat::host::ObjType::Point)) continue;
        for (Ref a : m.attributesOf(c)) {
            const plat::host::Attribute* at = m.attribute(a);
            if (!at || at->rowCount() != 1 || at->rowSize() != sizeof(HotPointRecord)) continue;
            if (!at->hasKey(kAttrKey)) continue;
            HotPointRecord rec{};
            at->copy(0, 0, sizeof rec, reinterpret_cast<std::uint8_t*>(&rec));
            const plat::host::Object& point = m.obj(c);
            out.push_back(
                {rec.number, rec.type,
                 plat::text::u8(std::string(rec.name, strnlen(rec.name, sizeof rec.name))),
                 point.v[0], point.v[1]});
            break;
        }
    }
    return out;
}

// Whether a placed object is a symbol of the library or holds one: a macro that carries a
// library's parameter block, at the top or within the groups it is joined into.
bool holdsSymbol(Ref r) {
    const plat::host::Model& m = model();
    if (!m.exists(r)) return false;
    if (const plat::host::Extra* e = m.findExtra(r); e && e->macroParams) return true;
    if (!m.exists(r, plat::host::ObjType::Macro)) return false;
    for (Ref c : m.children(r))
        if (holdsSymbol(c)) return true;
    return false;
}

std::string inQuotes(const std::string& cp1251) {
    return "«" + plat::text::u8(cp1251) + "»";
}

void addOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// One placement of an element in the current document, made at (x, y): what it asks, answered as
// a person going on with the defaults answers, until the first copy stands.
class Run {
  public:
    Run(plat::user::ProgrammablePerson& person, std::int32_t id, double x, double y,
        std::vector<Choice> steps = {})
        : person_(person), x_(x), y_(y), steps_(steps.begin(), steps.end()) {
        entry_.id = id;
        before_ = topObjects();
        person_.onDialog = [this](const DialogView& v) { return onDialog(v); };
        person_.onMessageBox = [this](const plat::user::MessageBoxQuestion& q) {
            return onMessageBox(q);
        };
        person_.onCursor = [this](const CursorQuestion& q) { return onCursor(q); };
        person_.onFile = [this](const plat::user::FileQuestion& q) {
            return onChooser(q.title, q.save ? std::string() : q.initialFolder, !q.save);
        };
        person_.onFolder = [this](const plat::user::FolderQuestion& q) {
            return onChooser(q.title, q.initialFolder, false);
        };
        LIBRARYENTRY(static_cast<std::uint32_t>(id));
        limbor::settle();
        person_.onDialog = nullptr;
        person_.onMessageBox = nullptr;
        person_.onCursor = nullptr;
        person_.onFile = nullptr;
        person_.onFolder = nullptr;
        plat::user::journal().clear();
        bool stored = false;
        for (Ref r : topObjects()) {
            if (before_.contains(r)) continue;
            entry_.placed = true;
            stored = stored || holdsSymbol(r);
            const std::vector<HotPoint> points = hotPointsOf(r);
            entry_.hotPoints.insert(entry_.hotPoints.end(), points.begin(), points.end());
        }
        entry_.noRecord = entry_.placed && !stored;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    const Entry& entry() const { return entry_; }

  private:
    bool placedNow() const {
        for (Ref r : topObjects())
            if (!before_.contains(r)) return true;
        return false;
    }
    // What follows the first copy, from the first question after it.
    void after(After what, std::string prompt = {}, DialogSeen dialog = {}) {
        if (afterSeen_) return;
        afterSeen_ = true;
        entry_.after = what;
        entry_.afterPrompt = std::move(prompt);
        entry_.afterDialog = std::move(dialog);
    }

    std::optional<DialogAction> onDialog(const DialogView& view) {
        if (++questions_ > kMostQuestions) return DialogAction{};
        const auto w = plat::user::whatWaits({WaitingKind::Dialog, WaitingKind::Sheet});
        DialogSeen seen{w ? w->module : std::string(), view.templateId, {}};
        if (seen.module.empty())
            for (const char* m : {"orvw", "orvw2"})
                if (plat::res::loadDialog(m, view.templateId)) {
                    seen.module = m;
                    break;
                }
        // The caption as the dialog shows it (some set their own), else the template's.
        seen.caption = plat::text::u8(view.caption);
        if (seen.caption.empty())
            if (const plat::res::DialogTemplate* t = plat::res::loadDialog(seen.module, seen.id))
                seen.caption = plat::text::u8(t->caption);
        if (placedNow()) {
            after(After::Dialog, {}, seen);
            return DialogAction{};
        }
        if (std::find(entry_.dialogs.begin(), entry_.dialogs.end(), seen) == entry_.dialogs.end())
            entry_.dialogs.push_back(seen);
        if (asked_.insert(view.templateId).second && w) addChoices(view, *w);
        // The steps are made as their dialogs ask, one an ask; its default answer follows.
        if (!steps_.empty() && steps_.front().dialog == view.templateId) {
            const DialogAction step = actionOf(steps_.front());
            steps_.pop_front();
            return step;
        }
        if (w && ++asks_[w->scope] > kMostAsksOfOneDialog) return DialogAction{};
        return gallery::defaultAnswer(view);
    }

    static DialogAction actionOf(const Choice& c) {
        switch (c.kind) {
            case Choice::Kind::Radio:
                return {DialogAction::Kind::SetRadio, c.control, 0, {}};
            case Choice::Kind::Check:
                return {DialogAction::Kind::SetCheck, c.control, c.value, {}};
            case Choice::Kind::Button:
                return {DialogAction::Kind::Press, c.control, 0, {}};
            case Choice::Kind::Text:
                return {DialogAction::Kind::SetText, c.control, 0, plat::text::cp(c.text)};
        }
        return {};
    }

    // The choices the dialog offers as it first asks: each radio button not set, each check box
    // turned over, the other picture buttons of a chooser, each end of an up-down's range typed
    // into its edit.
    void addChoices(const DialogView& view, const plat::user::Waiting& w) {
        const auto labelOf = [&w](int id, const std::string& fallback) {
            for (const plat::user::WaitingEntry& e : w.entries)
                if (e.id == id && !e.label.empty()) return e.label;
            return plat::text::u8(fallback);
        };
        bool ok = false;
        for (const plat::user::ControlView& c : view.controls) ok = ok || (c.id == 1 && c.enabled);
        const auto add = [&](Choice::Kind kind, int control, int value, std::string text,
                             std::string label) {
            entry_.choices.push_back(
                {view.templateId, kind, control, value, std::move(text), std::move(label)});
        };
        for (const plat::user::ControlView& c : view.controls) {
            if (!c.enabled || !c.visible) continue;
            if (c.kind == "radio" && !c.checked)
                add(Choice::Kind::Radio, c.id, 0, {}, labelOf(c.id, c.text));
            else if (c.kind == "check")
                add(Choice::Kind::Check, c.id, c.checked ? 0 : 1, {}, labelOf(c.id, c.text));
        }
        // Where OK cannot be pressed, the default presses the first picture button; the others
        // of its row are the choices.
        if (!ok)
            for (int id = kFirstChoiceButton + 1;; ++id) {
                const auto at = std::find_if(view.controls.begin(), view.controls.end(),
                                             [id](const auto& c) { return c.id == id; });
                if (at == view.controls.end() || !at->enabled || at->kind != "button") break;
                add(Choice::Kind::Button, id, 0, {}, labelOf(id, at->text));
            }
        // An up-down counts the number of the edit before it.
        const plat::user::WaitingEntry* edit = nullptr;
        for (const plat::user::WaitingEntry& e : w.entries) {
            if (e.kind == "edit") {
                edit = e.enabled && e.visible ? &e : nullptr;
                continue;
            }
            if (e.kind != "updown" || !edit || !e.enabled) {
                edit = nullptr;
                continue;
            }
            int lo = 0, hi = 0;
            for (const std::string& f : e.flags)
                if (std::sscanf(f.c_str(), "range %d..%d", &lo, &hi) == 2) break;
            for (const int end : {lo, hi})
                if (lo != hi && std::atof(edit->value.c_str()) != end)
                    add(Choice::Kind::Text, edit->id, 0, std::to_string(end), edit->label);
            edit = nullptr;
        }
    }

    // A message box is read and answered with its default button.
    std::optional<Button> onMessageBox(const plat::user::MessageBoxQuestion& q) {
        addOnce(entry_.messages, plat::text::u8(q.text));
        const std::vector<Button> buttons = plat::user::buttonsOf(q.flags);
        const std::size_t preset = (q.flags >> 8) & 0xF;
        if (buttons.empty()) return std::nullopt;
        return preset < buttons.size() ? buttons[preset] : buttons.front();
    }

    // An open-file chooser, the host's fragment chooser included, is answered with the first
    // entry it offers, as a chooser dialog with its first picture; a save chooser and a folder
    // chooser are given up.
    std::optional<std::optional<std::string>> onChooser(const std::string& title,
                                                        const std::string& folder, bool open) {
        const auto w = plat::user::whatWaits({WaitingKind::FileChooser});
        if (open && w)
            for (const plat::user::WaitingEntry& e : w->entries) {
                if (e.kind != "file" && e.kind != "fragment") continue;
                std::string path = plat::text::cp(e.label);
                if (e.kind == "file" && !folder.empty())
                    path = folder + (folder.back() == '\\' ? "" : "\\") + path;
                addOnce(entry_.choosers, inQuotes(title) + ": «" + e.label + "»");
                return std::optional<std::string>(path);
            }
        addOnce(entry_.choosers, inQuotes(title) + ", given up");
        return std::optional<std::string>();
    }

    std::optional<CursorAction> onCursor(const CursorQuestion& q) {
        if (++questions_ > kMostQuestions) return CursorAction{};
        const std::string prompt = plat::text::u8(q.prompt);
        if (placedNow()) {
            const auto seen = std::find(entry_.prompts.begin(), entry_.prompts.end(), prompt);
            after(seen == entry_.prompts.end()     ? After::Prompt
                  : seen == entry_.prompts.begin() ? After::Repeats
                                                   : After::Goes,
                  prompt);
            return CursorAction{};
        }
        if (entry_.process == Process::None) entry_.process = runningProcess(q);
        // The rubber band from the first point tells two corners from two points.
        if (entry_.process == Process::TwoPoints && fixes_ == 1) {
            const plat::host::ProcessState s = plat::host::processState();
            if (s.fantom && s.fantom->type == LB_FANTOM_RECT) entry_.process = Process::TwoCorners;
        }
        addOnce(entry_.prompts, prompt);
        if (fixes_ >= pointsOf(entry_.process)) return CursorAction{};
        CursorAction fix{CursorAction::Kind::Fix, x_ + kSecondDx * fixes_, y_ + kSecondDy * fixes_};
        fix.hasAngle = q.wantsAngle;
        ++fixes_;
        return fix;
    }

    plat::user::ProgrammablePerson& person_;
    double x_, y_;
    std::deque<Choice> steps_;  // still to be made
    std::set<int> asked_;       // the templates that have asked
    Entry entry_;
    std::set<Ref> before_;
    int questions_ = 0, fixes_ = 0;
    bool afterSeen_ = false;
    std::map<std::uint64_t, int> asks_;
};

// The symbols an element drawn onto a placed one is tried on: those of its own catalogue, then
// the first of each other catalogue.
std::vector<std::int32_t> candidatesFor(std::int32_t id) {
    const std::vector<gallery::Element> all = gallery::elements();
    const std::int32_t own = gallery::catalogueOf(id);
    std::vector<std::int32_t> out;
    for (const gallery::Element& e : all)
        if (gallery::catalogueOf(e.id) == own && e.id != id) out.push_back(e.id);
    std::int32_t last = -1;
    for (const gallery::Element& e : all) {
        const std::int32_t c = gallery::catalogueOf(e.id);
        if (c != own && c != last) out.push_back(e.id);
        last = c;
    }
    return out;
}

bool drawnOntoPlaced(Process p) {
    return p == Process::Pointing || p == Process::LinkByParts;
}

// The library started once, as the person first opens its window, so that no element's
// placement carries the start-up.
void startLibrary() {
    orvw::tools::startLibrary();
    plat::user::journal().clear();
}

}  // namespace

OwnDocument::OwnDocument() : doc_(model().newDocument(plat::host::DocType::Sheet, "reference")) {}

OwnDocument::~OwnDocument() {
    model().closeDocument(doc_);
}

namespace {

// One element placed at the origin in a document of its own, with `steps` made in its dialogs
// (none: the defaults); a symbol drawn onto a placed one is drawn onto `onto` (0: onto the first
// that takes it), placed for it first.
Entry placeAlone(std::int32_t id, plat::user::ProgrammablePerson& person,
                 const std::vector<Choice>& steps, std::int32_t onto) {
    Entry entry;
    if (!onto) {
        OwnDocument doc;
        entry = Run(person, id, 0, 0, steps).entry();
    }
    if (onto || (!entry.placed && drawnOntoPlaced(entry.process))) {
        // Drawn onto a placed symbol: onto the first that takes it, placed at the origin (and a
        // second copy at the second point, for a link between two parts).
        const std::vector<std::int32_t> candidates =
            onto ? std::vector<std::int32_t>{onto} : candidatesFor(id);
        for (std::int32_t candidate : candidates) {
            OwnDocument doc;
            if (!Run(person, candidate, 0, 0).entry().placed) continue;
            Run(person, candidate, kSecondDx, kSecondDy);
            const Run drawn(person, id, 0, 0, steps);
            if (!drawn.entry().placed && !onto) continue;
            entry = drawn.entry();
            entry.onto = candidate;
            break;
        }
    }
    return entry;
}

}  // namespace

Entry survey(std::int32_t id, plat::user::ProgrammablePerson& person) {
    Entry entry = placeAlone(id, person, {}, 0);
    entry.id = id;
    for (const gallery::Element& e : gallery::elements())
        if (e.id == id) entry.name = plat::text::u8(e.name);
    return entry;
}

CatalogueEntries byCatalogue(const std::vector<Entry>& entries) {
    CatalogueEntries out;
    for (const Entry& e : entries) {
        const std::int32_t c = gallery::catalogueOf(e.id);
        if (out.empty() || out.back().first != c) out.push_back({c, {}});
        out.back().second.push_back(&e);
    }
    return out;
}

Entry placeAgain(const Entry& found, plat::user::ProgrammablePerson& person, double x, double y,
                 const std::vector<Choice>& steps) {
    if (found.onto) {
        Run(person, found.onto, x, y);
        if (found.process == Process::LinkByParts)
            Run(person, found.onto, x + kSecondDx, y + kSecondDy);
    }
    Entry again = Run(person, found.id, x, y, steps).entry();
    again.name = found.name;
    again.onto = found.onto;
    return again;
}

Entry placeWith(const Entry& found, const std::vector<Choice>& steps,
                plat::user::ProgrammablePerson& person) {
    Entry e = placeAlone(found.id, person, steps, found.onto);
    e.id = found.id;
    e.name = found.name;
    return e;
}

std::vector<Variant> variantsOf(const Entry& found, plat::user::ProgrammablePerson& person) {
    std::vector<Variant> out;
    for (const Choice& c : found.choices) {
        const Entry e = placeWith(found, {c}, person);
        out.push_back({c, e.placed, e.noRecord, e.hotPoints});
    }
    return out;
}

bool pinsDiffer(const std::vector<HotPoint>& a, const std::vector<HotPoint>& b) {
    const auto pins = [](const std::vector<HotPoint>& points) {
        std::vector<std::tuple<std::int32_t, std::int32_t, double, double>> out;
        for (const HotPoint& p : points)
            if (p.type == 1 || p.type == 2) out.emplace_back(p.type, p.number, p.x, p.y);
        return out;
    };
    return pins(a) != pins(b);
}

std::vector<const Variant*> movingVariants(const Entry& e) {
    std::vector<const Variant*> out;
    if (!e.placed) return out;
    for (const Variant& v : e.variants)
        if (v.placed && pinsDiffer(v.hotPoints, e.hotPoints)) out.push_back(&v);
    return out;
}

bool pinsMove(const Entry& e) {
    return !movingVariants(e).empty();
}

std::vector<Entry> surveyAll(plat::user::ProgrammablePerson& person) {
    startLibrary();
    std::vector<Entry> out;
    for (const gallery::Element& e : gallery::elements()) {
        out.push_back(survey(e.id, person));
        out.back().variants = variantsOf(out.back(), person);
    }
    return out;
}

}  // namespace orvw::reference
