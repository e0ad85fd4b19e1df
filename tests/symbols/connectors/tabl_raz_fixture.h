// The fixture of the connector table's creator and editor tests: the switching creators' symbol
// object with a connector-table style of three columns in the library, and the rows of the
// editor's list as "number|cell|cell|cell".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvw_services.h"
#include "par_data_orvw.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "tests/symbols/switching/creators/creator_fixture.h"
#include "user/person.h"
#include "win/control.h"
#include "win/window.h"

namespace conntest {

using Lines = std::vector<std::string>;

class TablRazFixture : public swtest::SwitchingTest {
  public:
    static constexpr const char* kStyle3 = "Three";

    // The columns of the style "Three": "N", 10 mm, contact numbers; "Wire", 20 mm; header
    // picture 5, 15 mm. Each with `rows` cells "<row>a", "<row>b", "<row>c" (rows from 1).
    static orvw::TablRazColumns columns3(int rows) {
        orvw::TablRazColumns c;
        c.Add(orvw::TDataTablRaz("N", "10.00", 0, 0, 1, 1));
        c.Add(orvw::TDataTablRaz("Wire", "20.00", 0, 0, 0, 2));
        c.Add(orvw::TDataTablRaz("", "15.00", 5, 0, 1, 0));
        const char* suffix[] = {"a", "b", "c"};
        for (int k = 0; k < 3; ++k)
            for (int r = 1; r <= rows; ++r) c[k].cells.push_back(std::to_string(r) + suffix[k]);
        return c;
    }

  protected:
    // Adds the style "Three" to the library and makes it the current connector-table style.
    void makeStyle3() {
        orvw::StilData rec;
        orvw::InitStil(&rec, orvw::kStilTablRazem);
        orvw::TablRazColumns system;
        orvw::LoadStilTablRazem(&rec, &system);
        orvw::setFieldText(rec.name, kStyle3);
        const orvw::TablRazColumns columns = columns3(0);
        ASSERT_TRUE(orvw::AppendStilToLib(&rec, &columns));
        makeCurrent(kStyle3);
    }
    // Makes `name` the current connector-table style of the settings.
    static void makeCurrent(const char* name) {
        orvw::setFieldText(ORV_GetParDataOrvw()->parStilObozn.names[orvw::kStilTablRazem], name);
    }

    static orvw::StilData style3() {
        orvw::StilData rec;
        orvw::InitStil(&rec, orvw::kStilTablRazem);
        orvw::setFieldText(rec.name, kStyle3);
        orvw::TablRazColumns ignored;
        orvw::LoadStilTablRazem(&rec, &ignored);
        return rec;
    }

    // The rows of list 9938 of the active dialog.
    static std::vector<std::string> listRows() {
        std::vector<std::string> out;
        plat::win::Control* c =
            plat::win::controlOf(plat::win::GetDlgItem(plat::win::GetActiveWindow(), 9938));
        if (!c) return out;
        for (const auto& row : c->rows.rows) {
            std::string line;
            for (std::size_t i = 0; i < row.texts.size(); ++i)
                line += (i ? "|" : "") + row.texts[i];
            out.push_back(line);
        }
        return out;
    }

    static int checkOf(const plat::user::DialogView& v, int id) {
        for (const auto& c : v.controls)
            if (c.id == id) return c.checked;
        return -1;
    }

    std::vector<std::string> rowsSeen_;
};

}  // namespace conntest
