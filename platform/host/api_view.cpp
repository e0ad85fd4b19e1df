// Drawing a group or a fragment file into a window of a library. The host keeps, per window,
// the lines of what it drew last and its picture; nothing is painted.
#include <map>

#include "host/api_util.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "host/window_view.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

std::map<std::uintptr_t, WindowView>& views() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& all = *new std::map<std::uintptr_t, WindowView>;
    return all;
}

void dumpInto(const Model& m, Ref r, std::vector<std::string>& lines) {
    for (std::string& l : dumpObject(m, r)) lines.push_back(std::move(l));
}

// A preview shows the drawing as the host shows it on the screen, its points aside.
SvgOptions previewPicture() {
    SvgOptions o;
    o.drawPoints = false;
    return o;
}

}  // namespace

namespace plat::host {

WindowView windowView(std::uintptr_t window) {
    const auto it = views().find(window);
    return it == views().end() ? WindowView{} : it->second;
}

void forgetWindowViews() {
    views().clear();
}

bool drawGroupIntoWindow(std::uintptr_t window, Ref group) {
    Model& m = model();
    if (!m.exists(group, ObjType::Group)) return false;
    WindowView v;
    v.drawn = true;
    v.source = m.children(group).empty() ? "empty" : "group";
    for (Ref r : m.children(group)) dumpInto(m, r, v.lines);
    if (!m.children(group).empty()) v.svg = svgOf(group, previewPicture());
    views()[window] = std::move(v);
    return true;
}

}  // namespace plat::host

uint32_t lbDrawGroupInWindow(uint32_t group, void* window) {
    logCall("lbDrawGroupInWindow", group, reinterpret_cast<std::uintptr_t>(window));
    if (!window) return badArgument("Нет окна");
    if (!drawGroupIntoWindow(reinterpret_cast<std::uintptr_t>(window), group))
        return fail(LR_NOT_FOUND, "Нет группы");
    return 1;
}

uint32_t lbDrawFragmentInWindow(const char* path, void* window) {
    logCall("lbDrawFragmentInWindow", path, reinterpret_cast<std::uintptr_t>(window));
    if (!window) return badArgument("Нет окна");
    if (!path || !*path) return badArgument("Нет имени фрагмента");
    const LoadResult loaded = loadDocument(path, false);
    if (!loaded) return fail(LR_NOT_FOUND, "Не найден файл фрагмента");
    Model& m = M();
    WindowView v;
    v.drawn = true;
    v.source = std::string("fragment ") + path;
    if (const Document* d = m.document(loaded.doc)) {
        for (Ref r : d->objects) dumpInto(m, r, v.lines);
        if (!d->objects.empty()) v.svg = svgOf(loaded.doc, previewPicture());
    }
    m.closeDocument(loaded.doc);
    views()[reinterpret_cast<std::uintptr_t>(window)] = std::move(v);
    return 1;
}
