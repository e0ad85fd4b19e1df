// Catalogue 38's common parts: the label, the sub-shapes, the reading of a record, the
// existing/projected rule and the variant dialogs with their enabling rules.
#include "communication/svyaz_common.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "components/filled_parts.h"
#include "components/record_rules.h"
#include "dialogs/dialog_baza.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "records.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

// ---- text and sub-shapes

void TextSvyaz(double x, double y, double height, const char* text, bool vertical, bool centred) {
    // Null is tested before the first byte is read, so both a null pointer and an empty string end
    // here without creating a text style.
    if (!text || !*text) return;
    const std::int32_t style = orvw::CreateTextStyleObozn(height, 1.0);
    // A zero style means that the length of the text cannot be measured, so nothing is drawn even
    // when no centring was asked for.
    if (style == 0) return;
    if (centred) {
        const double half = GetTextLength(text, static_cast<std::uint32_t>(style)) / 2;
        // A vertical line advances along y, so its start moves down and x stays. A text 10 long
        // centred at (0, 0) starts at (0, -5) when vertical and at (-5, 0) when horizontal.
        if (vertical)
            y -= half;
        else
            x -= half;
    }
    orvw::DrawTextLine(x, y, vertical ? 90 : 0, height, 1.0, text, 0);
}

namespace {

constexpr Stroke kTreugolnik[] = {seg(-6, 0, 6, 0), seg(-6, 0, 0, 12), seg(0, 12, 6, 0)};
// The ends lie exactly on the sloping sides of kTreugolnik: at y 2 a side has come in by 2 * 6 /
// 12 = 1, from 6 to 5. Moving the bar up or down needs a new half-width.
constexpr Stroke kTreugolnikBar[] = {seg(-5, 2, 5, 2)};
constexpr Stroke kBlok[] = {seg(0, 3, 0, -3), seg(0, -3, 12, -3), seg(12, -3, 12, 3),
                            seg(12, 3, 0, 3)};
constexpr Stroke kKvadrat[] = {seg(0, -4, 0, 4), seg(0, 4, 8, 4), seg(8, 4, 8, -4),
                               seg(8, -4, 0, -4)};
constexpr Stroke kKvadratBand[] = {seg(8, -2.5, 0, -2.5)};
// Closed contour of the band, used only to bound the hatch. Its upper edge repeats the line of
// kKvadratBand, so the -2.5 must stay the same in both.
constexpr Stroke kKvadratHatch[] = {seg(0, -4, 0, -2.5), seg(0, -2.5, 8, -2.5), seg(8, -2.5, 8, -4),
                                    seg(8, -4, 0, -4)};

// Serves both the style that measures the texts and the calls that draw them; with two different
// heights the centring and the length of the line would no longer fit the drawn text.
constexpr double kDrobHeight = 3.5;

}  // namespace

void AddHotPointSvyaz(double x, double y, std::int32_t type) {
    HP_AddHotPoint(x, y, type, nullptr, 0, nullptr);
}

void HatchSvyaz(Strokes boundary, double step) {
    DrawHatched(0, 45, step, boundary);
}

void FillSvyaz(Strokes boundary) {
    DrawFilled(boundary);
}

void DrawTreugolnikSvyaz(bool bar) {
    DrawStrokes(kTreugolnik);
    if (bar) DrawStrokes(kTreugolnikBar);
}

void DrawStoikaSvyaz(bool projected, double h) {
    // The last stroke, the inner edge of the strip at x -1.5, belongs to the outline, so a
    // projected rack still shows the strip, only unhatched.
    const Stroke rack[] = {seg(0, 0, 0, -h), seg(0, -h, -6, -h), seg(-6, -h, -6, 0),
                           seg(-6, 0, 0, 0), seg(-1.5, 0, -1.5, -h)};
    DrawStrokes(rack);
    if (projected) return;
    const Stroke strip[] = {seg(0, 0, 0, -h), seg(0, -h, -1.5, -h), seg(-1.5, 0, -1.5, -h),
                            seg(-1.5, 0, 0, 0)};
    HatchSvyaz(strip);
}

void DrawBlokSvyaz() {
    DrawStrokes(kBlok);
}

// Leaves its matrix in force, so whatever the caller draws before EndBlokVvodSvyaz is in box
// coordinates. Each call needs the matching end with the same `inout`, or the frame stays open or
// the end points miss the leads.
void BeginBlokVvodSvyaz(bool inout) {
    const double x0 = inout ? 4 : 0;
    // The shift of 4 puts the outer end of the left lead, -4 in the frame, at 0 of the caller's
    // frame; the right lead then ends at 16 + 4 = 20. Without leads the left side of the box
    // itself is at 0.
    Mtr(x0, 0, 0, 1);
    HP_SetMtrHotPoint(x0, 0);
    if (inout) {
        LineSeg(0, 0, -4, 0, kLineMain);
        LineSeg(12, 0, 16, 0, kLineMain);
    }
    DrawBlokSvyaz();
}

void EndBlokVvodSvyaz(bool inout) {
    const std::int32_t type = inout ? kHotPin : kHotNumbered;
    // The coordinates are those of the box frame and must follow the leads drawn by
    // BeginBlokVvodSvyaz: -4 and 16 are the outer lead ends, 0 and 12 the sides of the bare box.
    AddHotPointSvyaz(inout ? -4 : 0, 0, type);
    AddHotPointSvyaz(inout ? 16 : 12, 0, type);
    // Removes the matrix set by BeginBlokVvodSvyaz; it comes last because the points above are
    // given in that frame.
    DeleteMtr();
}

void DrawKvadratSvyaz(bool band, bool projected) {
    DrawStrokes(kKvadrat);
    if (band) DrawStrokes(kKvadratBand);
    // Depends on `projected` alone: an existing square without `band` still gets its hatch, just
    // without the separate band line.
    if (!projected) HatchSvyaz(kKvadratHatch);
}

void DrawDrobSvyaz(const char* upper, const char* lower) {
    // Nulls become empty strings first, because everything below tests the first byte of both
    // texts.
    if (!upper) upper = "";
    if (!lower) lower = "";
    const std::int32_t style = orvw::CreateTextStyleObozn(kDrobHeight, 1.0);
    if (style == 0) return;
    if (!*upper && !*lower) return;
    const auto st = static_cast<std::uint32_t>(style);
    const double lu = *upper ? GetTextLength(upper, st) : 0;
    const double ll = *lower ? GetTextLength(lower, st) : 0;
    const double w = std::max(lu, ll);
    if (*upper && *lower) {
        // With an upper text 10 long and a lower one 6 long, w is 10: the line runs from x 6 to
        // 16, the upper text starts at 6 and the lower at 6 + (10 - 6) / 2 = 8. The lower text,
        // 3.5 high from y 0.5, ends at 4, below the line at 5.
        LineSeg(6, 5, 6 + w, 5, kLineThin);
        orvw::DrawTextLine(6 + (w - lu) / 2, 6, 0, kDrobHeight, 1.0, upper, 0);
        orvw::DrawTextLine(6 + (w - ll) / 2, 0.5, 0, kDrobHeight, 1.0, lower, 0);
        return;
    }
    // Exactly one text is non-empty here, since both-empty and both-filled have already returned.
    orvw::DrawTextLine(6, 3, 0, kDrobHeight, 1.0, *upper ? upper : lower, 0);
}

void DrawTreugolnikStilSvyaz(std::int32_t style) {
    const Stroke triangle[] = {seg(-5, 0, 5, 0, style), seg(-5, 0, 0, 10, style),
                               seg(5, 0, 0, 10, style)};
    DrawStrokes(triangle);
}

// ---- the existing/projected rule

namespace {
// The part texts are keys as well as descriptions: ProjectedFormOf compares them whole, so
// rewording one here changes the answer for a caller that passes the old wording.
constexpr ProjectedException kProjectedExceptions[] = {
    {3802, ProjectedForm::ThickLine, "simplified station line"},
    {3803, ProjectedForm::ThickLine, "simplified station line"},
    {3818, ProjectedForm::HatchedWhatever, "working amplifiers"},
    {3820, ProjectedForm::GappedSides, "channel block cell sides"},
    {3821, ProjectedForm::DashedCircle, "cable well circle"},
    {3822, ProjectedForm::LineStyle9, "schematic cabinet frame"},
};
}  // namespace

std::span<const ProjectedException> ProjectedExceptions() {
    return kProjectedExceptions;
}

ProjectedForm ProjectedFormOf(std::int32_t id, const char* part) {
    // The first matching row wins, and a null part matches on the id alone; a second row for the
    // same id could then be reached only by its part text. For 3818 a null part gives
    // HatchedWhatever, while a part not listed for it falls through to EmptiesHatches.
    for (const ProjectedException& e : kProjectedExceptions)
        if (e.id == id && (!part || std::string_view(part) == e.part)) return e.form;
    return ProjectedForm::EmptiesHatches;
}

bool HatchesDrawn(ProjectedForm form, bool projected) {
    // The forms that change an outline lose their hatches too: a projected DashedCircle gives
    // false here.
    return form == ProjectedForm::HatchedWhatever || !projected;
}

std::int32_t ProjectedLineStyle(ProjectedForm form, bool projected) {
    if (!projected) return kLineMain;
    switch (form) {
        case ProjectedForm::ThickLine:
            return kLineThick;
        case ProjectedForm::LineStyle9:
            return kLineThickDashed;
        // GappedSides and DashedCircle land here as well: they change the shape of the outline,
        // not its line style, so the drawing code has to handle them itself.
        default:
            return kLineMain;
    }
}

// ---- the record

PssRecord::PssRecord(const CreatorRow& row, const std::uint8_t* record)
    : row_(row), record_(record) {}

std::uint32_t PssRecord::Word(int index) const {
    return RecordWord(record_, index);
}

std::int32_t PssRecord::Fold(int first, int count) const {
    // Radios 0, 0, 1 give 2. A group with no radio on gives 0, which cannot be told from its first
    // radio being on, and radios 1 and 2 on together give 3.
    return WeightedRadios(record_, first, count, 0);
}

bool PssRecord::Check(int index) const {
    // The check box words follow all the radio words, so the index is shifted by the radio count
    // of the dialog: with 9 radios Check(1) reads word 10. A row without a dialog has no shift.
    const int radios = row_.dialog ? row_.dialog->nRadio : 0;
    return Word(radios + index) != 0;
}

const char* PssRecord::Text(int index) const {
    return RecordText(row_, record_, index);
}

double PssRecord::Number(int index) const {
    // Text that does not begin with a number gives 0, and reading stops at the first character
    // that does not fit.
    return std::atof(Text(index));
}

std::int32_t PssRecord::Count(int index) const {
    // Takes the leading digits only, so "12a" counts as 12 and an empty edit as 0; a minus sign is
    // accepted, so the result can be negative.
    return static_cast<std::int32_t>(std::atol(Text(index)));
}

// ---- the variant dialogs

namespace {

bool checked(pw::HWND dialog, std::int32_t id) {
    // Only BST_CHECKED counts as on; an indeterminate check box counts as off.
    return pw::SendMessage(pw::GetDlgItem(dialog, id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

bool termHolds(pw::HWND dialog, const EnableTerm& t) {
    // Only the first slot decides whether the list is empty, so ids must be filled in from the
    // front: a list with 0 first would count as empty and hold for any state.
    bool any = t.anyOn[0] == 0;
    for (std::int32_t id : t.anyOn)
        if (id != 0 && checked(dialog, id)) any = true;
    if (!any) return false;
    for (std::int32_t id : t.noneOn)
        if (id != 0 && checked(dialog, id)) return false;
    if (t.nonEmptyEdit != 0) {
        const pw::HWND edit = pw::GetDlgItem(dialog, t.nonEmptyEdit);
        // An edit that does not exist in the dialog fails the term, just like an empty one. A
        // single space is enough to pass, as the text is not trimmed.
        if (!edit || pw::GetWindowText(edit).empty()) return false;
    }
    return true;
}

bool isClickRule(const EnableRule& rule) {
    // The kind of a rule is read from the first slot alone, so the radios of a click rule must
    // start there.
    return rule.clicks[0] != 0;
}

void enableTargets(pw::HWND dialog, const EnableRule& rule, bool on) {
    for (std::int32_t id : rule.targets)
        if (id != 0)
            if (pw::HWND h = pw::GetDlgItem(dialog, id)) pw::EnableWindow(h, on);
}

}  // namespace

// The terms are alternatives. For the OK button of 12362, radio(6) off satisfies the first term;
// with radio(6) on that term fails and the second asks for text in kEdit3.
bool RuleHolds(pw::HWND dialog, const EnableRule& rule) {
    for (const EnableTerm& t : rule.terms) {
        const bool empty = t.anyOn[0] == 0 && t.noneOn[0] == 0 && t.nonEmptyEdit == 0;
        // An unused term must be skipped, not tested: termHolds finds nothing against it and
        // returns true, so every rule with a single term would hold all the time.
        if (empty) continue;
        if (termHolds(dialog, t)) return true;
    }
    // A rule whose terms are all unused ends here, and its controls stay disabled.
    return false;
}

// Only a view of the rules is kept, and the handlers below refer to its elements, so the array
// must outlive the dialog. The tables of this file are constants and do; a caller of
// ExecuteParWinPss must see to it for its own.
TParWinPss::TParWinPss(std::int32_t dialogId, orvw::ParWinOpcData* data,
                       std::span<const EnableRule> rules)
    : TParWinOpc(dialogId, data), rules_(rules) {
    auto& r = responses();
    for (const EnableRule& rule : rules_) {
        if (isClickRule(rule)) {
            // Each listed radio reapplies all the click rules, not just this one, so the handler
            // needs no reference to the rule.
            for (std::int32_t radio : rule.clicks)
                if (radio != 0) r.onCommand(radio, [this] { applyClickRules(); });
            continue;
        }
        // The handler captures the element of the table, which the loop variable merely names, so
        // it remains valid after the constructor. The rule is evaluated afresh at each request and
        // so follows edits and check boxes without a click.
        for (std::int32_t id : rule.targets)
            if (id != 0)
                r.onEnable(id, [this, &rule](pw::CommandEnabler& ce) {
                    ce.Enable(RuleHolds(GetHandle(), rule));
                });
    }
}

void TParWinPss::SetupWindow() {
    TParWinOpc::SetupWindow();
    // Comes after the base set-up because the rules read the live state of the buttons through the
    // window handle. Without this call the click rules would have no effect until the first click.
    applyClickRules();
}

void TParWinPss::applyClickRules() {
    // Idle rules are left out, as their controls are answered through the onEnable handlers.
    for (const EnableRule& rule : rules_)
        if (isClickRule(rule)) enableTargets(GetHandle(), rule, RuleHolds(GetHandle(), rule));
}

bool ExecuteParWinPss(std::int32_t dialogId, orvw::ParWinOpcData* desc,
                      std::span<const EnableRule> rules) {
    orvw::ModalDlgPtr<TParWinPss> dialog(new TParWinPss(dialogId, desc, rules));
    const int result = dialog->Execute();
    dialog.reset();
    // Any other way of closing the dialog gives false.
    return result == pw::IDOK;
}

namespace {

using orvw::kIdOk;
constexpr std::int32_t kGroup1 = 9933, kGroup2 = 9934;
constexpr std::int32_t kLabel1 = 9941, kLabel2 = 9942;
constexpr std::int32_t kEdit1 = orvw::kIdFirstEdit, kEdit2 = kEdit1 + 1, kEdit3 = kEdit1 + 2;
constexpr std::int32_t kHistory1 = orvw::kIdFirstHistoryButton, kHistory2 = kHistory1 + 1,
                       kHistory3 = kHistory1 + 2;
constexpr std::int32_t kUpDown1 = orvw::kIdFirstUpDown, kUpDown2 = kUpDown1 + 1;
constexpr std::int32_t kCheck1 = orvw::kIdFirstCheck;
// Radio button n of a dialog, counted from 1 (9971).
constexpr std::int32_t radio(int n) {
    // The - 1 makes radio(1) the first id itself; radio(12) is then 9971 + 11 = 9982.
    return orvw::kIdFirstRadio + n - 1;
}

// clang-format off
// 12350: the abbreviation inside belongs to the network node.
constexpr EnableRule kUspRules[] = {
    {.targets = {kEdit2, kLabel1, kHistory2}, .terms = {{.anyOn = {radio(1)}}}},
};
// 12351: the full form alone has an abbreviation.
constexpr EnableRule kOkstanRules[] = {
    {.targets = {kEdit2, kLabel1, kHistory2}, .terms = {{.noneOn = {kCheck1}}}},
};
// 12352: the simplified coupling and combining apparatus draw no inputs.
constexpr EnableRule kAppreobrRules[] = {
    {.targets = {kCheck1 + 1},
     .terms = {{.noneOn = {kCheck1}}, {.noneOn = {radio(12), radio(13)}}}},
};
// 12354: a common amplifier has no marks; the texts belong to the marks "Прочие".
constexpr EnableRule kUsstanRules[] = {
    {.targets = {radio(5), radio(6), radio(7), radio(8), radio(9), radio(10), radio(11),
                 radio(12), kGroup1, kGroup2},
     .terms = {{.noneOn = {radio(2)}}},
     .clicks = {radio(1), radio(2)}},
    {.targets = {kEdit1, kLabel1, kHistory1},
     .terms = {{.anyOn = {radio(8)}, .noneOn = {radio(2)}}}},
    {.targets = {kEdit2, kLabel2, kHistory2},
     .terms = {{.anyOn = {radio(12)}, .noneOn = {radio(2)}}}},
};
// 12358: the telephone node and the first telephone station have no abbreviation inside.
constexpr EnableRule kUstrtelsRules[] = {
    {.targets = {kEdit2, kLabel1, kHistory2}, .terms = {{.noneOn = {radio(1), radio(2)}}}},
};
// 12359: the kind of apparatus and the abbreviation inside follow the symbol.
constexpr EnableRule kTelappRules[] = {
    {.targets = {radio(11), radio(12), kGroup1},
     .terms = {{.anyOn = {radio(4), radio(5), radio(6)}}}},
    {.targets = {kEdit2, kLabel1, kHistory2},
     .terms = {{.anyOn = {radio(1), radio(2), radio(5), radio(6)}}}},
};
// 12360: the side texts belong to the general symbol and the one with a concentrator.
constexpr EnableRule kTeluzlRules[] = {
    {.targets = {kEdit2, kEdit3, kLabel1, kLabel2, kHistory2, kHistory3},
     .terms = {{.anyOn = {radio(1), radio(4)}}}},
};
// 12361: the first direct-connection station has no kind of its own.
constexpr EnableRule kStkomkRules[] = {
    {.targets = {radio(8), radio(9), kGroup1}, .terms = {{.noneOn = {radio(4)}}}},
};
// 12362: the type text must be given when it is drawn; the counts belong to the first three
// symbols; the inputs and outputs to every symbol but the type text.
constexpr EnableRule kApdisksigRules[] = {
    {.targets = {kIdOk}, .terms = {{.noneOn = {radio(6)}}, {.nonEmptyEdit = kEdit3}}},
    {.targets = {radio(7), radio(8), kGroup1}, .terms = {{.noneOn = {radio(4), radio(6)}}}},
    {.targets = {kEdit1, kEdit2, kLabel1, kLabel2, kUpDown1, kUpDown2},
     .terms = {{.anyOn = {radio(1), radio(2), radio(3)}}}},
    {.targets = {kCheck1, kCheck1 + 1}, .terms = {{.noneOn = {radio(6)}}}},
    {.targets = {kCheck1 + 2}, .terms = {{.anyOn = {radio(4), radio(6)}}}},
};
// clang-format on

struct DialogRules {
    std::int32_t dialogId;
    std::span<const EnableRule> rules;
};
// Links a dialog id to its rules for EnableRulesOf, which the TParWinPssOf constructor calls. A
// table of rules without a row here is never applied by those classes.
const DialogRules kDialogRules[] = {
    {kDlgPssUsp, kUspRules},
    {kDlgPssOkstan, kOkstanRules},
    {kDlgPssAppreobr, kAppreobrRules},
    {kDlgPssUsstan, kUsstanRules},
    {kDlgPssUstrtels, kUstrtelsRules},
    {kDlgPssTelapp, kTelappRules},
    {kDlgPssTeluzl, kTeluzlRules},
    {kDlgPssStkomk, kStkomkRules},
    {kDlgPssApdisksig, kApdisksigRules},
};

// `Dialog` is a class that takes the record alone, because TParWinPssOf has already bound the
// dialog id and the rules; ExecuteParWinPss is the counterpart that receives both at run time.
template <class Dialog>
bool runNamed(orvw::ParWinOpcData* desc) {
    orvw::ModalDlgPtr<Dialog> dialog(new Dialog(desc));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

}  // namespace

std::span<const EnableRule> EnableRulesOf(std::int32_t dialogId) {
    for (const DialogRules& d : kDialogRules)
        if (d.dialogId == dialogId) return d.rules;
    // An unlisted dialog gets an empty span and runs with no enabling rules; this is not treated
    // as an error.
    return {};
}

bool ExecuteParWinPssUsp(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssUsp>(desc);
}
bool ExecuteParWinPssOkstan(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssOkstan>(desc);
}
// The second check box is disabled only when both terms fail: the first check box is on and so is
// radio(12) or radio(13).
bool ExecuteParWinPssAppreobr(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssAppreobr>(desc);
}
// Of the tables above this dialog's is the one with a click rule: its marks switch on a click of
// radio(1) or radio(2), while its two texts follow idle rules.
bool ExecuteParWinPssUsstan(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssUsstan>(desc);
}
bool ExecuteParWinPssUstrtels(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssUstrtels>(desc);
}
// Radios 5 and 6 enable both the kind and the inner text, 4 only the kind, 1 and 2 only the text,
// and 3 neither.
bool ExecuteParWinPssTelapp(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssTelapp>(desc);
}
bool ExecuteParWinPssTeluzl(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssTeluzl>(desc);
}
bool ExecuteParWinPssStkomk(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssStkomk>(desc);
}
// The rules here reach the OK button too, so with radio(6) on and the third edit empty it is
// disabled.
bool ExecuteParWinPssApdisksig(orvw::ParWinOpcData* desc) {
    return runNamed<TParWinPssApdisksig>(desc);
}

}  // namespace orvw2
