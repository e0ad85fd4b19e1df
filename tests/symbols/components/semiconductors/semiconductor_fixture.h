// The fixture of the semiconductor tests (diodes, thyristors, transistors and their housings):
// the symbol object base with a clean host, person and system folder, passes of an element's
// creator through the real current symbol object, and the expected drawings of
// tests/data/<catalogue> read as pictures that such a pass is compared with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/recorder.h"
#include "placement/obj_gr.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace semitest {

using componenttest::HotPointSeen;

// What a symbol drew: the recorder's lines of its macro's contents in the symbol's frame, one
// level of indentation less, and its hot points in order.
struct Picture {
    std::vector<std::string> lines;
    std::vector<HotPointSeen> points;
};

// The expected drawing `name` of `catalogue` as a picture: its drawing lines and its hot points.
Picture expectedPicture(std::string_view catalogue, std::string_view name);

// Texts for the person and the expectations: Windows-1251 from UTF-8.
std::string cp(const std::string& utf8);

class SemiconductorTest : public componenttest::SymbolObjectTest {
  protected:
    // One pass of element `id` in `mode` on `obj`; the picture of the macro it drew with the hot
    // points stored in it (empty when the pass failed or drew no macro).
    static Picture pass(orvw::COrvwObjGR& obj, std::int32_t id, std::uint32_t mode,
                        bool* ok = nullptr);
    // The contents of `macro`: drawing lines, and the hot points stored in it as point objects
    // (in the sheet's frame unless `frame` says otherwise).
    static Picture contents(std::uint32_t macro, const plat::host::DumpFrame& frame = {});
    // The record the object holds.
    static std::vector<std::uint8_t> record(const orvw::COrvwObjGR& obj);
    // The objects at the top level of the current document.
    static int documentObjects();
    // Message boxes shown so far, their texts, and the dialogs opened.
    std::size_t boxes() const;
    std::string lastBoxText() const;
    std::vector<plat::user::DialogView> dialogsSeen() const;

    plat::user::ProgrammablePerson& person() { return *person_; }
};

// For the creators' passes: each test makes the current symbol objects it runs, so the base's
// own object is given up; `fresh` empties the document and the person between cases.
class CreatorTest : public SemiconductorTest {
  protected:
    void SetUp() override {
        SemiconductorTest::SetUp();
        obj_.reset();
    }
    void fresh() {
        freshDocument();
        freshPerson();
    }
    // Element `id` of no record as a slide (`want` without hot points) and as a new symbol,
    // redrawn and edited (`want` with its flags word, no record, no question asked).
    void expectDrawnInEveryMode(std::int32_t id, const Picture& want, std::uint32_t flags);
    // Element `id` redrawn from the stored `record`: drawn when `sound`, else refused with
    // message 20033 and nothing left in the document.
    void expectStoredRecord(std::int32_t id, const std::vector<std::uint8_t>& record, bool sound);
    // Element `id` redrawn from the stored `record`, which the pass keeps and draws without a
    // message: the picture it drew.
    Picture redrawnFrom(std::int32_t id, const std::vector<std::uint8_t>& record);
};

// Success when the two pictures hold the same lines and hot points.
::testing::AssertionResult samePicture(const Picture& got, const Picture& want);

}  // namespace semitest
