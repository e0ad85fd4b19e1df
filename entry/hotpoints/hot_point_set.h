// Hot points of a symbol: its numbered pins, its reference points and the texts of its pin
// numbers and designations. The creators report them while they draw; the set stores them in the
// symbol's macro as point objects with attributes, reads them back from a placed symbol and
// moves, rotates, mirrors or copies the symbol by one of them.
#pragma once

#include <cstdint>
#include <vector>

namespace orvw {

// Types of hot points (1 to 3 are point objects, 4 to 7 texts of the symbol).
enum : std::int32_t {
    kHotPinText = 4,         // text of a pin number
    kHotPositionText = 5,    // text of the position designation
    kHotValueText = 6,       // text of the nominal value
    kHotAdditionalText = 7,  // additional text
};

// Operations of a drag by a hot point.
enum HotPointOperation : std::uint32_t {
    kHotShift = 0,
    kHotRotate = 1,
    kHotMirrorX = 2,  // about a horizontal line
    kHotMirrorY = 3,  // about a vertical line
    kHotCopy = 4,
};

// The hot-point window as the drag operations use it; the window itself is built elsewhere.
class HotPointWindow {
  public:
    virtual ~HotPointWindow() = default;
    // Hidden while a drag runs.
    virtual void HideForDrag() = 0;
    // Shown again at the cursor when the drag ends.
    virtual void ShowAtCursor() = 0;
    // The window's option of snapping to junction nodes.
    virtual bool SnapOption() const = 0;
};

// One hot point.
class CHotPoint {
  public:
    virtual ~CHotPoint() = default;

    std::uint32_t refObj = 0;  // point object once stored (types 1-3), the text (types 4-7)
    double x = 0.0;            // mm: relative to the set's origin while drawn, sheet when read
    double y = 0.0;
    std::uint16_t style = 0;  // style word of the point object as read back
    std::int32_t number = 0;  // running number (types 1, 2; type 4: the number of its pin)
    std::int32_t type = 0;    // 1 to 7
    char name[32] = {};
    char text[64] = {};
    char text2[32] = {};
    std::uint32_t numberTextKind = 0;  // 1 number text on layer 250, 2 elsewhere, 0 none
    std::uint16_t pad = 0;
};

// The hot points of one symbol.
class CHotPointSet {
  public:
    // An empty set that collects.
    CHotPointSet();
    // The set of the placed symbol that the host names (its edit object), all types read.
    explicit CHotPointSet(std::uint32_t elementId);
    // The set of the placed symbol `macro`, the types selected by `mask` read.
    CHotPointSet(std::uint32_t macro, std::uint32_t mask);
    virtual ~CHotPointSet() = default;

    // Destroys the points; running number 0, origin (0, 0).
    void Clear();
    // Appends a hot point when collecting (the HP_AddHotPoint rule).
    void Add(double x, double y, std::int32_t type, const char* name, std::uint32_t object,
             const char* text2);
    // Stores the collected points on `macro` as point objects (their references into `refObj`)
    // with attributes. An empty set, or `slide` (the current symbol object draws a preview), is
    // only emptied. False when the system layer could not be made current.
    bool CreateHotPoints(std::uint32_t macro, bool slide);
    // Appends the hot points stored in the placed `macro` that `mask` selects (bit 1 type 1,
    // 2 type 2, 4 type 3, ..., 64 type 7; 0 = all).
    void ReadHotPoints(std::uint32_t macro, std::uint32_t mask);
    // Positions of all points read back from their objects.
    void ReadPositions();

    // Drag operations by hot point `index` (the object interface of a placed symbol).
    void BeginDrag(std::int32_t index);
    void Drag(std::int32_t index, double x, double y);
    void EndDrag(std::int32_t index, bool keepCopy);
    // Caption of the current operation for hot point `index`, loaded into `caption`.
    const char* Caption(std::int32_t index);

    std::uint8_t bCollect = 1;
    double yPrev = 0.0;
    double xPrev = 0.0;
    std::uint32_t refCopy = 0;
    std::uint8_t bCopyAllowed = 1;
    std::uint32_t nQuadrant = 0;
    std::uint8_t bTextPoints = 0;
    std::uint32_t operation = kHotShift;
    char caption[32] = {};
    std::int32_t current = -1;
    std::uint32_t runningNumber = 0;
    double yOrigin = 0.0;
    double xOrigin = 0.0;
    std::uint32_t id = 0;
    std::uint32_t refMacro = 0;
    HotPointWindow* pWnd = nullptr;
    std::vector<CHotPoint> points;
};

// Snapping of a point to a junction node near it; answers whether (x, y) was moved onto one.
// Set by the module that draws junction nodes; while it is null nothing snaps.
extern bool (*g_snapHotPointToNode)(double* x, double* y);

}  // namespace orvw
