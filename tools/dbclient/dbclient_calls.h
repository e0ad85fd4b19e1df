/* The element-database program's calls of the symbol library: its import table of the fourteen
 * upper-case exports, and the calls file it plays, one call a line: the export by name or as
 * "#<ordinal>", then its arguments, separated by blanks; a text argument is written in double
 * quotes (\" and \\ inside). A line of "#" and anything but a digit is a comment. Texts are
 * Windows-1251 bytes, as the program's own.
 *
 * For each call one line "<name> -> <answer>" and, for the buffers the call fills,
 * "  <field>: \"<text>\"" or "  <field>: <number>" are written. Each buffer the program hands
 * over is larger than the library's minimum, with a guard behind it that must stay untouched. */
#pragma once

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*DbFunction)(void);

struct DbImport {
    int ordinal;
    const char* name;
    DbFunction address;
};

enum { kDbImports = 14 };
extern struct DbImport dbImports[kDbImports];

/* Binds every import by name in `library` (a handle of dlopen, or RTLD_DEFAULT); answers the
 * first import that is missing, NULL when all are bound. */
const struct DbImport* dbBindImports(void* library);

/* One play of a calls file. */
struct DbRun {
    const char* name;    /* the calls file's name, for the messages */
    FILE* out;           /* where the answers go */
    FILE* err;           /* where a bad line is told; NULL: nowhere */
    int (*failed)(void); /* non-zero once the person's scenario did not fit */
    int overruns;        /* the buffers the library wrote past, counted by the play */
};

/* Plays the calls read from `calls` until its end, a bad line or a scenario that no longer fits;
 * a buffer written past is told in the answers and counted. 0 when every call was made and the
 * scenario fitted, 1 otherwise. */
int dbPlayCalls(FILE* calls, struct DbRun* run);

#ifdef __cplusplus
}
#endif
