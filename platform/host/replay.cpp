// A call log read into calls and played again.
#include "host/replay.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "host/lapi2d5.h"
#include "host/persist_format.h"
#include "text/cp1251.h"

namespace plat::host {

namespace {

// One argument as the log wrote it.
struct Arg {
    // Which fields are filled depends on the argument's kind letter: `real` for d, `whole` for i,
    // w and s, `text` or `null` for t, `bytes` or `null` for b and r. The others keep these
    // defaults, and an o argument fills none of them.
    double real = 0;
    std::int64_t whole = 0;
    // Set only for the bare word null, which keeps a null pointer apart from an empty text or a
    // record of no bytes.
    bool null = false;
    std::string text;  // Windows-1251
    std::vector<std::uint8_t> bytes;
};

}  // namespace

// One logged call, ready to be made any number of times. It owns copies of everything it passes,
// so the log's lines may go once they are read. An argument's index in `args` is the place of its
// letter in the form's kinds, and out-pointers take a slot too: for GetArrayItem, "iios", the size
// is argument 3.
struct CallReplay::Call {
    // A plain function pointer, which the table's lambdas convert to because they capture nothing.
    // It is null until read() copies it from the form, and play() calls it unchecked.
    void (*make)(Call&) = nullptr;
    std::vector<Arg> args;
    std::vector<std::uint8_t> out;  // the out-buffer of the size the call names
};

namespace {

using Call = CallReplay::Call;

// The largest out-buffer a line may ask for: far beyond any record of the interface, and no
// damaged line makes the replay take gigabytes.
constexpr std::int64_t kLargestOut = std::int64_t{1} << 26;

// The accessors below index without a check. They rely on LineReader having stored one Arg for
// each letter of the form, and on the lambda asking for an index whose letter matches the
// accessor.
double D(const Call& c, int k) {
    return c.args[static_cast<std::size_t>(k)].real;
}
// An integer logged in unsigned form wraps to its signed value here: 4294967295 becomes -1.
std::int32_t I(const Call& c, int k) {
    return static_cast<std::int32_t>(c.args[static_cast<std::size_t>(k)].whole);
}
// The reverse of I: a logged -1 becomes 4294967295.
std::uint32_t U(const Call& c, int k) {
    return static_cast<std::uint32_t>(c.args[static_cast<std::size_t>(k)].whole);
}
// The pointer leads into the call's own string and stays good as long as the call is left
// unchanged.
const char* T(const Call& c, int k) {
    const Arg& a = c.args[static_cast<std::size_t>(k)];
    return a.null ? nullptr : a.text.c_str();
}
// A record: null as logged, else its bytes (a record of no bytes is still a pointer).
const void* B(const Call& c, int k) {
    // An empty vector may answer a null data(), so an empty record needs another address; being
    // static, this byte outlives the call.
    static const std::uint8_t kNone = 0;
    const Arg& a = c.args[static_cast<std::size_t>(k)];
    if (a.null) return nullptr;
    return a.bytes.empty() ? &kNone : a.bytes.data();
}
// A window the host keeps its drawing for: only its value matters to the host.
void* W(const Call& c, int k) {
    // Through U first, so that the 32 bits are widened with zeros and not with the sign: -1 gives
    // 0xFFFFFFFF also where pointers have 64 bits.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(U(c, k)));
}
// The buffer is allocated once, when the line is read, and used again by every play; it is not
// cleared in between, so a later play finds in it what the earlier one left.
void* O(Call& c) {
    return c.out.data();
}
// The same buffer as O, for calls that write characters.
char* OC(Call& c) {
    return reinterpret_cast<char*>(c.out.data());
}

// A call of the interface: the kinds of its logged arguments and how it is made.
//   d  a real number               i  an integer
//   t  a text or null              w  an integer that is a window's handle
//   b  a record or null, as long as the size that follows it
//   r  a record or null of the call's fixed size
//   o  an out-pointer              s  an integer: the size of the out-buffer or of the record
struct Form {
    // One letter for each argument in the log's order. The lambda beside it must use the same
    // indexes, as nothing else ties the two together.
    const char* kinds;
    void (*make)(Call&);
    // Compared with the logged record when the line is read, so that the host never gets a fixed
    // record shorter than it expects. It stays 0 for forms without an `r`.
    std::size_t record = 0;  // the size of an `r` record
};

// The table of every playable call, built at the first use. The keys view string literals, which
// live as long as the program. A new entry has to keep the letters, the lambda's indexes and the
// record size in step, and each `b` must be followed at once by its size, because LineReader looks
// for it there.
const std::unordered_map<std::string_view, Form>& forms() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static const auto& table = *new std::unordered_map<std::string_view, Form>{
        // attribute-type libraries and attributes
        {"lbOpenAttrLibrary", {"t", [](Call& c) { lbOpenAttrLibrary(T(c, 0)); }}},
        {"GetArrayCount", {"i", [](Call& c) { GetArrayCount(U(c, 0)); }}},
        {"GetArrayItem", {"iios", [](Call& c) { GetArrayItem(U(c, 0), U(c, 1), O(c), U(c, 3)); }}},
        {"DeleteArray", {"i", [](Call& c) { DeleteArray(U(c, 0)); }}},
        {"CreateAttr",
         {"iiiibst",
          [](Call& c) {
              // The record is argument 4 and its size argument 5, so the size handed on has
              // already been matched with the bytes held.
              CreateAttr(U(c, 0), U(c, 1), U(c, 2), U(c, 3), B(c, 4), U(c, 5), T(c, 6));
          }}},
        {"AddAttrRow", {"ibs", [](Call& c) { AddAttrRow(U(c, 0), B(c, 1), U(c, 2)); }}},
        {"FindAttr", {"iii", [](Call& c) { FindAttr(U(c, 0), U(c, 1), U(c, 2)); }}},
        {"GetAttrRecord",
         {"iios", [](Call& c) { GetAttrRecord(U(c, 0), U(c, 1), O(c), U(c, 3)); }}},
        {"GetAttrColumn",
         {"iiios", [](Call& c) { GetAttrColumn(U(c, 0), U(c, 1), U(c, 2), O(c), U(c, 4)); }}},
        {"GetAttrSize",
         {"ioo",
          [](Call& c) {
              // The two out-pointers have no size in the log, so they point at locals of the
              // lambda; the call's own out-buffer stays empty. The other calls with fixed
              // out-values do the same.
              std::uint32_t rows = 0, columns = 0;
              GetAttrSize(U(c, 0), &rows, &columns);
          }}},
        {"CreateAttrIterator", {"ii", [](Call& c) { CreateAttrIterator(U(c, 0), U(c, 1)); }}},
        {"DeleteAttr", {"ii", [](Call& c) { DeleteAttr(U(c, 0), U(c, 1)); }}},
        {"lbCreateAttrKeyIterator",
         {"iiiiii",
          [](Call& c) {
              lbCreateAttrKeyIterator(U(c, 0), U(c, 1), U(c, 2), U(c, 3), U(c, 4), U(c, 5));
          }}},
        {"lbDeleteAttrByColumn",
         {"iit", [](Call& c) { lbDeleteAttrByColumn(U(c, 0), U(c, 1), T(c, 2)); }}},
        {"lbGetAttrText",
         {"iiooos",
          [](Call& c) {
              // Three out-pointers but one size: the two numbers go to locals, and only the text
              // uses the out-buffer, whose length is argument 5.
              std::uint32_t column = 0, length = 0;
              lbGetAttrText(U(c, 0), U(c, 1), &column, &length, OC(c), U(c, 5));
          }}},
        // the host's configuration and the library loop's end
        {"lbGetConfigFolder",
         {"ttos", [](Call& c) { lbGetConfigFolder(T(c, 0), T(c, 1), OC(c), U(c, 3)); }}},
        {"lbGetHostFolder", {"osi", [](Call& c) { lbGetHostFolder(OC(c), U(c, 1), I(c, 2)); }}},
        {"lbEndLibraryLoop", {"", [](Call&) { lbEndLibraryLoop(); }}},
        // documents, the title block, fragment libraries
        {"OpenDocument", {"ti", [](Call& c) { OpenDocument(T(c, 0), I(c, 1)); }}},
        {"OpenStamp", {"i", [](Call& c) { OpenStamp(U(c, 0)); }}},
        {"ColumnNumber", {"i", [](Call& c) { ColumnNumber(I(c, 0)); }}},
        {"GetStampColumnText", {"", [](Call&) { GetStampColumnText(); }}},
        {"CloseStamp", {"", [](Call&) { CloseStamp(); }}},
        {"lbGetWorkWindowColor", {"", [](Call&) { lbGetWorkWindowColor(); }}},
        {"lbDrawLimborGroup", {"ii", [](Call& c) { lbDrawLimborGroup(U(c, 0), U(c, 1)); }}},
        {"lbCheckFragmentLibrary", {"ti", [](Call& c) { lbCheckFragmentLibrary(T(c, 0), I(c, 1)); }}},
        {"lbFragmentLibrary", {"ti", [](Call& c) { lbFragmentLibrary(T(c, 0), I(c, 1)); }}},
        {"lbExistFragmentInLibrary", {"t", [](Call& c) { lbExistFragmentInLibrary(T(c, 0)); }}},
        {"lbAddFragmentToLibrary", {"tt", [](Call& c) { lbAddFragmentToLibrary(T(c, 0), T(c, 1)); }}},
        // primitives and compound objects
        {"LineSeg", {"ddddi", [](Call& c) { LineSeg(D(c, 0), D(c, 1), D(c, 2), D(c, 3), I(c, 4)); }}},
        {"Circle", {"dddi", [](Call& c) { Circle(D(c, 0), D(c, 1), D(c, 2), I(c, 3)); }}},
        {"ArcByAngle",
         {"dddddii",
          [](Call& c) {
              ArcByAngle(D(c, 0), D(c, 1), D(c, 2), D(c, 3), D(c, 4), I(c, 5), I(c, 6));
          }}},
        {"ArcByPoint",
         {"dddddddii",
          [](Call& c) {
              ArcByPoint(D(c, 0), D(c, 1), D(c, 2), D(c, 3), D(c, 4), D(c, 5), D(c, 6), I(c, 7),
                         I(c, 8));
          }}},
        {"Text",
         {"dddddit",
          [](Call& c) { Text(D(c, 0), D(c, 1), D(c, 2), D(c, 3), D(c, 4), I(c, 5), T(c, 6)); }}},
        {"PointObj", {"ddi", [](Call& c) { PointObj(D(c, 0), D(c, 1), I(c, 2)); }}},
        {"Macro", {"i", [](Call& c) { Macro(I(c, 0)); }}},
        {"Table", {"", [](Call&) { Table(); }}},
        {"Hatch",
         {"iddddd", [](Call& c) { Hatch(I(c, 0), D(c, 1), D(c, 2), D(c, 3), D(c, 4), D(c, 5)); }}},
        {"lbColouring", {"i", [](Call& c) { lbColouring(U(c, 0)); }}},
        {"Paragraph", {"r", [](Call& c) { Paragraph(B(c, 0)); }, 50}},
        {"TextLine", {"iirt", [](Call& c) { ::TextLine(U(c, 0), I(c, 1), B(c, 2), T(c, 3)); }, 4}},
        {"Nurbs", {"iii", [](Call& c) { Nurbs(I(c, 0), I(c, 1), I(c, 2)); }}},
        {"NurbsPoint", {"r", [](Call& c) { ::NurbsPoint(B(c, 0)); }, 24}},
        {"EndObj", {"", [](Call&) { EndObj(); }}},
        {"lbOpenMacro", {"i", [](Call& c) { lbOpenMacro(U(c, 0)); }}},
        // local systems
        {"Mtr", {"dddd", [](Call& c) { Mtr(D(c, 0), D(c, 1), D(c, 2), D(c, 3)); }}},
        {"DeleteMtr", {"", [](Call&) { DeleteMtr(); }}},
        // editing objects, layers
        {"MoveObj", {"idd", [](Call& c) { MoveObj(U(c, 0), D(c, 1), D(c, 2)); }}},
        {"RotateObj", {"iddd", [](Call& c) { RotateObj(U(c, 0), D(c, 1), D(c, 2), D(c, 3)); }}},
        {"lbSymmetryObj",
         {"iddddi",
          [](Call& c) { lbSymmetryObj(U(c, 0), D(c, 1), D(c, 2), D(c, 3), D(c, 4), I(c, 5)); }}},
        {"CopyObj",
         {"idddddd",
          [](Call& c) { CopyObj(U(c, 0), D(c, 1), D(c, 2), D(c, 3), D(c, 4), D(c, 5), D(c, 6)); }}},
        {"GetObjGabaritRect",
         {"io",
          [](Call& c) {
              // The rectangle is written as four doubles, so the local must have room for all of
              // them.
              double rect[4] = {0, 0, 0, 0};
              GetObjGabaritRect(U(c, 0), rect);
          }}},
        {"lbGetObjNearPoint", {"ddd", [](Call& c) { lbGetObjNearPoint(D(c, 0), D(c, 1), D(c, 2)); }}},
        {"LightObj", {"ii", [](Call& c) { LightObj(U(c, 0), I(c, 1)); }}},
        {"AddObjToMacro", {"ii", [](Call& c) { AddObjToMacro(U(c, 0), U(c, 1)); }}},
        {"GetObjLayer", {"i", [](Call& c) { GetObjLayer(U(c, 0)); }}},
        {"CreateLayer", {"iit", [](Call& c) { CreateLayer(U(c, 0), U(c, 1), T(c, 2)); }}},
        // the state of a document around an edit
        {"lbPrepareEdit", {"ii", [](Call& c) { lbPrepareEdit(I(c, 0), I(c, 1)); }}},
        {"lbGetEditState", {"", [](Call&) { lbGetEditState(); }}},
        {"lbRestoreEditState", {"i", [](Call& c) { lbRestoreEditState(U(c, 0)); }}},
        {"lbPrepareProcessEdit", {"", [](Call&) { lbPrepareProcessEdit(); }}},
        // fragments
        {"lbReadFragment",
         {"tir", [](Call& c) { lbReadFragment(T(c, 0), I(c, 1), B(c, 2)); }, 32}},
        {"lbReadFragmentToGroup",
         {"tir", [](Call& c) { lbReadFragmentToGroup(T(c, 0), I(c, 1), B(c, 2)); }, 32}},
        {"lbGetFragmentDef", {"tti", [](Call& c) { lbGetFragmentDef(T(c, 0), T(c, 1), I(c, 2)); }}},
        {"lbInsertFragment",
         {"iir", [](Call& c) { lbInsertFragment(U(c, 0), I(c, 1), B(c, 2)); }, 32}},
        {"lbExplodeGroup", {"r", [](Call& c) { lbExplodeGroup(B(c, 0)); }, 54}},
        {"lbGetSelectGroup", {"", [](Call&) { lbGetSelectGroup(); }}},
        // groups
        {"NewGroup", {"i", [](Call& c) { NewGroup(I(c, 0)); }}},
        {"EndGroup", {"", [](Call&) { EndGroup(); }}},
        {"ClearGroup", {"i", [](Call& c) { ClearGroup(U(c, 0)); }}},
        {"DeleteGroup", {"i", [](Call& c) { DeleteGroup(U(c, 0)); }}},
        {"ExistGroupObj", {"i", [](Call& c) { ExistGroupObj(U(c, 0)); }}},
        {"StoreTempGroup", {"i", [](Call& c) { StoreTempGroup(U(c, 0)); }}},
        {"SelectByRect",
         {"iidddd",
          [](Call& c) { SelectByRect(U(c, 0), I(c, 1), D(c, 2), D(c, 3), D(c, 4), D(c, 5)); }}},
        {"lbJoinObjects", {"ii", [](Call& c) { lbJoinObjects(U(c, 0), U(c, 1)); }}},
        {"lbGetSelectEntry", {"i", [](Call& c) { lbGetSelectEntry(U(c, 0)); }}},
        {"lbUnselect", {"i", [](Call& c) { lbUnselect(U(c, 0)); }}},
        // errors
        {"ReturnResult", {"", [](Call&) { ReturnResult(); }}},
        {"StrResult", {"os", [](Call& c) { StrResult(OC(c), U(c, 1)); }}},
        {"ResultNULL", {"", [](Call&) { ResultNULL(); }}},
        // documents and the host itself
        {"lbGetCurrentDocument", {"i", [](Call& c) { lbGetCurrentDocument(I(c, 0)); }}},
        {"lbNewDocument", {"it", [](Call& c) { lbNewDocument(I(c, 0), T(c, 1)); }}},
        {"CreateDocument", {"r", [](Call& c) { CreateDocument(B(c, 0)); }, 788}},
        {"CloseDocument", {"i", [](Call& c) { CloseDocument(U(c, 0)); }}},
        {"SaveDocument", {"ii", [](Call& c) { SaveDocument(U(c, 0), I(c, 1)); }}},
        {"UniqueFileName", {"os", [](Call& c) { UniqueFileName(OC(c), U(c, 1)); }}},
        {"RemoveUniqueFile", {"t", [](Call& c) { RemoveUniqueFile(T(c, 0)); }}},
        {"SetMacroParam",
         {"ibsttii",
          [](Call& c) {
              SetMacroParam(U(c, 0), B(c, 1), U(c, 2), T(c, 3), T(c, 4), U(c, 5), I(c, 6));
          }}},
        {"GetMacroParamSize", {"i", [](Call& c) { GetMacroParamSize(U(c, 0)); }}},
        {"GetMacroParam", {"ios", [](Call& c) { GetMacroParam(U(c, 0), O(c), U(c, 2)); }}},
        {"GetViewParam",
         {"ooo",
          [](Call&) {
              // All three logged arguments are out-pointers, so nothing is taken from the call
              // itself.
              double cx = 0, cy = 0, scale = 0;
              GetViewParam(&cx, &cy, &scale);
          }}},
        {"SetViewParam", {"ddd", [](Call& c) { SetViewParam(D(c, 0), D(c, 1), D(c, 2)); }}},
        {"SheetToView",
         {"ddoo",
          [](Call& c) {
              double x = 0, y = 0;
              SheetToView(D(c, 0), D(c, 1), &x, &y);
          }}},
        {"ViewToSheet",
         {"ddoo",
          [](Call& c) {
              double x = 0, y = 0;
              ViewToSheet(D(c, 0), D(c, 1), &x, &y);
          }}},
        {"lbRedraw", {"", [](Call&) { lbRedraw(); }}},
        {"GetVersion",
         {"oo",
          [](Call&) {
              std::int32_t major = 0, minor = 0;
              GetVersion(&major, &minor);
          }}},
        {"GetHWindow", {"", [](Call&) { GetHWindow(); }}},
        {"IsEnableTaskAccess", {"", [](Call&) { IsEnableTaskAccess(); }}},
        {"SetEnableTaskAccess", {"i", [](Call& c) { SetEnableTaskAccess(U(c, 0)); }}},
        {"lbGetEditObject", {"", [](Call&) { lbGetEditObject(); }}},
        // library commands
        {"lbStartLibraryCommand", {"t", [](Call& c) { lbStartLibraryCommand(T(c, 0), nullptr); }}},
        {"lbIsHostCommandRunning", {"", [](Call&) { lbIsHostCommandRunning(); }}},
        {"lbGetActiveFrame", {"", [](Call&) { lbGetActiveFrame(); }}},
        {"lbGetDocumentCount", {"", [](Call&) { lbGetDocumentCount(); }}},
        {"lbShowTopic", {"t", [](Call& c) { lbShowTopic(T(c, 0)); }}},
        {"lbGetLibraryContents", {"t", [](Call& c) { lbGetLibraryContents(T(c, 0)); }}},
        // objects
        {"ExistObj", {"i", [](Call& c) { ExistObj(U(c, 0)); }}},
        {"GetObjType", {"i", [](Call& c) { GetObjType(U(c, 0)); }}},
        {"DeleteObj", {"i", [](Call& c) { DeleteObj(U(c, 0)); }}},
        {"GetObjParam", {"iosi", [](Call& c) { GetObjParam(U(c, 0), O(c), U(c, 2), I(c, 3)); }}},
        {"lbGetCurvePointProjection",
         {"iddoo",
          [](Call& c) {
              double x = 0, y = 0;
              lbGetCurvePointProjection(U(c, 0), D(c, 1), D(c, 2), &x, &y);
          }}},
        {"SetObjParam", {"ibsi", [](Call& c) { SetObjParam(U(c, 0), B(c, 1), U(c, 2), I(c, 3)); }}},
        {"CreateIterator", {"ii", [](Call& c) { CreateIterator(I(c, 0), U(c, 1)); }}},
        {"MoveIterator", {"ii", [](Call& c) { MoveIterator(U(c, 0), I(c, 1)); }}},
        {"DeleteIterator", {"i", [](Call& c) { DeleteIterator(U(c, 0)); }}},
        // snapping, styles and texts
        {"GetSnapParam", {"ios", [](Call& c) { GetSnapParam(I(c, 0), O(c), U(c, 2)); }}},
        {"SetSnapParam", {"ibs", [](Call& c) { SetSnapParam(I(c, 0), B(c, 1), U(c, 2)); }}},
        {"GetStyleParam",
         {"iios", [](Call& c) { GetStyleParam(I(c, 0), U(c, 1), O(c), U(c, 3)); }}},
        {"AddStyle", {"ibsi", [](Call& c) { AddStyle(I(c, 0), B(c, 1), U(c, 2), I(c, 3)); }}},
        {"SetCurrentTextStyle", {"i", [](Call& c) { SetCurrentTextStyle(U(c, 0)); }}},
        {"GetTextLength", {"ti", [](Call& c) { GetTextLength(T(c, 0), U(c, 1)); }}},
        // drawing into the library's windows
        {"lbDrawGroupInWindow", {"iw", [](Call& c) { lbDrawGroupInWindow(U(c, 0), W(c, 1)); }}},
        {"lbDrawFragmentInWindow",
         {"tw", [](Call& c) { lbDrawFragmentInWindow(T(c, 0), W(c, 1)); }}},
    };
    return table;
}

// The calls that are logged but cannot be played, and why.
const char* unplayable(std::string_view name) {
    // These names are not in forms(); read() asks here first, so that the error gives the reason
    // and not just that the call is unknown.
    if (name == "lbChoiceFileAppointedDir" || name == "lbChoiceFragmentFromLib")
        return "it asks the person";
    if (name == "lbRunLibraryLoop") return "it waits for the person";
    if (name == "lbWriteAttr") return "its record points into the caller's memory";
    // Null says only that the name is not one of the above; it may still be missing from the
    // table.
    return nullptr;
}

// Reads the arguments of one line after its name, as `kinds` says; an empty text answers
// success, else what is wrong.
class LineReader {
  public:
    // Takes what follows the name, with its leading blank: for "MoveObj 5 1.5 2" that is " 5 1.5
    // 2".
    explicit LineReader(std::string_view rest) : rest_(rest) {}

    // Works in three steps: it takes one word or quoted text for each letter of the form, then
    // compares the record sizes, then makes the out-buffer. Sizes have to wait for the second step
    // because a `b` record comes before the argument that gives its length. On failure `call` may
    // be half filled, and the caller must drop it.
    std::string read(const Form& form, Call& call) {
        // Below 0 means that no size letter was met, as in forms whose out-values are locals of
        // the lambda.
        std::int64_t outSize = -1;
        // Needed beside outSize because `s` may also be the size of a record going in: AddAttrRow,
        // "ibs", has a size but gets no out-buffer.
        bool hasOut = false;
        for (const char* k = form.kinds; *k; ++k) {
            // Exactly one blank stands before each argument. A second one is not skipped but
            // leaves an empty word, which is an error for a number and a record of no bytes for
            // `b`: "AddAttrRow 5  0" reads as 5, an empty record and size 0.
            if (rest_.empty() || rest_.front() != ' ') return "too few arguments";
            rest_.remove_prefix(1);
            // The slot is added before the kind is looked at, so out-pointers keep the indexes
            // aligned, and the vector's size is the argument's number, counted from 1, in the
            // message below.
            Arg& a = call.args.emplace_back();
            std::string wrong;
            switch (*k) {
                case 'd':
                    wrong = real(a);
                    break;
                case 'i':
                case 'w':
                    wrong = whole(a);
                    break;
                case 's':
                    wrong = whole(a);
                    // A size goes on to the host as unsigned, where a negative one would turn into
                    // a huge length.
                    if (wrong.empty() && a.whole < 0) wrong = "a size below 0";
                    outSize = a.whole;
                    break;
                case 't':
                    wrong = text(a);
                    break;
                case 'b':
                case 'r':
                    wrong = bytes(a);
                    break;
                case 'o':
                    hasOut = true;
                    // The log holds only the word out in this place, as the recorded address would
                    // mean nothing in a replay.
                    wrong = word() == "out" ? "" : "no out-pointer";
                    break;
                default:
                    // Reached only by a letter in the table that this switch does not know.
                    wrong = "no such argument";
            }
            if (!wrong.empty())
                return wrong + " (argument " + std::to_string(call.args.size()) + ")";
        }
        // A single trailing blank is refused here too.
        if (!rest_.empty()) return "too many arguments";
        // Records as long as the call reads.
        for (std::size_t k = 0; form.kinds[k]; ++k) {
            const Arg& a = call.args[k];
            // A null record has no bytes to measure, so it passes whatever size the call names.
            if (a.null) continue;
            // Paragraph, for example, takes 50 bytes, which are 100 hex digits in the log.
            if (form.kinds[k] == 'r' && a.bytes.size() != form.record)
                return "a record of " + std::to_string(a.bytes.size()) + " bytes, not " +
                       std::to_string(form.record);
            // Reads the next argument without a bounds check, which holds because every `b` in the
            // table is followed by an `s`.
            if (form.kinds[k] == 'b' &&
                static_cast<std::int64_t>(a.bytes.size()) != call.args[k + 1].whole)
                return "a record of another size than the call names";
        }
        if (hasOut) {
            // Checked before the allocation; the limit of 67108864 bytes is itself still allowed.
            if (outSize > kLargestOut) return "an out-buffer beyond " + std::to_string(kLargestOut);
            // Zeroed, so the first play starts from known contents; a missing size gives an empty
            // buffer.
            call.out.assign(static_cast<std::size_t>(outSize < 0 ? 0 : outSize), 0);
        }
        return {};
    }

  private:
    // The next word: up to the next blank or the end.
    std::string_view word() {
        // find answers npos when no blank is left, and min turns that into the rest of the line.
        const std::size_t end = std::min(rest_.find(' '), rest_.size());
        const std::string_view w = rest_.substr(0, end);
        // The blank stays in rest_, where the next round of read() looks for it.
        rest_.remove_prefix(end);
        return w;
    }

    // from_chars does not depend on the locale. It may stop early or run out of range, so the end
    // pointer and the error are both checked: "1.5x" and "1e999" are refused.
    std::string real(Arg& a) {
        const std::string_view w = word();
        const auto r = std::from_chars(w.data(), w.data() + w.size(), a.real);
        return r.ec == std::errc() && r.ptr == w.data() + w.size() && !w.empty() ? "" : "no number";
    }

    // Parses into 64 bits first and then accepts -2147483648 to 4294967295, the signed and
    // unsigned 32-bit ranges together, since the letter does not say which of the two the call
    // takes.
    std::string whole(Arg& a) {
        const std::string_view w = word();
        const auto r = std::from_chars(w.data(), w.data() + w.size(), a.whole);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || w.empty()) return "no integer";
        if (a.whole < std::numeric_limits<std::int32_t>::min() ||
            a.whole > std::numeric_limits<std::uint32_t>::max())
            return "an integer beyond 32 bits";
        return {};
    }

    // Two hex digits a byte, the high one first: "1020" gives 16 and 32. An empty word gives an
    // empty record, not null.
    std::string bytes(Arg& a) {
        const std::string_view w = word();
        if (w == "null") {
            a.null = true;
            return {};
        }
        // Has to come before the loop, which reads the digits in pairs and would run past the end
        // of an odd word.
        if (w.size() % 2) return "an odd number of hex digits";
        a.bytes.reserve(w.size() / 2);
        for (std::size_t k = 0; k < w.size(); k += 2) {
            const int hi = persist::hexValue(w[k]), lo = persist::hexValue(w[k + 1]);
            if (hi < 0 || lo < 0) return "no hex digits";
            a.bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        }
        return {};
    }

    // A quoted UTF-8 text with the recorder's escapes, or null.
    std::string text(Arg& a) {
        // Only a bare null that ends the word counts; "null" in quotes is a text of four letters,
        // and nullx falls through to the error below.
        if (rest_.rfind("null", 0) == 0 && (rest_.size() == 4 || rest_[4] == ' ')) {
            rest_.remove_prefix(4);
            a.null = true;
            return {};
        }
        if (rest_.empty() || rest_.front() != '"') return "no text";
        std::string utf8;
        std::size_t k = 1;
        // Scans the line itself instead of using word(), because blanks inside the quotes belong
        // to the text. It starts at 1, past the opening quote.
        for (; k < rest_.size() && rest_[k] != '"'; ++k) {
            if (rest_[k] != '\\') {
                utf8 += rest_[k];
                continue;
            }
            // Steps onto the character after the backslash; a line that ends there has nothing to
            // unescape.
            if (++k == rest_.size()) return "a text without its end";
            const int byte = persist::unescapeAt(rest_, k);
            if (byte < 0) return "a bad escape in a text";
            utf8 += static_cast<char>(byte);
        }
        // The loop ran to the end of the line without meeting the closing quote.
        if (k == rest_.size()) return "a text without its end";
        // Drops the closing quote as well; whatever follows must be a blank or the end of the
        // line, which read() checks.
        rest_.remove_prefix(k + 1);
        // The escaped bytes are control characters, the same in both forms.
        a.text = text::fromUtf8(utf8);
        return {};
    }

    // The part of the line not read yet, a view into the caller's string, which has to outlive the
    // reader.
    std::string_view rest_;
};

}  // namespace

// These members are defined here because Call is incomplete in the header, and the vector of calls
// can only be destroyed or moved where the type is whole.
CallReplay::CallReplay() = default;
CallReplay::~CallReplay() = default;
CallReplay::CallReplay(CallReplay&&) noexcept = default;
CallReplay& CallReplay::operator=(CallReplay&&) noexcept = default;

// Gathers the calls in a local vector and hands them over only when every line was good. The old
// calls are cleared at the start, so after a failure size() is 0.
bool CallReplay::read(const std::vector<std::string>& lines) {
    calls_.clear();
    error_.clear();
    std::vector<Call> calls;
    calls.reserve(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        // The name runs to the first blank or to the end of the line. An empty line has an empty
        // name, which the table does not know, so it is refused and not skipped.
        const std::string_view name = line.substr(0, std::min(line.find(' '), line.size()));
        std::string wrong;
        const auto& table = forms();
        const auto it = table.find(name);
        Call call;
        // Asked before the table result is used, since these names are missing from the table as
        // well.
        if (const char* why = unplayable(name)) {
            wrong = std::string("the call cannot be played: ") + why;
        } else if (it == table.end()) {
            wrong = "no call of the host";
        } else {
            call.make = it->second.make;
            // Cutting off only the name keeps the blank that LineReader expects; for a call
            // without arguments the rest is empty, which fits its empty kinds.
            wrong = LineReader(line.substr(name.size())).read(it->second, call);
        }
        if (!wrong.empty()) {
            error_ = "line " + std::to_string(n + 1) + " (" + std::string(name) + "): " + wrong;
            return false;
        }
        calls.push_back(std::move(call));
    }
    calls_ = std::move(calls);
    return true;
}

// Nothing is parsed or converted here, so the time spent is almost wholly that of the host's
// calls. The host is not reset either: a second play starts from the state the first one left.
// Results and errors of the calls are dropped, and a failing call does not stop those after it.
void CallReplay::play() {
    for (Call& c : calls_) c.make(c);
}

// The number of calls play() will make: 0 before the first read and after a failed one.
std::size_t CallReplay::size() const {
    return calls_.size();
}

// Taken from the table itself, so it cannot differ from what read() accepts, and the names in
// unplayable() do not appear. The sort is needed because an unordered_map has no fixed order.
std::vector<std::string> CallReplay::playable() {
    std::vector<std::string> names;
    for (const auto& [name, form] : forms()) names.emplace_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace plat::host
