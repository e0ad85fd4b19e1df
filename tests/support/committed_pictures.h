// Pictures that a play of the host program takes, compared with the ones committed beside the
// scenario: each taken picture must be committed and the same byte for byte, and each
// committed one must still be taken. `regenerate` tells a person how to make them again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "system_file_play.h"

namespace testsupport {

// The pictures (*.svg) of a folder by name, less the one named `except` (a play's own drawing,
// which is no picture the scenario takes).
inline std::map<std::string, std::string> picturesIn(const std::filesystem::path& folder,
                                                     const std::string& except = "") {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const std::filesystem::directory_entry& f :
         std::filesystem::directory_iterator(folder, ec))
        if (f.path().extension() == ".svg" && f.path().filename() != except)
            out[f.path().filename().string()] = readWholeFile(f.path());
    return out;
}

inline void expectCommittedPictures(const std::map<std::string, std::string>& made,
                                    const std::map<std::string, std::string>& committed,
                                    const std::string& folder, const std::string& regenerate) {
    ASSERT_FALSE(made.empty());
    for (const auto& [name, bytes] : made) {
        const auto it = committed.find(name);
        if (it == committed.end())
            ADD_FAILURE() << folder << name << " is not committed; " << regenerate;
        else
            EXPECT_TRUE(it->second == bytes) << folder << name << " differs; " << regenerate;
    }
    for (const auto& [name, bytes] : committed)
        EXPECT_TRUE(made.count(name)) << folder << name << " is made no longer; " << regenerate;
}

}  // namespace testsupport
