// String ids of the styles and of the style library file (resources/orvw2/styles.txt).
#pragma once

#include <string>

namespace orvw {

enum StilStringId : int {
    kStrStilFileName = 20006,    // "orvw.los"
    kStrSystemStilName = 20029,  // name of the built-in style of every kind
    kStrNoStilFile = 20125,
    kStrBadStilFile = 20126,
    kStrStilNotFound = 20127,  // "%s" is the style name
    kStrStilWriteError = 20133,
    kStrNoStilFileToDelete = 20134,
    kStrStilCopyError = 20135,
    kStrStilDeleteError = 20136,
    kStrStilColumnsError = 20686,
    kStrDefaultColumnName = 20169,
};

// A string of the library's own table (Windows-1251); empty when it is missing.
std::string stilString(int id);

}  // namespace orvw
