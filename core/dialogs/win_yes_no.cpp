/*
 * Joins prefix, name and suffix into one question, runs it as a modal dialog and reduces the
 * dialog's result to a bool, with the exported function guarding the whole path.
 */
#include "dialogs/win_yes_no.h"

#include "export_guard.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "support/orvw2_strings.h"
#include "support/program_error.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw {

TWinYesNo::TWinYesNo(const char* text) : TDialogBaza(orvw2::kDlgYesNo, 0), text_(text ? text : "") {
    bindHelp();
}

// The constructor only keeps a copy of the text; it reaches the control here, once the base class
// has done its own setup.
void TWinYesNo::SetupWindow() {
    TDialogBaza::SetupWindow();
    plat::win::SetWindowText(GetDlgItem(kYesNoText), text_);
}

std::string YesNoText(const char* prefix, const char* name, const char* suffix) {
    std::string n = name ? name : "";
    // The limit counts bytes and excludes the mark: a 40-byte name becomes its first 32 bytes plus
    // the ellipsis, while one of exactly 32 stays whole.
    if (n.size() > kYesNoNameChars) {
        n.resize(kYesNoNameChars);
        n += orvw2String(orvw2::kStrEllipsis);
    }
    return (prefix ? std::string(prefix) : std::string()) + n + (suffix ? suffix : "");
}

bool ShowYesNo(const char* prefix, const char* name, const char* suffix) {
    std::string text = YesNoText(prefix, name, suffix);
    ModalDlgPtr<TWinYesNo> dialog(new TWinYesNo(text.c_str()));
    int answer = dialog->Execute();
    dialog.reset();
    // Any result other than IDOK counts as a refusal.
    return answer == plat::win::IDOK;
}

}  // namespace orvw

// A question that fails answers as a refused one.
bool WndYesNoOrv(const char* prefix, const char* name, const char* suffix) {
    return orvw::guardExport(orvw2::ShowProgramError, false,
                             [&] { return orvw::ShowYesNo(prefix, name, suffix); });
}
