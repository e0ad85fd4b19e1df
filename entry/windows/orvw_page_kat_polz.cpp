// "Каталог пользователя": the user's own catalogue of up to 40 symbols, chosen from the tree of
// the library's catalogues into a list, with the preview window showing the chosen symbol.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "bases/baze_orvw_wnd.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/window.h"
#include "windows/orvw_property_sheet.h"
#include "windows/orvw_wnd.h"

namespace orvw {

using namespace plat::win;

namespace {

constexpr int kAdd = 6013, kRemove = 6014, kClear = 6015, kUp = 6016, kDown = 6017;
constexpr int kOpenAtStart = 6032, kShowPreview = 6033;
constexpr int kTree = 6059, kList = 6052;
// Load and Store copy 40 * 4 = 160 bytes to and from the settings block, so the id array there
// must hold at least this many.
constexpr int kMaxLines = 40;
// Catalogue ids are 100 apart, and element i of a catalogue has the id catalogue + i: the first
// element of 1100 is 1101.
constexpr std::uint32_t kFirstCatalogue = 1100, kLastCatalogue = 5000, kCatalogueStep = 100;
constexpr std::uint32_t kGraphicCatalogue = 4800;  // listed itself, without elements
constexpr std::uint32_t kPreviewSingleLayout = 0;

// The catalogues that the tree lists.
bool listedCatalogue(std::uint32_t id) {
    // Of the 40 ids from 1100 to 5000 this drops nine: 3900 to 4300, which are five, and four
    // single ones. The last one listed is therefore 4800.
    return !(id >= 3900 && id <= 4300) && id != 4600 && id != 4700 && id != 4900 && id != 5000;
}

// The short name of a symbol or a catalogue: its string after the first line break.
std::string shortName(std::uint32_t id) {
    return statusTextOf(libraryString(static_cast<int>(id)));
}

// The controls themselves hold the page's state: each list line carries its symbol's id as item
// data beside the short name, and Load and Store translate between the lines and the fixed id
// array of the settings block. Handlers that change the list or follow a new selection finish with
// update(), which sets the buttons anew. The preview window is reached through theApp and shows
// the symbol last selected in either the tree or the list.
class KatPolzPage : public COrvwPropertyPage {
  public:
    explicit KatPolzPage(COrvwPropertySheet& s) : COrvwPropertyPage(kDlgPageKatPolz, s) {
        ResponseTable& t = responses();
        t.onCommand(kAdd, [this] { add(); });
        t.onCommand(kRemove, [this] { remove(); });
        t.onCommand(kClear, [this] {
            // List box messages sent by the program raise no LBN_SELCHANGE, so the handlers that
            // change the list call update() themselves.
            plat::win::SendMessage(list(), LB_RESETCONTENT, 0, 0);
            update();
        });
        t.onCommand(kUp, [this] { move(-1); });
        t.onCommand(kDown, [this] { move(1); });
        t.onCommand(kShowPreview, [this] { preview(true); });
        t.onCommand(
            kList,
            [this] {
                showSymbol(listSelection());
                update();
            },
            LBN_SELCHANGE);
        t.onNotify(kTree, TVN_SELCHANGED, [this](NMHDR&) {
            showSymbol(treeSelection());
            update();
            return LRESULT{0};
        });
        // Coming back from the list to the tree need not change the tree's selection, so
        // TVN_SELCHANGED may not come; the focus notice brings the tree's symbol back into the
        // preview.
        t.onNotify(kTree, NM_SETFOCUS, [this](NMHDR&) {
            showSymbol(treeSelection());
            return LRESULT{0};
        });
    }

    void Store(ParDataOrvw& data) override {
        data.parKatPolz.openAtStart = checked(kOpenAtStart) ? 1 : 0;
        // The array starts as zeros, and the unused tail marks the end for Load: with 3 lines,
        // ids[3] to ids[39] stay 0.
        std::uint32_t ids[kMaxLines] = {};
        const int lines = lineCount();
        for (int i = 0; i < lines && i < kMaxLines; ++i) ids[i] = lineId(i);
        // Copied as bytes, so the array's alignment inside the block does not matter.
        std::memcpy(reinterpret_cast<char*>(&data.parKatPolz) + offsetof(ParKatPolz, ids), ids,
                    sizeof ids);
    }

  protected:
    void Load(const ParDataOrvw& data) override {
        const int icons[][2] = {{kAdd, kIconKatPolzAdd},
                                {kRemove, kIconKatPolzRemove},
                                {kClear, kIconKatPolzClear},
                                {kUp, kIconKatPolzUp},
                                {kDown, kIconKatPolzDown}};
        for (const auto& [button, icon] : icons)
            plat::win::SendMessage(item(button), BM_SETIMAGE, 1, static_cast<LPARAM>(icon));
        fillTree();
        std::uint32_t ids[kMaxLines] = {};
        std::memcpy(ids,
                    reinterpret_cast<const char*>(&data.parKatPolz) + offsetof(ParKatPolz, ids),
                    sizeof ids);
        for (int i = 0; i < kMaxLines; ++i) {
            // The first id outside the symbol range ends the list, be it the closing zero or a
            // stray value; whatever follows it is not read.
            if (ids[i] <= kFirstCatalogue || ids[i] >= kLastSymbolCommand) break;
            appendLine(shortName(ids[i]), ids[i]);
        }
        setCheck(kOpenAtStart, data.parKatPolz.openAtStart != 0);
        const bool graphic = lbGetCurrentDocument(1) != 0;
        ResultNULL();
        plat::win::EnableWindow(item(kShowPreview), graphic);
        // Setting the check sends no click, so no preview is made here; OnSetActive creates it
        // when the page is shown.
        if (graphic && data.parParamWnd.showGraphics) setCheck(kShowPreview, true);
        update();
    }

    bool OnSetActive() override {
        COrvwPropertyPage::OnSetActive();
        // Leaving the page deletes the preview, so it is made again on each return if the box is
        // checked.
        preview(false);
        return true;
    }
    void OnDestroy() override {
        // Covers a sheet that closes without OnKillActive, as on Cancel.
        ORV_DeleteVievWnd();
        COrvwPropertyPage::OnDestroy();
    }
    bool OnKillActive() override {
        // A refused check keeps the page in front, so its preview must stay.
        if (!COrvwPropertyPage::OnKillActive()) return false;
        ORV_DeleteVievWnd();
        return true;
    }

  private:
    HWND item(int id) const { return plat::win::GetDlgItem(pageHwnd(), id); }
    HWND list() const { return item(kList); }
    TreeItems* tree() const {
        Control* c = controlOf(item(kTree));
        return c ? &c->tree : nullptr;
    }
    bool checked(int id) const {
        return plat::win::SendMessage(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    void setCheck(int id, bool on) {
        plat::win::SendMessage(item(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    int lineCount() const {
        return static_cast<int>(plat::win::SendMessage(list(), LB_GETCOUNT, 0, 0));
    }
    int selectedLine() const {
        return static_cast<int>(plat::win::SendMessage(list(), LB_GETCURSEL, 0, 0));
    }
    std::uint32_t lineId(int line) const {
        // The line must exist: the list box answers a bad index with LB_ERR, -1, which would turn
        // into the id 4294967295, not 0.
        return static_cast<std::uint32_t>(
            plat::win::SendMessage(list(), LB_GETITEMDATA, static_cast<WPARAM>(line), 0));
    }
    std::string lineText(int line) const {
        char text[256] = {};
        plat::win::SendMessage(list(), LB_GETTEXT, static_cast<WPARAM>(line),
                               reinterpret_cast<LPARAM>(text));
        return text;
    }
    void appendLine(const std::string& text, std::uint32_t id) {
        const LRESULT at =
            plat::win::SendMessage(list(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // The id goes to the index the list box reports, wherever it put the line. A negative
        // answer means that no line was added.
        if (at >= 0)
            plat::win::SendMessage(list(), LB_SETITEMDATA, static_cast<WPARAM>(at),
                                   static_cast<LPARAM>(id));
    }

    void fillTree() {
        TreeItems* t = tree();
        if (!t) return;
        t->clear();
        for (std::uint32_t id = kFirstCatalogue; id <= kLastCatalogue; id += kCatalogueStep) {
            if (!listedCatalogue(id)) continue;
            const std::string name = shortName(id);
            if (id == kGraphicCatalogue) {
                // This item carries its own id and has no children, so treeSelection() answers
                // 4800 and it can be added to the list like a symbol.
                const HTREEITEM top = t->insert(TVI_ROOT, TVI_LAST, name, id);
                if (TreeItems::Item* it = t->find(top)) it->bold = true;
                continue;
            }
            // The data is 0, so a catalogue with no elements, which would pass for a symbol by
            // having no children, still gives no id to add.
            const HTREEITEM top = t->insert(TVI_ROOT, TVI_LAST, name, 0);
            if (TreeItems::Item* it = t->find(top)) it->bold = true;
            const std::int32_t count = CatalogueButtonCount(static_cast<std::int32_t>(id));
            // Elements count from 1: a catalogue 1200 with 3 buttons gives 1201, 1202 and 1203.
            for (std::int32_t i = 1; i <= count; ++i) {
                const std::uint32_t element = id + static_cast<std::uint32_t>(i);
                t->insert(top, TVI_LAST, shortName(element), element);
            }
        }
    }

    // The tree's selection when it is a symbol (an item without children), else 0.
    std::uint32_t treeSelection() const {
        const TreeItems* t = tree();
        if (!t || !t->selected || !t->children(t->selected).empty()) return 0;
        const TreeItems::Item* it = t->find(t->selected);
        return it ? static_cast<std::uint32_t>(it->data) : 0;
    }
    std::uint32_t listSelection() const {
        const int line = selectedLine();
        return line >= 0 ? lineId(line) : 0;
    }

    void add() {
        const std::uint32_t id = treeSelection();
        if (!id || lineCount() >= kMaxLines) {
            MessageBeep(MB_OK);
            return;
        }
        const std::string text = shortName(id);
        const LRESULT same =
            plat::win::SendMessage(list(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(text.c_str()));
        // Equal text alone is no refusal; the ids must agree too, because different symbols may
        // share a short name.
        if (same >= 0 && lineId(static_cast<int>(same)) == id) {
            MessageBeep(MB_OK);
            return;
        }
        appendLine(text, id);
        update();
    }

    void remove() {
        const int line = selectedLine();
        if (line < 0) return;
        plat::win::SendMessage(list(), LB_DELETESTRING, static_cast<WPARAM>(line), 0);
        update();
    }

    void move(int by) {
        const int line = selectedLine();
        const int to = line + by;
        // The test of line is needed beside that of to: with nothing selected, line is -1 and a
        // move down would give 0, which looks valid.
        if (line < 0 || to < 0 || to >= lineCount()) return;
        const std::string text = lineText(line);
        const std::uint32_t id = lineId(line);
        plat::win::SendMessage(list(), LB_DELETESTRING, static_cast<WPARAM>(line), 0);
        plat::win::SendMessage(list(), LB_INSERTSTRING, static_cast<WPARAM>(to),
                               reinterpret_cast<LPARAM>(text.c_str()));
        plat::win::SendMessage(list(), LB_SETITEMDATA, static_cast<WPARAM>(to),
                               static_cast<LPARAM>(id));
        // The moved line is selected again, so repeated presses carry the same symbol further.
        plat::win::SendMessage(list(), LB_SETCURSEL, static_cast<WPARAM>(to), 0);
        update();
    }

    // The buttons and the start-up check follow the tree's selection and the list.
    void update() {
        const int lines = lineCount();
        const int line = selectedLine();
        plat::win::EnableWindow(item(kAdd), treeSelection() != 0 && lines < kMaxLines);
        plat::win::EnableWindow(item(kClear), lines > 0);
        plat::win::EnableWindow(item(kOpenAtStart), lines > 0);
        // Cleared as well as disabled, so that Store writes openAtStart as 0 for an empty list.
        if (lines == 0) setCheck(kOpenAtStart, false);
        plat::win::EnableWindow(item(kRemove), line >= 0);
        plat::win::EnableWindow(item(kUp), line > 0);
        plat::win::EnableWindow(item(kDown), line >= 0 && line < lines - 1);
    }

    // The preview window follows the check box: shown with the selected symbol, or deleted.
    void preview(bool fromCheck) {
        if (!checked(kShowPreview)) {
            ORV_DeleteVievWnd();
            return;
        }
        const HWND check = item(kShowPreview);
        if (!ORV_CreateVievWnd(static_cast<std::uint32_t>(check),
                               static_cast<std::uint32_t>(kDlgPageKatPolz), kPreviewSingleLayout))
            return;
        showSymbol(listSelection());
        // Comes second so that the tree's symbol wins; the list's stays in view only when the tree
        // has no symbol selected, as an id of 0 is ignored.
        showSymbol(treeSelection());
        if (fromCheck) update();
    }

    void showSymbol(std::uint32_t id) {
        // These tests let the handlers call this without asking first whether something is
        // selected or a preview is open.
        if (!id || !theApp.m_pVievWnd || !checked(kShowPreview)) return;
        theApp.m_pVievWnd->ShowElement(id);
    }
};

}  // namespace

// The class stays hidden in this file and callers get only the base type. The page keeps a
// reference to the sheet, whose working copy fills its controls.
std::unique_ptr<COrvwPropertyPage> MakeKatPolzPage(COrvwPropertySheet& sheet) {
    return std::make_unique<KatPolzPage>(sheet);
}

}  // namespace orvw
