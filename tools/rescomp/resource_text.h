// Reading the UTF-8 resource texts of one module (string tables, dialog templates, menus,
// bitmaps, icons, cursors) into a plat::res::Module whose texts are Windows-1251, with the names
// the texts give to ids. The format is described in resources/README.md.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "res/resources.h"

namespace rescomp {

// A resource text that cannot be read; the message starts with "file:line: ".
class ResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SourceText {
    std::string name;  // as errors name it
    std::string text;  // UTF-8
};

// A name the texts give to an entry's own id (`kStrTitle=1001`).
struct NamedId {
    std::string kind;  // "string", "dialog", "menu", "bitmap", "icon" or "cursor"
    std::string name;  // a C++ identifier, unique within the module over all kinds
    int id = 0;
};

struct ResourceTexts {
    plat::res::Module module;
    std::vector<NamedId> names;  // in the order written
};

// Reads all sources of one module; ids (within their kind) and names must be unique over all
// of them.
ResourceTexts readResources(const std::string& module, const std::vector<SourceText>& sources);

// Whether `name` can be a named id or a namespace: a C++ identifier that starts with a letter
// and is no keyword.
bool isIdName(const std::string& name);

// Reads the files of the module's bitmaps, icons and cursors, named relative to `folder` (the
// resource folder), into `m.bitmapFiles`, `m.iconFiles` and `m.cursorFiles`. A picture whose
// file is not there stays a name only; a file that is there but is no Windows bitmap, icon or
// cursor (or cannot be read) is an error naming it.
void readPictureFiles(plat::res::Module& m, const std::filesystem::path& folder);

}  // namespace rescomp
