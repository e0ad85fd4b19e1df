// What waits for the person, as the stand-ins describe it while they ask: a dialog's controls
// in tab order with their labels, values, states and the lines that fit them; a property
// sheet's tabs and shown page; a message box's buttons; a chooser's folder, filter and files; a
// pop-up menu's items.
#include "user/waiting.h"

#include <filesystem>
#include <fstream>

#include "text/cp1251.h"
#include "win/choosers.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/menu.h"
#include "win/msgbox.h"
#include "win/property_sheet.h"
#include "win/queue.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using plat::user::DialogAction;
using plat::user::listing;
using plat::user::whatWaits;
using wintest::control;
namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// A dialog whose set-up fills its lists, as a library's dialogs fill theirs.
struct Filled : Dialog {
    using Dialog::Dialog;
    // Each block looks its control up by id and is skipped when the dialog has none, so one type
    // serves the three templates below: the first two contain none of these ids, the third has all
    // four.
    void setupWindow() override {
        Dialog::setupWindow();
        if (Control* c = controlOf(item(9938))) {
            // The controls hold code page 1251 text, so cp() converts the UTF-8 literals. The
            // expected listings are plain UTF-8 because listing() gives the texts back in that
            // form.
            for (const char* t : {"Реле", "Контакт", "Лампа"}) c->items.add(plat::text::cp(t));
            c->items.setCurrent(1);
        }
        if (Control* c = controlOf(item(9960))) {
            for (const char* t : {"1:1", "1:2"}) c->items.add(t);
            c->select(item(9960), 0);
        }
        if (Control* c = controlOf(item(9940))) {
            const HTREEITEM root = c->tree.insert(TVI_ROOT, TVI_LAST, plat::text::cp("Корпуса"));
            // Expanded, so that the child has a row of its own. The listing shows its depth as two
            // blanks inside the quotes, "  DIP", and its value as plain "DIP".
            c->tree.find(root)->expanded = true;
            c->tree.selected = c->tree.insert(root, TVI_LAST, "DIP");
        }
        if (Control* c = controlOf(item(9939))) {
            c->rows.columns = {"N", plat::text::cp("Конт.")};
            // The position -1 appends, and the text goes to column 0; the next line fills column 1
            // of that row, giving "1 | X1". No row is made current, so the listing has no "=" part
            // for this control.
            c->rows.insert(-1, "1");
            c->rows.setText(0, 1, "X1");
        }
    }
};

// One dialog and the exact lines expected for it, from the "waits" heading to the closing "also:"
// line; what names the case in a failure.
struct Case {
    const char* what;
    plat::res::DialogTemplate dialog;
    Lines listing;
};

class DialogWaiting : public wintest::WinTest {
  protected:
    // The listing of what waits when the dialog first asks the person.
    Lines listingOf(Dialog& d) {
        Lines seen;
        // whatWaits() describes the question being asked at that moment, so it has to be called in
        // here, while execute() is running. The hook refers to seen and d, which live just as long
        // as this call; the next call installs a new hook.
        person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
            const plat::user::Waiting w = whatWaits();
            EXPECT_EQ(w.window, d.hwnd());
            EXPECT_EQ(w.templateId, d.templateId());
            seen = listing(w);
            // Ends the dialog, which lets execute() return with seen filled.
            return wintest::giveUp();
        };
        d.execute();
        return seen;
    }
};

// A line gives kind, id, label, value after "=" and state, then after the colon the commands that
// fit, parted by "|". An edit or list takes its label from the static just before it: 9941 names
// edit 9920, and "Элемент" names list 9938 but not the combo that follows the list.
TEST_F(DialogWaiting, EveryControlIsListedInTabOrderWithItsStateAndTheLinesThatFitIt) {
    // The first dialog covers states: a three-state check also offers grey, a hidden radio offers
    // no command, and a disabled button offers checks that it is refused instead of a press. The
    // second shows button 2 as "press 2", where button 1 in the first is "ok". The third covers
    // lists: "*" marks the current item, a list view with two columns adds forms with a column,
    // and the up-down shows its range of 0..100 though nothing here sets one.
    const Case cases[] = {
        {"a parameter dialog",
         wintest::dialogTemplate(10504, "Резистор",
                                 {control(-1, ControlKind::Static, "", {"icon"}),
                                  control(9941, ControlKind::Static, "Функция:"),
                                  control(9920, ControlKind::Edit, "Л", {}, 6),
                                  control(9951, ControlKind::Check, "Серая", {"3state"}),
                                  control(9971, ControlKind::Radio, "Слева", {"group"}),
                                  control(9972, ControlKind::Radio, "Справа", {"hidden"}),
                                  control(9915, ControlKind::Button, "...", {"disabled"}),
                                  control(1, ControlKind::Button, "ОК", {"default"})}),
         {"dialog 10504 \"Резистор\" waits", "  static -1", "  static 9941 \"Функция:\"",
          "  edit 9920 \"Функция:\" = \"Л\" (limit 6): edit 9920 <text>",
          "  check 9951 \"Серая\" off (3state): check 9951 on | check 9951 off | check 9951 grey",
          "  radio 9971 \"Слева\" off: radio 9971", "  radio 9972 \"Справа\" off hidden",
          "  button 9915 \"...\" disabled: expect disabled 9915 | expect refused press 9915",
          "  button 1 \"ОК\" (default): ok",
          "  also: dialog 10504 | cancel | picture dialog <path>"}},
        {"a variant chooser",
         wintest::dialogTemplate(10500, "Тензорезистор",
                                 {control(9901, ControlKind::PictureButton, "Линейный"),
                                  control(9902, ControlKind::PictureButton, "Нелинейный"),
                                  control(2, ControlKind::Button, "Отмена")}),
         {"dialog 10500 \"Тензорезистор\" waits", "  button 9901 \"Линейный\": press 9901",
          "  button 9902 \"Нелинейный\": press 9902", "  button 2 \"Отмена\": press 2",
          "  also: dialog 10500 | cancel | picture dialog <path>"}},
        {"a dialog of lists",
         wintest::dialogTemplate(
             700, "Списки",
             {control(-1, ControlKind::Static, "Элемент"), control(9938, ControlKind::List),
              control(9960, ControlKind::Combo, "", {"dropdownlist"}),
              control(9940, ControlKind::Tree), control(9939, ControlKind::ListView),
              control(9965, ControlKind::UpDown)}),
         {"dialog 700 \"Списки\" waits", "  static -1 \"Элемент\"",
          "  list 9938 \"Элемент\" = \"Контакт\" items [\"Реле\", *\"Контакт\", \"Лампа\"]: "
          "select 9938 <index> | select 9938 \"<text>\" | click 9938 <index> | "
          "dclick 9938 <index> | rclick 9938 <index> | rclick 9938",
          "  combo 9960 = \"1:1\" items [*\"1:1\", \"1:2\"] (droplist): select 9960 <index> | "
          "select 9960 \"<text>\"",
          "  tree 9940 = \"DIP\" items [\"Корпуса\", *\"  DIP\"]: select 9940 <index> | "
          "select 9940 \"<text>\" | click 9940 <index> | dclick 9940 <index> | "
          "rclick 9940 <index> | rclick 9940",
          "  listview 9939 items [\"1 | X1\"] headers [\"N\", \"Конт.\"] (columns 2): "
          "select 9939 <index> | "
          "select 9939 \"<text>\" | click 9939 <index> | click 9939 <index> <column> | "
          "dclick 9939 <index> | dclick 9939 <index> <column> | rclick 9939 <index> | "
          "rclick 9939 <index> <column> | rclick 9939",
          "  updown 9965 = \"0\" (range 0..100): edit 9965 <number>",
          "  also: dialog 700 | cancel | picture dialog <path>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Filled d(c.dialog, 0);
        // Compares whole lists, so a missing, extra or reordered line fails as well as a wrong
        // one.
        EXPECT_EQ(listingOf(d), c.listing);
    }
}

TEST_F(DialogWaiting, ASheetListsItsTabsItsButtonsAndTheControlsOfTheShownPage) {
    PropertySheet sheet(plat::text::cp("Настройка"), 0);
    sheet.addPage(new PropertyPage(
        wintest::dialogTemplate(6089, "Окно", {control(6004, ControlKind::Edit, "23", {}, 2)}), 0));
    sheet.addPage(new PropertyPage(
        wintest::dialogTemplate(6123, "Масштаб", {control(6032, ControlKind::Check, "Тексты")}),
        0));
    // The hook tells the two asks apart by whether first is still empty, which works because a
    // listing has at least its heading.
    Lines first, second;
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        const plat::user::Waiting w = whatWaits();
        EXPECT_EQ(w.kind, plat::user::WaitingKind::Sheet);
        (first.empty() ? first : second) = listing(w);
        // After the first ask second is still empty, so the hook picks tab 1, counted from zero,
        // and the sheet asks again with its second page. That ask fills second, and the sheet is
        // given up.
        return second.empty() ? wintest::selectItem(PropertySheet::kTabId, 1) : wintest::giveUp();
    };
    sheet.execute();
    // The heading joins the shown page's template id with the sheet's own title. "1 of 2" counts
    // pages from one, while the tab's select command takes an index from zero.
    EXPECT_EQ(first,
              (Lines{"dialog 6089 \"Настройка\" waits", "  page: \"1 of 2\"",
                     "  tab 12320 = \"Окно\" items [*\"Окно\", \"Масштаб\"]: select 12320 <index>",
                     "  button 1 \"ОК\": ok", "  button 2 \"Отмена\": press 2",
                     "  edit 6004 = \"23\" (limit 2): edit 6004 <text>",
                     "  also: dialog 6089 | cancel | picture dialog <path>"}));
    // The id in the heading is now 6123, and check 6032 stands where edit 6004 was: controls of
    // the page not shown are left out.
    EXPECT_EQ(
        second,
        (Lines{"dialog 6123 \"Настройка\" waits", "  page: \"2 of 2\"",
               "  tab 12320 = \"Масштаб\" items [\"Окно\", *\"Масштаб\"]: select 12320 <index>",
               "  button 1 \"ОК\": ok", "  button 2 \"Отмена\": press 2",
               "  check 6032 \"Тексты\" off: check 6032 on | check 6032 off",
               "  also: dialog 6123 | cancel | picture dialog <path>"}));
}

using BoxWaiting = wintest::WinTest;

TEST_F(BoxWaiting, AMessageBoxListsItsTextAndButtonsAMenuItsItems) {
    Lines box;
    person().onMessageBox = [&](const plat::user::MessageBoxQuestion&) {
        box = listing(whatWaits());
        return std::optional<plat::user::Button>(plat::user::Button::No);
    };
    EXPECT_EQ(MessageBox(0, plat::text::cp("Сохранить?\nФайл изменён"), "ORV",
                         MB_YESNOCANCEL | MB_ICONQUESTION),
              IDNO);
    // The line break in the text is written as \n, which keeps each entry on one line. The buttons
    // carry the platform's ids 6, 7 and 2, but are answered by word.
    EXPECT_EQ(box, (Lines{"message box \"ORV\" \"Сохранить?\\nФайл изменён\" [yes no cancel] waits",
                          "  caption: \"ORV\"", "  text: \"Сохранить?\\nФайл изменён\"",
                          "  icon: \"question\"", "  box button 6 \"yes\": answer yes",
                          "  box button 7 \"no\": answer no",
                          "  box button 2 \"cancel\": answer cancel"}));

    Lines menu;
    person().onPopup = [&](const plat::user::PopupQuestion&) {
        menu = listing(whatWaits());
        // With TPM_RETURNCMD, 0 is the result for nothing chosen, so the menu closes without a
        // command.
        return std::optional<int>(0);
    };
    const HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING | MF_CHECKED, 32812, plat::text::cp("Привязка"));
    AppendMenu(m, MF_SEPARATOR, 0);
    AppendMenu(m, MF_STRING | MF_GRAYED, 32813, plat::text::cp("Копия"));
    TrackPopupMenu(m, TPM_RETURNCMD, 0, 0, 0);
    // The separator gets no line. The checked item reads "on"; the greyed one offers a check that
    // it is refused instead of a choice.
    EXPECT_EQ(menu, (Lines{"pop-up menu [32812 \"Привязка\", 32813 \"Копия\"] waits",
                           "  menu item 32812 \"Привязка\" on: popup 32812",
                           "  menu item 32813 \"Копия\" disabled: expect refused popup 32813",
                           "  also: popup cancel | picture menu <path>"}));
    // The menu belongs to no window, so it has to be destroyed here.
    DestroyMenu(m);
}

TEST_F(BoxWaiting, AChooserListsItsFolderFilterTheFilesOfEveryEntryOfItAndItsFolders) {
    const fs::path dir = freshFolder("win-waiting-chooser");
    fs::create_directories(dir / "Схемы");
    // b.lim is made before a.lbd but expected after it, so the listing must not follow the order
    // of creation. Each stream is a temporary, closed before the chooser reads the folder.
    for (const char* name : {"b.lim", "a.lbd", "notes.txt"}) std::ofstream(dir / name) << "x";
    Lines files, folders;
    person().onFile = [&](const plat::user::FileQuestion&) {
        files = listing(whatWaits());
        // The outer optional holds a value, so the question is answered; the empty inner one means
        // no path was chosen, and GetOpenFileName returns false.
        return std::optional<std::optional<std::string>>(std::nullopt);
    };
    person().onFolder = [&](const plat::user::FolderQuestion&) {
        folders = listing(whatWaits());
        return std::optional<std::optional<std::string>>(std::nullopt);
    };
    OPENFILENAME ofn;
    ofn.title = plat::text::cp("Открыть");
    // Pairs of name and patterns, each part ended by "|", with ";" between patterns. a.lbd and
    // b.lim match both entries but are listed once; notes.txt matches just the second.
    ofn.filter = plat::text::cp("Чертежи|*.lbd;*.lim|Все|*.*|");
    ofn.initialDir = dir.string();
    EXPECT_FALSE(GetOpenFileName(ofn));
    // The commands need full paths, so the slash is added here; the "folder:" line shows the same
    // path without it.
    const std::string folder = dir.string() + "/";
    EXPECT_EQ(
        files,
        (Lines{"file chooser (open) \"Открыть\" waits", "  kind: \"open\"", "  title: \"Открыть\"",
               "  folder: \"" + dir.string() + "\"", "  filter: \"Чертежи|*.lbd;*.lim|Все|*.*|\"",
               "  name: \"\"", "  file \"a.lbd\": file " + folder + "a.lbd",
               "  file \"b.lim\": file " + folder + "b.lim",
               // The files of the filter's second entry, and the folder that holds more.
               "  file \"notes.txt\": file " + folder + "notes.txt",
               "  folder \"Схемы\": file " + folder + "Схемы/<name>",
               "  also: file <path> | file cancel"}));
    BROWSEINFO bi;
    bi.title = plat::text::cp("Папка");
    bi.initialFolder = dir.string();
    EXPECT_FALSE(SHBrowseForFolder(bi));
    // The same folder seen by the folder chooser: no files are listed, and the subfolder is a
    // complete answer, where the file chooser needed a "<name>" after it.
    EXPECT_EQ(folders, (Lines{"folder chooser \"Папка\" waits", "  title: \"Папка\"",
                              "  folder: \"" + dir.string() + "\"",
                              "  folder \"Схемы\": folder " + folder + "Схемы",
                              "  also: folder <path> | folder cancel"}));
}

}  // namespace
