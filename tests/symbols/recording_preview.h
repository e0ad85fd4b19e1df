// A preview window for the dialog tests of the symbol families: bound in place of the entry
// library's (appModules().newPreviewWindow), it records what the dialog asked of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_modules.h"
#include "win/window.h"

namespace symboltest {

// What the preview window was asked to do, in order: "create <a> <b> <c>", "group <g>",
// "deleted"; and the groups it was given.
struct PreviewLog {
    std::vector<std::string> calls;
    std::vector<std::uint32_t> groups;
};

class RecordingPreview : public orvw::PreviewWindow {
  public:
    explicit RecordingPreview(std::shared_ptr<PreviewLog> log) : log_(std::move(log)) {}
    ~RecordingPreview() override {
        log_->calls.push_back("deleted");
        if (hwnd_ && plat::win::IsWindow(hwnd_)) plat::win::DestroyWindow(hwnd_);
    }
    bool CreatePreview(std::uint32_t a, std::uint32_t b, std::uint32_t c) override {
        log_->calls.push_back("create " + std::to_string(a) + " " + std::to_string(b) + " " +
                              std::to_string(c));
        plat::win::CreateParams p;
        p.className = "OrvwPreviewTest";
        hwnd_ = plat::win::CreateWindow(p);
        return hwnd_ != 0;
    }
    plat::win::HWND GetSafeHwnd() const override { return hwnd_; }
    void SetGRGroup(std::uint32_t group) override {
        log_->calls.push_back("group " + std::to_string(group));
        log_->groups.push_back(group);
    }
    void SetGRMqh(const char*) override {}
    void SetStrIDElementStrKorpus(const char*, const char*, std::uint32_t) override {}

  private:
    std::shared_ptr<PreviewLog> log_;
    plat::win::HWND hwnd_ = 0;
};

}  // namespace symboltest
