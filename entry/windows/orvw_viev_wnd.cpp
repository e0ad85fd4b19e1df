/*
 * Shows one source at a time in a frame window: a symbol slide, a host group or a fragment file,
 * with an empty group for clearing. The Show methods set their source, reset the other two and
 * call Redraw, which paints the panes that OnCreate set up for the layout. For a package text, the
 * window lists library fragments in the lower tree instead. The window's place is read in
 * CreatePreview and written back in OnDestroy, under the caller's key. A close by the user ends in
 * PostNcDestroy, which releases the object through theApp.
 */
#include "windows/orvw_viev_wnd.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "settings/settings_store.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw {

using namespace plat::win;

namespace {

constexpr int kFirstPane = 0xE900;  // the platform's id of a splitter's first pane
constexpr UINT kTreeStyle =
    WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

// Signed on purpose of the round trip: a caller key of 0xFFFFFFFF becomes "-1", which savePlace
// turns back into -1 with atoi.
std::string keyName(std::int32_t key) {
    return std::to_string(key);
}

HWND childPane(HWND parent, int id) {
    CreateParams p;
    p.className = kFrameClassName;
    p.style = WS_CHILD | WS_VISIBLE;
    p.parent = parent;
    p.id = id;
    return CreateWindow(p);
}

}  // namespace

// Reads into a second record, so a failed read cannot disturb the defaults in `place`.
VievWndPlace ReadVievWndPlace(std::int32_t key) {
    VievWndPlace place;
    VievWndPlace stored;
    if (Settings().readValue(kSectionVievWnd, &stored, sizeof stored, keyName(key).c_str()))
        place = stored;
    return place;
}

void WriteVievWndPlace(std::int32_t key, const VievWndPlace& place) {
    WriteSettingsValue(kSectionVievWnd, &place, sizeof place, keyName(key).c_str());
}

// Nothing is drawn between NewGroup and EndGroup, which leaves the group empty. Redraw uses it to
// wipe a pane.
COrvwVievWnd::COrvwVievWnd() {
    emptyGroup = NewGroup(1);
    EndGroup();
    ResultNULL();
}

// The window goes first, while this class's overrides still answer, so that OnDestroy can save the
// place. closedByUser_ is false on this path, so PostNcDestroy does not delete the object a second
// time.
COrvwVievWnd::~COrvwVievWnd() {
    const HWND hwnd = handle();
    if (hwnd && IsWindow(hwnd)) DestroyWindow();
    if (emptyGroup) DeleteGroup(emptyGroup);
    ResultNULL();
}

// OnCreate runs inside CreateWnd and reads ownerCheck, layout and place, so all three must be set
// before that call.
bool COrvwVievWnd::CreatePreview(std::uint32_t check, std::uint32_t callerKey, std::uint32_t how) {
    ownerCheck = static_cast<HWND>(check);
    key = keyName(static_cast<std::int32_t>(callerKey));
    layout = how;
    place = ReadVievWndPlace(static_cast<std::int32_t>(callerKey));
    ORV_AnalizPosWnd(&place.x, &place.y);
    CWnd* owner = CWnd::FromHandle(GetActiveWindow());
    const std::string title = libraryString(kStrVievTitle);
    if (!CreateWnd(title.c_str(), WS_VISIBLE | WS_THICKFRAME | WS_MINIMIZEBOX, owner)) return false;
    // The record holds a size and Rect wants edges: the defaults 50, 50, 300, 300 give a right and
    // bottom edge of 350.
    MoveWindow(Rect{place.x, place.y, place.x + place.width, place.y + place.height});
    Redraw();
    return true;
}

int COrvwVievWnd::OnCreate() {
    // The platform's frame creation only: the library's frames set themselves up otherwise.
    const int result = CFrameWnd::OnCreate();
    if (result == -1) return result;
    if (CMenu* sys = GetSystemMenu(false)) {
        sys->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
        if (!ownerCheck) {
            // Only the caller closes a preview that has no check box of its own.
            sys->DeleteMenu(SC_CLOSE, MF_BYCOMMAND);
            // With Close removed, the standard system menu ends in the separator that stood above
            // it, so the last entry goes too. An empty menu gives -1 and is left alone.
            const int last = GetMenuItemCount(sys->GetSafeHmenu()) - 1;
            if (last >= 0) sys->DeleteMenu(static_cast<UINT>(last), MF_BYPOSITION);
        }
    }
    // In the two simple layouts the frame itself serves as the pane. An unknown layout value is
    // treated as the single one.
    switch (layout) {
        case kVievSplit:
            makeSplitPanes();
            break;
        case kVievBlank:
            clearPane = handle();
            break;
        default:
            drawPane = handle();
            break;
    }
    return result;
}

void COrvwVievWnd::makeSplitPanes() {
    splitter = std::make_unique<CSplitterWndOrvw>();
    Rect client;
    GetClientRect(&client);
    // On failure the pane handles stay 0, and Redraw skips them.
    if (!splitter->CreateEx(0, kFrameClassName, "", WS_CHILD | WS_VISIBLE, client, this,
                            kFirstPane))
        return;
    const HWND s = splitter->GetSafeHwnd();
    const int width = place.width, height = place.height;
    // A stored split of 0 means the middle: a width of 300 puts the column border at 150.
    const int left = place.splitX ? place.splitX : width / 2;
    const int top = place.splitY ? place.splitY : height / 2;
    // Pane ids follow the splitter scheme of first id + 16 * row + column, hence +1, +16 and +17
    // for the other three panes.
    treeTop = Control::create(s, kFirstPane, ControlKind::Tree, "", kTreeStyle);
    drawPane = childPane(s, kFirstPane + 1);
    treeBottom = Control::create(s, kFirstPane + 16, ControlKind::Tree, "", kTreeStyle);
    clearPane = childPane(s, kFirstPane + 17);
    plat::win::MoveWindow(treeTop, Rect{0, 0, left, top});
    plat::win::MoveWindow(drawPane, Rect{left, 0, width, top});
    plat::win::MoveWindow(treeBottom, Rect{0, top, left, height});
    plat::win::MoveWindow(clearPane, Rect{left, top, width, height});
}

// The sources are tried in a fixed order: element, group, fragment, then the empty group. The
// blank pane is wiped on each call.
void COrvwVievWnd::Redraw() {
    if (drawPane) {
        void* pane = reinterpret_cast<void*>(static_cast<std::uintptr_t>(drawPane));
        if (elementId) {
            // The slide is drawn by a symbol object of its own, which goes with its slide.
            COrvwObjGR slide;
            if (slide.IsCurrent()) {
                slide.CreateAndDraw(kModeSlide, elementId);
                // A symbol without a slide group falls back to the empty group, so the previous
                // picture does not stay in the pane.
                lbDrawGroupInWindow(slide.m_refGroup ? slide.m_refGroup : emptyGroup, pane);
            }
        } else if (group) {
            lbDrawGroupInWindow(group, pane);
        } else if (!fragmentPath.empty()) {
            lbDrawFragmentInWindow(fragmentPath.c_str(), pane);
        } else {
            lbDrawGroupInWindow(emptyGroup, pane);
        }
    }
    if (clearPane)
        lbDrawGroupInWindow(emptyGroup,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(clearPane)));
    ResultNULL();
}

// The other sources must be reset, since a leftover elementId would win over the group in Redraw.
void COrvwVievWnd::ShowGroup(std::uint32_t newGroup) {
    group = newGroup;
    elementId = 0;
    fragmentPath.clear();
    Redraw();
}

// A null path counts as empty, which makes Redraw clear the drawing pane.
void COrvwVievWnd::ShowFragment(const char* path) {
    fragmentPath = path ? path : "";
    group = 0;
    elementId = 0;
    Redraw();
}

void COrvwVievWnd::ShowElement(std::uint32_t id) {
    elementId = id;
    group = 0;
    fragmentPath.clear();
    Redraw();
}

// Resets all three sources, so the drawing pane goes blank, and refills the lower tree. That tree
// exists only in the split layout; otherwise only the text is kept. The old list is cleared even
// when the package text is empty.
void COrvwVievWnd::SetStrIDElementStrKorpus(const char* element, const char* packageText,
                                            std::uint32_t kind) {
    elementId = 0;
    group = 0;
    fragmentPath.clear();
    elementText = element ? element : "";
    TreeItems* tree = nullptr;
    if (treeBottom)
        if (Control* c = controlOf(treeBottom)) tree = &c->tree;
    if (tree) tree->clear();
    const PackageLibraries libraries = packageLibraries(kind, packageText ? packageText : "");
    if (tree && !libraries.file.empty()) {
        listPackage(*tree, libraries.file, libraries.path);
        if (!libraries.file3d.empty()) listPackage(*tree, libraries.file3d, libraries.path);
    }
    Redraw();
}

// Splits at the first bar only. "dip.lib|A|B" in folder "cat" gives file "cat\dip.lib", file3d
// "cat\dip.l3d" and path "A|B". Without a bar the whole text is the name and the path stays empty.
PackageLibraries packageLibraries(std::uint32_t kind, std::string_view packageText) {
    PackageLibraries out;
    if (packageText.empty()) return out;
    const std::int32_t folderIndex = kind == 1 ? 3 : kind == 2 ? 10 : 7;
    std::string folder = ORV_GetPathParamKat(folderIndex);
    const std::size_t bar = packageText.find('|');
    const std::string_view name = packageText.substr(0, bar);
    if (bar != std::string_view::npos) out.path = std::string(packageText.substr(bar + 1));
    if (name.empty()) return out;
    // An empty folder gets no backslash, as that would turn the name into a path from the drive's
    // root.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    out.file = folder + std::string(name);
    // The library of 3D pictures beside it: the name with its last two characters replaced. A
    // name from outside shorter than that has none.
    if (name.size() >= 2) out.file3d = out.file.substr(0, out.file.size() - 2) + "3d";
    return out;
}

namespace {

// Decoded form of a 72-byte library entry: 64 bytes of name, then kind and the handle of a child
// array. walk treats kind 1 as a section and kind 2 as a fragment.
struct LibraryEntry {
    std::string name;
    std::uint32_t kind = 0;
    std::uint32_t children = 0;
};

// Takes over `array` and deletes it before returning, so the caller must not use the handle again.
// An item of another size ends the list, and the entries read before it are kept.
std::vector<LibraryEntry> entriesOf(std::uint32_t array) {
    std::vector<LibraryEntry> out;
    const std::uint32_t count = GetArrayCount(array);
    for (std::uint32_t i = 0; i < count; ++i) {
        unsigned char item[72] = {};
        if (GetArrayItem(array, i, item, sizeof item) != sizeof item) break;
        LibraryEntry e;
        // The length is capped at 64, so a name that fills its field without a terminator is still
        // read correctly.
        e.name.assign(reinterpret_cast<const char*>(item),
                      strnlen(reinterpret_cast<const char*>(item), 64));
        std::memcpy(&e.kind, item + 64, 4);
        std::memcpy(&e.children, item + 68, 4);
        out.push_back(std::move(e));
    }
    DeleteArray(array);
    return out;
}

// Lists the fragments below `array` under `parent`: all of them without a package path, else
// the one whose sections and name, joined by vertical bars, are that path. Every list of
// entries read is released.
void walk(TreeItems& tree, HTREEITEM parent, std::uint32_t array, const std::string& prefix,
          const std::string& path) {
    for (const LibraryEntry& e : entriesOf(array)) {
        const std::string own = prefix.empty() ? e.name : prefix + "|" + e.name;
        if (e.kind == 1) {
            // With a path given, sections get no tree item of their own, and the matching fragment
            // lands directly under the root.
            const HTREEITEM section = path.empty() ? tree.insert(parent, TVI_LAST, e.name) : parent;
            // Sections off the wanted path are entered as well, because reading a child array is
            // also what releases it.
            if (e.children) walk(tree, section, e.children, own, path);
        } else if (e.kind == 2 && (path.empty() || own == path)) {
            tree.insert(parent, TVI_LAST, e.name);
        }
    }
}

}  // namespace

// Adds one bold root with no text per library, so a package with a 3D library gets two. If the
// library yields no contents, the tree stays as it was.
void COrvwVievWnd::listPackage(TreeItems& tree, const std::string& file, const std::string& path) {
    const std::uint32_t contents = lbGetLibraryContents(file.c_str());
    ResultNULL();
    if (!contents) return;
    const HTREEITEM root = tree.insert(TVI_ROOT, TVI_LAST, "");
    if (TreeItems::Item* it = tree.find(root)) it->bold = true;
    walk(tree, root, contents, "", path);
    ResultNULL();
}

bool COrvwVievWnd::OnCommand(WPARAM wp, LPARAM lp) {
    if (LOWORD(wp) == kSplitterMovedCommand) {
        Redraw();
        return true;
    }
    return CBazeOrvwWnd::OnCommand(wp, lp);
}

// The base class handles the message first, so Redraw works on the state it leaves behind; its
// answer is returned unchanged.
bool COrvwVievWnd::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    const bool handled = CBazeOrvwWnd::dispatchFramework(msg, wp, lp, result);
    if (msg == WM_SIZE || msg == WM_ACTIVATE) Redraw();
    return handled;
}

// The system uses the low four bits of a system command itself, so they are masked off before
// comparing. Without an owning check box the close command is ignored, however it arrives.
void COrvwVievWnd::OnSysCommand(UINT id, LPARAM lp) {
    if ((id & 0xFFF0) != SC_CLOSE) {
        CBazeOrvwWnd::OnSysCommand(id, lp);
        return;
    }
    if (!ownerCheck) return;
    if (IsWindow(ownerCheck)) plat::win::PostMessage(ownerCheck, BM_SETCHECK, BST_UNCHECKED, 0);
    // The application forgets the window once it is gone (PostNcDestroy).
    closedByUser_ = true;
    // PostNcDestroy can delete this object during the call, so no member may be touched after it.
    DestroyWindow();
}

void COrvwVievWnd::savePlace() {
    const Rect r = plat::win::GetWindowRect(handle());
    place.x = r.left;
    place.y = r.top;
    place.width = r.width();
    place.height = r.height();
    // In the other layouts the split sizes read earlier are written back as they were.
    if (layout == kVievSplit && treeTop) {
        const Rect pane = plat::win::GetWindowRect(treeTop);
        place.splitX = pane.width();
        place.splitY = pane.height();
    }
    WriteVievWndPlace(std::atoi(key.c_str()), place);
}

// Must run before the base class, while the window and its tree pane still exist to be measured.
void COrvwVievWnd::OnDestroy() {
    savePlace();
    CBazeOrvwWnd::OnDestroy();
}

// When the owner is already deleting the object, or theApp holds a different window, there is
// nothing to release here.
void COrvwVievWnd::PostNcDestroy() {
    if (!closedByUser_ || theApp.m_pVievWnd.get() != this) return;
    // Deleted through the application object, as the last thing the window does.
    theApp.m_pVievWnd.reset();
}

namespace {
// Registers the factory during static initialisation, so other modules can create the preview
// through the PreviewWindow interface without naming this class.
const Binding kNewPreviewWindow{
    appModules().newPreviewWindow,
    []() -> std::unique_ptr<PreviewWindow> { return std::make_unique<COrvwVievWnd>(); }};
}  // namespace

}  // namespace orvw
