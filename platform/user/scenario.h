// A scenario: what a person does, one action a line, read whole before it is played.
//
// Each line is read at load time into every meaning it can have (`window 3 12` is a command of
// a library window both at the host and while a host process runs; `edit 5` asks the library to
// edit a placed object, `edit 5 text` types into an edit). The question that takes the line
// picks the meaning it needs. The format is described in SCENARIO.md beside this file.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "user/person.h"

namespace plat::user {

// A scenario that cannot be read or does not fit what is waiting. The message starts with
// "file:line: ".
class ScenarioError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    ~ScenarioError() override;
};

// `picture dialog <path>` (the open dialog), `picture menu <path>` (the pop-up menu shown) or
// `picture <window> <path>`: a picture the person takes of what is on the screen, while a
// dialog, a pop-up menu or a host process waits.
struct PictureRequest {
    static constexpr int kDialog = 0, kMenu = -1;
    int window = kDialog;
    std::string path;  // UTF-8, as the host program takes paths
};

// A scenario is held whole while it plays, a step a line: the members are laid out so that the
// small ones share the room the large ones leave, and a step is no bigger than kMaxStepBytes.
struct ScenarioStep {
    std::string fileName;
    std::string source;  // the line as written (UTF-8, trimmed)

    // The meanings of the line; empty where it means nothing to that kind of question.
    // Texts for the libraries are Windows-1251; HostAction::text stays UTF-8.
    std::optional<HostAction> host;
    std::optional<DialogAction> dialog;
    std::optional<std::optional<std::string>> file, folder, font;  // inner nullopt = cancel
    std::optional<CursorAction> cursor;
    std::optional<PictureRequest> picture;

    int line = 0;
    std::optional<int> dialogIs;  // `dialog <templateId>`: the dialog expected to be open
    std::optional<Button> button;
    std::optional<std::optional<std::uint32_t>> colour;
    std::optional<int> popup;  // 0 = cancel
    // `expect disabled <control>`: the control of the open dialog is disabled; taken on the way.
    std::optional<int> expectDisabled;
    // `expect refused <line>`: the line's meanings that can be refused (an action in a dialog,
    // a library window's command, right click or close), and it must be refused.
    bool expectRefused = false;

    // "file:line: "
    std::string where() const;
};
// What a step may take on this 64-bit build: a scenario of 10^5 lines is held in some 50 MiB.
inline constexpr std::size_t kMaxStepBytes = 520;
static_assert(sizeof(ScenarioStep) <= kMaxStepBytes,
              "a scenario step is held for every line of a scenario: keep it small");

// Reads a scenario; throws ScenarioError at the first line that cannot be read.
std::vector<ScenarioStep> readScenario(std::string_view text, const std::string& fileName);
// Reads one line (without its line break), line `number` of `fileName`: nullopt for a blank
// line or a comment; throws ScenarioError for a line that cannot be read.
std::optional<ScenarioStep> readScenarioLine(std::string_view line, const std::string& fileName,
                                             int number);
// The file must be a regular one of at most kMaxScenarioBytes (a person's scenario is a few
// kilobytes); anything else is refused with its path.
inline constexpr std::size_t kMaxScenarioBytes = std::size_t{16} << 20;
std::vector<ScenarioStep> readScenarioFile(const std::filesystem::path& path);

}  // namespace plat::user
