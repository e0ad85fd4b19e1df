// The fixture of the catalogue 37 creator tests: one pass of an element on the current symbol
// object, what it stored, and what the person was asked.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/recorder.h"
#include "records.h"
#include "tests/symbols/components/family_core.h"
#include "tests/symbols/drawing_data.h"

namespace planstest {

using famcore::cp;

// The drawing lines of an expected case, without its hot points and text styles (a placed
// symbol keeps its hot points as point objects, and a document names its own styles); a case
// that draws nothing holds no line.
inline std::vector<std::string> expectedLines(const std::string& name) {
    return famcore::expectedDrawingLines("plans", name, true);
}

class PlanCreatorTest : public famcore::DrawnPassTest {
  protected:
    // A record of u32 words.
    static std::vector<std::uint8_t> words(const std::vector<std::uint32_t>& ws) {
        std::vector<std::uint8_t> r(ws.size() * 4);
        if (!ws.empty()) std::memcpy(r.data(), ws.data(), r.size());
        return r;
    }
};

}  // namespace planstest
