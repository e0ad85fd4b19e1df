// The object interface of a placed symbol: its id, its references, its hot points and what it
// holds while it lives (the busy flag, the hidden library window, the hot-point window).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "objects_fixture.h"
#include "orvw_ids.h"
#include "placement/orvw_wnd_hp.h"
#include "res/resources.h"

namespace objtest {
namespace {

using orvw::CLibObjInterface;
using orvw::kLibObjInterfaceId;
using orvw::theApp;

// A stand-in for the main library window that records what it was told.
struct MainWindowProbe : orvw::MainLibraryWindow {
    bool CreateLibraryWindow(bool) override { return true; }
    void PostLibraryCommand(std::uint32_t) override {}
    plat::win::HWND GetSafeHwnd() const override { return 0; }
    // Keeps only the latest call, which is enough to tell hidden while the interface lives from
    // shown again after its release.
    void HideLibraryWindow(bool hide) override { hidden = hide; }
    bool hidden = false;
};

// Tries ids that are nearly right as well as plainly wrong ones, then uses the counts returned by
// AddRef and Release to show that no query changed the number of references.
TEST_F(ObjectsTest, QueryInterfaceAnswersOnlyItsOwnIdAndAddsNoReference) {
    const std::uint32_t macro = placeSymbol(2502, 0x3, {{20, 50}, {40, 50}});
    orvw::LibObjInterfaceBase* object = interfaceOf(macro, 2502);
    ASSERT_NE(object, nullptr);

    std::array<std::uint8_t, 16> lastByte = kLibObjInterfaceId;
    // Flips a single bit in the final byte, so a comparison that stops before the end of the 16
    // bytes would wrongly accept it.
    lastByte[15] ^= 1;
    std::array<std::uint8_t, 16> firstGroupBigEndian = {0x23, 0x4E, 0xBF, 0xE0};
    // Bytes 4 to 15 are the right ones, which leaves the byte order of the first group as the only
    // difference.
    std::copy(kLibObjInterfaceId.begin() + 4, kLibObjInterfaceId.end(),
              firstGroupBigEndian.begin() + 4);
    const std::array<std::uint8_t, 16> zero{};
    struct Case {
        const char* name;
        const void* id;
        std::uint32_t answer;
        bool self;
    } cases[] = {
        {"its own id", kLibObjInterfaceId.data(), 0, true},
        {"the last byte changed", lastByte.data(), orvw::kNoInterface, false},
        {"the first group read big-endian", firstGroupBigEndian.data(), orvw::kNoInterface, false},
        {"the zero id", zero.data(), orvw::kNoInterface, false},
        {"no id", nullptr, orvw::kNoInterface, false}};
    for (const Case& c : cases) {
        // Starts as a non-null value that is never dereferenced, so a refused query passes only if
        // it really writes null to the output.
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(object->QueryInterface(c.id, &out), c.answer) << c.name;
        EXPECT_EQ(out, c.self ? static_cast<void*>(object) : nullptr) << c.name;
    }
    // Five queries later the entry point's reference is still the only one.
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(object->Release(), 0u);
}

TEST_F(ObjectsTest, TheLastReleaseDestroysItAndGivesEverythingBack) {
    MainWindowProbe* probe = new MainWindowProbe;
    // The application owns the probe from here on; the raw pointer is only for reading and is
    // valid until the reset() at the end. It is installed before the interface is made, so that
    // the hiding is recorded.
    theApp.m_pOrvwWnd.reset(probe);
    const std::uint32_t macro = placeSymbol(2502, 0x3, {{20, 50}, {40, 50}});
    orvw::LibObjInterfaceBase* object = interfaceOf(macro, 2502);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(theApp.m_bHotPointBusy, 1);
    EXPECT_TRUE(probe->hidden);
    ASSERT_NE(windowWithId(orvw::kHotPointWindowId), 0u);

    // The count runs 1, 2, 3, 2, 1, and the busy flag must still be set with one reference left;
    // only the step to 0 gives things back.
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->AddRef(), 3u);
    EXPECT_EQ(object->Release(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(theApp.m_bHotPointBusy, 1);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(theApp.m_bHotPointBusy, 0);
    EXPECT_FALSE(probe->hidden);
    EXPECT_EQ(windowWithId(orvw::kHotPointWindowId), 0u);
    // Deletes the probe, so it must come after the last look at probe->hidden.
    theApp.m_pOrvwWnd.reset();
}

TEST_F(ObjectsTest, GetPointGivesEachHotPointWithTheLibrarysCursor) {
    const std::uint32_t macro = placeSymbol(2502, 0x3, {{20, 50}, {40, 55}});
    orvw::LibObjInterfaceBase* object = interfaceOf(macro, 2502);
    ASSERT_NE(object, nullptr);
    // With two hot points the valid indexes are 0 and 1; 2 is just past the end and -1 just before
    // the start.
    struct Case {
        std::int32_t index;
        std::uint32_t answer;
        double x, y;
    } cases[] = {{0, 1, 20, 50}, {1, 1, 40, 55}, {2, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        // The -7 matches no hot point, so finding it in x after a refused index shows that the
        // call left the coordinate alone.
        orvw::HotPointRecord r{-7, -7, 0xABCD, 0, nullptr};
        EXPECT_EQ(object->GetPoint(&r, c.index), c.answer) << c.index;
        EXPECT_EQ(r.flags, 0xABCDu) << "the host's word is left as it was";
        if (!c.answer) {
            EXPECT_EQ(r.x, -7) << c.index;
            continue;
        }
        EXPECT_DOUBLE_EQ(r.x, c.x) << c.index;
        EXPECT_DOUBLE_EQ(r.y, c.y) << c.index;
        EXPECT_EQ(r.cursor, static_cast<std::uint32_t>(orvw::kCurHotPoint));
        EXPECT_EQ(r.module, static_cast<const void*>(&theApp));
    }
    // A missing record is answered with 0 even though index 0 exists.
    EXPECT_EQ(object->GetPoint(nullptr, 0), 0u);
    EXPECT_EQ(object->Reserved8(1), 0u);
    EXPECT_EQ(object->Reserved9(1, 2), 0u);
    object->Release();
}

// The interface object is still made for a symbol without pins, but it refuses even its own id.
// The caller holds a reference all the same and must release it, which takes the count from 1 to
// 0.
TEST_F(ObjectsTest, ASymbolWithoutHotPointsAnswersNoInterfaceAndShowsNoWindow) {
    const std::uint32_t macro = placeSymbol(2502, 0x3, {});
    orvw::LibObjInterfaceBase* object = interfaceOf(macro, 2502);
    ASSERT_NE(object, nullptr);
    // Starts non-null so that the check for null proves the refused query cleared it.
    void* out = object;
    EXPECT_EQ(object->QueryInterface(kLibObjInterfaceId.data(), &out), orvw::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(windowWithId(orvw::kHotPointWindowId), 0u);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(theApp.m_bHotPointBusy, 0);
}

TEST_F(ObjectsTest, DragsMoveTheSymbolAndCaptionsNameTheOperation) {
    const std::uint32_t macro = placeSymbol(2502, 0x3, {{20, 50}, {40, 50}});
    orvw::LibObjInterfaceBase* object = interfaceOf(macro, 2502);
    ASSERT_NE(object, nullptr);
    const char* caption = nullptr;
    // No button has been pressed yet, so this is the caption of the operation a new interface
    // starts with.
    EXPECT_EQ(object->GetCaption(0, &caption), 1u);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(std::string(caption), plat::res::stringOr("orvw", orvw::kStrHotShift));

    EXPECT_EQ(object->BeginDrag(0), 1u);
    // Dragging the first pin from (20, 50) to (25, 60) shifts by (5, 10), which takes the second
    // pin from (40, 50) to (45, 60).
    const struct { double x, y; } to{25, 60};
    EXPECT_EQ(object->Drag(&to, 0), 1u);
    EXPECT_EQ(object->EndDrag(0, 1), 1u);
    orvw::HotPointRecord r{};
    ASSERT_EQ(object->GetPoint(&r, 0), 1u);
    EXPECT_DOUBLE_EQ(r.x, 25);
    EXPECT_DOUBLE_EQ(r.y, 60);
    ASSERT_EQ(object->GetPoint(&r, 1), 1u);
    EXPECT_DOUBLE_EQ(r.x, 45);
    EXPECT_DOUBLE_EQ(r.y, 60);
    // Asks the host for the macro's own rectangle, so the test also proves that the drawing moved
    // and not only the points the interface reports.
    double rect[4] = {};
    ASSERT_NE(GetObjGabaritRect(macro, rect), 0u);
    EXPECT_DOUBLE_EQ(rect[0], 25);
    EXPECT_DOUBLE_EQ(rect[1], 60);
    object->Release();
}

}  // namespace
}  // namespace objtest
