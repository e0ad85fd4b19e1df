// Catalogue 38, wired communication: what its elements share. The text label and the shared
// sub-shapes; the reading of a catalogue-38 record (the fold of a radio group into a variant,
// the existing/projected pair, check boxes, texts and numbers) with the rule that every group
// has exactly one radio on; the existing/projected rule and the elements that change an outline
// instead of dropping hatches; and the variant dialogs TParWinPss<Name> whose enabling rules are
// tables of EnableRule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "dialogs/par_win_opc.h"
#include "orvw2_ids.h"
#include "win/types.h"

namespace orvw2 {

// The thick dashed line style of the host, beside those of stroke_list.h.
inline constexpr std::int32_t kLineThickDashed = 9;

// A text of the catalogue written in the source as UTF-8 and kept as its Windows-1251 bytes:
// `constexpr SvyazText kOpu("ОПУ");`. A character outside ASCII and the Cyrillic letters stops
// the build.
template <std::size_t N>
struct SvyazText {
    char bytes[N] = {};
    consteval SvyazText(const char (&utf8)[N]) {
        std::size_t out = 0;
        for (std::size_t i = 0; i + 1 < N;) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c < 0x80) {
                bytes[out++] = static_cast<char>(c);
                ++i;
                continue;
            }
            if ((c & 0xE0) != 0xC0 || i + 2 >= N) throw "not a two-byte UTF-8 character";
            const unsigned code =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            i += 2;
            if (code >= 0x410 && code <= 0x44F)
                bytes[out++] = static_cast<char>(0xC0 + (code - 0x410));
            else if (code == 0x401)
                bytes[out++] = static_cast<char>(0xA8);
            else if (code == 0x451)
                bytes[out++] = static_cast<char>(0xB8);
            else
                throw "not a letter of Windows-1251";
        }
    }
    constexpr const char* c_str() const { return bytes; }
};

// ---- text and sub-shapes

// One text line at (x, y), horizontal or at 90 degrees, in the designation style of `height`;
// centred moves it back by half its length along its own direction. Nothing for an empty text or
// when the host gives no style.
void TextSvyaz(double x, double y, double height, const char* text, bool vertical, bool centred);

// Triangle on the base y 0 from x -6 to 6 with its apex at (0, 12), and the bar 2 mm above the
// base when `bar`.
void DrawTreugolnikSvyaz(bool bar);
// Rack 6 mm wide left of x 0, from y 0 down to -h, with its strip x -1.5 .. 0 hatched unless
// projected.
void DrawStoikaSvyaz(bool projected, double h);
// Box 12 x 6: x 0 .. 12, y -3 .. 3.
void DrawBlokSvyaz();
// A station box of the line plans in its own frame: with `inout` the frame starts 4 mm to the
// right and the box gets its 4 mm leads on both sides; the box is drawn. The end puts its two
// end points (pins with the leads, numbered points without) and closes the frame.
void BeginBlokVvodSvyaz(bool inout);
void EndBlokVvodSvyaz(bool inout);
// Square 8 x 8 (x 0 .. 8, y -4 .. 4) with its lower band line when `band` and the band
// (y -4 .. -2.5) hatched unless projected.
void DrawKvadratSvyaz(bool band, bool projected);
// Two texts of height 3.5 stacked over a thin line from x 6, each centred on the wider one;
// one text alone at (6, 3) without a line; nothing when both are empty.
void DrawDrobSvyaz(const char* upper, const char* lower);
// Triangle 10 x 10 (base y 0 from x -5 to 5, apex (0, 10)) in line style `style`.
void DrawTreugolnikStilSvyaz(std::int32_t style);

// A hot point of type `type` with empty name and text.
void AddHotPointSvyaz(double x, double y, std::int32_t type);

// A hatch at 45 degrees with a step of 1.5 mm (or `step`) bounded by `boundary`.
void HatchSvyaz(Strokes boundary, double step = 1.5);
// A solid fill in the colour of line style 1 bounded by `boundary`.
void FillSvyaz(Strokes boundary);

// ---- the existing/projected rule

// Projected leaves the hatches and fills of a symbol empty and keeps its outlines; the
// exceptions change an outline instead, or keep a hatch whatever the pair says.
enum class ProjectedForm : std::uint8_t {
    EmptiesHatches,   // the rule: hatches and fills are not drawn, outlines stay
    ThickLine,        // a line drawn in style 7 when projected, 1 when existing
    GappedSides,      // each side drawn as two pieces with a gap in its middle
    DashedCircle,     // a circle of dashed arcs in place of the full circle
    LineStyle9,       // lines drawn in the thick dashed style 9 when projected, 1 when existing
    HatchedWhatever,  // hatched whether existing or projected
};

struct ProjectedException {
    std::int32_t id;
    ProjectedForm form;
    const char* part;  // which part of the symbol it concerns
};

// The elements of the catalogue whose projected form is no plain emptying of hatches.
std::span<const ProjectedException> ProjectedExceptions();
// The form of `part` (a ProjectedException's part text, or null for any) of element `id`:
// EmptiesHatches unless a listed exception says otherwise.
ProjectedForm ProjectedFormOf(std::int32_t id, const char* part = nullptr);
// Whether the hatches and fills of a part of that form are drawn.
bool HatchesDrawn(ProjectedForm form, bool projected);
// The line style of an outline of that form: the exceptions' own style when projected, the main
// line otherwise (and for every other form).
std::int32_t ProjectedLineStyle(ProjectedForm form, bool projected);

// ---- the record

// The reading of a catalogue-38 parameter record into drawing arguments. Words are numbered
// from 0 over the radio buttons and then the check boxes; edits from 0. A stored record is read
// as it stands: a group without exactly one radio on, or a word other than 0 or 1, gives the
// variant that the fold makes of it, and a drawing function draws nothing for a variant outside
// its element's table.
class PssRecord {
  public:
    PssRecord(const CreatorRow& row, const std::uint8_t* record);

    // The variant: 0 r0 + 1 r1 + ... + k rk over the words first .. first + count - 1, which is
    // the index of the radio on when one is (a sum past 32 bits wraps round).
    std::int32_t Fold(int first, int count) const;
    // A two-radio group as a boolean: true when its second radio is on (projected).
    bool Pair(int first) const { return Word(first + 1) != 0; }
    // The radio word `index` itself.
    std::uint32_t Word(int index) const;
    // Check box `index` (from 0 among the check boxes) as a boolean (word != 0).
    bool Check(int index) const;
    // Two check boxes that add up to a count: c1 + 2 c2.
    std::int32_t CheckSum(int first) const {
        return (Check(first) ? 1 : 0) + (Check(first + 1) ? 2 : 0);
    }
    // The text of edit `index`, ended within its field (empty without that edit).
    const char* Text(int index) const;
    // The text of edit `index` read as a decimal number (atof) and as a count (atol).
    double Number(int index) const;
    std::int32_t Count(int index) const;

  private:
    const CreatorRow& row_;
    const std::uint8_t* record_;
};

// ---- the variant dialogs

// A condition on the dialog's buttons: true when one of `anyOn` is checked (or `anyOn` is
// empty), none of `noneOn` is, and, when `nonEmptyEdit` is not 0, that edit holds at least one
// character. Ids of radios, check boxes and edits; unused entries are 0.
struct EnableTerm {
    static constexpr int kMaxIds = 8;
    std::int32_t anyOn[kMaxIds] = {};
    std::int32_t noneOn[kMaxIds] = {};
    std::int32_t nonEmptyEdit = 0;
};

// One rule of a dialog: its controls are enabled while one of its terms holds. An idle rule is
// asked by the dialog's idle processing for each of its controls; a click rule is applied to all
// of them at once whenever one of its `clicks` radios is clicked, and once when the dialog is
// set up, so that the initial state matches the stored radios.
struct EnableRule {
    static constexpr int kMaxTargets = 12;
    static constexpr int kMaxTerms = 2;
    std::int32_t targets[kMaxTargets] = {};
    EnableTerm terms[kMaxTerms] = {};
    std::int32_t clicks[EnableTerm::kMaxIds] = {};  // click rule: the radios; idle rule: none
};

// The rules of the dialogs of this file's launchers (none for any other dialog).
std::span<const EnableRule> EnableRulesOf(std::int32_t dialogId);

// Whether `rule` holds in the dialog `dialog` now.
bool RuleHolds(plat::win::HWND dialog, const EnableRule& rule);

// The table-driven parameter dialog with enabling rules. A rule never changes the record: a
// disabled control keeps its value and the record keeps it.
class TParWinPss : public orvw::TParWinOpc {
  public:
    TParWinPss(std::int32_t dialogId, orvw::ParWinOpcData* data, std::span<const EnableRule> rules);
    void SetupWindow() override;

  private:
    void applyClickRules();
    std::span<const EnableRule> rules_;
};

// The variant dialog class of one dialog: a TParWinPss on that dialog with its rules.
template <std::int32_t DialogId>
class TParWinPssOf : public TParWinPss {
  public:
    explicit TParWinPssOf(orvw::ParWinOpcData* data)
        : TParWinPss(DialogId, data, EnableRulesOf(DialogId)) {}
};
using TParWinPssUsp = TParWinPssOf<kDlgPssUsp>;
using TParWinPssOkstan = TParWinPssOf<kDlgPssOkstan>;
using TParWinPssAppreobr = TParWinPssOf<kDlgPssAppreobr>;
using TParWinPssUsstan = TParWinPssOf<kDlgPssUsstan>;
using TParWinPssUstrtels = TParWinPssOf<kDlgPssUstrtels>;
using TParWinPssTelapp = TParWinPssOf<kDlgPssTelapp>;
using TParWinPssTeluzl = TParWinPssOf<kDlgPssTeluzl>;
using TParWinPssStkomk = TParWinPssOf<kDlgPssStkomk>;
using TParWinPssApdisksig = TParWinPssOf<kDlgPssApdisksig>;

// Runs a TParWinPss on `dialogId` with `rules` and disposes of it: true when closed with OK.
bool ExecuteParWinPss(std::int32_t dialogId, orvw::ParWinOpcData* desc,
                      std::span<const EnableRule> rules);

// The variant dialogs by name: each runs the dialog of its element with that dialog's rules.
bool ExecuteParWinPssUsp(orvw::ParWinOpcData* desc);        // 12350, element 3801
bool ExecuteParWinPssOkstan(orvw::ParWinOpcData* desc);     // 12351, element 3802
bool ExecuteParWinPssAppreobr(orvw::ParWinOpcData* desc);   // 12352, element 3803
bool ExecuteParWinPssUsstan(orvw::ParWinOpcData* desc);     // 12354, element 3805
bool ExecuteParWinPssUstrtels(orvw::ParWinOpcData* desc);   // 12358, element 3809
bool ExecuteParWinPssTelapp(orvw::ParWinOpcData* desc);     // 12359, element 3810
bool ExecuteParWinPssTeluzl(orvw::ParWinOpcData* desc);     // 12360, element 3811
bool ExecuteParWinPssStkomk(orvw::ParWinOpcData* desc);     // 12361, element 3812
bool ExecuteParWinPssApdisksig(orvw::ParWinOpcData* desc);  // 12362, element 3813
// Defined beside their elements (3817, 3820 to 3822), with their dialogs' rules.
bool ExecuteParWinPssSprovveh(orvw::ParWinOpcData* desc);   // 12366, element 3817
bool ExecuteParWinPssKnkabkan(orvw::ParWinOpcData* desc);   // 12369, element 3820
bool ExecuteParWinPssKolkabkan(orvw::ParWinOpcData* desc);  // 12370, element 3821
bool ExecuteParWinPssHkafkab(orvw::ParWinOpcData* desc);    // 12371, element 3822

}  // namespace orvw2
