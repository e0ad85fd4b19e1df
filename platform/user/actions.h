// Short builders for the actions a person takes, for tests and for the scenario reader.
// Texts are Windows-1251, as DialogAction keeps them; host texts are UTF-8.
#pragma once

#include <string>

#include "user/person.h"

namespace plat::user::act {

// The braces fill DialogAction by position: kind, control id, number, text and, for the row
// clicks, column. Reordering its fields would silently change or break these builders.
inline DialogAction radio(int id) {
    return {DialogAction::Kind::SetRadio, id, 0, {}};
}
inline DialogAction check(int id, int value) {
    return {DialogAction::Kind::SetCheck, id, value, {}};
}
inline DialogAction edit(int id, std::string cp1251) {
    return {DialogAction::Kind::SetText, id, 0, std::move(cp1251)};
}
inline DialogAction select(int id, int index) {
    return {DialogAction::Kind::Select, id, index, {}};
}
// Shares its kind with select() and leaves the index 0, so an empty text builds the same action as
// select(id, 0).
inline DialogAction selectText(int id, std::string cp1251) {
    return {DialogAction::Kind::Select, id, 0, std::move(cp1251)};
}
inline DialogAction press(int id) {
    return {DialogAction::Kind::Press, id, 0, {}};
}
inline DialogAction ok() {
    // Id 1 is the OK button by the convention of the dialog templates.
    return press(1);
}
inline DialogAction cancel() {
    // A default DialogAction stands for cancelling, so this depends on the defaults of that type.
    return {};
}
inline DialogAction clickRow(int id, int row, int column = 0) {
    // The row travels in the number field that check() uses for its value.
    return {DialogAction::Kind::Click, id, row, {}, column};
}
inline DialogAction doubleClickRow(int id, int row, int column = 0) {
    return {DialogAction::Kind::DoubleClick, id, row, {}, column};
}
// Row -1: the blank area below the rows.
inline DialogAction rightClickRow(int id, int row = -1, int column = 0) {
    return {DialogAction::Kind::RightClick, id, row, {}, column};
}

inline CursorAction move(double x, double y) {
    CursorAction a;
    a.kind = CursorAction::Kind::Move;
    a.x = x;
    a.y = y;
    return a;
}
inline CursorAction fix(double x, double y) {
    // Starts from move() for the coordinates, then replaces the kind. The angle keeps its default.
    CursorAction a = move(x, y);
    a.kind = CursorAction::Kind::Fix;
    return a;
}
inline CursorAction fix(double x, double y, double angle) {
    CursorAction a = fix(x, y);
    a.angle = angle;
    // The flag sets a given angle of 0 apart from no angle at all.
    a.hasAngle = true;
    return a;
}
inline CursorAction escape() {
    // As with cancel(), the default CursorAction is the meaning here; changing its default kind
    // would change this builder.
    return {};
}
inline CursorAction windowCommand(int window, int command) {
    CursorAction a;
    a.kind = CursorAction::Kind::Command;
    a.window = window;
    a.command = command;
    return a;
}

// The person lets `ms` milliseconds pass while the cursor waits.
inline CursorAction wait(int ms) {
    CursorAction a;
    a.kind = CursorAction::Kind::Wait;
    // The milliseconds ride in `command`, so the kind must be looked at before that field is read.
    a.command = ms;
    return a;
}

// Pop-up `position` of the menu bar of library window `window`, opened while the process runs.
inline CursorAction windowMenuPopup(int window, int position) {
    CursorAction a = windowCommand(window, position);
    // Set after windowCommand(), which puts in its own kind. The position stays in `command`.
    a.kind = CursorAction::Kind::WindowMenu;
    return a;
}

inline CursorAction windowRightClick(int window, int command) {
    CursorAction a = windowCommand(window, command);
    a.kind = CursorAction::Kind::RightClick;
    return a;
}

// The common base of the host builders. What `number` means depends on the kind: a command, an
// element id or a menu position. It has no window parameter, so builders that need one set it
// afterwards.
inline HostAction host(HostAction::Kind kind, int number = 0, std::string utf8 = {}) {
    HostAction a;
    a.kind = kind;
    a.number = number;
    a.text = std::move(utf8);
    return a;
}
inline HostAction menu(int command) {
    return host(HostAction::Kind::LibraryCommand, command);
}
inline HostAction element(int id) {
    return host(HostAction::Kind::ElementCommand, id);
}
// The parameter hides the function of the same name inside the body.
inline HostAction window(int window, int command) {
    HostAction a = host(HostAction::Kind::WindowCommand, command);
    a.window = window;
    return a;
}
inline HostAction rightClick(int window, int command) {
    // A HostAction with a kind of its own, not interchangeable with the CursorAction that
    // windowRightClick() builds.
    HostAction a = host(HostAction::Kind::WindowRightClick, command);
    a.window = window;
    return a;
}
inline HostAction windowMenu(int window, int position) {
    HostAction a = host(HostAction::Kind::WindowMenu, position);
    a.window = window;
    return a;
}
inline HostAction closeWindow(int window) {
    // `number` stays 0; only the window identifies what to close.
    HostAction a = host(HostAction::Kind::CloseWindow);
    a.window = window;
    return a;
}
inline HostAction end() {
    // A default HostAction marks the end, so its default kind must keep that meaning.
    return {};
}

}  // namespace plat::user::act
