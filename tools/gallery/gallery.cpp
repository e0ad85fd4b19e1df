#include "gallery.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "common/creators_taking_id.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "res/resources.h"

namespace orvw::gallery {

namespace {

using plat::user::CursorAction;
using plat::user::DialogAction;

// The resources that hold the element and catalogue names.
constexpr const char* kModule = "orvw";

bool isSlideOnly(std::int32_t id) {
    // The pusher, the mechanical link and the commutation table of the switching devices; the
    // contact functions drawn automatically onto pointed contacts; the housings of the diodes,
    // thyristors and transistors, fitted onto a placed symbol by pointing; the protective
    // frame; the microchips composed in their editor; the fragment catalogues.
    static constexpr std::int32_t kIds[] = {1401, 1402, 1408, 2622, 2623, 2624, 2719,
                                            3012, 3212, 3316, 3527, 4514, 4800};
    return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

// The first line of a resource text "prompt\ntooltip" (the whole text when it has one).
std::string firstLine(const std::string& s) {
    return s.substr(0, s.find('\n'));
}

// Splits a name into lines of at most `width` characters at blanks (a longer word stays whole).
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> out;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

std::int32_t catalogueOf(std::int32_t id) {
    return id / 100 * 100;
}

std::string catalogueName(std::int32_t catalogue) {
    // "Каталог  КОНДЕНСАТОРЫ\nКОНДЕНСАТОРЫ": the name is the tooltip, the second line.
    const std::string s = plat::res::stringOr(kModule, catalogue);
    const std::size_t nl = s.find('\n');
    if (nl != std::string::npos && nl + 1 < s.size()) return s.substr(nl + 1);
    if (!s.empty()) return s;
    return std::to_string(catalogue);
}

std::vector<Element> elements() {
    std::vector<Element> out;
    for (const orvw2::CreatorRow* row : orvw2::CreatorRows())
        out.push_back({row->id, row, false, {}});
    for (std::int32_t id : orvw2::CreatorsTakingId()) out.push_back({id, nullptr, false, {}});
    std::sort(out.begin(), out.end(),
              [](const Element& a, const Element& b) { return a.id < b.id; });
    for (Element& e : out) {
        e.slideOnly = isSlideOnly(e.id);
        e.name = firstLine(plat::res::stringOr(kModule, e.id));
    }
    return out;
}

DialogAction defaultAnswer(const plat::user::DialogView& view) {
    bool ok = false, first = false;
    for (const auto& c : view.controls) {
        if (c.id == 1 && c.enabled) ok = true;
        if (c.id == 9901 && c.enabled) first = true;
    }
    if (!ok && first) return DialogAction{DialogAction::Kind::Press, 9901, 0, {}};
    return DialogAction{DialogAction::Kind::Press, 1, 0, {}};
}

void answerWithDefaults(plat::user::ProgrammablePerson& person) {
    person.onDialog = [](const plat::user::DialogView& view) -> std::optional<DialogAction> {
        return defaultAnswer(view);
    };
}

namespace {

// The top-level objects of the current document, in drawing order.
const std::vector<plat::host::Ref>& topLevel() {
    static const std::vector<plat::host::Ref> none;
    const plat::host::Document* d = plat::host::model().document(lbGetCurrentDocument(0));
    return d ? d->objects : none;
}

}  // namespace

std::uint32_t lastObject() {
    const std::vector<plat::host::Ref>& objects = topLevel();
    return objects.empty() ? 0 : objects.back();
}

std::vector<std::uint32_t> macrosAfter(std::uint32_t last) {
    const std::vector<plat::host::Ref>& objects = topLevel();
    std::size_t from = objects.size();
    while (from > 0 && objects[from - 1] != last) --from;
    std::vector<std::uint32_t> out;
    for (std::size_t k = from; k < objects.size(); ++k)
        if (plat::host::model().obj(objects[k]).type == plat::host::ObjType::Macro)
            out.push_back(objects[k]);
    return out;
}

std::uint32_t place(const Element& e, plat::user::ProgrammablePerson& person, double x, double y) {
    const std::uint32_t last = lastObject();
    int questions = 0;
    // A symbol drawn by the entry library between two points takes a second one.
    const int fixes = e.row && e.row->drawnElsewhere ? 2 : 1;
    person.onCursor = [&](const plat::user::CursorQuestion&) -> std::optional<CursorAction> {
        const int n = questions++;
        if (n >= fixes) return CursorAction{};
        return CursorAction{CursorAction::Kind::Fix, x + 10.0 * n, y + 20.0 * n};
    };
    {
        COrvwObjGR obj;
        obj.CreateAndDraw(kModeCreate, static_cast<std::uint32_t>(e.id));
    }
    person.onCursor = nullptr;
    const std::vector<std::uint32_t> placed = macrosAfter(last);
    return placed.size() == 1 ? placed.front() : 0;
}

Layout::Layout(const std::vector<Element>& all, int columns) : columns_(columns) {
    for (const Element& e : all) {
        const std::int32_t c = catalogueOf(e.id);
        if (counts_.empty() || counts_.back().first != c) counts_.push_back({c, 0});
        ++counts_.back().second;
    }
}

Place Layout::next(std::int32_t catalogue) {
    if (catalogue != catalogue_) {
        int count = 1;
        for (const auto& [c, n] : counts_)
            if (c == catalogue) count = n;
        // The block holds the catalogue's elements and its name (0.7 of the height a
        // character, and the two blanks after the number).
        const double nameWidth =
            0.7 * kHeadingHeight * static_cast<double>(catalogueName(catalogue).size() + 4);
        const int nameCells = static_cast<int>(nameWidth / kCellWidth) + 1;
        const int block = std::max(count, nameCells);
        const bool joins = catalogue_ != -1 && bandShared_ && end_ + block <= columns_;
        if (!joins) {
            bandTop_ = catalogue_ == -1 ? 0 : bandBottom_;
            end_ = 0;
            rowTop_ = bandTop_ - kHeading;
            bandBottom_ = rowTop_ - kCellHeight;
        }
        column_ = end_;
        end_ = std::min(columns_, column_ + block);
        bandShared_ = count <= columns_;
        headings_.push_back({catalogue, {kCellWidth * column_, bandTop_ - 6}});
        catalogue_ = catalogue;
    } else if (column_ >= columns_) {
        rowTop_ = bandBottom_;
        bandBottom_ = rowTop_ - kCellHeight;
        column_ = 0;
    }
    const Place p{kCellWidth * column_ + 12, rowTop_ - 15};
    ++column_;
    return p;
}

void Layout::reach(double lowest) {
    bandBottom_ = std::min(bandBottom_, lowest - 4);
}

void Layout::reachRight(double right) {
    // A cell's label starts 2 mm into it (10 mm left of the symbol's place).
    const int clear = static_cast<int>(std::ceil((right + 4 - 2) / kCellWidth));
    column_ = std::max(column_, clear);
}

double labelElement(const Element& e, Place at, std::uint32_t symbol) {
    const double left = at.x - 10;
    double top = at.y - 15;
    // The id's baseline a line's height below the symbol's lowest point.
    double rect[4] = {0, 0, 0, 0};
    if (symbol && GetObjGabaritRect(symbol, rect))
        top = std::min(top, std::min(rect[1], rect[3]) - 3.5);
    Text(left, top, 0, 2.5, 1.0, 0, std::to_string(e.id).c_str());
    // Names at 1.8 mm: some 26 characters of a common sans-serif font fit a cell.
    double y = top - 3.2;
    for (const std::string& line : wrapped(e.name, 26)) {
        Text(left, y, 0, 1.8, 1.0, 0, line.c_str());
        y -= 2.6;
    }
    return y + 2.6 - 0.6;
}

void labelCatalogue(std::int32_t catalogue, Place at) {
    const std::string heading = std::to_string(catalogue / 100) + "  " + catalogueName(catalogue);
    Text(at.x, at.y, 0, Layout::kHeadingHeight, 1.0, 0, heading.c_str());
}

bool slide(const Element& e, const Place* keepAt) {
    COrvwObjGR s;
    s.CreateAndDraw(kModeSlide, static_cast<std::uint32_t>(e.id));
    if (s.m_errorId != 0 || s.m_refGroup == 0) return false;
    const std::vector<std::string> lines = plat::host::dumpGroup(plat::host::model(), s.m_refGroup);
    const bool drawn = !lines.empty();
    if (drawn && keepAt) {
        // A slide that only writes its name (a symbol drawn onto others) is written smaller, to
        // keep to its cell.
        // (The macros that hold the texts aside.)
        const bool onlyText = std::all_of(lines.begin(), lines.end(), [](const std::string& l) {
            const std::string_view word = std::string_view(l).substr(l.find_first_not_of(' '));
            return word.rfind("text", 0) == 0 || word.rfind("macro", 0) == 0;
        });
        Mtr(onlyText ? keepAt->x - 10 : keepAt->x, keepAt->y, 0, onlyText ? 0.3 : 1);
        StoreTempGroup(s.m_refGroup);
        DeleteMtr();
    } else {
        ClearGroup(s.m_refGroup);
    }
    s.m_refGroup = 0;
    return drawn;
}

std::vector<std::int32_t> drawAll(plat::user::ProgrammablePerson& person) {
    std::vector<std::int32_t> failed;
    const std::vector<Element> all = elements();
    Layout layout(all);
    for (const Element& e : all) {
        const Place at = layout.next(catalogueOf(e.id));
        std::uint32_t placed = 0;
        const bool ok = e.slideOnly ? slide(e, &at) : (placed = place(e, person, at.x, at.y)) != 0;
        if (!ok) failed.push_back(e.id);
        layout.reach(labelElement(e, at, placed));
    }
    for (const auto& [catalogue, at] : layout.headings()) labelCatalogue(catalogue, at);
    return failed;
}

}  // namespace orvw::gallery
