// The push-button station on plans (element 3714): five fixed layouts and one drawn from a
// structure text, a row of the station a line, and the dialog in which the structure is typed,
// with its insert buttons and its live counts of rows and columns.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/creator_engine.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc_data.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "plans/plan_creators.h"
#include "plans/plans.h"
#include "records.h"
#include "res/resources.h"
#include "win/messages.h"
#include "win/owl/tcontrols.h"
#include "win/validator.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr std::int32_t kMain = 1;

void hotPoint(double x, double y) {
    HP_AddHotPoint(x, y, orvw::kHotNumbered, nullptr, 0, nullptr);
}

void box(double halfWidth, double height) {
    LineSeg(-halfWidth, 0, halfWidth, 0, kMain);
    LineSeg(halfWidth, 0, halfWidth, height, kMain);
    LineSeg(halfWidth, height, -halfWidth, height, kMain);
    LineSeg(-halfWidth, height, -halfWidth, 0, kMain);
}

void button(double x, double y) {
    Circle(x, y, 1, kMain);
}

bool lineBreakAt(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n';
}

// The rows and columns of a structure text: one row more than its line breaks (carriage return
// and line feed), and as many columns as its longest line has characters (at least 1). A lone
// carriage return or line feed is a character of its line.
struct StructureSize {
    std::uint32_t rows = 1, columns = 1;
};
StructureSize measure(std::string_view text) {
    StructureSize size;
    std::uint32_t line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lineBreakAt(text, i)) {
            ++size.rows;
            line = 0;
            ++i;
            continue;
        }
        if (++line > size.columns) size.columns = line;
    }
    return size;
}

// ---- the dialog

constexpr int kIdFirstLayout = orvw::kIdFirstRadio;  // 9971
constexpr int kIdArbitrary = kIdFirstLayout + 5;     // 9976
constexpr int kIdStructure = orvw::kIdFirstEdit;     // 9920
constexpr int kIdStructureGroup = 9933;
// The counters: 9943, beside "По горизонтали:", counts the horizontal rows (the lines of the
// text); 9945, beside "По вертикали:", the places of the longest row (its characters).
constexpr int kIdRowsLabel = 9941, kIdAcrossLabel = 9942, kIdRows = 9943;
constexpr int kIdDownLabel = 9944, kIdColumns = 9945;
constexpr int kIdInsertButton = 9901, kIdInsertLamp = 9902, kIdInsertEmpty = 9903;
// The edit's transfer: at most 499 characters and the terminating zero.
constexpr int kStructureTransfer = 500;

class TParWinPlanPostkn : public orvw::TDialogBaza {
  public:
    explicit TParWinPlanPostkn(ParPlanPostkn* record)
        : TDialogBaza(kDlgPlanPostKn),
          layouts_{{this, kIdFirstLayout},     {this, kIdFirstLayout + 1},
                   {this, kIdFirstLayout + 2}, {this, kIdFirstLayout + 3},
                   {this, kIdFirstLayout + 4}, {this, kIdFirstLayout + 5}},
          structure_(this, kIdStructure, kStructureTransfer) {
        // The admitted characters, and the line breaks that the multi-line edit stores.
        const std::string set = plat::res::stringOr(kModule, kStrPostKnChars, "0$_");
        structure_.SetValidator(new pw::FilterValidator(set + "\r\n"));
        bindHelp();
        auto& r = responses();
        r.onCommand(kIdInsertButton, [this] { insert("0"); });
        r.onCommand(kIdInsertLamp, [this] { insert("$"); });
        r.onCommand(kIdInsertEmpty, [this] { insert("_"); });
        for (int id : {kIdStructure, kIdInsertButton, kIdInsertLamp, kIdInsertEmpty,
                       kIdStructureGroup, kIdRowsLabel, kIdAcrossLabel, kIdDownLabel})
            r.onEnable(id, [this](pw::CommandEnabler& ce) { ce.Enable(arbitrary()); });
        r.onEnable(kIdRows, [this](pw::CommandEnabler& ce) {
            ce.Enable(arbitrary());
            ce.SetText(std::to_string(measure(structure_.GetText()).rows));
        });
        r.onEnable(kIdColumns, [this](pw::CommandEnabler& ce) {
            ce.Enable(arbitrary());
            ce.SetText(std::to_string(measure(structure_.GetText()).columns));
        });
        SetTransferBuffer(record);
    }

    void SetupWindow() override {
        TDialogBaza::SetupWindow();
        if (arbitrary()) return;
        for (int id :
             {kIdStructure, kIdRowsLabel, kIdAcrossLabel, kIdRows, kIdDownLabel, kIdColumns,
              kIdStructureGroup, kIdInsertButton, kIdInsertLamp, kIdInsertEmpty})
            if (pw::HWND h = GetDlgItem(id)) pw::EnableWindow(h, false);
    }

  private:
    bool arbitrary() const {
        return pw::SendMessage(GetDlgItem(kIdArbitrary), pw::BM_GETCHECK) == pw::BST_CHECKED;
    }
    // The selection of the edit replaced by one character, which cannot be undone.
    void insert(const char* character) {
        pw::HWND edit = GetDlgItem(kIdStructure);
        if (!edit) return;
        pw::SetFocus(edit);
        pw::SendMessage(edit, pw::EM_REPLACESEL, 0, reinterpret_cast<pw::LPARAM>(character));
    }

    pw::TRadioButton layouts_[6];
    pw::TEdit structure_;
};

std::uint32_t wordOf(const std::uint8_t* record, int i) {
    std::uint32_t w = 0;
    std::memcpy(&w, record + 4 * i, sizeof w);
    return w;
}

}  // namespace

void DrawStrukturaPostKn(const char* structure, std::uint32_t* rows, std::uint32_t* columns) {
    const std::string_view text = structure ? structure : "";
    const StructureSize size = measure(text);
    if (rows) *rows = size.rows;
    if (columns) *columns = size.columns;
    const double halfWidth = 2.5 * size.columns;
    box(halfWidth, 5.0 * size.rows);
    std::size_t i = 0;
    for (std::uint32_t r = 0; r < size.rows && i < text.size(); ++r) {
        const double y = 5.0 * (size.rows - r) - 2.5;
        double x = -2.5 * (size.columns - 1);
        for (; i < text.size() && !lineBreakAt(text, i); ++i, x += 5) {
            if (text[i] == '$')
                DrawLampaSignPlan(x, y);
            else if (text[i] == '0')
                button(x, y);
        }
        i += 2;  // the line break
    }
}

void DrawPostKnPlan(std::uint32_t layout, const char* structure) {
    switch (layout) {
        case 0:
            DrawKvadratCentrPlan(5);
            button(0, 2.5);
            hotPoint(0, 0);
            hotPoint(0, 5);
            hotPoint(-2.5, 2.5);
            hotPoint(2.5, 2.5);
            return;
        case 1:
        case 3:
            box(5, 5);
            if (layout == 1) {
                button(-2.5, 2.5);
                button(2.5, 2.5);
            } else {
                DrawLampaSignPlan(-2.5, 2.5);
                DrawLampaSignPlan(2.5, 2.5);
            }
            hotPoint(0, 0);
            hotPoint(0, 5);
            hotPoint(-5, 2.5);
            hotPoint(5, 2.5);
            return;
        case 2:
            box(7.5, 5);
            button(0, 2.5);
            button(-5, 2.5);
            button(5, 2.5);
            hotPoint(0, 0);
            hotPoint(0, 5);
            hotPoint(-7.5, 2.5);
            hotPoint(7.5, 2.5);
            return;
        case 4:
            box(5, 10);
            button(-2.5, 2.5);
            button(-2.5, 7.5);
            DrawLampaSignPlan(2.5, 2.5);
            DrawLampaSignPlan(2.5, 7.5);
            hotPoint(0, 0);
            hotPoint(0, 10);
            hotPoint(-5, 5);
            hotPoint(5, 5);
            return;
        case 5: {
            std::uint32_t rows = 1, columns = 1;
            if (structure && structure[0] != '\0')
                DrawStrukturaPostKn(structure, &rows, &columns);
            else
                DrawKvadratCentrPlan(5);
            hotPoint(0, 0);
            hotPoint(0, 5.0 * rows);
            hotPoint(-2.5 * columns, 2.5 * rows);
            hotPoint(2.5 * columns, 2.5 * rows);
            return;
        }
        default:
            return;
    }
}

bool ExecuteParWinPlanPostkn(ParPlanPostkn* record) {
    orvw::ModalDlgPtr<TParWinPlanPostkn> dialog(new TParWinPlanPostkn(record));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

bool LaunchParWinPlanPostkn(orvw::ParWinOpcData* descriptor) {
    return ExecuteParWinPlanPostkn(static_cast<ParPlanPostkn*>(descriptor->transfer));
}

void DrawPostKnRecord(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t layout = 0;
    for (int i = 1; i < 6; ++i)
        layout += static_cast<std::uint32_t>(i) * (wordOf(record, i) ? 1 : 0);
    // The structure ends within its field: the engine refuses one without its zero.
    DrawPostKnPlan(layout,
                   reinterpret_cast<const char*>(record + offsetof(ParPlanPostkn, structure)));
}

}  // namespace orvw2
