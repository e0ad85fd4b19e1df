/*
 * Gives each style test fresh fake services and lets it build orvw.los as raw 1652-byte records
 * and take it apart again. The helpers share the fake's global state, which SetUp resets, so they
 * are valid after SetUp has run. Records come from makeStil and makeColumn, pass through bytesOf
 * into one string and are stored by writeLibrary. On the way back readLibrary fetches the bytes
 * and recordsOf splits them.
 */
#include "styles_fixture.h"

#include <cstring>

#include "fs/fs.h"
#include "styles/stil_system.h"
#include "text/text.h"

void StylesTest::SetUp() {
    orvw::fake::reset();
    // The entry library hands out the system folder with its trailing backslash.
    orvw::fake::services().sysFolder += "\\";
}

void StylesTest::TearDown() {
    orvw::fake::services().messages.clear();
}

std::string StylesTest::libraryPath() const {
    // Built anew on each call, so a test that changes the system folder changes the path too.
    return orvw::fake::services().sysFolder + "orvw.los";
}

void StylesTest::writeLibrary(const std::string& bytes) const {
    ASSERT_TRUE(plat::fs::writeFileAtomic(libraryPath(), bytes));
}

std::string StylesTest::readLibrary() const {
    return plat::fs::readFile(libraryPath()).value_or("<unreadable>");
}

bool StylesTest::libraryExists() const {
    return plat::fs::exists(libraryPath());
}

std::string StylesTest::systemName() {
    return cp("Системный библиотеки ORV");
}

std::string cp(const char* utf8) {
    return plat::text::cp(utf8);
}

orvw::StilData makeStil(std::uint32_t kind, const std::string& name, const std::string& marker) {
    // The kind's fields as a style page leaves them: the system style's numbers.
    orvw::StilData r;
    orvw::FillSystemStil(&r, kind);
    // Cleared first so that no end of the longer system name or comment stays behind a short one.
    std::memset(r.name, 0, sizeof r.name);
    std::memset(r.comment, 0, sizeof r.comment);
    // A name of 32 bytes or more fills the field with no zero; the comment below keeps its last
    // byte zero.
    std::memcpy(r.name, name.data(), std::min(name.size(), sizeof r.name));
    std::memcpy(r.comment, marker.data(), std::min(marker.size(), sizeof r.comment - 1));
    return r;
}

orvw::StilColumnRecord makeColumn(const std::string& name, const std::string& columnName,
                                  const std::string& width, std::uint8_t headerType,
                                  std::uint8_t autoWidth, std::uint8_t textAlign,
                                  std::uint8_t columnType) {
    orvw::StilColumnRecord c;
    std::memset(&c, 0, sizeof c);
    c.kind = 100;
    std::memcpy(c.name, name.data(), std::min(name.size(), sizeof c.name));
    std::memcpy(c.columnName, columnName.data(), std::min(columnName.size(), sizeof c.columnName));
    std::memcpy(c.columnWidth, width.data(), std::min(width.size(), sizeof c.columnWidth));
    c.headerType = headerType;
    c.autoWidth = autoWidth;
    c.textAlign = textAlign;
    c.columnType = columnType;
    return c;
}

std::string bytesOf(const void* record) {
    // The caller must pass a whole record, as 1652 bytes are read whatever the pointer's real
    // type.
    return std::string(static_cast<const char*>(record), 1652);
}

std::vector<std::string> recordsOf(const std::string& bytes) {
    std::vector<std::string> out;
    // An incomplete tail is left out: 3308 bytes give two records.
    for (std::size_t at = 0; at + 1652 <= bytes.size(); at += 1652)
        out.push_back(bytes.substr(at, 1652));
    return out;
}
