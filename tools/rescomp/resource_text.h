// Reading the UTF-8 resource texts of one module (string tables, dialog templates, menus,
// bitmaps, icons, cursors) into a plat::res::Module whose texts are Windows-1251. The format is described in
// resources/README.md.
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

// Reads all sources of one module; ids must be unique over all of them.
plat::res::Module readResources(const std::string& module, const std::vector<SourceText>& sources);

// Reads the files of the module's bitmaps, named relative to `folder` (the resource folder),
// into `m.bitmapFiles`. A bitmap whose file is not there stays a name only; a file that is
// there but is no Windows bitmap (or cannot be read) is an error naming it.
void readBitmapFiles(plat::res::Module& m, const std::filesystem::path& folder);

}  // namespace rescomp
