// The element parameter record moves into the controls and back byte for byte, in the layout
// the descriptor gives: a u32 per radio, a u32 per check box, each edit's text in editLen + 1
// bytes, with no gaps.
#include <cstring>

#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "paramdlg_fixture.h"
#include "text/cp1251.h"

namespace {

using namespace paramdlg;
using plat::user::DialogAction;

// The i-th text belongs to the i-th edit length, and the words list the radios before the check
// boxes. The changed lists give the whole record expected after OK, not just the differences. For
// example, two radios and edit lengths 2 and 5 give 2 * 4 + 3 + 6 = 17 bytes.
struct RecordCase {
    const char* name;
    int radios, checks;
    std::vector<int> editLens;
    std::size_t size;  // the record's length by the layout
    std::vector<std::uint32_t> words;
    std::vector<std::string> texts;
    std::vector<DialogAction> changes;  // what the person does before OK or Cancel
    std::vector<std::uint32_t> changedWords;
    std::vector<std::string> changedTexts;  // UTF-8
};

// Pairs each text with its edit's length in the form record() takes, after converting it from
// UTF-8 to the single-byte code page. The loop runs over the texts, so lens needs at least as many
// entries.
std::vector<std::pair<std::string, int>> fields(const std::vector<std::string>& texts,
                                                const std::vector<int>& lens) {
    std::vector<std::pair<std::string, int>> out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out.emplace_back(plat::text::cp(texts[i]), lens[i]);
    return out;
}

// clang-format off
const RecordCase kCases[] = {
    {"RadiosFirstThenChecks", 3, 4, {}, 28,
     {0, 1, 0, 1, 0, 1, 1}, {},
     {setRadio(9973), setCheck(9952, 1), setCheck(9951, 0)},
     {0, 0, 1, 0, 1, 1, 1}, {}},
    {"TwoRadiosEditsOfTwoAndFive", 2, 0, {2, 5}, 17,
     {1, 0}, {"7", "4.75"},
     {setRadio(9972), typeText(9920, "123"), typeText(9921, "0.125")},
     {0, 1}, {"12", "0.125"}},
    {"FourEditsBehindTheWords", 1, 2, {1, 3, 8, 29}, 57,
     {1, 0, 1}, {"a", "xyz", "long one", "twenty-nine characters, full"},
     {setCheck(9952, 0), setCheck(9951, 1), typeText(9923, "Кириллица"), typeText(9920, "")},
     {1, 1, 0}, {"", "xyz", "long one", "Кириллица"}},
    {"EditOnly", 0, 0, {6}, 7,
     {}, {"abc"},
     {typeText(9920, "-1.5e3")},
     {}, {"-1.5e3"}},
};
// clang-format on

class ParamRecord : public ParamDlgTest, public ::testing::WithParamInterface<RecordCase> {
  protected:
    static constexpr int kTemplate = 30101;
    static constexpr unsigned char kGuard = 0xA5;

    void SetUp() override {
        ParamDlgTest::SetUp();
        const RecordCase& c = GetParam();
        desc_ = descriptor(c.radios, c.checks, c.editLens);
        addTemplate(kTemplate, desc_);
        in_ = record(c.words, fields(c.texts, c.editLens));
        // Bytes behind the record show a write past its end.
        buffer_ = in_;
        buffer_.resize(in_.size() + 8, kGuard);
        // The pointer is taken after the resize, which can move the vector's storage. Nothing may
        // resize buffer_ while desc_ is in use.
        desc_.transfer = buffer_.data();
    }
    // Extends an expected record by the same eight guard bytes as buffer_, so one comparison
    // covers the record and the bytes behind it.
    std::vector<unsigned char> withGuard(std::vector<unsigned char> r) const {
        r.resize(r.size() + 8, kGuard);
        return r;
    }

    orvw::ParWinOpcData desc_{};
    std::vector<unsigned char> in_, buffer_;
};

// The hand-written size checks both the bytes built by record() and the length the dialog code
// works out.
TEST_P(ParamRecord, LayoutHasTheSizeOfItsFields) {
    EXPECT_EQ(in_.size(), GetParam().size);
    EXPECT_EQ(orvw::ParWinOpcRecordSize(desc_), GetParam().size);
}

TEST_P(ParamRecord, OkWithoutChangesGivesTheSameBytesAndTheControlsShowedThem) {
    person().dialog(press(plat::win::IDOK));
    EXPECT_TRUE(orvw::ExecuteParWinOpc(kTemplate, &desc_));
    EXPECT_EQ(buffer_, withGuard(in_));

    const RecordCase& c = GetParam();
    // A control missing from the view would read as a default entry here, because operator[]
    // inserts one.
    auto byId = seen();
    for (int i = 0; i < c.radios; ++i)
        EXPECT_EQ(byId[orvw::kIdFirstRadio + i].checked, static_cast<int>(c.words[i])) << i;
    // Check words follow the radio words: with three radios, the first check box is compared with
    // words[3].
    for (int i = 0; i < c.checks; ++i)
        EXPECT_EQ(byId[orvw::kIdFirstCheck + i].checked, static_cast<int>(c.words[c.radios + i]))
            << i;
    for (std::size_t i = 0; i < c.texts.size(); ++i)
        EXPECT_EQ(byId[orvw::kIdFirstEdit + static_cast<int>(i)].text, plat::text::cp(c.texts[i]))
            << i;
}

// The expected texts are already cut to the edit's limit: typing 123 into a length of 2 gives 12.
// Unused bytes must be zero, so nine letters typed into the 30-byte field are followed by 21
// zeros, with nothing left of the longer old text.
TEST_P(ParamRecord, OkTakesThePersonsChanges) {
    const RecordCase& c = GetParam();
    for (const auto& a : c.changes) person().dialog(a);
    person().dialog(press(plat::win::IDOK));
    EXPECT_TRUE(orvw::ExecuteParWinOpc(kTemplate, &desc_));
    EXPECT_EQ(buffer_, withGuard(record(c.changedWords, fields(c.changedTexts, c.editLens))));
}

// Queues the same changes as the OK test, so equality with in_ shows that none of them reached the
// record.
TEST_P(ParamRecord, CancelLeavesTheRecordUntouched) {
    for (const auto& a : GetParam().changes) person().dialog(a);
    person().dialog(press(plat::win::IDCANCEL));
    EXPECT_FALSE(orvw::ExecuteParWinOpc(kTemplate, &desc_));
    EXPECT_EQ(buffer_, withGuard(in_));
}

// The case name ends the test's name, so it must be unique among the cases.
INSTANTIATE_TEST_SUITE_P(Descriptors, ParamRecord, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ParamRun = ParamDlgTest;

TEST_F(ParamRun, ADescriptorWithoutControlsMovesNoBytes) {
    // The template has an edit and a check box that the descriptor does not name: they are
    // not part of the record.
    auto shape = descriptor(0, 1, {4});
    addTemplate(30102, shape);
    auto none = descriptor(0, 0, {});
    std::vector<unsigned char> buffer(16, 0x5A);
    none.transfer = buffer.data();
    // Both controls are changed first, so a transfer that followed the template instead of the
    // descriptor would overwrite some of the 0x5A bytes.
    person().dialog({setCheck(9951, 1), typeText(9920, "77"), press(plat::win::IDOK)});
    EXPECT_TRUE(orvw::ExecuteParWinOpc(30102, &none));
    EXPECT_EQ(buffer, std::vector<unsigned char>(16, 0x5A));
}

TEST_F(ParamRun, AnswersFalseWithoutATemplateOrADescriptor) {
    auto d = descriptor(1, 0, {});
    std::uint32_t word = 1;
    d.transfer = &word;
    EXPECT_FALSE(orvw::ExecuteParWinOpc(30199, &d));
    EXPECT_EQ(word, 1u);
    // The template exists by now, so the null descriptor alone accounts for the second false.
    addTemplate(30103, d);
    EXPECT_FALSE(orvw::ExecuteParWinOpc(30103, nullptr));
}

TEST_F(ParamRun, ClosingTheWindowCountsAsCancel) {
    auto d = descriptor(2, 0, {});
    addTemplate(30104, d);
    auto in = record({1, 0}, {});
    // The copy keeps the starting {1, 0} for comparison; a radio change written back would give
    // {0, 1}.
    auto buffer = in;
    d.transfer = buffer.data();
    person().dialog(setRadio(9972));  // then no more answers: the person gives up
    EXPECT_FALSE(orvw::ExecuteParWinOpc(30104, &d));
    EXPECT_EQ(buffer, in);
}

}  // namespace
