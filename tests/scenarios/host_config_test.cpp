// The host's configuration file: its sections and its errors.
#include "host_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(HostConfig, ReadsVersionDrivesAndDirectories) {
    auto c = limbor::parseHostConfig(
        "# host\n[host]\nversion = 6.5\n\n[drives]\nc = /srv/c\nD: = /srv/d\n"
        "[Directories]\norvw_sys = C:\\ORVW\\SYS\n",
        "limbor.ini");
    EXPECT_EQ(c.versionMajor, 6);
    EXPECT_EQ(c.versionMinor, 5);
    EXPECT_EQ(c.drives.at('C'), "/srv/c");
    EXPECT_EQ(c.drives.at('D'), "/srv/d");
    EXPECT_EQ(c.directories.at("ORVW_SYS"), "C:\\ORVW\\SYS");
    // What the file does not say keeps the checkout's defaults.
    EXPECT_EQ(c.directories.count("ORVW"), 1u);
}

TEST(HostConfig, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"version = 7\n", "limbor.ini:1: a key outside any section"},
        {"[host]\nversion = seven\n", "limbor.ini:2: expected a version"},
        {"[hosts]\n", "limbor.ini:1: unknown section"},
        {"[drives]\nCC = /x\n", "limbor.ini:2: expected a drive letter"},
        {"[drives]\nC = relative/x\n", "limbor.ini:2: expected an absolute Linux folder"},
        {"[host]\nno equals sign\n", "limbor.ini:2: expected key = value"},
    };
    for (const auto& c : cases) {
        try {
            limbor::parseHostConfig(c.text, "limbor.ini");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.expected).size()), c.expected);
        }
    }
}

}  // namespace
