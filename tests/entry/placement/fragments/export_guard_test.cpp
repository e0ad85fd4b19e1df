// No exception leaves the entry library through its placement services or its host callbacks:
// an exception inside answers the export's failure answer, with the program's error shown, and
// a service that failed fails the pass of the current symbol object.
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "host/lapi2d5.h"
#include "journal_lines.h"
#include "orvw_callbacks.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "run_fixture.h"
#include "text/text.h"
#include "user/journal.h"

namespace runtest {
namespace {

constexpr std::uint32_t kCatalogueId = 1601;
constexpr std::uint32_t kPassFailed = static_cast<std::uint32_t>(-1);

void drawRelay() {
    LineSeg(0, 0, 10, 0, 1);
    Circle(10, 0, 2, 1);
}

class PlacementExportGuard : public RunTest {
  protected:
    // The catalogue creator's hand-over of a fragment path.
    void handOver(const std::string& path) {
        char buffer[1024] = {};
        std::strncpy(buffer, path.c_str(), sizeof buffer - 1);
        obj_->m_id = kCatalogueId;
        GR_InitDataOrvwObjGR(buffer, sizeof buffer);
    }
};

TEST_F(PlacementExportGuard, AnExceptionInsideAnswersTheFailureAnswerWithTheProgramError) {
    const struct Case {
        const char* name;
        // Makes the export fail inside and calls it; answers the export's answer.
        std::function<std::int64_t()> run;
        std::int64_t failureAnswer;
        bool failsPass;  // a service fails the pass of the current symbol object
    } cases[] = {
        {"a placement service whose host process fails",
         [this]() -> std::int64_t {
             const std::string path = writeFragment("relay.mqh", drawRelay);
             beforeAnswer = [](std::size_t) { throw std::runtime_error("process failed"); };
             GR_CreateAndDrawFantomMqh(path.c_str(), "relay", 0, 0);
             return 0;
         },
         0, true},
        // Not a standard exception: it passes the catch of the service's own process.
        {"a placement service whose process fails with a bare value",
         [this]() -> std::int64_t {
             handOver(writeFragment("relay.mqh", drawRelay));
             beforeAnswer = [](std::size_t) { throw 7; };
             return GR_CreateAndDrawFantomMqhToObj();
         },
         0, true},
        {"a host callback whose handler fails",
         [this]() -> std::int64_t {
             overrides_.put(orvw::placementSeams().fixFantomMqh,
                            [](orvw::COrvwGRDrawWnd&, double, double, double) -> std::int32_t {
                                throw std::runtime_error("handler failed");
                            });
             obj_->m_pDrawWnd = new orvw::COrvwGRDrawWnd(obj_.get());
             double x = 1, y = 2;
             lbFantomRecord fantom{};
             const std::int32_t answer =
                 CALLBACKORVCMQH(LB_PROCESS_CURSOR, &x, &y, nullptr, &fantom, 0);
             delete obj_->m_pDrawWnd;
             obj_->m_pDrawWnd = nullptr;
             return answer;
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        plat::user::journal().clear();
        std::int64_t answer = -99;
        EXPECT_NO_THROW(answer = c.run());
        EXPECT_EQ(answer, c.failureAnswer);
        ASSERT_EQ(boxes(), 1u);
        EXPECT_EQ(boxText(0), plat::text::cp("ОШИБКА ПРОГРАММЫ ORV!"));
        EXPECT_TRUE(isErrorBox(0));
        EXPECT_TRUE(testsupport::hasLine(plat::user::journal().lines(), "msgbox: [stop]",
                                         "ОШИБКА ПРОГРАММЫ ORV!"));
        EXPECT_EQ(obj_->m_errorId == kPassFailed, c.failsPass);
    }
}

}  // namespace
}  // namespace runtest
