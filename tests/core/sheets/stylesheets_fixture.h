// The common ground of the style sheet tests: a clean window model and host, the entry
// library's services at their defaults with a system folder of the test's own, a person who
// follows a script of steps, and helpers that reach the controls of the open sheet.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "fake_orvw.h"
#include "styles/stil_data.h"
#include "user/actions.h"
#include "user/programmable_person.h"
#include "win/control.h"
#include "win/property_sheet.h"

namespace pu = plat::user;
namespace pw = plat::win;

// One step of the person: an action in the open dialog or sheet, or a look at it first.
using Step = std::variant<pu::DialogAction, std::function<void()>>;

class StyleSheetsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The person takes these steps, one per turn (looks run at the start of the turn that
    // follows them); once they are used up the person cancels.
    void script(std::vector<Step> steps);
    // Whether every step was taken.
    bool scriptDone() const { return next_ >= steps_.size(); }

    // The style library file.
    std::string libraryPath() const;
    void writeLibrary(const std::string& bytes) const;
    std::string readLibrary() const;
    bool libraryExists() const;

    orvw::ParDataOrvw& settings() { return orvw::fake::services().parData; }
    std::vector<orvw::fake::Message>& messages() { return orvw::fake::services().messages; }
    // The texts of the messages shown, in order (Windows-1251).
    std::vector<std::string> messageTexts() const;
    std::string currentName(std::uint32_t kind);
    void setCurrentName(std::uint32_t kind, const std::string& name);

    // The open sheet (the active window's sheet model), its shown page and a control of either.
    static pw::PropertySheet* openSheet();
    static pw::HWND item(int id);  // on the sheet, or on its shown page
    static pw::Control* control(int id) { return pw::controlOf(item(id)); }
    static std::string textOf(int id) { return pw::GetWindowText(item(id)); }
    static int checkOf(int id) { return control(id) ? control(id)->check() : -1; }
    static bool enabledOf(int id) { return pw::IsWindowEnabled(item(id)); }
    static std::vector<std::string> itemsOf(int id);
    static std::vector<std::string> tabCaptions();
    static std::vector<int> pageTemplates();

    std::shared_ptr<pu::ProgrammablePerson> person;

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

// A record of `kind` named `name` (Windows-1251) whose comment is `comment`.
orvw::StilData makeStil(std::uint32_t kind, const std::string& name,
                        const std::string& comment = "");
std::string bytesOf(const void* record);
template <class... R>
std::string fileOf(const R&... records) {
    return (std::string() + ... + bytesOf(&records));
}
// The (kind, name) of every record of a library content, in file order.
std::vector<std::pair<std::uint32_t, std::string>> stylesOf(const std::string& bytes);

// UTF-8 to Windows-1251, and a library string.
std::string cp(const char* utf8);
std::string str(int id);
