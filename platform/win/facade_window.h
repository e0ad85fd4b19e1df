// The common ground of the framework-named bases (the MFC- and OWL-style classes): an object
// bound to one window, a response table, the framework's own handlers, and the platform's
// default processing for whatever they leave.
//
// A message reaches the object's response table first, then `dispatchFramework` (where a
// facade maps messages onto its virtual handlers such as OnTimer or EvTimer), and at last
// `defaultProc`. A virtual handler that is not overridden calls `defaultProcessing()`, which
// hands the message being handled to `defaultProc`, as the frameworks' Default() does.
#pragma once

#include <memory>

#include "win/response_table.h"
#include "win/window.h"

namespace plat::win {

class FacadeWindow {
  public:
    FacadeWindow();
    virtual ~FacadeWindow();
    FacadeWindow(const FacadeWindow&) = delete;
    FacadeWindow& operator=(const FacadeWindow&) = delete;

    HWND handle() const { return hwnd_; }
    ResponseTable& responses() { return *table_; }
    // Dialogs keep their table in the dialog model, so enablers and commands meet in one place.
    void useTable(ResponseTable& t) { table_ = &t; }

    // The object bound to a window, or nullptr.
    static FacadeWindow* fromHandle(HWND hwnd);

    // Binds to a window made elsewhere (its messages then come here).
    void attach(HWND hwnd);
    HWND detach();

    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT defaultProcessing();
    // A message from the platform: binds on the first one, unbinds after WM_NCDESTROY.
    LRESULT route(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // The handler to give the platform when making the window.
    WindowProc* proc() { return &adapter_; }

  protected:
    virtual bool dispatchFramework(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return false;
    }
    virtual LRESULT defaultProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // After the window is gone (WM_NCDESTROY); the object is no longer bound.
    virtual void afterDestroy() {}

  private:
    struct Adapter : WindowProc {
        FacadeWindow* self;
        explicit Adapter(FacadeWindow* s) : self(s) {}
        LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    };
    void bind(HWND hwnd);
    Adapter adapter_;
    HWND hwnd_ = 0;
    ResponseTable responses_;
    ResponseTable* table_ = &responses_;
    Msg current_;
    // Cleared when the object is deleted, so a handler that deleted it (a frame deletes itself
    // when its window goes) is not touched on the way back.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat::win
