// Logic gates: the creator of elements 1403-1407, the drawing and the gate dialog with its keypad.
#include "microchips/logic_gates.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/dialog_controls.h"
#include "dialogs/dialog_baza.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "microchips/draw_mikros.h"
#include "microchips/pin_text_boxes.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "sheets/style_sheets.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/owl/tcontrols.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr std::uint32_t kLogElemFlags = 0xA3;
constexpr std::int32_t kMain = 1;
constexpr int kFirstId = 1403, kLastId = 1407;

// The dialog's controls.
constexpr int kIdDigit1 = 9901;  // 9901..9909 the digits 1..9, 9910 the digit 0
constexpr int kIdDigit0 = 9910;
constexpr int kIdMinus = 9911, kIdPlus = 9912;
constexpr int kIdPrevMinus = 9913, kIdPrevPlus = 9914, kIdNextMinus = 9915, kIdNextPlus = 9916;
constexpr int kIdClearPin = 9917, kIdClearAll = 9918, kIdStyle = 9919;
constexpr int kIdSign = 9941;
constexpr int kIdFirstInputCount = 9951;  // 9951..9958: the inputs 1..8 are there
constexpr int kIdFirstPin = 9971;         // 9971..9978 the inputs, 9979 the output
constexpr int kIdOutputPin = 9979;
constexpr int kIdFirstOutputPos = 9980;  // 9980 middle, 9981..9988 level with input 1..8
constexpr int kOutput = kLogMaxInputs;   // the output's index among the pins

// The text is copied into a std::string because atof needs a terminating null, which a view of the
// field need not have. A field that reads as no number gives 0.
double number(const char (&text)[6]) {
    return std::atof(std::string(orvw::fieldText(text)).c_str());
}

// A pin text as a number: 0 for an empty text or one that reads as none.
int pinNumber(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    // Reading stops at the first character that is no digit, so "12a" counts as 12 and "05" as 5.
    // Zero, negative values and numbers above 999 come back as 0, which the callers take for a pin
    // without a number.
    const long v = std::strtol(s.c_str(), &end, 10);
    if (end == s.c_str() || v <= 0 || v > 999) return 0;
    return static_cast<int>(v);
}

// What sets one element apart from the others. `inputs` is the count a fresh gate starts with,
// while `inverted` is not kept in the record and follows from the element number at each drawing.
struct Gate {
    const char* sign;
    int inputs;
    bool inverted;
    int captionId;  // 0: the template's own
};

Gate gateOf(std::int32_t id) {
    switch (id) {
        case 1403:
            return {"&&", 2, false, kStrLogElemAnd};
        case 1404:
            return {"&&", 2, true, kStrLogElemNand};
        case 1405:
            return {"1", 2, false, kStrLogElemOr};
        case 1406:
            return {"1", 2, true, kStrLogElemNor};
        default:
            return {"1", 1, true, 0};
    }
}

bool terminated(const char* field, std::size_t size) {
    return std::memchr(field, 0, size) != nullptr;
}

}  // namespace

// A pin without a number arrives here as 0, so plus gives it 1 and minus gives it 99.
int LogPinStep(int n, bool plus) {
    if (plus) return n >= 99 ? 1 : n + 1;
    return n < 2 ? 99 : n - 1;
}

bool LogElemRecordSafe(const TDataLogElem& r) {
    // The pins past the eighth would lie beyond the record's table of pin texts.
    if (r.inputs > kLogMaxInputs) return false;
    // MikrosPinText takes a pin as a plain char pointer, so a field with no null inside it would
    // be read on into the next one.
    if (!terminated(r.styleName, sizeof r.styleName) || !terminated(r.sign, sizeof r.sign) ||
        !terminated(r.outputPin, kLogPinChars))
        return false;
    // All eight fields are looked at, also those past `inputs`.
    for (const auto& pin : r.inputPins)
        if (!terminated(pin, kLogPinChars)) return false;
    return true;
}

// The origin is the outer end of the first input pin; the body spans x from l to X and y from a
// down to -a - h. With three inputs at a pitch of 10 the pins lie at y = 0, -10 and -20 and h is
// 20. The output is then at -10 for position 0 (the middle), at 0 for position 1 and at -20 for
// position 3.
void DrawLogElem(const orvw::StilData& style, const TDataLogElem& r, bool inverted) {
    const orvw::StilLogElem& s = style.logElem;
    const double a = number(s.distToInput), step = number(s.pinPitch), l = number(s.pinLength),
                 w = number(s.fieldWidth), d = number(s.outPointerDiam);
    // No more inputs than the record's table of pin texts holds (a stored record of more is
    // refused); fewer than one draw no input and the field of a gate of that many.
    const int n = r.inputs > kLogMaxInputs ? kLogMaxInputs : r.inputs;
    const double h = (static_cast<double>(n) - 1) * step, X = l + w;
    const double yo = r.outputPos == 0 ? -h / 2 : -(static_cast<double>(r.outputPos) - 1) * step;
    // A look number above 3 falls back to 0, so the tests below deal with 0 to 3.
    const int t = s.inverseOutputType > 3 ? 0 : s.inverseOutputType;

    LineSeg(l, a, X, a, kMain);
    LineSeg(l, -a - h, X, -a - h, kMain);
    LineSeg(l, a, l, -a - h, kMain);
    // Looks 0 and 1 centre the circle on the right edge; looks 2 and 3 move it out by its radius,
    // so that it touches the edge from outside.
    if (inverted) Circle(t <= 1 ? X : X + d / 2, yo, d / 2, kMain);
    // In look 0 the right edge is drawn in two pieces that stop at the circle, which leaves its
    // inside empty. In look 1 the edge runs through the circle.
    if (inverted && t == 0) {
        LineSeg(X, a, X, yo + d / 2, kMain);
        LineSeg(X, yo - d / 2, X, -a - h, kMain);
    } else {
        LineSeg(X, a, X, -a - h, kMain);
    }

    // These are copies, so the indents cleared here do not change the caller's style.
    orvw::TextStyleBlock signBlock = s.functionFont, numberBlock = s.pinNumberFont;
    signBlock.indentBelow = 0;
    numberBlock.indentAbove = 0;
    const BoxStyle signStyle = AddBoxStyle(signBlock, s.ownFontFunction);
    const BoxStyle inStyle = AddBoxStyle(numberBlock, s.ownFontPinNumber);
    const BoxStyle outStyle =
        AddBoxStyle(MirroredBoxStyle(numberBlock, kStrFontLogOutPins), s.ownFontPinNumber);
    // The sign hangs from the top edge: its box is put lower than `a` by its own height and the
    // indent above it. With a = 5, a height of 4 and an indent of 1 it stands at y = 0.
    const double signHeight = signStyle.block.height;
    TextBox(signStyle, l, a - signHeight - signStyle.block.indentAbove, w,
            r.sign[0] == '&' ? "&" : "1");

    const bool colon = s.addContactPrefix != 0;
    // Draws one pin number and ties a hot point to it. TextBox has to come first, because the hot
    // point carries the object it answers.
    const auto numberText = [&](const BoxStyle& st, double x, double y, const char* pin) {
        const std::string text = MikrosPinText(pin, colon, s.pinTextFormat);
        const std::uint32_t object = TextBox(st, x, y + st.block.indentBelow, l, text);
        HP_AddHotPoint(0, 0, 4, text.c_str(), object, nullptr);
    };
    for (int i = 0; i < n; ++i) {
        const double y = -i * step;
        LineSeg(0, y, l, y, kMain);
        HP_AddHotPoint(0, y, 1, nullptr, 0, nullptr);
        // A pin without a number still gets its line and its connection hot point; just the text
        // is left out.
        if (pinNumber(orvw::fieldText(r.inputPins[i])) != 0)
            numberText(inStyle, 0, y, r.inputPins[i]);
    }
    // The distance from the right edge to the start of the output line. For a circle of diameter
    // 2, look 0 starts it at the outer rim (1) and look 2 beyond the whole circle (2); looks 1 and
    // 3 start at the edge, so the line crosses the circle. The far end stays at X + l in each
    // case.
    const double e = inverted && t == 0 ? d / 2 : inverted && t == 2 ? d : 0;
    LineSeg(X + e, yo, X + l, yo, kMain);
    HP_AddHotPoint(X + l, yo, 1, nullptr, 0, nullptr);
    if (pinNumber(orvw::fieldText(r.outputPin)) != 0) {
        // The number has to clear the circle even where the line runs through it, so look 3 is
        // shifted by the full diameter here although its line starts at the edge.
        const double shift = !inverted ? 0 : t <= 1 ? d / 2 : d;
        numberText(outStyle, X + shift, yo, r.outputPin);
    }
}

// The gate dialog: the pins are the radio buttons 9971..9979, whose texts are their numbers;
// the one checked is the current pin.
class TParWinLogElement : public orvw::TDialogBaza {
  public:
    // A null caption becomes an empty string, which SetupWindow takes as the order to leave the
    // template's title alone.
    TParWinLogElement(int resId, TDataLogElem* record, const char* caption)
        : TDialogBaza(resId), record_(record), caption_(caption ? caption : "") {
        bindHelp();
        auto& r = responses();
        r.onCommandRange(kIdDigit1, kIdDigit0, [this](int id) {
            digit(id == kIdDigit0 ? '0' : static_cast<char>('1' + (id - kIdDigit1)));
        });
        r.onCommand(kIdMinus, [this] { stepCurrent(false); });
        r.onCommand(kIdPlus, [this] { stepCurrent(true); });
        r.onCommand(kIdPrevMinus, [this] { move(false, false); });
        r.onCommand(kIdPrevPlus, [this] { move(false, true); });
        r.onCommand(kIdNextMinus, [this] { move(true, false); });
        r.onCommand(kIdNextPlus, [this] { move(true, true); });
        r.onCommand(kIdClearPin, [this] { setPin(current(), ""); });
        r.onCommand(kIdClearAll, [this] {
            for (int p = 0; p <= kOutput; ++p) setPin(p, "");
        });
        // The emptied name goes straight into the caller's record, not at OK. CreateFantomLogElem
        // reads it as the sign to load the default style again and to store that style's name.
        r.onCommand(kIdStyle, [this] {
            if (orvw::SetParamStilLogElem()) record_->styleName[0] = 0;
        });
        // The range starts at the box of input 3, because inputs 1 and 2 cannot be switched off.
        // Id 9953 gives 9953 - 9951 + 1 = 3.
        r.onCommandRange(kIdFirstInputCount + 2, kIdFirstInputCount + kLogMaxInputs - 1,
                         [this](int id) { inputCountClicked(id - kIdFirstInputCount + 1); });
    }

    void SetupWindow() override {
        TDialogBaza::SetupWindow();
        if (!caption_.empty()) pw::SetWindowText(GetHandle(), caption_);
        const int n = record_->inputs;
        // The boxes work as a bar: a count of n has boxes 1 to n checked.
        for (int k = 1; k <= kLogMaxInputs; ++k)
            SetChecked(*this, kIdFirstInputCount + k - 1, k <= n);
        for (int i = 0; i < (hasCounts() ? kLogMaxInputs : 1); ++i)
            setPin(i, orvw::fieldText(record_->inputPins[i]));
        setPin(kOutput, orvw::fieldText(record_->outputPin));
        select(0);
        // A stored position outside 0..8 checks no button, and CmOk then stores 0.
        for (int k = 0; k <= kLogMaxInputs; ++k)
            SetChecked(*this, kIdFirstOutputPos + k, k == record_->outputPos);
        const std::string sign(orvw::fieldText(record_->sign));
        if (pw::HWND h = GetDlgItem(kIdSign)) pw::SetWindowText(h, sign);
        enableByCount();
    }

    void CmOk() override {
        const int n = hasCounts() ? inputCount() : 1;
        // The result is built in a copy, so a refused dialog leaves the record's pins and counts
        // as they were. Clearing the pin fields first also drops the numbers of inputs beyond the
        // count.
        TDataLogElem r = *record_;
        std::memset(r.inputPins, 0, sizeof r.inputPins);
        std::memset(r.outputPin, 0, sizeof r.outputPin);
        int numbers[kLogMaxInputs + 1] = {};
        const auto take = [&](int pin, char(&field)[kLogPinChars]) {
            const std::string text = pinText(pin);
            numbers[pin] = pinNumber(text);
            // A text that does not read as a number from 1 to 999 leaves the field empty. The cut
            // to two characters keeps room for the null.
            if (numbers[pin] != 0) orvw::setFieldText(field, text.substr(0, kLogPinChars - 1));
        };
        take(kOutput, r.outputPin);
        for (int i = 0; i < n; ++i) take(i, r.inputPins[i]);
        // Each numbered input is compared with the output and with the inputs after it, by value:
        // "5" and "05" clash. Pins without a number are skipped, so several of them may be empty.
        for (int i = 0; i < n; ++i) {
            if (numbers[i] == 0) continue;
            bool twice = numbers[i] == numbers[kOutput];
            for (int j = i + 1; j < n; ++j) twice = twice || numbers[i] == numbers[j];
            if (twice) {
                ORV_MessageOrv(orvw::orvw2String(kErrMikrosSamePin).c_str(), 1);
                return;
            }
        }
        r.inputs = n;
        r.outputPos = 0;
        if (hasCounts())
            for (int k = 0; k <= kLogMaxInputs; ++k)
                if (IsChecked(*this, kIdFirstOutputPos + k)) r.outputPos = k;
        *record_ = r;
        CloseWindow(pw::IDOK);
    }

  private:
    // Tells the two templates apart: without the count boxes the gate has a single input and its
    // output stays in the middle.
    bool hasCounts() const { return GetDlgItem(kIdFirstInputCount) != 0; }
    static int pinId(int pin) { return pin == kOutput ? kIdOutputPin : kIdFirstPin + pin; }
    std::string pinText(int pin) const {
        const pw::HWND h = GetDlgItem(pinId(pin));
        return h ? pw::GetWindowText(h) : std::string();
    }
    void setPin(int pin, std::string_view text) {
        if (pw::HWND h = GetDlgItem(pinId(pin))) pw::SetWindowText(h, text);
    }
    // The highest checked box gives the count. It does not fall below 2, even with no box checked.
    int inputCount() const {
        int n = 0;
        for (int k = 1; k <= kLogMaxInputs; ++k)
            if (IsChecked(*this, kIdFirstInputCount + k - 1)) n = k;
        return n < 2 ? 2 : n;
    }
    int inputs() const { return hasCounts() ? inputCount() : 1; }
    int current() const {
        for (int p = 0; p <= kOutput; ++p)
            if (IsChecked(*this, pinId(p))) return p;
        return 0;
    }
    void select(int pin) {
        for (int p = 0; p <= kOutput; ++p) SetChecked(*this, pinId(p), p == pin);
    }

    void digit(char c) {
        const int pin = current();
        std::string text = pinText(pin);
        // Two digits are the limit, so a third one starts a new number: 1, 2, 3 pressed in turn
        // give "1", "12", "3".
        text = text.size() >= 2 ? std::string(1, c) : text + c;
        setPin(pin, text);
    }
    void stepCurrent(bool plus) {
        const int pin = current();
        setPin(pin, std::to_string(LogPinStep(pinNumber(pinText(pin)), plus)));
    }
    // To the next pin (or the previous one); an empty pin gets the number of the pin left,
    // stepped by `plus`.
    void move(bool next, bool plus) {
        const int pin = current(), n = inputs();
        int to;
        // The pins form a ring: inputs 0 to n - 1, then the output, then input 0 again. The output
        // has the fixed index 8, so the step between it and the last input in use is spelled out.
        if (next)
            to = pin == kOutput ? 0 : pin == n - 1 ? kOutput : pin + 1;
        else
            to = pin == 0 ? kOutput : pin == kOutput ? n - 1 : pin - 1;
        const int from = pinNumber(pinText(pin));
        // A number already at the target is kept. Going from a pin numbered 4 to an empty one by
        // plus writes 5 there; from 1 by minus it writes 99.
        if (pinNumber(pinText(to)) == 0 && from != 0)
            setPin(to, std::to_string(LogPinStep(from, plus)));
        select(to);
    }
    void inputCountClicked(int k) {
        const bool on = IsChecked(*this, kIdFirstInputCount + k - 1);
        // A box switched on takes all below it along; one switched off takes all above it and
        // itself out. With five inputs, clearing box 4 leaves three, and checking box 7 gives
        // seven.
        for (int j = 3; j <= kLogMaxInputs; ++j)
            SetChecked(*this, kIdFirstInputCount + j - 1, on ? j <= k : j < k);
        const int n = inputCount();
        for (int i = n; i < kLogMaxInputs; ++i) setPin(i, "");
        // The current pin must not be an input that has just gone. The output's index is above any
        // smaller count and would match too, so it is excluded.
        if (const int pin = current(); pin != kOutput && pin >= n) select(n - 1);
        // An output level with a removed input moves to the last one left.
        for (int j = n + 1; j <= kLogMaxInputs; ++j)
            if (IsChecked(*this, kIdFirstOutputPos + j)) {
                SetChecked(*this, kIdFirstOutputPos + j, false);
                SetChecked(*this, kIdFirstOutputPos + n, true);
            }
        enableByCount();
    }
    void enableByCount() {
        if (!hasCounts()) return;
        // The first two boxes are locked because a gate in this template has at least two inputs.
        // The loop starts at 3 for the same reason.
        EnableControl(*this, kIdFirstInputCount, false);
        EnableControl(*this, kIdFirstInputCount + 1, false);
        const int n = inputCount();
        for (int j = 3; j <= kLogMaxInputs; ++j) {
            EnableControl(*this, kIdFirstPin + j - 1, j <= n);
            EnableControl(*this, kIdFirstOutputPos + j, j <= n);
        }
    }

    // Belongs to the caller and must outlive the dialog.
    TDataLogElem* record_;
    std::string caption_;
};

bool ExecParWinLogElement(const char* caption, TDataLogElem* record) {
    if (!record) return false;
    // The stored count picks the template, so a record with none or a negative count opens the
    // one-input dialog.
    const bool several = record->inputs >= 2;
    orvw::ModalDlgPtr<TParWinLogElement> dialog(new TParWinLogElement(
        several ? kDlgLogElem : kDlgLogElemNot, record, several ? caption : nullptr));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

void CreateFantomLogElem(std::int32_t elementId) {
    if (elementId < kFirstId || elementId > kLastId) return;
    const Gate gate = gateOf(elementId);
    TDataLogElem record{};
    orvw::StilData style;
    orvw::InitStil(&style, orvw::kStilLogElem);
    orvw::LoadStilLogElem(&style);
    record.inputs = gate.inputs;
    record.outputPos = style.logElem.outputAtCentre ? 0 : 1;
    orvw::setFieldText(record.sign, gate.sign);
    // A slide shows the gate with its defaults and ends before a record is exchanged with the
    // host.
    if (GR_IsCreateSlide()) {
        DrawLogElem(style, record, gate.inverted);
        return;
    }
    // After this call the record may hold a stored gate instead of the defaults, so it has to be
    // checked before its texts are read.
    if (!GR_SetDataToFantomGR(kLogElemFlags, &record, sizeof record)) return;
    if (!LogElemRecordSafe(record)) {
        GR_SeterrorID(orvw::kErrorWrongRecord);
        return;
    }
    if (record.styleName[0]) {
        // A stored gate keeps its style; one that the library no longer has is drawn in the
        // system style.
        orvw::setFieldText(style.name, orvw::fieldText(record.styleName));
        orvw::LoadStilLogElem(&style);
    } else {
        orvw::setFieldText(record.styleName, orvw::fieldText(style.name));
    }
    if (GR_IsEditParam()) {
        const std::string caption = gate.captionId ? orvw::orvw2String(gate.captionId) : "";
        if (!ExecParWinLogElement(gate.captionId ? caption.c_str() : nullptr, &record)) {
            // A cancelled dialog is reported as an error and neither draws nor stores the gate.
            GR_SeterrorID(static_cast<std::uint32_t>(-1));
            return;
        }
        // The name is empty here after the style button was used: the default style may have
        // changed, so it is loaded afresh.
        if (!record.styleName[0]) {
            orvw::InitStil(&style, orvw::kStilLogElem);
            orvw::LoadStilLogElem(&style);
            orvw::setFieldText(record.styleName, orvw::fieldText(style.name));
        }
    }
    DrawLogElem(style, record, gate.inverted);
    // The stored record is the very one just drawn, with its style name filled in.
    GR_InitDataOrvwObjGR(&record, sizeof record);
}

namespace {
// One function serves all five elements and tells them apart by the id it is given.
const CreatorEntry kCreators[] = {{1403, CreateFantomLogElem},
                                  {1404, CreateFantomLogElem},
                                  {1405, CreateFantomLogElem},
                                  {1406, CreateFantomLogElem},
                                  {1407, CreateFantomLogElem}};
const CreatorRegistration kRegistered{kCreators};
}  // namespace

}  // namespace orvw2
