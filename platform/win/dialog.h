// Dialogs built from templates: modal (run by the person) or modeless.
//
// A dialog makes its window and one control window per template entry, in the template's
// order; then, on WM_INITDIALOG, `setupWindow` moves the transfer record into the controls.
// OK validates the enabled controls that have validators (the first one that fails shows its
// error and keeps the dialog open), reads the record back and ends the dialog with IDOK;
// Cancel, Escape and the close command end it with IDCANCEL. Command enablers run in every
// idle time. A modal run asks the current person for one action at a time; the dialog is
// journaled when it opens and when it closes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "res/resources.h"
#include "user/person.h"
#include "user/waiting.h"
#include "win/gdi.h"
#include "win/modal.h"
#include "win/response_table.h"
#include "win/transfer.h"
#include "win/window.h"

namespace plat::win {

class Validator;

class Dialog : public WindowProc {
  public:
    // The template is copied; `parent` owns the dialog (it is disabled while a modal run lasts).
    Dialog(const plat::res::DialogTemplate& t, HWND parent);
    // The template is shared (moduleTemplate).
    Dialog(std::shared_ptr<const plat::res::DialogTemplate> t, HWND parent);
    // The template `id` of resource module `module`; throws std::runtime_error when missing.
    Dialog(std::string_view module, int id, HWND parent);
    ~Dialog() override;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int templateId() const { return template_->id; }
    // The resource module the template came from ("" when it was given as a template); its
    // pictures are that module's.
    const std::string& module() const { return module_; }
    void setModule(std::string_view module) { module_ = module; }
    const plat::res::DialogTemplate& dialogTemplate() const { return *template_; }
    HWND hwnd() const { return hwnd_; }
    HWND parent() const { return parent_; }
    HWND item(int id) const { return GetDlgItem(hwnd_, id); }
    // The window class the dialog's window is made with (the template's class); by default
    // the platform's dialog class "#32770".
    void setWindowClass(std::string name) { className_ = std::move(name); }

    // Runs the dialog modally; answers the id it ended with (IDOK, IDCANCEL, a button id),
    // or -1 when its window could not be made.
    int execute();
    // Makes the window and shows it (unless the template says "hidden"); answers it.
    HWND create();
    // Ends a modal run with `result`, or destroys a modeless dialog.
    void endDialog(int result);
    bool isModal() const { return loop_ != nullptr; }
    int result() const { return result_; }

    // The transfer record; the dialog does not own it. With no fields added, the fields are
    // made from the template's radios, check boxes and edits when the dialog opens.
    void setTransferBuffer(void* record) { buffer_ = record; }
    void* transferBuffer() const { return buffer_; }
    Transfer& transfer() { return transfer_; }
    enum class Direction { SetData, GetData };
    void transferData(Direction d);

    // Attaches a validator to an edit or combo (the dialog keeps it, also for a window made
    // later).
    void setValidator(int id, std::shared_ptr<Validator> v);
    // Validates the enabled controls; false (after the failing validator's error) refuses.
    bool validateControls();

    ResponseTable& responses() { return responses_; }
    // Runs the command enablers of the response table on the dialog's controls.
    void runEnablers();

    // What the person sees, and the effect of one action of the person (true = progress).
    plat::user::DialogView view() const;
    // What waits for the person while the dialog runs: its controls with the lines that fit
    // them (user/waiting.h); built only when asked.
    plat::user::Waiting waiting() const;
    bool apply(const plat::user::DialogAction& a);

    // The state as text: one line for the dialog, one per control (UTF-8).
    std::string dump() const;

    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

  protected:
    // The window set-up after the controls exist (WM_INITDIALOG); the default fills the
    // controls from the transfer record. Overrides call it first.
    virtual void setupWindow();
    virtual void onOk();
    virtual void onCancel();
    // Whether the dialog may close with OK: the default validates the controls.
    virtual bool canClose() { return validateControls(); }
    // A command the response table does not handle; answers whether it was handled.
    virtual bool onCommand(int id, UINT code, HWND control);
    virtual void onDestroy() {}
    // Extra window style bits (e.g. WS_CHILD for pages).
    virtual UINT windowStyle() const;
    virtual std::string journalTopic() const { return "dialog"; }
    // A page learns its sheet's window only when it is first shown.
    void setParentWindow(HWND parent) { parent_ = parent; }

  private:
    bool makeWindow(bool modal);
    // The end of a modal run: the loop is left, the window destroyed, the owner enabled again.
    void endRun(bool reenableParent);
    std::shared_ptr<const plat::res::DialogTemplate> template_;
    std::string module_;
    std::string className_ = "#32770";
    HWND parent_ = 0;
    HWND hwnd_ = 0;
    void* buffer_ = nullptr;
    Transfer transfer_;
    ResponseTable responses_;
    std::map<int, std::shared_ptr<Validator>> validators_;
    ModalLoop* loop_ = nullptr;
    int result_ = 0;
    int idleKey_ = 0;
};

// The template `id` of resource module `module` as a dialog shares it; null when missing.
std::shared_ptr<const plat::res::DialogTemplate> moduleTemplate(std::string_view module, int id);

// The base units of a dialog in `font`, as the platform takes them from a dialog's font: the
// average width of the letters "A" to "Z" and "a" to "z" and the height of the font's cell, in
// pixels. A dialog unit across is a quarter of the first, one down an eighth of the second.
Size dialogBaseUnits(const LOGFONT& font);
// Dialog units to pixels with the base units of `base`, or of the dialog font, which every
// dialog of the templates draws with (MS Sans Serif of 8 points, as the set-up's faces measure
// it).
Rect dialogUnitsToPixels(int x, int y, int cx, int cy, Size base);
Rect dialogUnitsToPixels(int x, int y, int cx, int cy);

}  // namespace plat::win
