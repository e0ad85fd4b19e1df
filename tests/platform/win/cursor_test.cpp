// The cursor shape: system and library cursors, SetCursor's answer, the reset, and the wait
// cursor of the framework.
#include "win/cursor.h"

#include "res/resources.h"
#include "win/mfc/cwaitcursor.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;

class CursorTest : public wintest::WinTest {};

const plat::res::Module& cursorModule() {
    static const plat::res::Module m = [] {
        plat::res::Module mod;
        mod.name = "cursortest";
        mod.cursors[6665] = "cursor_draw1.cur";
        mod.icons[6676] = "node_off.ico";  // an icon is no cursor
        return mod;
    }();
    return m;
}

TEST_F(CursorTest, LoadCursorAnswersSystemCursorsAndTheModulesOwn) {
    plat::res::registerModule(&cursorModule());
    ResourceModuleScope scope("cursortest");
    static const int instance = 0;  // any module instance
    struct Case {
        const void* instance;
        int id;
        HCURSOR want;
    };
    const Case cases[] = {
        {nullptr, IDC_ARROW, IDC_ARROW},
        {nullptr, IDC_WAIT, IDC_WAIT},
        {nullptr, 32513, 0},
        {nullptr, 6665, 0},  // no system cursor of that id
        {&instance, 6665, 6665},
        {&instance, 6666, 0},
        {&instance, 6676, 0},
        {&instance, IDC_WAIT, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadCursor(c.instance, c.id), c.want)
            << (c.instance ? "module" : "system") << " " << c.id;
    ResourceModuleScope other("nosuchmodule");
    EXPECT_EQ(LoadCursor(&instance, 6665), 0u);
}

TEST_F(CursorTest, SetCursorAnswersThePreviousShapeUntilTheReset) {
    EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(IDC_ARROW));
    EXPECT_EQ(SetCursor(6665), static_cast<HCURSOR>(IDC_ARROW));
    EXPECT_EQ(SetCursor(0), 6665u);
    EXPECT_EQ(GetCursor(), 0u);
    resetModel();
    EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(IDC_ARROW));
}

TEST_F(CursorTest, WaitCursorShowsWaitAndPutsThePreviousBack) {
    SetCursor(6665);
    {
        CWaitCursor wait;
        EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(IDC_WAIT));
        {
            CWaitCursor inner;
            EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(IDC_WAIT));
        }
        // The inner one put back what it found: the wait cursor.
        EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(IDC_WAIT));
        SetCursor(IDC_ARROW);  // e.g. a message box in between
        wait.Restore();
        EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), 6665u);
}

}  // namespace
