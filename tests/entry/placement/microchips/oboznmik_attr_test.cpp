// GR_SaveLoadAttrOboznMik: the designation texts of a placed microchip written into its
// attribute "OBOZNMIK" (one 255-byte row a text, keys 1402 and 76) and read back, from an object
// and from the selection; rewriting, deleting, cutting, the attribute that is not ours and the
// write the host refuses.
#include <memory>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw_placement.h"
#include "placement/microchip_placement.h"
#include "placement/obj_gr_seams.h"
#include "run_fixture.h"

namespace runtest {
namespace {

// The symbol library's text list as the tests keep it.
struct TextList {
    // The library receives this list as an untyped pointer and passes it back to the override in
    // prepare(), which casts it to this type.
    std::vector<std::string> items;
};

// A row is 255 bytes, or 510 digits, whatever the text length. "DD1" gives 444431 and then 252
// zero bytes, written as 504 zeros. The text must not exceed 255 bytes, or the subtraction wraps.
std::string hexRow(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out + std::string((255 - text.size()) * 2, '0');
}

class OboznMikTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        prepare();
    }
    // Tests that call reset() between table rows call this again after it, so that the text list
    // override is in place for the new row.
    void prepare() {
        overrides_.put(orvw::symbolLibrarySeams().saveLoadStrToDataCBox,
                       [](void* list, std::int32_t index, const char* text) -> const char* {
                           auto& l = *static_cast<TextList*>(list);
                           // One function serves both directions. An index from 0 up asks for a
                           // stored text, and at() throws if more texts are requested than the
                           // list holds. A negative index with a text appends that text to the
                           // list and answers null.
                           if (index >= 0)
                               return l.items.at(static_cast<std::size_t>(index)).c_str();
                           if (text) l.items.emplace_back(text);
                           return nullptr;
                       });
    }
    static std::uint32_t chip(std::uint32_t id = 1402) {
        return placeSymbol(id, 0xA2, [] { LineSeg(0, 0, 10, 0, 1); });
    }
    // The attribute lines under `object` in the recorder's form.
    static std::vector<std::string> attrLines(std::uint32_t object) {
        std::vector<std::string> out;
        // The dump of an object also has lines for the macro and its content, so the attribute
        // lines are picked out by their word.
        for (const auto& l : plat::host::dumpObject(plat::host::model(), object))
            if (l.find("attr ") != std::string::npos) out.push_back(l);
        return out;
    }
    static std::string line(const std::vector<std::string>& texts) {
        // One attribute carries a row for each text, in list order. With an empty list this would
        // still be an attribute line, so a deleted attribute is expected as an empty vector
        // instead.
        std::string s = "  attr 6 key 1402,76";
        for (const auto& t : texts) s += " row " + hexRow(t);
        return s;
    }
};

TEST_F(OboznMikTest, WrittenTextsReadBack) {
    const std::uint32_t m = chip();
    TextList out{{"DD1", "DD1.2", "X"}};
    // The count decides how many texts are written, not the length of the list: with 2 the third
    // text "X" stays out of the attribute.
    GR_SaveLoadAttrOboznMik(m, &out, 2);
    EXPECT_EQ(attrLines(m), std::vector<std::string>{line({"DD1", "DD1.2"})});
    TextList back{{"kept"}};
    // A count of -1 turns the call into a read. The texts are added behind what the list already
    // holds, so "kept" remains first.
    GR_SaveLoadAttrOboznMik(m, &back, -1);
    EXPECT_EQ(back.items, (std::vector<std::string>{"kept", "DD1", "DD1.2"}));
    EXPECT_EQ(boxes(), 0u);
    EXPECT_EQ(ReturnResult(), LR_OK);
}

TEST_F(OboznMikTest, StoringReplacesWhatWasStored) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::int32_t count;
        std::vector<std::string> lines;
    };
    const std::string longText(300, 'L');
    // The count selects the action: a positive one replaces the stored rows, 0 removes the
    // attribute, and -2 leaves the two old rows in place. The text of 300 letters is cut to 254,
    // which leaves one zero byte in its row of 255.
    const Case cases[] = {
        {"fewer texts", {"A"}, 1, {line({"A"})}},
        {"more texts", {"A", "B", "C"}, 3, {line({"A", "B", "C"})}},
        {"count 0 only deletes", {"A"}, 0, {}},
        {"a long text is cut to 254", {longText}, 1, {line({std::string(254, 'L')})}},
        {"other counts do nothing", {"A"}, -2, {line({"old1", "old2"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        prepare();
        const std::uint32_t m = chip();
        TextList old{{"old1", "old2"}};
        // Two rows are stored first in every case, so the expected lines show whether old rows
        // were replaced, deleted or left alone.
        GR_SaveLoadAttrOboznMik(m, &old, 2);
        TextList list{c.texts};
        GR_SaveLoadAttrOboznMik(m, &list, c.count);
        EXPECT_EQ(attrLines(m), c.lines);
        EXPECT_EQ(boxes(), 0u);
    }
}

TEST_F(OboznMikTest, ReadingFromTheSelection) {
    struct Case {
        const char* what;
        std::uint32_t selectedId;  // 0: nothing selected
        bool segmentFirst;         // a plain segment is selected before it
        std::vector<std::string> read;
    };
    const Case cases[] = {
        {"a selected microchip", 1402, false, {"DD7"}},
        {"a segment before it", 1402, true, {"DD7"}},
        {"another symbol", 1205, false, {}},
        {"nothing selected", 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        prepare();
        // With nothing to select, the symbol is still a microchip with a stored text. An empty
        // result then shows that the unselected symbol was not read.
        const std::uint32_t m = chip(c.selectedId ? c.selectedId : 1402);
        TextList texts{{"DD7"}};
        GR_SaveLoadAttrOboznMik(m, &texts, 1);
        auto& model = plat::host::model();
        const std::uint32_t segment = LineSeg(50, 50, 60, 50, 1);
        // Selecting the segment first makes it precede the microchip, so the reader has to go past
        // an object that is no microchip to find the text.
        if (c.segmentFirst) model.selectObject(segment, true);
        if (c.selectedId) model.selectObject(m, true);
        TextList list;
        // Object 0 together with -1 means reading from the selection.
        GR_SaveLoadAttrOboznMik(0, &list, -1);
        EXPECT_EQ(list.items, c.read);
        // The selection stays as it was, and so do its objects.
        EXPECT_EQ(ExistObj(m), 1u);
        EXPECT_EQ(ExistObj(segment), 1u);
        // The entry is compared as present or absent, so the row without a selection also checks
        // that reading did not select the symbol.
        EXPECT_EQ(model.selectionEntry(m) != 0, c.selectedId != 0);
        EXPECT_EQ(ReturnResult(), LR_OK);
    }
}

// Falling back to the selection applies to reading. A store with object 0 must leave even a
// selected microchip unchanged and not ask the list for a text.
TEST_F(OboznMikTest, ObjectZeroStoresNothing) {
    const std::uint32_t m = chip();
    plat::host::model().selectObject(m, true);
    TextList list{{"A"}};
    bool asked = false;
    // This replacement notes that it was called and still returns a text, so a wrong store would
    // have something to write and would show in the attribute lines.
    overrides_.put(orvw::symbolLibrarySeams().saveLoadStrToDataCBox,
                   [&](void*, std::int32_t, const char*) {
                       asked = true;
                       return "A";
                   });
    GR_SaveLoadAttrOboznMik(0, &list, 1);
    EXPECT_FALSE(asked);
    EXPECT_EQ(attrLines(m), std::vector<std::string>{});
}

TEST_F(OboznMikTest, AttributeOfAnotherShapeAddsNothing) {
    const std::uint32_t m = chip();
    // An attribute of the designation type and keys, but with two columns.
    auto& model = plat::host::model();
    // Type, keys and the first column match the real attribute, so the second column is what sets
    // it apart. The widths 255 and 4 add up to the 259 bytes of the row below.
    const plat::host::AttrColumn columns[] = {{"OBOZNMIK", 255}, {"MORE", 4}};
    auto a = std::make_unique<plat::host::Attribute>(
        model.attrLayout(orvw::attrTypeNumber(orvw::kAttrMicrochipText), "", columns),
        std::vector<std::uint32_t>{1402, 76});
    // The row is passed as a bare pointer without a length, so the buffer has to cover both
    // columns. It is filled with letters, so a reader that accepted this shape would add a visible
    // text.
    a->addRow(std::vector<std::uint8_t>(259, 'A').data());
    model.addAttribute(m, std::move(a));
    TextList list;
    GR_SaveLoadAttrOboznMik(m, &list, -1);
    EXPECT_TRUE(list.items.empty());
}

TEST_F(OboznMikTest, RefusedWriteIsReported) {
    const std::uint32_t m = chip();
    // Without the attribute-type library there is no type to write.
    orvw::theApp.m_strSysPath = "S:\\nowhere\\";
    // The types have to be forgotten after the path is changed, or a type number found earlier
    // could still let the write succeed.
    orvw::forgetAttrTypes();
    TextList list{{"DD1"}};
    GR_SaveLoadAttrOboznMik(m, &list, 1);
    EXPECT_EQ(attrLines(m), std::vector<std::string>{});
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(boxText(0), res(20169));
    EXPECT_TRUE(isErrorBox(0));
    // The failure reaches the person as an error box, while the host's result code is back to
    // LR_OK and does not leak into the next call.
    EXPECT_EQ(ReturnResult(), LR_OK);
}

}  // namespace
}  // namespace runtest
