// Asks a ScriptPerson one question of a given kind and renders the answer as a short text, so
// that tables of scenario lines can say what each line answers.
#pragma once

#include <string>

#include "user/script_person.h"

namespace plat::user::testing {

enum class Ask { Host, Dialog, MessageBox, File, Folder, Colour, Font, Popup, Cursor };
inline constexpr Ask kAllAsks[] = {Ask::Host, Ask::Dialog, Ask::MessageBox,
                                   Ask::File, Ask::Folder, Ask::Colour,
                                   Ask::Font, Ask::Popup,  Ask::Cursor};

// The dialog and message box the questions show.
inline constexpr int kDialogId = 300;
inline constexpr std::uint32_t kBoxFlags = 3;  // yes, no, cancel

std::string ask(Person& p, Ask what);
const char* name(Ask what);

}  // namespace plat::user::testing
