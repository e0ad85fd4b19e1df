// The error state, measuring, documents, the view and the host's own settings.
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "fs/fs.h"
#include "host/api_util.h"
#include "host/persist.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// The pointer leads into the document itself, so SetViewParam changes the document's view through
// it, and it must not be kept once the document is closed.
View* currentView() {
    Document* d = M().document(S().document());
    return d ? &d->view : nullptr;
}

}  // namespace

extern "C" {

// Reading the code does not reset it; ResultNULL does that.
int32_t ReturnResult(void) {
    logCall("ReturnResult");
    return S().errorCode();
}

uint32_t StrResult(char* buffer, uint32_t size) {
    logCall("StrResult", LogOut{}, size);
    if (!buffer || size == 0) return 0;
    const std::string& t = S().errorText();
    // One byte is reserved for the terminating zero and a longer text is cut: "abcdef" with a size
    // of 5 gives "abcd" and the answer 4.
    const std::size_t n = std::min<std::size_t>(t.size(), size - 1);
    std::memcpy(buffer, t.data(), n);
    buffer[n] = 0;
    return static_cast<uint32_t>(n);
}

void ResultNULL(void) {
    logCall("ResultNULL");
    S().clearError();
}

double CosD(double degrees) {
    return cosD(degrees);
}
double SinD(double degrees) {
    return sinD(degrees);
}

double Angle(double x1, double y1, double x2, double y2) {
    // Coinciding points have no direction, so the answer is fixed at 0. Otherwise atan2 gives -180
    // to 180 degrees, for example -90 from (0,0) to (0,-1), which normAngle then brings into the
    // host's range.
    if (x1 == x2 && y1 == y2) return 0;
    return normAngle(std::atan2(y2 - y1, x2 - x1) * 180.0 / std::numbers::pi);
}

double DistancePntPnt(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

uint32_t CoincidencePntPnt(double x1, double y1, double x2, double y2) {
    // The tolerance applies to the distance, not to each axis, and includes its limit: offsets of
    // 0.0008 in both x and y give about 0.00113, so the points do not coincide.
    return std::hypot(x2 - x1, y2 - y1) <= 0.001 ? 1 : 0;
}

// The kind only reaches the log; it does not affect which document is answered.
uint32_t lbGetCurrentDocument(int32_t kind) {
    logCall("lbGetCurrentDocument", kind);
    const Ref d = M().currentDocument();
    return d ? d : fail(LR_NO_DOCUMENT, "Нет текущего документа");
}

uint32_t lbNewDocument(int32_t type, const char* path) {
    logCall("lbNewDocument", type, path);
    // The range is checked before the cast, so that no number outside 1 to 6 becomes a DocType.
    if (type < 1 || type > 6) return badArgument("Неверный тип документа");
    // A null path becomes an empty one, and SaveDocument refuses a document with no path.
    return M().newDocument(static_cast<DocType>(type), path ? path : "");
}

uint32_t CreateDocument(const void* record788) {
    logCall("CreateDocument", LogBytes{record788, 788});
    if (!record788) return badArgument("Нет записи документа");
    const auto type = rd<std::uint8_t>(record788, 1);
    if (type < 1 || type > 6) return badArgument("Неверный тип документа");
    // The fields follow each other without gaps: the type byte at 1, the path at 2 to 256, the
    // comment at 257 to 384 and the title at 385 to 787, which ends the 788 bytes. An offset
    // cannot change without moving its neighbours.
    const Ref d = M().newDocument(static_cast<DocType>(type), rdText(record788, 2, 255));
    Document* doc = M().document(d);
    doc->comment = rdText(record788, 257, 128);
    doc->title = rdText(record788, 385, 403);
    return d;
}

uint32_t CloseDocument(uint32_t document) {
    logCall("CloseDocument", document);
    const Ref d = document ? document : M().currentDocument();
    if (!M().exists(d, ObjType::Document)) return noObject();
    // Objects still open belong to the document that goes.
    auto& open = S().open();
    // This has to come before closeDocument: the test looks up each open object to learn its
    // document, so the entries must still be there.
    std::erase_if(open, [&](Ref r) { return M().obj(r).doc == d; });
    return M().closeDocument(d) ? 1 : 0;
}

uint32_t SaveDocument(uint32_t document, int32_t mode) {
    logCall("SaveDocument", document, mode);
    const Ref d = document ? document : M().currentDocument();
    const Document* doc = M().document(d);
    if (!doc) return noObject();
    // Mode 0 is the only one accepted; others are refused before anything is written.
    if (mode != 0) return badArgument("Неверный режим записи документа");
    if (doc->path.empty()) return fail(LR_CANNOT, "У документа нет имени файла");
    const std::string path = doc->path;
    if (!saveDocument(d, path)) return fail(LR_CANNOT, "Документ не записан");
    return 1;
}

uint32_t UniqueFileName(char* buffer, uint32_t size) {
    logCall("UniqueFileName", LogOut{}, size);
    if (!buffer || size == 0) return badArgument("Нет буфера для имени файла");
    const std::string name = plat::fs::uniqueTempFile("lmb", "mqh");
    if (name.empty()) return fail(LR_CANNOT, "Временный файл не создан");
    // An equal size is too small as well, because the terminating zero needs a byte: a name of 20
    // bytes needs a buffer of 21. The file is removed on this path, as the caller never learns its
    // name.
    if (name.size() >= size) {
        plat::fs::removeFile(name);
        return fail(LR_WRONG_SIZE, "Имя временного файла не помещается");
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return 1;
}

uint32_t RemoveUniqueFile(const char* name) {
    logCall("RemoveUniqueFile", name);
    if (!name || !*name) return badArgument("Нет имени файла");
    if (!plat::fs::removeFile(name)) return fail(LR_NOT_FOUND, "Временный файл не удалён");
    return 1;
}

// Attaches a parameter block to a macro object. The block and both names are copied, so the caller
// may release its memory afterwards, and a second call replaces the earlier set as a whole. Null
// names are stored as empty strings.
uint32_t SetMacroParam(uint32_t object, const void* block, uint32_t size, const char* libraryFile,
                       const char* libraryName, uint32_t elementId, int32_t mode) {
    logCall("SetMacroParam", object, LogBytes{block, size}, size, libraryFile, libraryName,
            elementId, mode);
    if (!M().exists(object)) return noObject();
    if (M().obj(object).type != ObjType::Macro) return fail(LR_CANNOT, "Это не макрообъект");
    if (size == 0 || !block) return wrongSize();
    auto p = std::make_unique<MacroParams>();
    const auto* b = static_cast<const std::uint8_t*>(block);
    p->block.assign(b, b + size);
    p->libraryFile = libraryFile ? libraryFile : "";
    p->libraryName = libraryName ? libraryName : "";
    p->elementId = elementId;
    p->mode = mode;
    M().extra(object).macroParams = std::move(p);
    return 1;
}

// Gives the size a caller needs for the buffer of GetMacroParam.
uint32_t GetMacroParamSize(uint32_t object) {
    logCall("GetMacroParamSize", object);
    if (!M().exists(object)) return noObject();
    const Extra* e = CM().findExtra(object);
    if (!e || !e->macroParams) return fail(LR_NOT_FOUND, "У объекта нет параметров макрообъекта");
    return static_cast<uint32_t>(e->macroParams->block.size());
}

uint32_t GetMacroParam(uint32_t object, void* buffer, uint32_t size) {
    logCall("GetMacroParam", object, LogOut{}, size);
    if (!M().exists(object)) return noObject();
    const Extra* e = CM().findExtra(object);
    if (!e || !e->macroParams) return fail(LR_NOT_FOUND, "У объекта нет параметров макрообъекта");
    const auto& block = e->macroParams->block;
    // A larger buffer is accepted, and the answer tells how many bytes were filled. The size is
    // tested before the pointer, so a null buffer with too small a size reports the wrong size.
    if (size < block.size()) return wrongSize();
    if (!buffer) return badArgument("Нет буфера");
    std::memcpy(buffer, block.data(), block.size());
    return static_cast<uint32_t>(block.size());
}

uint32_t GetViewParam(double* cx, double* cy, double* scale) {
    logCall("GetViewParam", LogOut{}, LogOut{}, LogOut{});
    const View* v = currentView();
    if (!cx || !cy || !scale) return badArgument("Нет буфера");
    *cx = v->cx, *cy = v->cy, *scale = v->scale;
    return 1;
}

uint32_t SetViewParam(double cx, double cy, double scale) {
    logCall("SetViewParam", cx, cy, scale);
    // Written as !(scale > 0) so that NaN is refused along with zero and negative values.
    // ViewToSheet divides by the scale, so a zero must never be stored.
    if (!(scale > 0) || !std::isfinite(cx) || !std::isfinite(cy))
        return badArgument("Неверный масштаб вида");
    View* v = currentView();
    v->cx = cx, v->cy = cy, v->scale = scale;
    return 1;
}

// The centre of the view lands in the middle of the window. With a view of 800 by 600, centre
// (100, 50) and scale 2, the sheet point (110, 60) becomes (420, 280).
uint32_t SheetToView(double x, double y, double* xv, double* yv) {
    logCall("SheetToView", x, y, LogOut{}, LogOut{});
    if (!xv || !yv) return badArgument("Нет буфера");
    const View* v = currentView();
    // View units grow to the right and downwards from the view's upper left corner.
    *xv = (x - v->cx) * v->scale + v->width / 2;
    *yv = v->height / 2 - (y - v->cy) * v->scale;
    return 1;
}

// The exact inverse of SheetToView, so the two must change together: in the same view (420, 280)
// leads back to (110, 60).
uint32_t ViewToSheet(double xv, double yv, double* x, double* y) {
    logCall("ViewToSheet", xv, yv, LogOut{}, LogOut{});
    if (!x || !y) return badArgument("Нет буфера");
    const View* v = currentView();
    *x = v->cx + (xv - v->width / 2) / v->scale;
    *y = v->cy + (v->height / 2 - yv) / v->scale;
    return 1;
}

uint32_t lbRedraw(void) {
    logCall("lbRedraw");
    // Nothing is painted here; the request is only counted.
    ++S().settings.redraws;
    return 1;
}

uint32_t GetVersion(int32_t* major, int32_t* minor) {
    logCall("GetVersion", LogOut{}, LogOut{});
    if (!major || !minor) return badArgument("Нет буфера");
    *major = S().settings.versionMajor;
    *minor = S().settings.versionMinor;
    return 1;
}

void* GetHWindow(void) {
    logCall("GetHWindow");
    return S().settings.mainWindow;
}

uint32_t IsEnableTaskAccess(void) {
    logCall("IsEnableTaskAccess");
    return S().settings.taskAccess ? 1 : 0;
}

uint32_t SetEnableTaskAccess(uint32_t on) {
    logCall("SetEnableTaskAccess", on);
    // Any nonzero value switches access on, and IsEnableTaskAccess reports it as 1.
    S().settings.taskAccess = on != 0;
    return 1;
}

uint32_t lbGetEditObject(void) {
    logCall("lbGetEditObject");
    const Ref r = S().settings.editObject;
    // The stored reference can outlive its object, so it is checked at each call; 0 is answered
    // without setting an error.
    return M().exists(r) ? r : 0;
}

}  // extern "C"
