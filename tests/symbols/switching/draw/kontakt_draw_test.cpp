// The contact drawings measured: the base contacts' leads and blades; the kinds that draw
// nothing; and a picture of every contact symbol. Each drawing itself is compared with its
// expected drawing in expected_drawing_test.cpp.
#include "switching/kontakt_draw.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/svg.h"

namespace swdraw {
namespace {

// clang-format off
const char* const kTypeName[] = {"none",        "open right",       "open left",
                                 "closed right", "closed left",      "changeover right",
                                 "changeover left", "beyond"};
// clang-format on

// One recorded segment's numbers.
struct Seg {
    double x1, y1, x2, y2;
};
Seg parseSeg(const std::string& line) {
    Seg s{};
    EXPECT_EQ(std::sscanf(line.c_str(), "seg %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2), 4)
        << line;
    return s;
}
double length(const Seg& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}
double degrees(double dx, double dy) {
    return std::atan2(dy, dx) * 180.0 / M_PI;
}

// What the contact-function drawing measures: the first segment's length, the fixed contact's,
// and the blade's turn from the contact line (end of the lead towards its start).
TEST_F(DrawTest, BaseContactLeadsHaveTheirLengthsAndTheBladeTurnsThirtyDegrees) {
    const double turn[] = {0, 30, -30, -30, 30, 30, -30};
    for (std::int32_t t = 1; t <= 6; ++t)
        for (int sh = 0; sh <= 1; ++sh) {
            nextRow();
            const Lines got = drawingdata::drawnInMacro([&] { orvw2::DrawKontaktBazov(t, sh, 0); });
            ASSERT_GE(got.size(), 3u) << kTypeName[t];
            const Seg lead = parseSeg(got[0]), fixed = parseSeg(got[1]), blade = parseSeg(got[2]);
            EXPECT_NEAR(length(lead), 4.5, 1e-9) << kTypeName[t];
            EXPECT_NEAR(length(fixed), sh ? 3.75 : 4.5, 1e-9) << kTypeName[t];
            const double line = degrees(lead.x1 - lead.x2, lead.y1 - lead.y2);
            EXPECT_NEAR(line, 0, 1e-9) << kTypeName[t] << ": the contact line points along +x";
            const double b = degrees(blade.x2 - blade.x1, blade.y2 - blade.y1) - line;
            EXPECT_NEAR(b, turn[t], 0.1) << kTypeName[t] << (sh ? " shortened" : " long");
            // The blade's point midway between the leads' inner ends (x = 7.5), which the
            // pusher and the links aim at.
            const double at =
                blade.y1 + (7.5 - blade.x1) * (blade.y2 - blade.y1) / (blade.x2 - blade.x1);
            EXPECT_NEAR(at, (t == 3 || t == 4) ? -1.73 : 1.73, 0.005) << kTypeName[t];
        }
}

TEST_F(DrawTest, AKindOutsideZeroToTwentyDrawsNothing) {
    for (std::int32_t kind : {21, 22, -1, 100}) {
        nextRow();
        Macro(1);
        orvw2::DrawKontakt(kind, 1, 10);
        const std::uint32_t macro = EndObj();
        EXPECT_EQ(plat::host::dumpObject(plat::host::model(), macro).size(), 1u) << kind;
        EXPECT_TRUE(collected().empty()) << kind;
    }
}

// ---- a picture of every contact symbol, for a person to look at

TEST_F(DrawTest, EveryKindAndEverySlidingFormIsWrittenAsAPicture) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ORVW_BINARY_DIR) / "pictures" / "switching";
    fs::create_directories(dir);
    for (std::int32_t kind = 0; kind <= 20; ++kind) {
        nextRow();
        const std::int32_t t = kind == 20 ? 5 : (kind >= 11 && kind <= 14) || kind == 18 ? 3 : 1;
        Macro(1);
        orvw2::DrawKontakt(kind, t, 10);
        const std::uint32_t macro = EndObj();
        const fs::path out = dir / ("kontakt_kind" + std::to_string(kind) + ".svg");
        EXPECT_TRUE(plat::host::writeSvg(macro, out.string())) << kind;
        EXPECT_GT(fs::file_size(out), 0u) << kind;
    }
    for (std::int32_t form = 1; form <= 4; ++form) {
        nextRow();
        Macro(1);
        orvw2::DrawKontaktSkolz(form, 3, 10);
        const std::uint32_t macro = EndObj();
        const fs::path out = dir / ("kontakt_skolz" + std::to_string(form) + ".svg");
        EXPECT_TRUE(plat::host::writeSvg(macro, out.string())) << "form " << form;
        EXPECT_GT(fs::file_size(out), 0u) << "form " << form;
    }
}

}  // namespace
}  // namespace swdraw
