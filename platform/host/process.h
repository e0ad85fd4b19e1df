// The host's interactive processes: the person moves the cursor (and a phantom with it) and
// fixes points; the host calls the library back for every move and every fixed point.
//
// A process runs inside the call that starts it and returns when it ends. Each step is asked of
// the person (plat::user): a move calls the callback with dynamic = 1, a fix with dynamic = 0.
// At a fix, a process without a callback ends at once and answers non-zero; with a callback,
// the callback's non-zero answer keeps the process running (the next copy, the next point)
// and 0 ends it, and the process answers non-zero (a point was fixed). The answer to a move is
// not used. Escape, lbEndProcess and lbChangeProcess(NULL, NULL) end the process with 0. A
// person with no answer gives Escape.
//
// The host keeps the pointers to the request and phantom records it was given (or the ones
// lbChangeProcess gave it) and hands them to the callback; it reads them, and writes only the
// request's "first point given" mark (set once a point was fixed). Coordinates are
// millimetres of the sheet.
//
// Records: the phantom record is packed and byte-exact (38 bytes). The request record carries
// pointers and keeps its fields in order with native widths: 28 bytes on the 32-bit host, 48
// bytes on this 64-bit build (prompt @8, cursor id @16, callback @24, first point given @32,
// instance @40).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Phantom types: what the host draws at the cursor.
enum {
    LB_FANTOM_NONE = 0,
    LB_FANTOM_GROUP = 1,       // the group, moved by its base point to the cursor
    LB_FANTOM_LINE = 2,        // a line from the base point to the cursor
    LB_FANTOM_RECT = 3,        // a rectangle from the base point to the cursor
    LB_FANTOM_LINE_ANGLE = 4,  // a line from the base point in the direction of `angle`
};

// The command code the host passes to a callback: which process calls it.
enum {
    LB_PROCESS_CURSOR = 1,
    LB_PROCESS_PLACEMENT = 2,  // placement with an angle
};

#pragma pack(push, 1)
typedef struct lbFantomRecord {
    uint16_t type;  // LB_FANTOM_*
    double x;       // base point
    double y;
    double angle;  // degrees
    double scale;
    uint32_t group;  // host reference of the group drawn as the phantom
} lbFantomRecord;
#pragma pack(pop)

typedef struct lbRequestRecord {
    uint32_t reserved[2];      // zero
    const char* prompt;        // Windows-1251, shown while the process runs
    uint32_t cursor;           // cursor resource id of the library, 0 = the host's cursor
    void* callback;            // lbCursorCallback or lbPlacementCallback by process, or NULL
    uint32_t firstPointGiven;  // set by the host once a point was fixed in this process
    void* instance;            // module instance of the library (where its cursors are)
} lbRequestRecord;

// Callback of the cursor process.
typedef int32_t (*lbCursorCallback)(int32_t comm, double* x, double* y, lbRequestRecord* request,
                                    lbFantomRecord* fantom, int32_t dynamic);
// Callback of the placement process with an angle.
typedef int32_t (*lbPlacementCallback)(int32_t comm, double* x, double* y, double* angle,
                                       lbRequestRecord* request, lbFantomRecord* fantom,
                                       int32_t dynamic);

// The cursor process: answers non-zero when a point was fixed (its x, y in *x, *y), 0 when the
// process was ended. `fantom` may be NULL (nothing follows the cursor).
int32_t lbCursorProcess(lbRequestRecord* request, double* x, double* y, lbFantomRecord* fantom);
// The placement process with an angle: the same, with the angle of the fixed point in *angle
// (the person's angle, else the phantom's).
int32_t lbPlacementProcess(lbRequestRecord* request, double* x, double* y, double* angle,
                           lbFantomRecord* fantom);
// Changes the running process: a non-NULL request and/or phantom replaces the one it runs
// with; both NULL ends it. Answers 0 when no process runs.
uint32_t lbChangeProcess(lbRequestRecord* request, lbFantomRecord* fantom);
// Ends the running process (it answers 0). Answers 0 when no process runs.
uint32_t lbEndProcess(void);
// The current cursor point of the running process; 0 when none runs or the cursor has not
// been placed yet.
uint32_t lbGetProcessPoint(double* x, double* y);
// Non-zero while a process runs.
uint32_t lbIsProcessRunning(void);
// Non-zero while a process runs in the current document (the one current when it started).
uint32_t lbIsDocumentProcess(void);
// Ends the process that runs in the current document; 0 when none runs there.
uint32_t lbEndDocumentProcess(void);
// Suspends (0) or resumes (1) the drawing of the phantom; 0 when no process runs.
uint32_t lbFantomDrawing(int32_t on);

#ifdef __cplusplus
}

static_assert(sizeof(lbFantomRecord) == 38);
static_assert(offsetof(lbFantomRecord, x) == 2 && offsetof(lbFantomRecord, angle) == 18 &&
              offsetof(lbFantomRecord, scale) == 26 && offsetof(lbFantomRecord, group) == 34);
static_assert(sizeof(void*) != 8 ||
              (offsetof(lbRequestRecord, prompt) == 8 && offsetof(lbRequestRecord, cursor) == 16 &&
               offsetof(lbRequestRecord, callback) == 24 &&
               offsetof(lbRequestRecord, firstPointGiven) == 32 &&
               offsetof(lbRequestRecord, instance) == 40 && sizeof(lbRequestRecord) == 48));
#endif
