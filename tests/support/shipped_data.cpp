/*
 * Gives tests a writable copy of a data tree fixed at build time, so that whatever a run writes
 * there stays out of the original.
 */
#include "shipped_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace testsupport {

namespace fs = std::filesystem;

fs::path shippedData() {
    return ORVW_SHIPPED_DATA;
}

fs::path copyShippedData(const fs::path& folder) {
    // Removing first matters: a recursive copy without an overwrite option fails on a file that
    // already exists.
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    fs::copy(shippedData(), folder, fs::copy_options::recursive);
    return folder;
}

fs::path ownDataDrive(fs::path home) {
    if (home.empty()) {
        // The main of every test program gives each test a home of its own.
        const char* own = std::getenv("LIMBOR_HOME");
        if (!own || !*own) {
            ADD_FAILURE() << "the test has no LIMBOR_HOME";
            return {};
        }
        home = own;
    }
    const fs::path drive = copyShippedData(home / "l");
    std::ofstream(home / "limbor.ini") << "[drives]\nL = " << drive.string() << "\n";
    return drive;
}

}  // namespace testsupport
