// Stand-ins for the library's windows and objects that the application object drives, recording
// what it asks of them.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "win/messages.h"
#include "win/window.h"

namespace startuptest {

// What happened to the fakes of one test.
struct PieceLog {
    // Raised in the constructor and destructor of FakeMainWindow, so made minus deleted is the
    // number of fakes still alive.
    int mainWindowsMade = 0;
    int mainWindowsDeleted = 0;
    // Gets one entry per CreateLibraryWindow call, added before the failure switches are read, so
    // a refused or throwing attempt is recorded too.
    std::vector<bool> createOpenFlags;
    std::vector<std::uint32_t> posted;
    int timersSeen = 0;
    // Read at the moment of creation, so a test can set it after registering the fakes. If
    // throwOnCreate is set as well, the exception wins because it is checked first.
    bool failCreate = false;
    bool throwOnCreate = false;
    int previewsDeleted = 0;
    std::vector<std::string> previewCalls;
    int addRefs = 0;
};

// A window procedure that counts WM_TIMER messages.
struct TimerCounter : plat::win::WindowProc {
    explicit TimerCounter(PieceLog& l) : log(l) {}
    plat::win::LRESULT windowProc(plat::win::HWND h, plat::win::UINT msg, plat::win::WPARAM wp,
                                  plat::win::LPARAM lp) override {
        // The message still goes on to the base procedure, so counting does not replace the normal
        // handling.
        if (msg == plat::win::WM_TIMER) ++log.timersSeen;
        return plat::win::WindowProc::windowProc(h, msg, wp, lp);
    }
    PieceLog& log;
};

class FakeMainWindow : public orvw::MainLibraryWindow {
  public:
    explicit FakeMainWindow(PieceLog& l) : log_(l), proc_(l) { ++log_.mainWindowsMade; }
    ~FakeMainWindow() override {
        ++log_.mainWindowsDeleted;
        // The window may already have been destroyed from outside, hence the check. Destroying it
        // in the destructor body matters: proc_ is a member and is still alive here to take the
        // window's last messages.
        if (hwnd_ && plat::win::IsWindow(hwnd_)) plat::win::DestroyWindow(hwnd_);
    }
    bool CreateLibraryWindow(bool open) override {
        log_.createOpenFlags.push_back(open);
        if (log_.throwOnCreate) throw std::runtime_error("window layer failed");
        if (log_.failCreate) return false;
        plat::win::CreateParams p;
        p.className = "OrvwMain";
        p.style = plat::win::WS_VISIBLE;
        // The window is given the address of a member, so this object has to outlive the window.
        p.proc = &proc_;
        hwnd_ = plat::win::CreateWindow(p);
        return hwnd_ != 0;
    }
    void PostLibraryCommand(std::uint32_t command) override { log_.posted.push_back(command); }
    plat::win::HWND GetSafeHwnd() const override { return hwnd_; }

  private:
    PieceLog& log_;
    TimerCounter proc_;
    plat::win::HWND hwnd_ = 0;
};

class FakePreview : public orvw::PreviewWindow {
  public:
    explicit FakePreview(PieceLog& l) : log_(l) {}
    // Unlike FakeMainWindow, this counts and leaves the window alone, so a test that finds the
    // window gone knows that the code under test destroyed it.
    ~FakePreview() override { ++log_.previewsDeleted; }
    bool CreatePreview(std::uint32_t a, std::uint32_t b, std::uint32_t c) override {
        log_.previewCalls.push_back("create " + std::to_string(a) + " " + std::to_string(b) + " " +
                                    std::to_string(c));
        // The style is left without WS_VISIBLE, so the preview starts hidden and a test can tell
        // making it from showing it.
        plat::win::CreateParams p;
        p.className = "OrvwPreview";
        hwnd_ = plat::win::CreateWindow(p);
        return hwnd_ != 0;
    }
    plat::win::HWND GetSafeHwnd() const override { return hwnd_; }
    void SetGRGroup(std::uint32_t group) override {
        log_.previewCalls.push_back("group " + std::to_string(group));
    }
    void SetGRMqh(const char* file) override {
        // Making a std::string from a null pointer is undefined, so null is logged as a text of
        // its own.
        log_.previewCalls.push_back(std::string("mqh ") + (file ? file : "(null)"));
    }
    void SetStrIDElementStrKorpus(const char* e, const char* k, std::uint32_t n) override {
        log_.previewCalls.push_back(std::string("texts ") + e + " " + k + " " + std::to_string(n));
    }

  private:
    PieceLog& log_;
    plat::win::HWND hwnd_ = 0;
};

class FakeObjInterface : public orvw::LibObjInterfaceBase {
  public:
    FakeObjInterface(PieceLog& l, std::uint32_t id) : log_(l), symbolId(id) {}
    std::uint32_t QueryInterface(const void*, void** out) override {
        *out = nullptr;
        return 0x80004002u;
    }
    std::uint32_t AddRef() override {
        ++log_.addRefs;
        return ++refs;
    }
    std::uint32_t Release() override {
        // The new count is kept in a local because the object, refs included, is gone after the
        // delete.
        const std::uint32_t left = --refs;
        if (left == 0) delete this;
        return left;
    }
    std::uint32_t BeginDrag(std::int32_t) override { return 1; }
    std::uint32_t EndDrag(std::int32_t, std::int32_t) override { return 1; }
    std::uint32_t GetPoint(void*, std::int32_t) override { return 0; }
    std::uint32_t Drag(const void*, std::int32_t) override { return 1; }
    std::uint32_t GetCaption(std::int32_t, const char**) override { return 1; }
    std::uint32_t Reserved8(std::uint32_t) override { return 0; }
    std::uint32_t Reserved9(std::uint32_t, std::uint32_t) override { return 0; }

    // Starts at 0, not 1: the first AddRef makes it 1 and the matching Release deletes the object.
    // A Release without an AddRef would wrap the unsigned count and delete nothing.
    std::uint32_t refs = 0;

  private:
    PieceLog& log_;

  public:
    const std::uint32_t symbolId;
};

// Registers the fakes, all recording into `log`.
inline void registerFakes(orvw::ScopedOverrides& overrides, PieceLog& log) {
    // The factories hold `log` by reference, so they must not run after it is gone.
    auto& p = orvw::appModules();
    overrides.put(p.newMainWindow, [&log] { return std::make_unique<FakeMainWindow>(log); });
    overrides.put(p.newPreviewWindow, [&log] { return std::make_unique<FakePreview>(log); });
    overrides.put(p.newObjInterface,
                  [&log](std::uint32_t id) { return new FakeObjInterface(log, id); });
}

}  // namespace startuptest
