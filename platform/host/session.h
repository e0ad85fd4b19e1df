// The state of the host's C interface between calls: the stack of local systems, the open
// compound objects, the last error and the host's own settings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry.h"
#include "host/model.h"

namespace plat::host {

// The host's snapping options (GetSnapParam/SetSnapParam kind 1): the 22-byte record laid out
// in the host's README. The host starts with snapping to the nearest point and an aperture of 5.
inline constexpr std::size_t kSnapRecordSize = 22;
using SnapRecord = std::array<std::uint8_t, kSnapRecordSize>;
SnapRecord defaultSnapRecord();

// Settings of the host that its program (or a test) sets and the libraries read.
struct HostSettings {
    std::int32_t versionMajor = 6;
    std::int32_t versionMinor = 0;
    void* mainWindow = nullptr;  // the host's main window handle
    bool taskAccess = true;      // the libraries may start commands now
    Ref editObject = 0;          // the placed symbol the host asks to edit
    std::uint32_t redraws = 0;   // how often a redraw was asked for
    // The host's "Directories" configuration: key (upper case) -> folder, Windows-1251.
    std::map<std::string, std::string> directories;
    // The host's folders by kind: 0 the style libraries, 1 the root under which "\ORVW" lies.
    std::array<std::string, 2> folders;
    SnapRecord snap = defaultSnapRecord();
    // A command of the host's own runs (the host then refuses to start a library command).
    bool hostCommand = false;
    // The host's active frame while no document is active (0: none, the bare workspace).
    Ref activeFrame = 0;
    // The topic names handed to the host (lbShowTopic), in order.
    std::vector<std::string> topics;
    // The colour of the work window's background (lbGetWorkWindowColor), 0x00BBGGRR.
    std::uint32_t workWindowColour = 0x00FFFFFF;
    // The fragment libraries open in the host (their paths as given, compared ignoring case).
    std::vector<std::string> openFragmentLibraries;
    // The groups drawn into windows (lbDrawLimborGroup): window handle -> group, the last one.
    std::map<std::uintptr_t, Ref> drawnGroups;
};

// The title block opened by OpenStamp: its document and the selected column (0: none).
struct OpenStampState {
    Ref document = 0;
    std::int32_t column = 0;
};

// The loop that runs while a library window is open. The host program installs it (the host
// does not know the window layer); it gets the caption (Windows-1251) and answers what
// lbRunLibraryLoop answers: 0 when the loop was ended, -2 when the host keeps the window.
using LibraryLoopHook = std::function<std::int32_t(const std::string& caption)>;
void setLibraryLoopHook(LibraryLoopHook hook);
// Inside the hook: lbEndLibraryLoop was called since the loop began.
bool libraryLoopEndRequested();

class Session {
  public:
    // --- local systems
    // The map from the current local system to the sheet.
    const Affine& frame() const { return frames_.empty() ? identity_ : frames_.back(); }
    bool inFrame() const { return !frames_.empty(); }
    void pushFrame(const Affine& local) { frames_.push_back(local.then(frame())); }
    bool popFrame();
    std::size_t frameDepth() const { return frames_.size(); }

    // --- open compound objects (innermost last)
    std::vector<Ref>& open() { return open_; }
    // Where an object created now goes (innermost open object, temporary group, document);
    // opens a sheet when there is no document.
    Placement placement();
    Ref document();  // the current document, opened on demand

    // --- last error
    // Sets the error state; always answers 0 so failing calls can `return fail(...)`.
    std::uint32_t fail(std::int32_t code, std::string_view textUtf8);
    std::int32_t errorCode() const { return errCode_; }
    const std::string& errorText() const { return errText_; }  // Windows-1251
    void clearError();

    std::uint32_t currentTextStyle = 0;
    HostSettings settings;
    // lbPrepareProcessEdit was called: the next process that starts belongs to the edit of a
    // placed symbol (the process takes the mark and clears it).
    bool nextProcessForEdit = false;
    // The title block open now (OpenStamp ... CloseStamp); document 0 when none is.
    OpenStampState stamp;

    // Forgets every stack, the error and the settings (not the model).
    void reset();

  private:
    Affine identity_{};
    std::vector<Affine> frames_;
    std::vector<Ref> open_;
    std::int32_t errCode_ = 0;
    std::string errText_;
};

Session& session();

// Starts the host afresh: no documents, no objects, empty stacks, no error, call log off.
void resetHost();

}  // namespace plat::host
