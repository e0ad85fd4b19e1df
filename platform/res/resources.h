// Resources of a library module: string table, dialog templates, menus, and the pictures,
// icons and cursors it names.
//
// Each library's resources are written as UTF-8 text under resources/<module>/ and compiled at
// build time into a table of Windows-1251 data that registers itself under the module's name
// when the library is loaded. Look-up is by module and id, as a Windows module's resources are.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat::res {

// Control kinds of dialog templates.
enum class ControlKind {
    Button,         // push button (id 1 OK, 2 Cancel, 9997 Help by convention)
    PictureButton,  // push button showing a picture (bitmap id in `picture`)
    Radio,
    Check,
    Group,     // group box
    Static,    // text or picture label
    Edit,      // edit with text limit `limit` (0 = none)
    UpDown,    // up-down control buddied to the edit before it
    Combo,     // combo box; style "dropdown", "dropdownlist", "simple", "sorted", ...
    List,      // list box; style "sorted", "ownerdraw", "extendedsel", "notify", ...
    Tree,      // tree view
    ListView,  // list view
    Tab,       // tab control / page host of a property sheet
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::string text;                  // Windows-1251
    std::vector<std::string> styles;   // extra style words, lower case ("disabled", "sorted", ...)
    int limit = 0;                     // edits: text limit in characters
    int picture = 0;                   // picture buttons and picture statics: bitmap id
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units; headless, kept for the record

    bool hasStyle(std::string_view s) const;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;  // Windows-1251
    std::vector<std::string> styles;
    int cx = 0, cy = 0;
    std::vector<ControlTemplate> controls;  // in creation (tab) order

    const ControlTemplate* control(int controlId) const;
};

struct MenuItem {
    int command = 0;   // 0 for separators and pop-ups
    std::string text;  // Windows-1251; "" for a separator
    bool separator = false;
    bool grayed = false;
    bool checked = false;
    bool columnBreak = false;
    std::vector<MenuItem> items;  // pop-up contents

    bool isPopup() const { return !items.empty(); }
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItem> items;
};

// All resources of one module.
struct Module {
    std::string name;                    // "orvw", "orvw2"
    std::map<int, std::string> strings;  // Windows-1251
    std::map<int, DialogTemplate> dialogs;
    std::map<int, MenuTemplate> menus;
    std::map<int, std::string> bitmaps;  // id -> file name of the picture
    std::map<int, std::string> icons;    // id -> file name of the icon
    std::map<int, std::string> cursors;  // id -> file name of the cursor
    // id -> the bytes of the picture's Windows bitmap file, for the bitmaps whose file ships
    // in the resource folder (the others are a name only).
    std::map<int, std::string> bitmapFiles;
    // id -> the bytes of the icon's Windows icon file, for the icons whose file ships.
    std::map<int, std::string> iconFiles;
    // id -> the bytes of the cursor's Windows cursor file, for the cursors whose file ships.
    std::map<int, std::string> cursorFiles;
};

// Registers a module's resources (done by the compiled resource table at load time).
void registerModule(const Module* module);
// Takes back a module registered before (its library is unloaded); a module registered since
// under the same name stays.
void unregisterModule(const Module* module);
const Module* findModule(std::string_view name);

// Look-ups; nullptr when the module or the id is missing.
const std::string* loadString(std::string_view module, int id);
const DialogTemplate* loadDialog(std::string_view module, int id);
const MenuTemplate* loadMenu(std::string_view module, int id);
// Whether the module has an icon / a cursor of that id.
bool hasIcon(std::string_view module, int id);
bool hasCursor(std::string_view module, int id);
// The bytes of a bitmap's file (a Windows BMP); nullptr when the module has no bitmap of that
// id or the bitmap has no file.
const std::string* loadBitmapFile(std::string_view module, int id);
// The bytes of an icon's file (a Windows icon); nullptr as for bitmaps.
const std::string* loadIconFile(std::string_view module, int id);
// The bytes of a cursor's file (a Windows cursor); nullptr as for bitmaps.
const std::string* loadCursorFile(std::string_view module, int id);

// The string or "" when missing (the platform's LoadString answers an empty text).
std::string stringOr(std::string_view module, int id, std::string_view fallback = {});

}  // namespace plat::res
