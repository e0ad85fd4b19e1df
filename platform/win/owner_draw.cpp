#include "win/owner_draw.h"

#include <algorithm>

namespace plat::win {

namespace {

// The device contexts alive now, innermost last (an owner may draw an item while another one
// is drawn).
std::vector<DrawnItemContext*>& contexts() {
    static std::vector<DrawnItemContext*>& live = *new std::vector<DrawnItemContext*>;
    return live;
}

DrawnItem* drawnInto(std::uintptr_t dc) {
    for (DrawnItemContext* c : contexts())
        if (c->handle() == dc) return &c->drawn;
    return nullptr;
}

}  // namespace

std::vector<std::string> DrawnItem::texts() const {
    std::vector<std::string> out;
    for (const Piece& p : pieces) {
        const std::size_t first = p.text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        out.push_back(p.text.substr(first, p.text.find_last_not_of(' ') - first + 1));
    }
    return out;
}

DrawnItemContext::DrawnItemContext() {
    contexts().push_back(this);
}

DrawnItemContext::~DrawnItemContext() {
    std::erase(contexts(), this);
}

void TextOut(std::uintptr_t dc, int x, int y, std::string_view cp1251) {
    if (DrawnItem* d = drawnInto(dc)) d->pieces.push_back({std::string(cp1251), 0, {x, y}});
}

void DrawIcon(std::uintptr_t dc, int x, int y, int icon) {
    if (DrawnItem* d = drawnInto(dc)) d->pieces.push_back({{}, icon, {x, y}});
}

void FillRect(std::uintptr_t dc, const Rect&, COLORREF colour) {
    if (DrawnItem* d = drawnInto(dc)) {
        d->background = colour;
        d->filled = true;
    }
}

}  // namespace plat::win
