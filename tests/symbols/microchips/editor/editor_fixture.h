// The fixture of the microchip editor tests: a clean host, window model and person, the
// library's system folder on a writable copy, a preview window that records what it was given,
// and the editor opened on a data block the way element 1402 fills it. No symbol object is
// current: the element's tests make their own.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "microchips/mikros_editor.h"
#include "microchips/mikros_editor_data.h"
#include "placement/obj_gr.h"
#include "styles/stil_data.h"
#include "tests/entry/library_test.h"
#include "tests/symbols/recording_preview.h"
#include "user/programmable_person.h"

namespace miked {

using symboltest::PreviewLog;

// Texts for the person and the expectations: Windows-1251 from UTF-8.
std::string cp(const std::string& utf8);

orvw2::TMikros row(std::int32_t kind);
orvw2::TMikros pins(std::int32_t in, std::int32_t out, const char* inPin = "",
                    const char* outPin = "");

// A microchip of element 1402 placed in the current document, as its block holds it.
struct PlacedMikros {
    std::uint32_t macro = 0;
    std::uint32_t flags = 0;
    orvw2::TDataOboznMikros record{};
    std::vector<orvw2::TMikros> rows;
};
// The top-level microchips of the current document, in document order.
std::vector<PlacedMikros> placedMikros();

class MikrosTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Texts of the messages shown so far (Windows-1251).
    std::vector<std::string> messages() const;
    // The function-text file of the system folder (Windows path).
    std::string funkPath() const;

    std::shared_ptr<PreviewLog> preview_;
};

class EditorTest : public MikrosTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the editor (not modally) on `rows` with the creator's defaults.
    void open(std::vector<orvw2::TMikros> rows = {});
    void command(int id);
    void click(int id);
    void setText(int id, const std::string& cp1251);
    std::string text(int id) const;
    void select(int index);
    int selection() const;
    bool checked(int id) const;
    bool enabled(int id);
    std::vector<std::int32_t> kinds() const;
    std::vector<std::string> listOf(int id) const;

    orvw2::MikrosRows rows_;
    std::array<std::uint32_t, orvw2::kMikrosWords> words_{};
    orvw2::ParSaveMikros save_;
    orvw2::MikrosReadData read_;
    orvw2::PartBlockMikros parts_;
    orvw2::DataParWinMikros data_;
    orvw::StilData style_{};
    orvw2::TParWinMikros* dlg_ = nullptr;
};

}  // namespace miked
