// The fixture of the menu and tool bar tests: a clean window model, the library's resources
// with a few test pictures, strings and a menu added to a copy of them, a parent window and
// settings set by each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "res/resources.h"
#include "tests/entry/library_test.h"
#include "win/mfc/cwnd.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/system.h"
#include "win/window.h"

namespace toolbarstest {

using namespace plat::win;

class ToolbarsTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        original_ = plat::res::findModule("orvw");
        ASSERT_NE(original_, nullptr);
        merged_ = std::make_unique<plat::res::Module>(*original_);
        plat::res::registerModule(merged_.get());

        orvw::theApp.m_pszHelpFilePath.clear();
        parent = std::make_unique<CWnd>();
        ASSERT_TRUE(parent->CreateEx(0, "ToolbarsTestParent", "", WS_POPUP | WS_VISIBLE,
                                     Rect{0, 0, 800, 600}, nullptr, 0));
    }
    void TearDown() override {
        if (parent && parent->GetSafeHwnd()) parent->DestroyWindow();
        parent.reset();
        orvw::theApp.m_parData = {};
        orvw::theApp.m_pszHelpFilePath.clear();
        if (original_) plat::res::registerModule(original_);
        LibraryTest::TearDown();
    }

    // The library's resources as the code under test sees them (a copy the test may change).
    plat::res::Module& resources() { return *merged_; }
    void addBitmap(int id) { merged_->bitmaps[id] = "test_" + std::to_string(id) + ".bmp"; }
    void removeBitmap(int id) { merged_->bitmaps.erase(id); }

    std::unique_ptr<CWnd> parent;

  private:
    const plat::res::Module* original_ = nullptr;
    std::unique_ptr<plat::res::Module> merged_;
};

// A bar whose default processing records the messages that reach it.
template <class Bar>
struct RecordingBar : Bar {
    using Bar::Bar;
    std::vector<UINT> reachedDefault;

  protected:
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp) override {
        reachedDefault.push_back(msg);
        return Bar::defaultProc(msg, wp, lp);
    }
};

}  // namespace toolbarstest
