// The windows and objects of the library that the folders above the application object build,
// as the application object drives them. Each folder binds its factory in `AppModules` (a slot,
// slot.h) when it is linked in; an empty one ends its path the way the piece's failure ends it (a
// main window that cannot be created, no preview window, no object interface, nothing drawn).
#pragma once

#include <cstdint>
#include <memory>

#include "host/lib_obj_interface.h"
#include "slot.h"
#include "win/types.h"

namespace orvw {

// The main library window (the table of contents of the catalogues).
class MainLibraryWindow {
  public:
    virtual ~MainLibraryWindow() = default;
    // Creates the window; `open` is set for the commands below 2. False when that failed.
    virtual bool CreateLibraryWindow(bool open) = 0;
    // Stores a library command and has the window run it from its own queue.
    virtual void PostLibraryCommand(std::uint32_t command) = 0;
    virtual plat::win::HWND GetSafeHwnd() const = 0;
    // Keeps the window hidden (or lets it be shown again) and runs the visibility check.
    virtual void HideLibraryWindow(bool hide) {}
    // The height of the band bar of the parameter tool bar while it is shown, else 0.
    virtual std::int32_t ShownBandBarHeight() const { return 0; }
};

// The preview window of the symbol library.
class PreviewWindow {
  public:
    virtual ~PreviewWindow() = default;
    virtual bool CreatePreview(std::uint32_t a, std::uint32_t b, std::uint32_t c) = 0;
    virtual plat::win::HWND GetSafeHwnd() const = 0;
    virtual void SetGRGroup(std::uint32_t hostGroup) = 0;
    virtual void SetGRMqh(const char* fragmentFile) = 0;
    virtual void SetStrIDElementStrKorpus(const char* elementText, const char* packageText,
                                          std::uint32_t n) = 0;
    // Shows the preview slide of the library's symbol `elementId`.
    virtual void ShowElement(std::uint32_t elementId) {}
};

// The object interface handed to the host for a placed symbol: a reference-counted object whose
// methods the host calls by slot, declared as the host declares it.
using LibObjInterfaceBase = plat::host::LibObjInterface;

struct AppModules {
    // A new main library window object (its window not created yet) (windows/).
    Slot<std::unique_ptr<MainLibraryWindow>()> newMainWindow;
    // A new preview window object.
    Slot<std::unique_ptr<PreviewWindow>()> newPreviewWindow;
    // The current symbol object: edit the placed symbol `reference`, or run the create-and-draw
    // cycle in mode 0 for `elementId`. The object lives for the call (placement/).
    Slot<void(std::uint32_t reference)> editPlacedSymbol;
    Slot<void(std::int32_t elementId)> createAndDrawSymbol;
    // A new object interface for a placed symbol of `symbolId`, with no reference yet.
    Slot<LibObjInterfaceBase*(std::uint32_t symbolId)> newObjInterface;
};

}  // namespace orvw
