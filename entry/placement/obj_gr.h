// The current symbol object: the one object behind every symbol that the library draws,
// previews or edits. The creators of the symbol library reach it through the GR_ and HP_
// services, which always act on the one current object (the application's m_pObjGR).
#pragma once

#include <cstdint>
#include <vector>

#include "host/process.h"
#include "hotpoints/hot_point_set.h"

namespace orvw {

class COrvwGRDrawWnd;

// Element ids of the connection terminals drawn at a symbol's pins: non-separable and separable.
constexpr std::uint32_t kTerminalFixedId = 3503;
constexpr std::uint32_t kTerminalSeparableId = 3504;

class COrvwObjGR {
  public:
    // Becomes the current object. While another one is current, this one stays detached: the
    // services keep acting on the first, and the first is not disturbed by this one's end.
    COrvwObjGR();
    virtual ~COrvwObjGR();
    COrvwObjGR(const COrvwObjGR&) = delete;
    COrvwObjGR& operator=(const COrvwObjGR&) = delete;

    // Whether this object is the application's current symbol object.
    bool IsCurrent() const;

    // Between passes and at the end: hot points, terminals, highlight and phantom group gone.
    void Reset();
    // Frees the parameter block.
    void ReleaseBlock();
    // A new zeroed block for a record of `size` bytes, filled from `record` when given.
    void InitData(const void* record, std::uint32_t size);
    // The creator's hand-over of its record (GR_SetDataToFantomGR).
    bool SetDataToFantom(std::uint32_t flags, void* record, std::uint32_t size);
    // Closes the open macro and group and resets (`end`), or resets and opens new ones.
    void ShowVievWnd(bool end);

    // The create-and-draw cycle for `elementId` in `mode`.
    void CreateAndDraw(std::uint32_t mode, std::uint32_t elementId);
    // One pass in `passMode`; false after a failure (reported by the pass).
    bool Pass(std::uint32_t passMode);
    // The connection terminals of kind `kind` at the pins of the hot points `pins` (as they
    // were collected, `xOrigin`/`yOrigin` their origin).
    void DrawTerminals(std::uint32_t kind, const std::vector<CHotPoint>& pins, double xOrigin,
                       double yOrigin);

    // Stores the block on m_refMacro and the terminal blocks on m_terminals; false (with
    // m_errorId kErrWrite) when a store failed.
    bool WriteBlock();
    // Replaces the block with the one stored on `hostObject`; false with m_errorId set.
    bool ReadBlock(std::uint32_t hostObject);

    // Edits the placed symbol `macro`.
    void EditPlacedSymbol(std::uint32_t macro);

    // The placement processes of a drawn symbol: generic placement, placement by two corners
    // and drawing onto a pointed symbol. Each sets m_nState for the create-and-draw cycle.
    void RunGeneric();
    void RunTwoCorners();
    void RunPointing();

    // After a symbol was stored: moves (x, y) onto a junction node near it; draws a junction
    // node at (x, y) where more than two connections meet; corrects the contact under a stored
    // contact-function mark.
    bool SnapToNode(double* x, double* y);
    void DrawAutoNode(double x, double y);
    void CorrectContactUnder();

    // Fields, in this order.
    std::uint8_t m_bMacroCycle = 1;
    std::uint32_t m_nState = 0;
    CHotPointSet m_hp;
    COrvwGRDrawWnd* m_pDrawWnd = nullptr;
    std::uint32_t m_nBlockSize = 0;
    std::uint8_t* m_pBlock = nullptr;
    std::uint32_t m_nDataSize = 0;
    std::uint8_t* m_pData = nullptr;
    std::uint32_t m_nAux = 0;
    std::uint32_t m_id = 0;
    std::uint32_t m_refGroup = 0;
    std::uint32_t m_flags = 0;
    std::uint32_t m_refMacro = 0;
    std::uint32_t m_mode = 0;
    std::uint32_t m_errorId = 0;
    lbFantomRecord m_phantom{};
    lbRequestRecord m_request{};
    std::uint32_t m_nTerminalKind = 0;
    std::vector<std::uint32_t> m_terminals;

  private:
    bool RunPass(std::uint32_t passMode);
    // Closes what a creator that failed by an exception left open, down to the pass's own macro
    // and group: the host would collect everything drawn afterwards into them.
    void CloseLeftOpen();
    bool DrawTerminal(double px, double py, double r, std::uint32_t kind, std::uint32_t* macro);
    void Align(std::uint32_t terminal, double px, double py, double* dx, double* dy);
    bool m_bAttached = false;
    std::uint32_t m_refOpenMacro = 0;  // the pass's macro while it is open
};

// The current symbol object, or null.
COrvwObjGR* CurrentObjGR();

// What an exception that escapes a GR_ or HP_ service leaves: the program's error is shown and
// the pass of the current object fails silently after it (error -1), so that a symbol whose
// service failed is never stored half made. Never throws.
void FailCurrentPass() noexcept;

// A symbol was stored as `macro` (0: none): it is the edited symbol now. When it ends the edit of
// a placed symbol, what was joined into that one comes into it, moved as it moved, and, stored at
// the top level, it takes that one's place in the macro that held it. The application's symbol
// under edit is cleared in any case.
void EndEditWith(std::uint32_t macro);

// While a placed symbol is edited, until the edit stores a symbol: a copy of it as the document
// held it, out of the document; else 0.
std::uint32_t EditedSymbolCopy();

// The scale of the phantom of element `elementId`.
double FantomScale(std::uint32_t elementId);

}  // namespace orvw
