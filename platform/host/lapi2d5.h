// lapi2d5: the 2D programming interface of the host CAD, as the libraries call it.
//
// Conventions of every call:
// - Every host object (primitive, compound object, layer, group, iterator, array, attribute,
//   document) is a 32-bit reference; 0 means none or failure. A document argument of 0 means
//   the current document. When no document is open, the first call that needs one opens an
//   empty graphic sheet, as the host starts with an empty drawing.
// - Lengths and coordinates are millimetres in the current local system (see Mtr), angles
//   are degrees, colours are Windows colour values 0x00BBGGRR. Objects are stored in sheet
//   coordinates; parameters read back are given in the current local system again.
// - Line styles are 1..11 (the system styles) and any style added with AddStyle.
// - Compound objects (Macro, Table, Hatch, lbColouring, Paragraph, Nurbs) are opened by their
//   call; every object created afterwards goes into the innermost open object until EndObj()
//   closes it and answers its reference. lbOpenMacro reopens a closed macro.
// - A call that fails answers 0 (or false) and sets the last-error state: ReturnResult() gives
//   its code, StrResult() its text (Windows-1251), ResultNULL() clears it. A call that succeeds
//   leaves the state as it was.
// - Texts are Windows-1251 bytes, zero-terminated.
//
// Records passed by pointer, all little-endian and packed (offsets in bytes):
//   segment    34 B  f64 x1 @0, y1 @8, x2 @16, y2 @24, u16 style @32
//   circle     26 B  f64 xc @0, yc @8, r @16, u16 style @24
//   arc        78 B  f64 xc @0, yc @8, r @16, angle1 @24, angle2 @32, x1 @40, y1 @48,
//                    x2 @56, y2 @64 (start and end points), i32 direction @72, u16 style @76
//   point      18 B  f64 x @0, y @8, u16 style @16
//   text       54 B  f64 x @0, y @8, angle @16, height @24, narrowing @32, i32 flags @40,
//                    u16 text style @44, u16 layer @46, u32 text length @48, u16 0 @52
//   macro       8 B  i32 kind @0, u32 number of contents @4
//   hatch      42 B  u16 style @0, f64 angle @2, step @10, a @18, b @26, c @34
//   fill        4 B  u32 colour @0
//   paragraph  50 B  u16 text style @0, f64 x @2, y @10, angle @18, the box of its lines
//                    f64 width @34, height @42 (0 0: no box), u32 @26 1: (x, y) is the
//                    box's centre, else its lower left corner; the rest as passed
//   nurbs      12 B  i32 degree @0, i32 b @4, i32 c @8
//   nurbs point 24 B f64 x @0, y @8, weight @16
//   layer     134 B  u16 state @0 (0 off, 1 frozen, 2 on, 3 current), u16 number @2, u16 0 @4,
//                    char name[128] @6
//   document  788 B  u8 1 @0, u8 type @1 (1 sheet, 2 assembly drawing, 3 fragment, 4 text, 5 table,
//                    6 product assembly),
//                    char path[255] @2, char comment[128] @257, char title[403] @385
//   line style 147 B char name[128] @0, u32 colour @128, f64 weight @132, u8 pattern @140
//                    (0 solid, 1 dashed, 2 dash-dot, 3 dash-two-dots, 4 wavy),
//                    u16 dash @141, u16 gap @143 (hundredths of mm), u16 0 @145
//   text style 328 B the host's text-style record (height @128, narrowing @136, font @152...)
//   attribute type 136 B (array item of lbOpenAttrLibrary) u32 number @0, u32 columns @4,
//                    char name[128] @8
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- object type numbers (CreateIterator, GetObjType)
enum {
    LT_ALL = 0,
    LT_SEGMENT = 1,
    LT_CIRCLE = 2,
    LT_ARC = 3,
    LT_TEXT = 4,
    LT_POINT = 5,
    LT_PARAGRAPH = 6,
    LT_TABLE = 7,
    LT_HATCH = 8,
    LT_FILL = 9,
    LT_NURBS = 10,
    LT_MACRO = 27,
    LT_LAYER = 29,
    LT_GROUP = 30,
    LT_ATTRIBUTE = 31,
    LT_ITERATOR = 32,
    LT_ARRAY = 33,
    LT_DOCUMENT = 124,
};

// ---- error codes (ReturnResult)
enum {
    LR_OK = 0,
    LR_NO_OBJECT = 1,     // a reference that does not exist, or not of the kind asked for
    LR_NOTHING_OPEN = 2,  // EndObj, EndGroup with nothing open
    LR_MTR_EMPTY = 3,     // DeleteMtr without a matching Mtr
    LR_WRONG_SIZE = 4,    // a record of another size than the object's
    LR_BAD_ARGUMENT = 5,  // a style, radius, direction or scale out of range
    LR_NO_DOCUMENT = 6,
    LR_NOT_FOUND = 7,  // no such attribute type, attribute, layer, file
    LR_CANNOT = 8,     // the object cannot do that (e.g. reopen what is no closed macro)
};

// ---- primitives (each answers the new object)
uint32_t LineSeg(double x1, double y1, double x2, double y2, int32_t style);
uint32_t Circle(double xc, double yc, double r, int32_t style);
uint32_t ArcByAngle(double xc, double yc, double r, double angle1, double angle2, int32_t direction,
                    int32_t style);
uint32_t ArcByPoint(double xc, double yc, double r, double x1, double y1, double x2, double y2,
                    int32_t direction, int32_t style);
// Text in the current text style (SetCurrentTextStyle).
uint32_t Text(double x, double y, double angle, double height, double narrowing, int32_t flags,
              const char* text);
// A point object in point style `style`.
uint32_t PointObj(double x, double y, int32_t style);

// ---- compound objects
uint32_t Macro(int32_t kind);
uint32_t Table(void);
uint32_t Hatch(int32_t style, double angle, double step, double a, double b, double c);
uint32_t lbColouring(uint32_t colour);
uint32_t Paragraph(const void* record50);
// One line of the open paragraph; `b` points to an integer or is null. Answers non-zero.
uint32_t TextLine(uint32_t flags, int32_t a, const void* b, const char* text);
uint32_t Nurbs(int32_t degree, int32_t b, int32_t c);
uint32_t NurbsPoint(const void* point24);  // a point of the open spline; answers non-zero
uint32_t EndObj(void);
uint32_t lbOpenMacro(uint32_t macro);

// ---- local systems
uint32_t Mtr(double x, double y, double angle, double scale);
uint32_t DeleteMtr(void);

// ---- groups
// kind 1: a temporary group whose objects are not part of the document until stored; 0: a
// group of document objects.
uint32_t NewGroup(int32_t kind);
uint32_t EndGroup(void);
// Discards a group (0 = the last temporary one): the objects of a temporary group go with it,
// those of a document group stay in the document.
uint32_t ClearGroup(uint32_t group);
// Deletes a group with its objects.
uint32_t DeleteGroup(uint32_t group);
// Non-zero when the group exists and holds an object.
uint32_t ExistGroupObj(uint32_t group);
// Puts the objects of a temporary group into the current document, mapped through the current
// local system, and releases the group.
uint32_t StoreTempGroup(uint32_t group);
// Adds to the document group `group` (NewGroup(0), still collecting or ended) the drawn
// top-level objects of the current document that lie on a visible layer and meet the rectangle
// (x1, y1)-(x2, y2), corners in any order: mode 1 those wholly inside it, mode 3 those inside it
// or crossing its border, judged by what they draw. Objects already in the group are not added
// again. Answers the number added; a group that is no document group, or another mode, fails.
uint32_t SelectByRect(uint32_t group, int32_t mode, double x1, double y1, double x2, double y2);

// ---- errors
int32_t ReturnResult(void);
uint32_t StrResult(char* buffer, uint32_t size);  // answers the length of the text
void ResultNULL(void);

// ---- measuring
double CosD(double degrees);
double SinD(double degrees);
double Angle(double x1, double y1, double x2, double y2);  // 0 <= angle < 360
double DistancePntPnt(double x1, double y1, double x2, double y2);
// Non-zero when the two points lie within 0.001 mm of each other.
uint32_t CoincidencePntPnt(double x1, double y1, double x2, double y2);
// Distance of the point (x, y) from the segment (x1, y1)-(x2, y2); from its point when the
// segment has no length.
double DistancePntLine(double x, double y, double x1, double y1, double x2, double y2);

// ---- documents
uint32_t lbGetCurrentDocument(int32_t kind);
uint32_t lbNewDocument(int32_t type, const char* path);  // opens and makes current
uint32_t CreateDocument(const void* record788);          // opens and makes current
uint32_t CloseDocument(uint32_t document);
// Saves the document (0 = the current one) to its own file name (mode 0); 0 with the error state
// when it has no name or the file cannot be written.
uint32_t SaveDocument(uint32_t document, int32_t mode);
// A new temporary file that no one else uses (created empty, so that the name is claimed): its
// path with its zero into `buffer` of `size` bytes; 0 when none can be made or it does not fit.
uint32_t UniqueFileName(char* buffer, uint32_t size);
// Removes such a temporary file; 0 (LR_NOT_FOUND) when it is not there.
uint32_t RemoveUniqueFile(const char* name);
// Opens the document file at `path` (mode 1 for reading, 0 for editing) and makes it current;
// 0 with the error state (LR_NOT_FOUND) when the file is missing or is no document. Each call
// opens a document of its own, even for a file that is open already.
uint32_t OpenDocument(const char* path, int32_t mode);

// ---- the title block of a sheet
// Opens the title block of `document` (0 = the current one); 0 (LR_NOT_FOUND) when it has
// none. One title block is open at a time; opening another closes the first.
uint32_t OpenStamp(uint32_t document);
// Selects column `n` of the open title block: non-zero when the block has a line in it.
uint32_t ColumnNumber(int32_t n);
// The lines of the selected column: an array of 4-byte items, each the reference of an array
// of that line's text items (415 B: char text[132] @283, zero elsewhere here; a longer text is
// cut). The caller releases the arrays (DeleteArray). 0 when no column is selected.
uint32_t GetStampColumnText(void);
uint32_t CloseStamp(void);

// ---- objects
uint32_t ExistObj(uint32_t object);
int32_t GetObjType(uint32_t object);
uint32_t DeleteObj(uint32_t object);
// Copies the object's parameters into `buffer` (size must be the object's record size);
// answers the size. mode -1: the object's own parameters. A document takes the mode 1 of
// SetObjParam with 4 zero bytes as "make current".
uint32_t GetObjParam(uint32_t object, void* buffer, uint32_t size, int32_t mode);
uint32_t SetObjParam(uint32_t object, const void* buffer, uint32_t size, int32_t mode);
// The point of `curve` (a line segment or a circle) nearest to (x, y), written to xp and yp:
// for a segment the foot of the perpendicular, or the nearer end when the foot falls outside
// it; for a circle the point on the circle along the ray from its centre (any point of it for
// the centre itself). Fails on other objects.
uint32_t lbGetCurvePointProjection(uint32_t curve, double x, double y, double* xp, double* yp);
uint32_t CreateIterator(int32_t type,
                        uint32_t container);  // container: 0, document, compound, group
uint32_t MoveIterator(uint32_t iterator,
                      int32_t how);  // 'F' first, 'N' next, 'L' last, 'P' previous
uint32_t DeleteIterator(uint32_t iterator);

// ---- editing objects (coordinates in the current local system)
uint32_t MoveObj(uint32_t object, double dx, double dy);
uint32_t RotateObj(uint32_t object, double x, double y, double angle);
uint32_t lbSymmetryObj(uint32_t object, double x1, double y1, double x2, double y2, int32_t copy);
// A copy of the object taken from (x1, y1) to (x2, y2), scaled and turned about that point.
uint32_t CopyObj(uint32_t object, double x1, double y1, double x2, double y2, double scale,
                 double angle);
uint32_t GetObjGabaritRect(uint32_t object, double* rect4);  // {x1, y1, x2, y2}
// The drawn object of the current document nearest to (x, y) within `radius`, 0 when none.
uint32_t lbGetObjNearPoint(double x, double y, double radius);
uint32_t LightObj(uint32_t object, int32_t on);
uint32_t AddObjToMacro(uint32_t macro, uint32_t object);
// A new macro at the top level of the document holding `first` and `second` (top-level drawn
// objects of one document, in this order; each keeps its macro parameters and attributes);
// answers it, 0 with the error state when they are no such pair.
uint32_t lbJoinObjects(uint32_t first, uint32_t second);
// The pair applied to an object the person pointed at before a library draws onto it: the
// host's selection entry of the object (0, with the error state set, when it is not selected),
// and taking that entry out of the selection.
uint32_t lbGetSelectEntry(uint32_t object);
uint32_t lbUnselect(uint32_t entry);

// ---- layers
uint32_t GetObjLayer(uint32_t object);  // the layer entry the object lies on
uint32_t CreateLayer(uint32_t document, uint32_t number, const char* name);

// ---- styles and texts
// kind 1: line style (147 B), kind 3: text style (328 B); number 0 of kind 3 is the default.
uint32_t GetStyleParam(int32_t kind, uint32_t number, void* buffer, uint32_t size);
// Adds a style to the current document and answers its number (0: failure).
uint32_t AddStyle(int32_t kind, const void* buffer, uint32_t size, int32_t mode);
uint32_t SetCurrentTextStyle(uint32_t style);
// The host's snapping options: kind 1, a 22-byte record (see the host's README); copied into
// or taken from `buffer` of exactly `size` bytes. Get answers 22, Set 1.
uint32_t GetSnapParam(int32_t kind, void* buffer, uint32_t size);
uint32_t SetSnapParam(int32_t kind, const void* buffer, uint32_t size);
// Length of a text in a text style: 0.7 x height x narrowing per character.
double GetTextLength(const char* text, uint32_t style);

// ---- macro parameters
uint32_t SetMacroParam(uint32_t object, const void* block, uint32_t size, const char* libraryFile,
                       const char* libraryName, uint32_t elementId, int32_t mode);
uint32_t GetMacroParamSize(uint32_t object);
uint32_t GetMacroParam(uint32_t object, void* buffer, uint32_t size);

// ---- attribute-type libraries and attributes
uint32_t lbOpenAttrLibrary(const char* path);  // an array of attribute-type items
uint32_t GetArrayCount(uint32_t array);
uint32_t GetArrayItem(uint32_t array, uint32_t index, void* buffer, uint32_t size);
uint32_t DeleteArray(uint32_t array);
// An attribute of type `type` (from the library at `library`) with one key and one row.
uint32_t CreateAttr(uint32_t object, uint32_t type, uint32_t key, uint32_t columns,
                    const void* record, uint32_t size, const char* library);
uint32_t AddAttrRow(uint32_t attribute, const void* record, uint32_t size);
uint32_t FindAttr(uint32_t object, uint32_t type, uint32_t key);
uint32_t GetAttrRecord(uint32_t attribute, uint32_t row, void* buffer, uint32_t size);
uint32_t GetAttrColumn(uint32_t attribute, uint32_t row, uint32_t column, void* buffer,
                       uint32_t size);
uint32_t GetAttrSize(uint32_t attribute, uint32_t* rows, uint32_t* columns);
uint32_t CreateAttrIterator(uint32_t object, uint32_t type);  // type 0: all
uint32_t DeleteAttr(uint32_t object, uint32_t attribute);
// The creation record of a table attribute with two number keys and one column (lbWriteAttr).
// Packed; the pointers have the native width (54 bytes on this 64-bit build, 38 on the 32-bit
// host).
#pragma pack(push, 1)
typedef struct lbAttrCreateRecord {
    uint32_t keyKind1;  // 1: the key is a number
    uint32_t key1;
    uint32_t keyKind2;  // 1
    uint32_t key2;
    const uint8_t* table;  // -> 1: the rows fill a table attribute
    const void* rows;      // the rows, one after another, each as wide as the column
    uint32_t rowsSize;     // bytes of all rows
    char column[10];       // the column the rows fill, zero-terminated
    const uint8_t* more;   // -> 0: no further column
} lbAttrCreateRecord;
#pragma pack(pop)
// The attributes of `type` (0: all) of an object that carry both keys, each key given by its
// kind (1: a number) and its value.
uint32_t lbCreateAttrKeyIterator(uint32_t object, uint32_t kind1, uint32_t key1, uint32_t kind2,
                                 uint32_t key2, uint32_t type);
// Deletes the attribute of the object when it has a column named `column`.
uint32_t lbDeleteAttrByColumn(uint32_t object, uint32_t attribute, const char* column);
// The text of row `row` (its first column, up to its first zero byte) into `buffer` of `size`
// bytes, zero-terminated and cut to size - 1; *column gets the column read (0), *length the
// text's length.
uint32_t lbGetAttrText(uint32_t attribute, uint32_t row, uint32_t* column, uint32_t* length,
                       char* buffer, uint32_t size);
// A new attribute of `type` (from the library at `library`) on the object, from the record.
uint32_t lbWriteAttr(uint32_t object, const lbAttrCreateRecord* record, uint32_t type,
                     const char* library);

// ---- fragment files (documents of type fragment, extension mqh)
// Fragment placement record, 32 B: f64 x @0, y @8, scale @16, angle @24 (current local system).
// Reads the fragment at `path` into a new temporary group, placed by the record; on the current
// layer when `currentLayer` is non-zero, else on the fragment's own layers (the document gets
// those it lacks). Answers the group, 0 when the file is no fragment or cannot be read.
// `path` may also name a fragment of a library, "library|section|...|fragment".
uint32_t lbReadFragment(const char* path, int32_t currentLayer, const void* record32);
// The definition of the fragment at `path` under the insertion name `name` in the current
// document, as an external reference when `external` is non-zero; the same path, name and kind
// answer the same definition. 0 when the file cannot be read.
uint32_t lbGetFragmentDef(const char* path, const char* name, int32_t external);
// An instance of the definition where new objects go, placed by the record: a macro of kind 2
// (embedded) or 3 (external reference) holding the fragment's objects as its file holds them.
uint32_t lbInsertFragment(uint32_t definition, int32_t currentLayer, const void* record32);
// Exploded insertion, 54 B record: u32 group @0, u32 0 @4 @8 @12 @16, f64 x @20, y @28,
// scale @36, angle @44, u8 1 @52, u8 0 @53. Copies of the group's objects go where new objects
// go, each an object of its own; answers a document group of them, which the caller releases.
uint32_t lbExplodeGroup(const void* record54);
// A document group of the objects the person selected in the current document, in order of
// selection; 0 (LR_NOT_FOUND) when nothing is selected. The caller releases it.
uint32_t lbGetSelectGroup(void);

// ---- fragment libraries: files "limbor-fragment-library 1" of sections of named fragments
// (persist.h)
// mode 0: non-zero when the library at `path` is open in the host; mode 1: non-zero when the
// file is a fragment library.
uint32_t lbCheckFragmentLibrary(const char* path, int32_t mode);
// mode 0: closes the library in the host (non-zero when it was open); mode 1: opens it there
// (0 with the error state when the file is no fragment library); mode 5: creates an empty
// library file (0 with the error state when a file is there or it cannot be written).
uint32_t lbFragmentLibrary(const char* path, int32_t mode);
// The host's fragment chooser over the library at `path` (the text before a first "|": a
// caller may hand back its last choice; `path` and `buffer` may be the same). The person names
// "section\fragment" (an existing fragment: answer 3), "section\" (a section as the place of a
// new fragment: answer 2) or "\" (the library's top: answer 1). The reference goes into
// `buffer` of `size` bytes with its zero: "library|section|fragment" (3), "library|section"
// (2: a new name follows a "|"), "library|" (1: a new name follows directly). 0 when
// cancelled, when the library cannot be read (error state) or when the reference does not fit.
uint32_t lbChoiceFragmentFromLib(const char* path, char* buffer, uint32_t size);
// 1 when the reference "library|section|...|fragment" names a fragment that its library holds.
uint32_t lbExistFragmentInLibrary(const char* reference);
// Adds the fragment document saved at `file` to its library under `reference`
// ("library|section|...|name"): its sections must exist and the name must be new in the last
// one (ignoring case); the library file is rewritten atomically. 0 with the error state
// (LR_CANNOT) otherwise, LR_NOT_FOUND when the file is missing.
uint32_t lbAddFragmentToLibrary(const char* reference, const char* file);
// lbReadFragment for a fragment file or a fragment of a library ("library|section|name").
uint32_t lbReadFragmentToGroup(const char* reference, int32_t currentLayer, const void* record32);

// ---- view
uint32_t GetViewParam(double* cx, double* cy, double* scale);
uint32_t SetViewParam(double cx, double cy, double scale);
uint32_t SheetToView(double x, double y, double* xv, double* yv);
uint32_t ViewToSheet(double xv, double yv, double* x, double* y);
uint32_t lbRedraw(void);
// Draws a group (its objects as they stand) or a fragment file into a window of a library,
// replacing what was drawn there; an empty group clears it. 0 with the error state when the
// group or the file is not there.
uint32_t lbDrawGroupInWindow(uint32_t group, void* window);
uint32_t lbDrawFragmentInWindow(const char* path, void* window);
// The table of contents of the fragment library at `path`: an array (GetArrayItem, 72-byte
// items: char name[64] @0, u32 kind @64 (1 section, 2 fragment), u32 @68 the array of a
// section's entries, 0 for a fragment), in the library's order; every array read is released
// by the caller (DeleteArray). 0 with the error state when the file is no fragment library.
uint32_t lbGetLibraryContents(const char* path);

// ---- the host itself
uint32_t GetVersion(int32_t* major, int32_t* minor);
void* GetHWindow(void);
uint32_t IsEnableTaskAccess(void);
// The colour of the work window's background, 0x00BBGGRR.
uint32_t lbGetWorkWindowColor(void);
// Draws the group into the client area of `window` (a window of the window layer), as the
// host draws a library's preview. 0 when the group does not exist.
uint32_t lbDrawLimborGroup(uint32_t window, uint32_t group);
// The host's file chooser: the person chooses a file; `filter` "description|pattern|..." with
// `firstPattern` shown first. The path (with its zero) goes into `buffer` of `size` bytes; a
// path that does not fit is refused. `mustExist` 1: the file must exist. `options` is the
// host's own word (kept in the call log). 1 chosen, 0 cancelled.
uint32_t lbChoiceFileAppointedDir(const char* firstPattern, const char* filter, char* buffer,
                                  uint32_t size, int32_t mustExist, int32_t options);
uint32_t SetEnableTaskAccess(uint32_t on);
uint32_t lbGetEditObject(void);  // the placed symbol the host wants edited, 0 = none

// ---- library commands in the host
// Asks the host to start a command of the library named `title` (module `instance`); 0 when
// the host refuses, which it does while a command of its own runs.
uint32_t lbStartLibraryCommand(const char* title, void* instance);
// Non-zero while a command of the host's own runs.
uint32_t lbIsHostCommandRunning(void);
// The host's active frame: the current document, else the frame the host shows without a
// document (0: none).
uint32_t lbGetActiveFrame(void);
// The number of the host's open documents.
uint32_t lbGetDocumentCount(void);
// Hands the host a topic name (the host shows what it has on that topic); 0 for no name.
uint32_t lbShowTopic(const char* topic);

// ---- the host's configuration, folders and the library window's loop
// The folder that the host's configuration gives for `key` in `section` ("Directories"):
// copied with its terminating zero into `buffer` (`size` bytes, 1024 by the libraries); 0 when
// there is no such entry or it does not fit, nonzero on success.
uint32_t lbGetConfigFolder(const char* section, const char* key, char* buffer, uint32_t size);
// The host's folder of `kind` (0 the style libraries, 1 the root of the libraries' folders) into
// `buffer` as above; 0 for an unknown kind or a folder that does not fit.
uint32_t lbGetHostFolder(char* buffer, uint32_t size, int32_t kind);
// Runs the host's loop while a library window is open, `caption` naming it; returns when the
// loop is ended (lbEndLibraryLoop): 0, or -2 when the host keeps the window (always so when a
// library loop runs already: that loop goes on).
int32_t lbRunLibraryLoop(const char* caption);
// Ends the running library loop (called by the library window's close handler); 0 when none
// runs.
uint32_t lbEndLibraryLoop(void);

// ---- the state of a document around an edit of a placed object
// Before an edit: with `keep` non-zero the host keeps the document (0 = the current one) as it
// stands now; with 0 it forgets what it kept.
uint32_t lbPrepareEdit(int32_t document, int32_t keep);
// The state the current document was kept in (0 = none kept).
uint32_t lbGetEditState(void);
// Puts the document back into that state: objects deleted since come back under their old
// references, objects made since are gone. 0 for a state that is not kept.
uint32_t lbRestoreEditState(uint32_t state);
// Called before each host process that runs while a placed symbol is being edited: the next
// process belongs to that edit.
uint32_t lbPrepareProcessEdit(void);

#ifdef __cplusplus
}

static_assert(sizeof(void*) != 8 || sizeof(lbAttrCreateRecord) == 54);
#endif
