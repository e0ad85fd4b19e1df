/*
 * Answers geometry and state questions about tool bars and status bars from plain vectors of
 * buttons and panes. No position is stored: a rectangle is found by walking the buttons from the
 * start, and a hit test asks for the rectangles one by one, so a changed size, style or state
 * counts from the next call. Calls that take a command look up its index first; an unknown command
 * changes nothing and reads as unchecked.
 */
#include "win/bars.h"

#include <algorithm>

namespace plat::win {

int ToolBar::addImage(int pictureId) {
    images.push_back(pictureId);
    return static_cast<int>(images.size()) - 1;
}

void ToolBar::setSizes(int bcx, int bcy, int icx, int icy) {
    buttonCx = bcx, buttonCy = bcy, imageCx = icx, imageCy = icy;
}

// The first match wins when a command occurs twice. Separators are passed over, so looking up 0
// does not find one.
int ToolBar::commandToIndex(int command) const {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].command == command && !(buttons[i].style & TBBS_SEPARATOR))
            return static_cast<int>(i);
    return -1;
}

Rect ToolBar::itemRect(int index) const {
    int x = borders.left, y = borders.top;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const Button& b = buttons[static_cast<std::size_t>(i)];
        // A hidden button takes no room, so the buttons after it move left.
        if (b.state & TBSTATE_HIDDEN) {
            if (i == index) return {};
            continue;
        }
        // With the default sizes and borders a button spans x 1 to 24, a separator of width 0
        // after it 24 to 32, and the next button 32 to 55.
        int w = (b.style & TBBS_SEPARATOR) ? (b.width ? b.width : 8) : buttonCx;
        if (i == index) return {x, y, x + w, y + buttonCy};
        x += w;
        // Tested after the button is placed: the flagged button stays in its row and the next one
        // starts at the left border, buttonCy lower.
        if (b.state & TBSTATE_WRAP) {
            x = borders.left;
            y += buttonCy;
        }
    }
    return {};
}

int ToolBar::hitTest(Point p) const {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (!(buttons[static_cast<std::size_t>(i)].style & TBBS_SEPARATOR) &&
            itemRect(i).contains(p))
            return i;
    return -1;
}

void ToolBar::press(int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    Button& b = buttons[static_cast<std::size_t>(index)];
    if (!(b.state & TBSTATE_ENABLED)) return;
    // Both bits must match, and this test must come before the check box one: TBBS_CHECKGROUP (6)
    // contains TBBS_CHECKBOX (2), so a group button would otherwise toggle.
    if ((b.style & TBBS_CHECKGROUP) == TBBS_CHECKGROUP) {
        // The group runs between separators (or the ends of the bar).
        int first = index, last = index;
        // The run stops at the first neighbour that lacks either bit, so a plain button ends a
        // group just as a separator does.
        while (first > 0 && (buttons[static_cast<std::size_t>(first - 1)].style &
                             TBBS_CHECKGROUP) == TBBS_CHECKGROUP)
            --first;
        while (last + 1 < static_cast<int>(buttons.size()) &&
               (buttons[static_cast<std::size_t>(last + 1)].style & TBBS_CHECKGROUP) ==
                   TBBS_CHECKGROUP)
            ++last;
        // The whole run is cleared before the pressed button is set, so pressing the checked
        // button leaves it checked.
        for (int i = first; i <= last; ++i)
            buttons[static_cast<std::size_t>(i)].state &= ~TBSTATE_CHECKED;
        b.state |= TBSTATE_CHECKED;
    } else if (b.style & TBBS_CHECKBOX) {
        b.state ^= TBSTATE_CHECKED;
    }
}

bool ToolBar::isChecked(int command) const {
    int i = commandToIndex(command);
    return i >= 0 && (buttons[static_cast<std::size_t>(i)].state & TBSTATE_CHECKED);
}

void ToolBar::enable(int command, bool on) {
    int i = commandToIndex(command);
    if (i < 0) return;
    auto& s = buttons[static_cast<std::size_t>(i)].state;
    s = on ? (s | TBSTATE_ENABLED) : (s & ~TBSTATE_ENABLED);
}

void ToolBar::check(int command, bool on) {
    int i = commandToIndex(command);
    if (i < 0) return;
    auto& s = buttons[static_cast<std::size_t>(i)].state;
    s = on ? (s | TBSTATE_CHECKED) : (s & ~TBSTATE_CHECKED);
}

// Rebuilds the panes from nothing, so earlier texts, styles and widths are lost. Only a separator
// in first place stretches: ids 0, 5, 6 give one stretching pane and two of 60 pixels.
void StatusBar::setIndicators(const std::vector<int>& ids) {
    panes.clear();
    for (int id : ids) {
        Pane p;
        p.id = id;
        p.width = id == ID_SEPARATOR ? 0 : 60;
        if (id == ID_SEPARATOR && panes.empty()) p.style = SBPS_STRETCH | SBPS_NOBORDERS;
        panes.push_back(p);
    }
}

bool StatusBar::setPaneInfo(int index, int id, UINT style, int width) {
    if (index < 0 || index >= static_cast<int>(panes.size())) return false;
    Pane& p = panes[static_cast<std::size_t>(index)];
    p.id = id, p.style = style, p.width = width;
    return true;
}

bool StatusBar::setPaneText(int index, std::string text) {
    if (index < 0 || index >= static_cast<int>(panes.size())) return false;
    panes[static_cast<std::size_t>(index)].text = std::move(text);
    return true;
}

int StatusBar::commandToIndex(int id) const {
    for (std::size_t i = 0; i < panes.size(); ++i)
        if (panes[i].id == id) return static_cast<int>(i);
    return -1;
}

std::vector<int> StatusBar::layout() const {
    std::vector<int> w;
    int fixed = 0, stretch = 0;
    for (const auto& p : panes) {
        w.push_back(p.width);
        if (p.style & SBPS_STRETCH)
            ++stretch;
        else
            fixed += p.width;
    }
    // With totalWidth 400 and two fixed panes of 60, 280 is left: one stretching pane gets it all,
    // two get 140 each. A stretching pane's own width is its minimum, so the sum can exceed
    // totalWidth.
    int left = std::max(0, totalWidth - fixed);
    for (std::size_t i = 0; i < panes.size(); ++i)
        if (panes[i].style & SBPS_STRETCH)
            w[i] = std::max(panes[i].width, left / std::max(stretch, 1));
    return w;
}

}  // namespace plat::win
