// The entry library's services at their defaults, a system folder of the test's own and helpers
// that build style records and style library files byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fake_orvw.h"
#include "styles/stil_data.h"

class StylesTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The style library as the system folder holds it.
    std::string libraryPath() const;
    void writeLibrary(const std::string& bytes) const;
    std::string readLibrary() const;
    bool libraryExists() const;

    orvw::ParDataOrvw& settings() { return orvw::fake::services().parData; }
    std::vector<orvw::fake::Message>& messages() { return orvw::fake::services().messages; }

    // The system name as the string table gives it, in Windows-1251.
    static std::string systemName();
};

// A record of `kind` named `name` (Windows-1251) whose comment carries `marker`, so that tests
// can tell stored records apart.
orvw::StilData makeStil(std::uint32_t kind, const std::string& name,
                        const std::string& marker = "");
// A column record of the connector-table style `name`.
orvw::StilColumnRecord makeColumn(const std::string& name, const std::string& columnName,
                                  const std::string& width, std::uint8_t headerType,
                                  std::uint8_t autoWidth, std::uint8_t textAlign,
                                  std::uint8_t columnType);
// The bytes of records, back to back.
std::string bytesOf(const void* record);
template <class... R>
std::string fileOf(const R&... records) {
    return (std::string() + ... + bytesOf(&records));
}
// The records of a library content, each as its bytes.
std::vector<std::string> recordsOf(const std::string& bytes);

// UTF-8 to Windows-1251.
std::string cp(const char* utf8);
