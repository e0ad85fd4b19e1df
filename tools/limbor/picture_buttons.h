// What the picture-only buttons of the library's dialogs do, in the words the listing of what
// waits names them by: a person knows such a button by its picture, which a listing cannot
// show, and the platform's dialogs give their buttons no tips. The host program hands these
// words to the window stand-in's listing (plat::win::SetPictureButtonWords).
#pragma once

#include <string>
#include <string_view>

namespace limbor {

// What the button `controlId` of dialog template `templateId` of resource module `module`
// does (English, UTF-8), for a button that shows a picture and no text; "" for any other.
std::string pictureButtonDoes(std::string_view module, int templateId, int controlId);

}  // namespace limbor
