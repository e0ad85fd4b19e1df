// The fixture of the catalogue 37 creator tests: one pass of an element on the current symbol
// object, what it stored, and what the person was asked.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/recorder.h"
#include "records.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"
#include "text/cp1251.h"

namespace planstest {

inline std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

// The drawing lines of an expected case, without its hot points and text styles (a placed
// symbol keeps its hot points as point objects, and a document names its own styles).
inline std::vector<std::string> expectedLines(const std::string& name) {
    const drawingdata::ExpectedDrawing d = drawingdata::readCase("plans", name);
    EXPECT_EQ(d.problem, "") << name;
    std::vector<std::string> out;
    for (const auto& [number, line] : d.lines) {
        if (line.rfind("hot ", 0) == 0 || line.rfind("textstyle ", 0) == 0 || line == "nothing")
            continue;
        out.push_back(componenttest::withoutTextStyle(line));
    }
    return out;
}

class PlanCreatorTest : public componenttest::SymbolObjectTest {
  protected:
    // One pass of `id` in `mode` on the current object: the drawing lines of the macro it made
    // (its hot point objects left out), empty when the pass failed.
    std::vector<std::string> pass(std::int32_t id, std::uint32_t mode, bool* ok = nullptr) {
        obj_->m_id = static_cast<std::uint32_t>(id);
        obj_->m_mode = mode;
        const bool passed = obj_->Pass(mode);
        if (ok) *ok = passed;
        if (!passed || !obj_->m_refMacro) return {};
        std::vector<std::string> out;
        const auto lines = plat::host::dumpObject(plat::host::model(), obj_->m_refMacro);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::string l = lines[i].substr(2);
            if (l.rfind("point ", 0) == 0 && l.find(" hp ") != std::string::npos) continue;
            out.push_back(componenttest::withoutTextStyle(l));
        }
        return out;
    }
    std::vector<std::uint8_t> record() const {
        if (!obj_->m_pData) return {};
        return {obj_->m_pData, obj_->m_pData + obj_->m_nDataSize};
    }
    static std::vector<std::uint8_t> word(std::uint32_t w) {
        std::vector<std::uint8_t> r(4);
        std::memcpy(r.data(), &w, 4);
        return r;
    }
    // A record of u32 words.
    static std::vector<std::uint8_t> words(const std::vector<std::uint32_t>& ws) {
        std::vector<std::uint8_t> r(ws.size() * 4);
        if (!ws.empty()) std::memcpy(r.data(), ws.data(), r.size());
        return r;
    }
    std::size_t boxes() const { return person_->askedOf<plat::user::MessageBoxQuestion>().size(); }
    std::vector<plat::user::DialogView> dialogsSeen() const {
        return person_->askedOf<plat::user::DialogView>();
    }
};

}  // namespace planstest
