// The dialog model under a framework-named dialog or page class: the model makes the window
// and the controls and runs the person; the facade object gets every message first and may
// override set-up, OK, Cancel, the close check and the page notifications, falling back to the
// model's own behaviour.
#pragma once

#include "win/dialog.h"
#include "win/facade_window.h"
#include "win/property_sheet.h"

namespace plat::win {

struct FacadeHooks {
    virtual ~FacadeHooks() = default;
    virtual FacadeWindow& facade() = 0;
    virtual void setup() = 0;
    virtual void ok() = 0;
    virtual void cancel() = 0;
    virtual bool close() = 0;  // may the dialog close with OK
};

struct PageHooks : FacadeHooks {
    virtual bool setActive() = 0;
    virtual bool killActive() = 0;
    virtual bool applyPage() = 0;
    virtual void reset() = 0;
    virtual void help() = 0;
};

// The template `id` of the resource module (shared), or an empty one when it is missing
// (`found` false).
std::shared_ptr<const plat::res::DialogTemplate> templateOrEmpty(std::string_view module, int id,
                                                                 bool& found);

template <class Base, class Hooks = FacadeHooks>
class FacadeCore : public Base {
  public:
    FacadeCore(std::string_view module, int id, HWND parent, Hooks& hooks)
        : FacadeCore(Lookup{module, id}, parent, hooks) {}
    bool hasTemplate() const { return found_; }

    // The model's own behaviour, for the facade's defaults.
    void baseSetup() { Base::setupWindow(); }
    bool baseCanClose() { return Base::canClose(); }
    LRESULT baseProc(UINT msg, WPARAM wParam, LPARAM lParam) {
        return Base::windowProc(this->hwnd(), msg, wParam, lParam);
    }
    void setParent(HWND parent) { this->setParentWindow(parent); }

    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override {
        return hooks_.facade().route(hwnd, msg, wParam, lParam);
    }

  protected:
    void setupWindow() override { hooks_.setup(); }
    void onOk() override { hooks_.ok(); }
    void onCancel() override { hooks_.cancel(); }
    bool canClose() override { return hooks_.close(); }
    Hooks& hooks_;

  private:
    struct Lookup {
        std::string_view module;
        int id;
    };
    struct Found {
        std::shared_ptr<const plat::res::DialogTemplate> t;
        bool found;
    };
    static Found find(Lookup l) {
        Found f;
        f.t = templateOrEmpty(l.module, l.id, f.found);
        return f;
    }
    FacadeCore(Lookup l, HWND parent, Hooks& hooks) : FacadeCore(find(l), parent, hooks) {
        this->setModule(l.module);
    }
    FacadeCore(Found f, HWND parent, Hooks& hooks)
        : Base(f.t, parent), hooks_(hooks), found_(f.found) {}
    bool found_;
};

using FacadeDialog = FacadeCore<Dialog>;

class FacadePage : public FacadeCore<PropertyPage, PageHooks> {
  public:
    using FacadeCore::FacadeCore;
    bool baseKillActive() { return PropertyPage::onKillActive(); }
    bool onSetActive() override { return hooks_.setActive(); }
    bool onKillActive() override { return hooks_.killActive(); }
    bool onApply() override { return hooks_.applyPage(); }
    void onReset() override { hooks_.reset(); }
    void onHelp() override { hooks_.help(); }
};

}  // namespace plat::win
