// Property sheets: a window with tabs, one page (a child dialog) per tab, and the buttons OK,
// Cancel, Apply and Help.
//
// A page's window is made the first time its tab is shown, so a page never opened has none
// (`pageWindowExists`). Changing the tab asks the page left (`onKillActive`, which may refuse)
// and then the page shown (`onSetActive`, which may refuse too: the old page stays). OK asks
// the current page to let go and then every page that has a window to apply, in page order;
// a page that refuses is shown and the sheet stays open. Cancel resets the pages that have
// windows. The person drives the sheet as a dialog: the tab control is `kTabId`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win/dialog.h"

namespace plat::win {

class PropertySheet;

class PropertyPage : public Dialog {
  public:
    using Dialog::Dialog;
    PropertySheet* sheet() const { return sheet_; }
    bool windowExists() const { return hwnd() != 0; }

    // The page becomes the shown one; false refuses.
    virtual bool onSetActive() { return true; }
    // The page is about to be left (another tab, or OK); false refuses. The default validates
    // the page's controls and reads its transfer record.
    virtual bool onKillActive();
    // OK or Apply reached the page; false keeps the sheet open on this page.
    virtual bool onApply() { return true; }
    // Cancel reached the page.
    virtual void onReset() {}
    // The sheet's Help button was pressed while the page is shown.
    virtual void onHelp() {}

  protected:
    UINT windowStyle() const override { return WS_CHILD; }
    std::string journalTopic() const override { return "page"; }

  private:
    friend class PropertySheet;
    PropertySheet* sheet_ = nullptr;
};

class PropertySheet : public WindowProc {
  public:
    static constexpr int kTabId = 0x3020;
    static constexpr int kApplyId = 0x3021;
    // Header flags of the platform's sheets that matter here.
    static constexpr UINT PSH_NOAPPLYNOW = 0x0080, PSH_HASHELP = 0x0200;

    PropertySheet(std::string caption, HWND parent, UINT flags = PSH_NOAPPLYNOW, int startPage = 0);
    ~PropertySheet() override;
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    // Adds a page at the end; `owned` pages are deleted with the sheet.
    void addPage(PropertyPage* page, bool owned = true);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage* page(int index) const;
    int indexOf(const PropertyPage* page) const;  // -1 when not a page of this sheet
    bool pageWindowExists(int index) const;

    int activeIndex() const { return active_; }
    // Shows page `index` with the kill-active and set-active rules; false when refused.
    bool setActivePage(int index);

    void setCaption(std::string caption);
    std::string caption() const { return caption_; }
    HWND hwnd() const { return hwnd_; }
    UINT flags() const { return flags_; }
    // Header flags added before the sheet runs (PSH_HASHELP).
    void addFlags(UINT flags) { flags_ |= flags; }
    void setStartPage(int index) { start_ = index; }

    // Runs the sheet modally; answers IDOK or IDCANCEL.
    int execute();
    // OK, Apply and Cancel as the buttons do them.
    bool pressOk();
    bool pressApply();
    void pressCancel();
    void endSheet(int result);

    plat::user::DialogView view() const;
    // What waits for the person while the sheet runs: its tabs and buttons, then the controls
    // of the shown page (user/waiting.h); built only when asked.
    plat::user::Waiting waiting() const;
    bool apply(const plat::user::DialogAction& a);
    std::string dump() const;
    // What the person can tell apart of the sheet from one action to the next: the active page
    // and the controls of the sheet and of that page.
    std::string state() const;

    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

  protected:
    // The window set-up after the buttons and the start page exist.
    virtual void setupWindow() {}

  private:
    bool makeWindow();
    // Where the pages stand in the sheet: room for the largest of them inside the tab control.
    Rect pageArea() const;
    // The end of a modal run: the loop is left, the window destroyed, the owner enabled again.
    void endRun(bool reenableParent);
    bool applyAll();
    bool leavePage();          // kill-active of the shown page
    bool showPage(int index);  // create if needed, set-active, show
    struct Entry {
        PropertyPage* page;
        bool owned;
    };
    std::vector<Entry> pages_;
    std::string caption_;
    HWND parent_;
    HWND hwnd_ = 0;
    UINT flags_;
    int start_;
    int active_ = -1;
    ModalLoop* loop_ = nullptr;
};

}  // namespace plat::win
