// The library's data as the tests give it: the build's copy of the files of the checkout's
// share/ that the repository tracks (cmake/ShippedData.cmake). Never the checkout's share/
// itself, so that what lies there besides (a value history some run left, a file not yet added)
// changes no test's outcome.
#pragma once

#include <filesystem>

namespace testsupport {

// The build's copy of the shipped data. It is only read: tests that give the library a drive
// of its data give it a copy (below).
std::filesystem::path shippedData();

// A fresh copy of the shipped data at `folder` (whatever was there is removed); answers it.
std::filesystem::path copyShippedData(const std::filesystem::path& folder);

// Gives the host home `home` (the test's own LIMBOR_HOME when empty) a drive L: of its own: a
// fresh copy of the shipped data at `home`/l, named in the home's limbor.ini; answers the copy.
// What the library writes while it runs (the probe file with which it tries its system folder
// at every start, value histories) stays below the home.
std::filesystem::path ownDataDrive(std::filesystem::path home = {});

}  // namespace testsupport
