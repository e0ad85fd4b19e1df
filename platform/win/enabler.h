// Command enablers: the idle-time update of a command's user interface (a control, a menu
// item, a tool-bar button). A handler decides the state; the enabler applies it to its target.
#pragma once

#include <string_view>

#include "win/types.h"

namespace plat::win {

class CommandEnabler {
  public:
    explicit CommandEnabler(int id) : id_(id) {}
    virtual ~CommandEnabler() = default;
    int GetId() const { return id_; }
    virtual void Enable(bool on = true) = 0;
    virtual void SetCheck(int state) = 0;  // 0 off, 1 on, 2 indeterminate
    virtual void SetText(std::string_view text) = 0;

  private:
    int id_;
};

// An enabler for one control of a dialog (the control with the command's id).
class ControlEnabler : public CommandEnabler {
  public:
    ControlEnabler(HWND control, int id) : CommandEnabler(id), control_(control) {}
    void Enable(bool on = true) override;
    void SetCheck(int state) override;
    void SetText(std::string_view text) override;

  private:
    HWND control_;
};

}  // namespace plat::win
