// The record of the file-open and file-save choosers, named as the ObjectWindows dialog's
// data: the caller sets the options, filters, start folder, proposed name and default
// extension; a chooser closed with OK leaves the chosen path and filter in it.
#pragma once

#include <cstdint>
#include <string>

#include "win/choosers.h"

namespace orvw {

class TOpenSaveDialog {
  public:
    struct TData {
        std::uint32_t Flags = 0;  // plat::win::OFN_* options
        std::string Filter;       // "description|pattern|description|pattern|", Windows-1251
        int FilterIndex = 1;      // in: the filter shown first; out: the chosen one (from 1)
        std::string FileName;     // in: the proposed name; out: the chosen full path
        std::string InitialDir;   // the folder the chooser opens in
        std::string DefExt;       // appended to a chosen name that has no extension
    };
};

}  // namespace orvw
