// The base of every dialog of the symbol library, and the routines that find a dialog's parent,
// run a dialog and dispose of it.
//
// A TDialogBaza gives its dialog glyph buttons for OK (1), Cancel (2) and Help (9997), a
// trimmed system menu, a start position chosen by the settings block (parParamWnd), the
// library help at the template id, and keeps the host's task access off while it exists.
// Every library dialog is made on the heap, run with Execute and handed to DestroyModalDlg;
// a ModalDlgPtr holds it meanwhile, so that an exception of its run disposes of it as well.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "dialogs/glyph_buttons.h"
#include "win/owl/tdialog.h"
#include "win/window_class.h"

namespace orvw {

// Command ids shared by the library's dialogs.
inline constexpr int kIdOk = 1, kIdCancel = 2, kIdHelp = 9997;

// Flags of TDialogBaza: buttons that get no glyph.
enum DialogBazaFlags : std::uint32_t {
    kNoGlyphOk = 1,
    kNoGlyphCancel = 2,
    kNoGlyphHelp = 4,
};

// The window class of the library's dialogs: the templates name it.
inline constexpr const char* kDialogClassName = "TOrvDialog";
inline constexpr int kDialogWindowExtra = 30;
inline constexpr int kLibraryIcon = 1000;

class TDialogBaza : public plat::win::TDialog {
  public:
    // Parent GetActiveParentWindow(), the template `resId` of the library, `flags` a mask of
    // DialogBazaFlags. Switches the host's task access off.
    explicit TDialogBaza(int resId, std::uint32_t flags = 0);
    // Keeps the dialog's place when parParamWnd.placeMode is 1; switches task access back on
    // when this dialog switched it off.
    ~TDialogBaza() override;

    // Trims the system menu, places the dialog and greys Help without a help file.
    // Subclasses call it first from their own SetupWindow.
    void SetupWindow() override;
    virtual const char* GetClassName() const { return kDialogClassName; }
    // The class record: the platform's dialog class with 30 extra bytes and icon 1000.
    virtual void GetWindowClass(plat::win::WNDCLASS& wc) const;

    // Opens the library help at the template id (subclasses bind command 9997 to it).
    void CmHelp();

    // The constructor switched task access off (and the destructor switches it on).
    bool switchedTaskAccess() const { return taskAccessOff_; }
    const GlyphButtons& glyphs() const { return glyphs_; }

  protected:
    // Binds command 9997 to CmHelp in the dialog's response table.
    void bindHelp();
    void EvDestroy() override;

  private:
    void registerClass() const;
    void trimSystemMenu();
    void placeWindow();
    bool taskAccessOff_ = false;
    GlyphButtons glyphs_;
    std::optional<plat::win::Point> closedAt_;  // top-left corner when the window went
};

// The parent for a new library dialog: the library's window object of the active window,
// else an alias object made for that window (or for none). Aliases are disposed of by
// DestroyModalDlg.
plat::win::TWindow* GetActiveParentWindow();
// Whether `window` is an alias that GetActiveParentWindow made and has not disposed of yet.
bool IsParentAlias(const plat::win::TWindow* window);
// Disposes of a parent that GetActiveParentWindow gave for something other than a dialog (a
// chooser): an alias is deleted, the library's own window is left alone.
void DisposeParentAlias(plat::win::TWindow* parent);

// Disposes of a dialog after it ran: deletes it, and deletes its parent too when that parent
// is an alias made by GetActiveParentWindow; otherwise activates the parent's window again.
void DestroyModalDlg(plat::win::TWindow* dialog);

// Owns a library dialog made on the heap until it is disposed of: `reset()` where the run is
// over; however the run ends otherwise, the dialog goes to DestroyModalDlg all the same.
struct ModalDlgDisposer {
    void operator()(plat::win::TWindow* dialog) const { DestroyModalDlg(dialog); }
};
template <class Dialog>
using ModalDlgPtr = std::unique_ptr<Dialog, ModalDlgDisposer>;

// Runs the picture-button chooser of template `templateId`: answers the button pressed,
// 1 to 11, or 0 when the dialog was closed otherwise.
std::int32_t ExecuteParWin(std::int32_t templateId);

// Asks a yes/no question made of prefix, name and suffix (each may be null); a name longer
// than 32 characters is cut to 32 followed by "...". True for OK.
bool ShowYesNo(const char* prefix, const char* name, const char* suffix);

}  // namespace orvw
