/*
 * Models menus as lists of items kept in one process-wide table and named by numeric handles; a
 * sub-menu is an item that holds another handle. Calls that address a single item find it through
 * one lookup, by position or by command, and then read or edit it in place. Opening a pop-up menu
 * draws nothing: its commands are flattened into a question, the current person answers it, and
 * the answer is checked, journaled and then returned or posted to the owner window. System menus
 * live in the same table, with a second map from window to handle.
 */
#include "win/menu.h"

#include <algorithm>
#include <functional>
#include <map>

#include "text/cp1251.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/questions.h"
#include "user/waiting.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace plat::win {

namespace {

struct Menus {
    std::map<HMENU, std::vector<MenuItem>> menus;
    std::map<HWND, HMENU> system;
    // Counts up and is not set back, so the handle of a destroyed menu is not given to a later
    // one. 0 is left free to mean "no menu".
    HMENU next = 0x20000;
};

void forgetMenusOf(HWND hwnd);

Menus& menus() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md). A window that goes takes its
    // system menu with it.
    static Menus& m = []() -> Menus& {
        // Runs once, on the first use of the table, so the watcher is in place before any system
        // menu can be stored.
        watchWindowsForgotten({&forgetMenusOf, nullptr});
        return *new Menus;
    }();
    return m;
}

// The pointer survives the creation of other menus, because std::map does not move its elements,
// but it dangles once this menu is destroyed.
std::vector<MenuItem>* items(HMENU m) {
    auto it = menus().menus.find(m);
    return it == menus().menus.end() ? nullptr : &it->second;
}

struct Where {
    std::vector<MenuItem>* list = nullptr;
    std::size_t index = 0;
};

// The item a command or a position names; commands are searched in sub-menus too.
Where locate(HMENU m, UINT where, UINT flags) {
    std::vector<MenuItem>* list = items(m);
    if (!list) return {};
    // A position counts in this one menu and does not descend into sub-menus.
    if (flags & MF_BYPOSITION) {
        if (where >= list->size()) return {};
        return {list, where};
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        MenuItem& it = (*list)[i];
        // An item with a sub-menu has no command of its own, so it can be reached by position
        // only. The search goes depth first and the first match wins when a command occurs twice.
        if (it.popup) {
            if (Where w = locate(it.popup, where, flags); w.list) return w;
        } else if (it.id == where && !(it.flags & MF_SEPARATOR)) {
            return {list, i};
        }
    }
    return {};
}

MenuItem makeItem(UINT flags, std::uintptr_t idOrPopup, std::string_view text) {
    MenuItem it;
    // MF_BYPOSITION tells how the caller named the place and is no property of the item, so it
    // must not be stored.
    it.flags = flags & ~(MF_BYPOSITION);
    if (flags & MF_POPUP)
        it.popup = static_cast<HMENU>(idOrPopup);
    else
        it.id = static_cast<UINT>(idOrPopup);
    if (!(flags & MF_SEPARATOR)) it.text = text;
    return it;
}

HMENU newMenu() {
    HMENU h = menus().next++;
    // The lookup by itself creates the empty list; without it the new handle would count as
    // unknown.
    menus().menus[h];
    return h;
}

void addTemplateItems(HMENU m, const std::vector<plat::res::MenuItem>& src) {
    for (const auto& s : src) {
        UINT f = 0;
        if (s.grayed) f |= MF_GRAYED;
        if (s.checked) f |= MF_CHECKED;
        if (s.columnBreak) f |= MF_MENUBREAK;
        if (s.separator) {
            AppendMenu(m, MF_SEPARATOR | f, 0);
        } else if (s.isPopup()) {
            HMENU sub = CreatePopupMenu();
            // The sub-menu is filled by recursion, so templates may nest to any depth.
            addTemplateItems(sub, s.items);
            AppendMenu(m, MF_POPUP | f, sub, s.text);
        } else {
            AppendMenu(m, f, static_cast<std::uintptr_t>(s.command), s.text);
        }
    }
}

std::vector<PopupMenuShowing>& showing() {
    static std::vector<PopupMenuShowing>& s = *new std::vector<PopupMenuShowing>;
    return s;
}

// While it lives, the watchers know the menu as open.
class PopupShown {
  public:
    PopupShown(HMENU menu, HWND owner) {
        for (const PopupMenuShowing& s : showing()) s.opened(menu, owner);
    }
    ~PopupShown() {
        // Being in the destructor, this reaches the watchers on every way out of the function that
        // opened the menu.
        for (const PopupMenuShowing& s : showing()) s.closed();
    }
    PopupShown(const PopupShown&) = delete;
    PopupShown& operator=(const PopupShown&) = delete;
};

// The person sees every command of the menu, sub-menus flattened in order.
void flatten(HMENU m, plat::user::PopupQuestion& q) {
    const std::vector<MenuItem>* list = items(m);
    if (!list) return;
    for (const auto& it : *list) {
        // The title of a sub-menu is not listed, only what is in it: File (Open, separator)
        // followed by Exit gives Open, a separator and Exit.
        if (it.popup) {
            flatten(it.popup, q);
            continue;
        }
        plat::user::PopupQuestion::Item v;
        // Command 0 marks a separator for the code that reads the question, so an item whose own
        // id is 0 is treated like one.
        v.command = (it.flags & MF_SEPARATOR) ? 0 : static_cast<int>(it.id);
        v.text = it.text;
        v.enabled = !(it.flags & (MF_GRAYED | MF_DISABLED));
        v.checked = (it.flags & MF_CHECKED) != 0;
        q.items.push_back(std::move(v));
    }
}

// What waits while a pop-up menu is open: its items, separators left out.
plat::user::Waiting popupWaiting(const plat::user::PopupQuestion& q) {
    plat::user::Waiting w;
    w.kind = plat::user::WaitingKind::Popup;
    w.what = plat::user::describe(q);
    for (const auto& item : q.items) {
        if (item.command == 0) continue;
        plat::user::WaitingEntry e;
        e.kind = "menu item";
        e.id = item.command;
        e.label = plat::text::u8(item.text);
        e.check = item.checked ? 1 : -1;
        e.enabled = item.enabled;
        // A greyed item is refused: a scenario that means to show so says it.
        e.lines = {(item.enabled ? "popup " : "expect refused popup ") +
                   std::to_string(item.command)};
        w.entries.push_back(std::move(e));
    }
    w.lines = {"popup cancel", "picture menu <path>"};
    return w;
}

bool isSystemMenu(HMENU m) {
    for (auto& [h, s] : menus().system)
        if (s == m) return true;
    return false;
}

void forgetMenusOf(HWND hwnd) {
    auto& mm = menus();
    if (const auto it = mm.system.find(hwnd); it != mm.system.end()) {
        // The handle is read from the map entry, so the menu is destroyed before the entry is
        // erased.
        DestroyMenu(it->second);
        mm.system.erase(it);
    }
}

}  // namespace

HMENU CreateMenu() {
    return newMenu();
}
HMENU CreatePopupMenu() {
    return newMenu();
}

bool DestroyMenu(HMENU m) {
    std::vector<MenuItem>* list = items(m);
    if (!list) return false;
    // The sub-menu handles are copied first, because erasing the menu frees the list they are in.
    // An item in a parent menu that still holds this handle is not touched.
    std::vector<HMENU> subs;
    for (auto& it : *list)
        if (it.popup) subs.push_back(it.popup);
    menus().menus.erase(m);
    for (HMENU s : subs) DestroyMenu(s);
    return true;
}

bool IsMenu(HMENU m) {
    return items(m) != nullptr;
}

HMENU LoadMenu(const plat::res::MenuTemplate& t) {
    HMENU m = CreateMenu();
    addTemplateItems(m, t.items);
    return m;
}

HMENU LoadMenu(std::string_view module, int id) {
    const plat::res::MenuTemplate* t = plat::res::loadMenu(module, id);
    // A template that is not found gives 0, which no created menu has as its handle.
    return t ? LoadMenu(*t) : 0;
}

bool AppendMenu(HMENU m, UINT flags, std::uintptr_t idOrPopup, std::string_view text) {
    std::vector<MenuItem>* list = items(m);
    if (!list) return false;
    // From here on a sub-menu passed in belongs to this menu: destroying the menu destroys it too.
    list->push_back(makeItem(flags, idOrPopup, text));
    return true;
}

bool InsertMenu(HMENU m, UINT where, UINT flags, std::uintptr_t idOrPopup, std::string_view text) {
    std::vector<MenuItem>* list = items(m);
    if (!list) return false;
    if ((flags & MF_BYPOSITION) && where == kMenuError)
        return AppendMenu(m, flags, idOrPopup, text);
    // Named by command, the new item goes in front of the found one, in whichever sub-menu that
    // is, not necessarily in `m` itself.
    Where w = locate(m, where, flags);
    if (!w.list) {
        // A position past the end appends, as the platform does.
        if (!(flags & MF_BYPOSITION)) return false;
        return AppendMenu(m, flags, idOrPopup, text);
    }
    w.list->insert(w.list->begin() + static_cast<std::ptrdiff_t>(w.index),
                   makeItem(flags, idOrPopup, text));
    return true;
}

bool ModifyMenu(HMENU m, UINT where, UINT flags, std::uintptr_t idOrPopup, std::string_view text) {
    Where w = locate(m, where, flags);
    if (!w.list) return false;
    MenuItem& it = (*w.list)[w.index];
    // The replacement starts from the new flags alone, so a check mark or greying that the caller
    // does not pass again is lost. Data and bitmaps have no parameter here and are carried over
    // below.
    MenuItem repl = makeItem(flags, idOrPopup, text);
    // Owner-drawn items keep their text and data when only the kind changes.
    if ((flags & MF_OWNERDRAW) && text.empty()) repl.text = it.text;
    repl.data = it.data;
    repl.bitmapChecked = it.bitmapChecked;
    repl.bitmapUnchecked = it.bitmapUnchecked;
    // This has to come before the assignment, which overwrites the old handle. Passing the same
    // sub-menu again keeps it alive.
    if (it.popup && it.popup != repl.popup) DestroyMenu(it.popup);
    it = std::move(repl);
    return true;
}

bool RemoveMenu(HMENU m, UINT where, UINT flags) {
    Where w = locate(m, where, flags);
    if (!w.list) return false;
    // The sub-menu of a removed item stays in the table, so the caller can attach it elsewhere or
    // must destroy it. DeleteMenu destroys it at once.
    w.list->erase(w.list->begin() + static_cast<std::ptrdiff_t>(w.index));
    return true;
}

bool DeleteMenu(HMENU m, UINT where, UINT flags) {
    Where w = locate(m, where, flags);
    if (!w.list) return false;
    // Read before the erase, since the item is gone afterwards.
    HMENU sub = (*w.list)[w.index].popup;
    w.list->erase(w.list->begin() + static_cast<std::ptrdiff_t>(w.index));
    if (sub) DestroyMenu(sub);
    return true;
}

UINT EnableMenuItem(HMENU m, UINT where, UINT flags) {
    Where w = locate(m, where, flags);
    if (!w.list) return kMenuError;
    MenuItem& it = (*w.list)[w.index];
    UINT old = it.flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together: flags of 0 on a greyed item enable it, and the call answers
    // MF_GRAYED, its former state.
    it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CheckMenuItem(HMENU m, UINT where, UINT flags) {
    Where w = locate(m, where, flags);
    if (!w.list) return kMenuError;
    MenuItem& it = (*w.list)[w.index];
    UINT old = it.flags & MF_CHECKED;
    // Only the check bit changes; greying and the other flags stay as they were.
    it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

UINT GetMenuState(HMENU m, UINT where, UINT flags) {
    Where w = locate(m, where, flags);
    if (!w.list) return kMenuError;
    const MenuItem& it = (*w.list)[w.index];
    if (it.popup)
        return (static_cast<UINT>(GetMenuItemCount(it.popup)) << 8) | (it.flags & 0xFF) | MF_POPUP;
    return it.flags;
}

bool SetMenuItemBitmaps(HMENU m, UINT where, UINT flags, int unchecked, int checked) {
    Where w = locate(m, where, flags);
    if (!w.list) return false;
    (*w.list)[w.index].bitmapUnchecked = unchecked;
    (*w.list)[w.index].bitmapChecked = checked;
    return true;
}

int GetMenuItemCount(HMENU m) {
    std::vector<MenuItem>* list = items(m);
    return list ? static_cast<int>(list->size()) : -1;
}

UINT GetMenuItemID(HMENU m, int pos) {
    // A negative position becomes a very large unsigned one, fails the range check and so ends in
    // kMenuError.
    const MenuItem* it = menuItem(m, static_cast<UINT>(pos), MF_BYPOSITION);
    if (!it || it->popup) return kMenuError;
    return (it->flags & MF_SEPARATOR) ? 0 : it->id;
}

HMENU GetSubMenu(HMENU m, int pos) {
    const MenuItem* it = menuItem(m, static_cast<UINT>(pos), MF_BYPOSITION);
    return it ? it->popup : 0;
}

std::string GetMenuString(HMENU m, UINT where, UINT flags) {
    const MenuItem* it = menuItem(m, where, flags);
    return it ? it->text : std::string{};
}

// The pointer leads into the menu's own list, so use it before items are added to or removed from
// that menu.
const MenuItem* menuItem(HMENU m, UINT where, UINT flags) {
    Where w = locate(m, where, flags);
    return w.list ? &(*w.list)[w.index] : nullptr;
}

bool setMenuItemData(HMENU m, UINT where, UINT flags, std::uintptr_t data) {
    Where w = locate(m, where, flags);
    if (!w.list) return false;
    (*w.list)[w.index].data = data;
    return true;
}

const std::vector<MenuItem>* menuItems(HMENU m) {
    return items(m);
}

HMENU GetSystemMenu(HWND hwnd, bool revert) {
    if (!IsWindow(hwnd)) return 0;
    auto& sys = menus().system;
    auto it = sys.find(hwnd);
    if (it != sys.end() && !revert) return it->second;
    // Reverting discards the changed menu and builds a new one under a new handle, so a handle the
    // caller kept from before stops working.
    if (it != sys.end()) DestroyMenu(it->second);
    // The standard items, their texts in Windows-1251 made once.
    struct Item {
        UINT flags;
        UINT command;
        std::string text;
    };
    static const std::vector<Item>& standard = *new std::vector<Item>{
        {MF_STRING, SC_RESTORE, plat::text::cp("&Восстановить")},
        {MF_STRING, SC_MOVE, plat::text::cp("&Переместить")},
        {MF_STRING, SC_SIZE, plat::text::cp("&Размер")},
        {MF_STRING, SC_MINIMIZE, plat::text::cp("&Свернуть")},
        {MF_STRING, SC_MAXIMIZE, plat::text::cp("Р&азвернуть")},
        {MF_SEPARATOR, 0, ""},
        {MF_STRING, SC_CLOSE, plat::text::cp("&Закрыть\tAlt+F4")},
    };
    HMENU m = CreatePopupMenu();
    for (const Item& item : standard) AppendMenu(m, item.flags, item.command, item.text);
    sys[hwnd] = m;
    return m;
}

void watchPopupMenus(PopupMenuShowing watcher) {
    showing().push_back(watcher);
}

int TrackPopupMenu(HMENU m, UINT flags, int x, int y, HWND owner) {
    if (!IsMenu(m)) return 0;
    plat::user::PopupQuestion q;
    flatten(m, q);
    auto& j = plat::user::journal();
    j.write("popup", "at " + std::to_string(x) + "," + std::to_string(y) + " with " +
                         std::to_string(q.items.size()) + " items");
    // Declared before the question is asked, so the watchers hear of the closing on each return
    // below, after any command has been posted.
    const PopupShown shown(m, owner);
    // The callback refers to `q`, which must therefore outlive this scope; it is declared earlier
    // and so destroyed later.
    const plat::user::WaitingScope waits(plat::user::WaitingKind::Popup,
                                         [&q] { return popupWaiting(q); });
    int chosen = plat::user::current().choosePopup(q);
    const auto item = std::find_if(q.items.begin(), q.items.end(), [chosen](const auto& it) {
        // 0 means nothing was chosen and must not match a separator, which also has command 0.
        return chosen != 0 && it.command == chosen;
    });
    if (chosen == 0 || item == q.items.end() || !item->enabled) {
        // A command the menu does not show, or shows greyed, is nothing a person can click:
        // the person's answer is refused, and the menu closes with nothing chosen.
        if (chosen)
            plat::user::refuse("popup", "popup " + std::to_string(chosen),
                               item == q.items.end() ? "no such item" : "item disabled");
        j.write("popup", "nothing chosen");
        return 0;
    }
    // Looked up again in the menu itself; if the item is no longer there, the journal gets an
    // empty text.
    const MenuItem* it = menuItem(m, static_cast<UINT>(chosen), MF_BYCOMMAND);
    j.write("popup",
            "chosen " + std::to_string(chosen) + " \"" + plat::text::u8(it ? it->text : "") + "\"");
    // The caller asked for the command itself, so no message is posted.
    if (flags & TPM_RETURNCMD) return chosen;
    // A system menu sends its command as the whole WPARAM of WM_SYSCOMMAND; other menus send
    // WM_COMMAND with the command in the low word and 0 in the high word, which marks a menu as
    // the source.
    if (owner)
        PostMessage(owner, isSystemMenu(m) ? WM_SYSCOMMAND : WM_COMMAND,
                    isSystemMenu(m) ? static_cast<WPARAM>(chosen)
                                    : MAKEWPARAM(static_cast<unsigned>(chosen), 0),
                    0);
    return 1;
}

std::string dumpMenu(HMENU m) {
    std::string out;
    // A std::function, because the lambda has to call itself for sub-menus. Each level indents by
    // two spaces, so a checked command 100 inside a sub-menu reads `  100 "Open" checked`.
    std::function<void(HMENU, int)> walk = [&](HMENU h, int depth) {
        const std::vector<MenuItem>* list = items(h);
        if (!list) return;
        for (const auto& it : *list) {
            out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
            if (it.flags & MF_SEPARATOR) {
                out += "separator";
            } else {
                out += it.popup ? "popup" : std::to_string(it.id);
                out += " \"" + plat::text::u8(it.text) + "\"";
            }
            if (it.flags & MF_GRAYED) out += " grayed";
            if (it.flags & MF_DISABLED) out += " disabled";
            if (it.flags & MF_CHECKED) out += " checked";
            if (it.flags & MF_OWNERDRAW) out += " ownerdraw";
            if (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) out += " break";
            out += "\n";
            if (it.popup) walk(it.popup, depth + 1);
        }
    };
    walk(m, 0);
    return out;
}

void destroyAllMenus() {
    auto& mm = menus();
    // Clearing the whole table takes sub-menus along without walking them. The handle counter goes
    // on, so old handles stay unknown.
    mm.menus.clear();
    mm.system.clear();
}

}  // namespace plat::win
