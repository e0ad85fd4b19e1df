#include "win/person_actions.h"

#include <cstdlib>

#include "text/cp1251.h"
#include "user/journal.h"
#include "win/control.h"
#include "win/queue.h"

namespace plat::win {

using plat::user::DialogAction;

void viewControls(HWND container, std::vector<plat::user::ControlView>& out) {
    for (HWND h : GetChildren(container)) {
        Control* c = controlOf(h);
        if (!c) continue;
        plat::user::ControlView v;
        v.id = GetDlgCtrlID(h);
        v.kind = c->kindName();
        v.text = c->viewText(h);
        v.enabled = IsWindowEnabled(h);
        v.visible = IsWindowVisible(h);
        v.checked = c->check();
        out.push_back(std::move(v));
    }
}

std::string controlsState(HWND container) {
    std::string out;
    for (HWND h : GetChildren(container)) {
        Control* c = controlOf(h);
        if (!c) continue;
        out += std::to_string(GetDlgCtrlID(h)) + (IsWindowEnabled(h) ? " e" : " d") +
               (IsWindowVisible(h) ? "v " : "h ") + std::to_string(c->check()) + " " +
               std::to_string(c->items.count()) + " " + std::to_string(c->tree.count()) + " " +
               std::to_string(c->rows.rows.size()) + " " + c->viewText(h) + "\n";
    }
    return out;
}

std::string describeAction(const DialogAction& a) {
    std::string id = std::to_string(a.control);
    switch (a.kind) {
        case DialogAction::Kind::SetRadio:
            return "radio " + id;
        case DialogAction::Kind::SetCheck:
            return "check " + id + " " + std::to_string(a.value);
        case DialogAction::Kind::SetText:
            return "edit " + id + " \"" + plat::text::u8(a.text) + "\"";
        case DialogAction::Kind::Select:
            return "select " + id + " " +
                   (a.text.empty() ? std::to_string(a.value)
                                   : "\"" + plat::text::u8(a.text) + "\"");
        case DialogAction::Kind::Press:
            return "press " + id;
        case DialogAction::Kind::Cancel:
            return "cancel";
    }
    return "?";
}

bool applyPersonAction(HWND control, const DialogAction& a, const std::string& topic) {
    auto refuse = [&](const char* why) {
        plat::user::journal().write(topic, describeAction(a) + " refused: " + why);
        return false;
    };
    std::shared_ptr<Control> keep = sharedControlOf(control);
    Control* c = keep.get();
    if (!c) return refuse("no such control");
    if (!IsWindowVisible(control)) return refuse("control hidden");
    if (!IsWindowEnabled(control)) return refuse("control disabled");
    SetFocus(control);
    // The kill-focus handler of the control left may have closed the dialog or changed this one.
    if (!IsWindow(control) || !IsWindowEnabled(control)) return true;
    switch (a.kind) {
        case DialogAction::Kind::SetRadio:
            if (c->kind() != ControlKind::Radio) return refuse("not a radio button");
            if (c->isAutoCheck() && c->check() == BST_CHECKED) return true;
            return c->click(control);
        case DialogAction::Kind::SetCheck:
            if (c->kind() != ControlKind::Check) return refuse("not a check box");
            if (!c->isAutoCheck()) return c->click(control);
            // A person clicks until the box shows the wanted state (at most three clicks).
            for (int i = 0; i < 3 && c->check() != a.value; ++i) c->click(control);
            return c->check() == a.value ? true : refuse("state not reachable");
        case DialogAction::Kind::SetText:
            if (c->kind() == ControlKind::UpDown) {
                c->setPosition(control, std::atoi(a.text.c_str()), true);
                return true;
            }
            if (c->kind() != ControlKind::Edit && c->kind() != ControlKind::Combo)
                return refuse("not an edit");
            return c->setText(control, a.text, true) ? true : refuse("input not accepted");
        case DialogAction::Kind::Select: {
            bool ok = a.text.empty() ? c->select(control, a.value) : c->selectText(control, a.text);
            return ok ? true : refuse("no such item");
        }
        case DialogAction::Kind::Press:
            if (c->kind() != ControlKind::Button && c->kind() != ControlKind::PictureButton &&
                c->kind() != ControlKind::Check && c->kind() != ControlKind::Radio)
                return refuse("not a button");
            return c->click(control);
        case DialogAction::Kind::Cancel:
            return false;
    }
    return false;
}

}  // namespace plat::win
