// Each element whose creator row has a parameter dialog with edits is opened as a new symbol,
// and each edit of its dialog is read as the person meets it: its length, and the validator
// that checks it on OK, of the kind, bounds and quantity name of the element's table
// (transcribed from the tables of the families); an edit of the table without a range check
// has neither a whole-number nor a decimal validator. The table holds every such row, so that a
// row with edits cannot go unchecked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "dialogs/validators_orv.h"
#include "res/resources.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/person.h"
#include "win/control.h"
#include "win/window.h"

namespace validatortest {
namespace {

enum class Check { None, Whole, Decimal };

struct Edit {
    int len;
    Check check = Check::None;
    double min = 0, max = 0;
    int name = 0;  // string of the quantity name; 0: none
};

struct Element {
    std::int32_t id;
    std::vector<Edit> edits;
};
void PrintTo(const Element& e, std::ostream* out) {
    *out << e.id;
}

constexpr Check kWhole = Check::Whole, kDecimal = Check::Decimal;

Edit text(int len) {
    return {len};
}

// clang-format off
const Element kElements[] = {
    {1511, {{2, kWhole, 2, 99, 20069}}},
    {1512, {{2, kWhole, 1, 99, 20068}}},
    {1516, {{2, kWhole, 2, 99, 20070}}},
    {1520, {{5, kWhole, 1, 9999, 20711}}},
    {1903, {{7, kDecimal, 0.01, 9999.99, 20072}}},
    {2004, {{5, kDecimal, 10, 100, 20038}}},
    {2005, {{5, kDecimal, 10, 100, 20038}}},
    {2007, {{5, kDecimal, 5, 30, 20039}}},
    {2207, {{5, kDecimal, 4, 30, 20073}}},
    {2301, {{5, kDecimal, 4, 30, 20073}}},
    {2305, {{5, kDecimal, 4, 50, 20075}}},
    {2306, {{5, kDecimal, 4, 50, 20074}}},
    {2309, {{5, kDecimal, 0, 50, 20075}}},
    {2401, {text(2)}},
    {2402, {text(2)}},
    {2403, {text(3)}},
    {2513, {text(6)}},
    {2605, {{5, kDecimal, 5, 50, 20079}}},
    {2615, {{2, kWhole, 2, 50, 20080}, {5, kDecimal, 5, 30, 20079}}},
    {2620, {{2, kWhole, 2, 50, 20080}, {5, kDecimal, 2, 30, 20079}}},
    {2624, {{2, kWhole, 1, 99, 20728}, {2, kWhole, 1, 99, 20729}, text(63), text(31)}},
    {2902, {{2, kWhole, 1, 99, 20078}}},
    {2907, {{5, kDecimal, 5, 50, 20073}}},
    {3012, {{5, kDecimal, 5, 15, 20718}}},
    {3013, {{2, kWhole, 2, 50, 20710}}},
    {3212, {{5, kDecimal, 5, 15, 20718}}},
    {3314, {{1, kWhole, 2, 8, 20076}}},
    {3316, {{5, kDecimal, 5, 20, 20718}, {1, kWhole, 2, 9, 20076}}},
    {3508, {{2, kWhole, 2, 99, 20080}, {5, kDecimal, 5, 90, 20079}}},
    {3703, {{2, kWhole, 1, 99, 20378}}},
    {3714, {text(499)}},
    {3721, {text(10)}},
    {3801, {text(11), text(5), text(11)}},
    {3802, {{6, kDecimal, 8, 200, 20388}, text(11)}},
    {3803, {{2, kWhole, 1, 50, 20387}, {5, kDecimal, 2, 100, 20159}}},
    {3805, {text(1), text(1)}},
    {3808, {text(11), text(3)}},
    {3809, {text(11), text(3)}},
    {3810, {text(11), text(5)}},
    {3811, {text(11), text(4), text(4)}},
    {3813, {{2, kWhole, 1, 50, 20387}, {5, kDecimal, 2, 100, 20159}, text(11)}},
    {3814, {text(11)}},
    {3817, {text(11), text(3), text(3)}},
    {3818, {text(11), {1, kWhole, 0, 9}, {1, kWhole, 0, 9}}},
    {3820, {{2, kWhole, 1, 99, 20436}, {2, kWhole, 1, 99, 20436}, {3, kWhole, 1, 999, 20437}}},
    {3821, {text(3)}},
    {3822, {{2, kWhole, 1, 50, 20438}, {3, kWhole, 1, 999}}},
    {3823, {{11, kWhole, 0, 999999}, {11, kWhole, 0, 999999}}},
    {3826, {{2, kWhole, 1, 20, 20439}, {2, kWhole, 1, 20, 20439}, text(11)}},
    {3827, {text(11)}},
    {3829, {{2, kWhole, 1, 50, 20378}, text(11)}},
    {3831, {{2, kWhole, 1, 50, 20387}, {2, kWhole, 1, 50, 20387}, {5, kDecimal, 3, 50, 20159},
            text(11)}},
    {4407, {{3, kWhole, 0, 999}}},
    {4408, {{3, kWhole, 0, 999}}},
    {4409, {{3, kWhole, 0, 999}}},
    {4410, {{3, kWhole, 0, 999}}},
    {4412, {text(1)}},
    {4413, {text(1)}},
    {4502, {{4, kDecimal, -273, 9999, 20423}}},
    {4514, {{5, kDecimal, 0.5, 10, 20424}}},
};
// clang-format on

TEST(DialogValidators, TheTableHoldsEveryCreatorRowWithEdits) {
    std::set<std::int32_t> withEdits, inTable;
    for (const orvw2::CreatorRow* row : orvw2::CreatorRows())
        if (row->dialog && row->dialog->nEdit > 0) withEdits.insert(row->id);
    for (const Element& e : kElements) {
        EXPECT_TRUE(inTable.insert(e.id).second) << e.id << " twice";
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr) << e.id;
        ASSERT_NE(row->dialog, nullptr) << e.id;
        EXPECT_EQ(row->dialog->nEdit, static_cast<int>(e.edits.size())) << e.id;
    }
    EXPECT_EQ(inTable, withEdits);
}

// The quantity name as the dialog gets it: the string, at most 31 characters.
std::string quantityName(int id) {
    if (id == 0) return {};
    return plat::res::stringOr("orvw2", id).substr(0, 31);
}

// Edit `i` of the open dialog as the table gives it.
void expectEdit(plat::win::HWND dialog, int i, const Edit& want) {
    SCOPED_TRACE(testing::Message() << "edit " << 9920 + i);
    plat::win::Control* c = plat::win::controlOf(plat::win::GetDlgItem(dialog, 9920 + i));
    ASSERT_NE(c, nullptr) << "no edit";
    EXPECT_EQ(c->limit(), want.len);
    auto* whole = dynamic_cast<orvw::TRangeValidatorOrv*>(c->validator.get());
    auto* decimal = dynamic_cast<orvw::TFilterValidatorOrv*>(c->validator.get());
    switch (want.check) {
        case Check::None:
            EXPECT_EQ(whole, nullptr);
            EXPECT_EQ(decimal, nullptr);
            break;
        case Check::Whole:
            ASSERT_NE(whole, nullptr) << "a whole-number validator";
            EXPECT_EQ(whole->GetMin(), static_cast<long>(want.min));
            EXPECT_EQ(whole->GetMax(), static_cast<long>(want.max));
            EXPECT_EQ(whole->name(), quantityName(want.name));
            break;
        case Check::Decimal:
            ASSERT_NE(decimal, nullptr) << "a decimal validator";
            EXPECT_DOUBLE_EQ(decimal->GetMin(), want.min);
            EXPECT_DOUBLE_EQ(decimal->GetMax(), want.max);
            EXPECT_EQ(decimal->name(), quantityName(want.name));
            break;
    }
}

class DialogValidators : public componenttest::SymbolObjectTest,
                         public ::testing::WithParamInterface<Element> {};

// The element is placed as a new symbol; its dialog, once shown, is read and cancelled.
TEST_P(DialogValidators, EachEditHasTheCheckOfItsTable) {
    const Element& e = GetParam();
    const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
    ASSERT_NE(row, nullptr);
    bool seen = false;
    person_->onDialog =
        [&](const plat::user::DialogView& view) -> std::optional<plat::user::DialogAction> {
        if (view.templateId == row->dialogId && !seen) {
            seen = true;
            const plat::win::HWND dialog = plat::win::GetActiveWindow();
            for (std::size_t i = 0; i < e.edits.size(); ++i)
                expectEdit(dialog, static_cast<int>(i), e.edits[i]);
        }
        return plat::user::DialogAction{};
    };
    obj_->m_id = static_cast<std::uint32_t>(e.id);
    obj_->m_mode = orvw::kModeCreate;
    obj_->Pass(orvw::kModeCreate);
    EXPECT_TRUE(seen) << "dialog " << row->dialogId << " was not shown";
}

std::string nameOf(const ::testing::TestParamInfo<Element>& info) {
    return std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(Elements, DialogValidators, ::testing::ValuesIn(kElements), nameOf);

}  // namespace
}  // namespace validatortest
