// COrvwVievWnd: the preview window ("Графика обозначения") beside a dialog. It shows a host
// group, a fragment file or the preview slide of a library symbol, and remembers its place and
// size per caller. At most one exists; the application object owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/app_modules.h"
#include "bases/baze_orvw_wnd.h"
#include "bases/splitter_wnd_orvw.h"
#include "win/tree_items.h"

namespace orvw {

// The place of the preview window for one caller, stored as raw bytes in registry section
// VievWnd under the caller's key as a decimal number.
#pragma pack(push, 1)
struct VievWndPlace {
    std::int32_t x = 50;
    std::int32_t y = 50;
    std::int32_t width = 300;
    std::int32_t height = 300;
    std::int32_t splitX = 0;  // width of the left column (split layout), 0: half the width
    std::int32_t splitY = 0;  // height of the top row (split layout), 0: half the height
    std::uint8_t flag1 = 1;   // written with the record, read by nothing
    std::uint8_t flag2 = 1;
};
#pragma pack(pop)
static_assert(sizeof(VievWndPlace) == 26);

// Layouts of the preview window.
inline constexpr std::uint32_t kVievSingle = 0;
inline constexpr std::uint32_t kVievBlank = 1;
inline constexpr std::uint32_t kVievSplit = 2;

// The stored place for `key`, the defaults when there is none of the right size.
VievWndPlace ReadVievWndPlace(std::int32_t key);
void WriteVievWndPlace(std::int32_t key, const VievWndPlace& place);

// The fragment libraries of a package text ("library|section|...|fragment") of `kind` (1
// microchip packages, 2 pictures of installation products, else pictures of elements): the
// library in its catalogue folder, the one of its 3D pictures (empty when the name is too short
// to have one) and the package's path inside them (empty: every fragment).
struct PackageLibraries {
    std::string file, file3d, path;
};
PackageLibraries packageLibraries(std::uint32_t kind, std::string_view packageText);

class COrvwVievWnd : public CBazeOrvwWnd, public PreviewWindow {
  public:
    // Makes the empty group that clears the panes.
    COrvwVievWnd();
    ~COrvwVievWnd() override;

    bool CreatePreview(std::uint32_t ownerCheck, std::uint32_t key, std::uint32_t layout) override;
    plat::win::HWND GetSafeHwnd() const override { return handle(); }
    void SetGRGroup(std::uint32_t hostGroup) override { ShowGroup(hostGroup); }
    void SetGRMqh(const char* fragmentFile) override { ShowFragment(fragmentFile); }
    void SetStrIDElementStrKorpus(const char* elementText, const char* packageText,
                                  std::uint32_t kind) override;
    void ShowElement(std::uint32_t elementId) override;

    void ShowGroup(std::uint32_t group);
    void ShowFragment(const char* path);
    // Draws the current source into the drawing pane and clears the blank one.
    void Redraw();

    // Own members, in this order.
    std::string elementText;
    std::uint32_t emptyGroup = 0;
    std::unique_ptr<CSplitterWndOrvw> splitter;
    std::string fragmentPath;
    std::uint32_t group = 0;
    plat::win::HWND clearPane = 0;
    plat::win::HWND drawPane = 0;
    plat::win::HWND treeTop = 0;
    plat::win::HWND treeBottom = 0;
    std::uint32_t elementId = 0;
    std::uint32_t layout = kVievSingle;
    plat::win::HWND ownerCheck = 0;
    std::string key;
    VievWndPlace place;

  protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnSysCommand(plat::win::UINT id, plat::win::LPARAM lp) override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;
    void PostNcDestroy() override;

  private:
    void makeSplitPanes();
    // Appends the fragments of the library `file` that the package path selects to `tree`.
    void listPackage(plat::win::TreeItems& tree, const std::string& file, const std::string& path);
    void savePlace();
    bool closedByUser_ = false;
};

}  // namespace orvw
