// The dialog atlas: every dialog template of both libraries drawn as the person sees it, on
// sheets. A dialog is drawn as it opens in the library, filled by its own set-up, wherever a way
// in reaches it: the library window's commands, the library's menu, the placement of every
// element (with the other buttons of the dialogs it opens pressed in further runs, and the
// placement window's buttons while it stands beside the cursor), the exports the element
// database program calls, and the scenarios of ways/ beside this file for the dialogs that open
// only on what a person did first (a cell of a table clicked, a microchip composed and stored,
// a fragment chosen). A template no way in reaches is run from its template. The program
// orvw_dialogs writes the atlas; its test checks that it covers every template.
#pragma once

#include <compare>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fonts/faces.h"
#include "user/programmable_person.h"
#include "user/waiting.h"

namespace orvw::atlas {

// A dialog template of a resource module.
struct TemplateKey {
    std::string module;
    int id = 0;
    auto operator<=>(const TemplateKey&) const = default;
};

// The sheet of the atlas a template is drawn on, one a module and hundred of template ids:
// "orvw2-105.svg" for template 10504 of orvw2.
inline std::string sheetFile(const TemplateKey& key) {
    return key.module + "-" + std::to_string(key.id / 100) + ".svg";
}

// Every dialog template of `modules`, module by module in the order of the ids.
std::vector<TemplateKey> templates(const std::vector<std::string>& modules);

// A dialog as the atlas shows it.
struct Shown {
    TemplateKey key;
    std::string caption;  // the template's caption, UTF-8
    std::string how;      // how it was opened: "element 2513", "library window command 32803"
    bool fromTemplate = false;
    std::string svg;  // its picture as it opened
    int width = 0, height = 0;
};

class Atlas {
  public:
    // Draws the dialogs `person` is asked about while ways in run; covers the templates of
    // `modules`. The person's dialog and cursor handlers are the atlas's while it lives.
    Atlas(plat::user::ProgrammablePerson& person, std::vector<std::string> modules);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Runs a way in (`how` names it): each dialog that opens is drawn the first time it opens,
    // a property sheet page by page; a dialog is answered as a person going on would (OK, or a
    // chooser's first picture button), a pop-up menu given up, and each other button of a
    // dialog and item of a menu not tried before is tried in a further run of the way. While a
    // placement runs, the placement window's buttons that open dialogs are pressed once.
    void explore(const std::string& how, const std::function<void()>& run);
    // Has the host program play `scenario` (`limbor run`) in a fresh home: each dialog it takes
    // a picture of (`picture dialog <file>`) is shown as pictured there, if no way before showed
    // it. A scenario that does not play to its end is kept among the failures.
    void play(const std::filesystem::path& scenario);
    // Every template no way in opened, run from its template (a page in a sheet of its own).
    void showTheRest();

    const std::map<TemplateKey, Shown>& shown() const { return shown_; }
    // The templates of the modules not shown yet.
    std::vector<TemplateKey> missing() const;
    // The scenarios that failed, each with the host program's reason.
    const std::vector<std::string>& failures() const { return failures_; }

  private:
    // An answer of a further run: a button of a dialog, or an item of a pop-up menu.
    struct Answer {
        bool popup = false;
        plat::user::DialogAction press;
        int item = 0;
    };
    struct Offer {
        int question;
        TemplateKey key;  // a pop-up menu's: module "popup", id its first item's command
        Answer answer;
    };
    std::optional<plat::user::DialogAction> onDialog();
    std::optional<int> onPopup(const plat::user::PopupQuestion& q);
    std::optional<plat::user::CursorAction> onCursor();
    void capture(const plat::user::Waiting& w, const TemplateKey& key, const std::string& how,
                 bool fromTemplate);
    void keep(const TemplateKey& key, const std::string& how, bool fromTemplate, std::string svg);
    // The template of a dialog of `module` (empty: of whichever module has template `id`).
    TemplateKey keyOf(const std::string& module, int id) const;

    plat::user::ProgrammablePerson& person_;
    std::vector<std::string> modules_;
    std::map<TemplateKey, Shown> shown_;
    std::vector<std::string> failures_;
    // The run going on: its forced answers by question, the questions asked, the offers seen.
    std::map<int, Answer> plan_;
    std::string how_;
    bool fromTemplate_ = false;
    int question_ = 0, cursor_ = 0;
    std::map<std::uint64_t, std::set<int>> pagesShown_;
    std::vector<Offer> offers_;
    std::set<std::pair<TemplateKey, int>> pressed_;  // buttons and menu items tried
    // The placement window's buttons still to press (command, right click) while a placement
    // runs.
    std::vector<plat::user::CursorAction> windowActions_;
};

// The scenarios of the ways in that no button of another dialog is: ways/*.scn of the checkout,
// in the order of their names.
std::vector<std::filesystem::path> wayScenarios();

// Runs every way in: the library's menu, the library window's commands, every element's
// placement, the element database program's exports, the scenarios of the ways in; then the
// rest from their templates.
void openEverything(Atlas& atlas);

// The sheets: one a module and hundred of template ids, each dialog under its id, caption and
// how it was opened.
struct Sheet {
    std::string file;   // "orvw2-105.svg"
    std::string title;  // UTF-8
    std::vector<const Shown*> dialogs;
};
std::vector<Sheet> sheets(const Atlas& atlas);
std::string sheetSvg(const Sheet& sheet);
// The face of the sheets' own texts (their title, the dialogs' headings): the sans-serif the
// set-up installs, of `size` pixels, bold or not; and the width of a line of such a text (UTF-8)
// in it.
plat::fonts::Font labelFont(int size, bool bold);
double labelWidth(const std::string& utf8, int size, bool bold);
// The index of the atlas (Markdown): every template, its sheet and how it was opened, and the
// counts.
std::string index(const Atlas& atlas, const std::vector<Sheet>& sheets);
// Writes the sheets and the index (index.md) into `folder`; false when a file cannot be written.
bool write(const Atlas& atlas, const std::filesystem::path& folder);

}  // namespace orvw::atlas
