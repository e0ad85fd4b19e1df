// Short UTF-8 descriptions of the questions a person is asked, for the journal and for the
// errors of a scenario that does not fit what is waiting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "user/person.h"

namespace plat::user {

std::string describe(const MessageBoxQuestion& q);
std::string describe(const DialogView& dialog);
std::string describe(const DialogQuestion& dialog);  // its template and caption alone
std::string describe(const FileQuestion& q);
std::string describe(const FolderQuestion& q);
std::string describeColour(std::uint32_t initial);
std::string describeFont(const std::string& initial);
std::string describe(const PopupQuestion& q);
std::string describe(const CursorQuestion& q);
std::string describeHost();

// The buttons a message box with these MB_* flags offers, in the order it shows them.
std::vector<Button> buttonsOf(std::uint32_t flags);
// "ok", "cancel", ... as a scenario writes them.
const char* buttonName(Button b);

}  // namespace plat::user
