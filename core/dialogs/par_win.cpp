/*
 * Runs the variant chooser modally and answers the number of the pressed button, or 0 when the
 * dialog ends without a variant press.
 */
#include "dialogs/par_win.h"

#include "win/messages.h"

namespace orvw {

TParWin::TParWin(int resId, std::int32_t* result)
    : TDialogBaza(resId, kNoGlyphOk), result_(result) {
    responses().onCommandRange(kFirstVariantButton, kLastVariantButton,
                               [this](int id) { choose(id); });
    bindHelp();
}

void TParWin::choose(int buttonId) {
    // Button 9901 gives 9901 - 9900 = 1 and button 9911 gives 11.
    if (result_) *result_ = buttonId - (kFirstVariantButton - 1);
    CloseWindow(plat::win::IDOK);
}

std::int32_t ExecuteParWin(std::int32_t templateId) {
    std::int32_t result = 0;
    ModalDlgPtr<TParWin> dialog(new TParWin(templateId, &result));
    dialog->Execute();
    dialog.reset();
    return result;
}

}  // namespace orvw
