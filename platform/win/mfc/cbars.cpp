#include "win/mfc/cbars.h"

namespace plat::win {

bool CToolBar::CreateEx(CWnd* parent, UINT ctrlStyle, UINT style, int id) {
    bar.style = ctrlStyle | (style & 0xFFFFu);
    return CWnd::CreateEx(0, "ToolbarWindow32", "", (style & 0xFFFF0000u) | WS_CHILD, Rect{},
                          parent, id);
}

bool CToolBar::SetButtons(const std::vector<int>& ids) {
    bar.buttons.clear();
    int image = 0;
    for (int id : ids) {
        ToolBar::Button b;
        b.command = id;
        if (id == ID_SEPARATOR)
            b.style = TBBS_SEPARATOR;
        else
            b.image = image++;
        bar.buttons.push_back(b);
    }
    return true;
}

void CToolBar::SetButtonInfo(int index, int id, UINT style, int image) {
    if (index < 0 || index >= static_cast<int>(bar.buttons.size())) return;
    auto& b = bar.buttons[static_cast<std::size_t>(index)];
    b.command = id;
    b.style = style;
    b.image = image;
}

bool CStatusBar::Create(CWnd* parent, UINT style, int id) {
    return CWnd::CreateEx(0, "msctls_statusbar32", "", style | WS_CHILD, Rect{}, parent, id);
}

}  // namespace plat::win
