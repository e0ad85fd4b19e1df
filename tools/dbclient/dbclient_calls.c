/* The element-database program's calls of the symbol library's exports (dbclient_calls.h). */
#include "dbclient_calls.h"

#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* The addresses stay NULL until dbBindImports fills them by name. The ordinals serve only to find
   a call written as "#<ordinal>" and to choose the case in play, so a new entry needs a larger
   kDbImports and a case of its own there. */
struct DbImport dbImports[kDbImports] = {
    {100, "MESSAGEBASE", NULL},
    {101, "YESNOBASE", NULL},
    {102, "OBZOR", NULL},
    {103, "NASTR", NULL},
    {104, "SPRAVKA", NULL},
    {105, "EDITFILESPRAVKA", NULL},
    {106, "KORPUSELEMENTBASE", NULL},
    {107, "GETIDELEMENT", NULL},
    {108, "SHOWWINVIDELEMENT", NULL},
    {109, "ENABLEDVIDELEMENT", NULL},
    {110, "GETDOCOTRISELEMENT", NULL},
    {111, "CREATEMENUTIPELEMENT", NULL},
    {112, "SETDATAPOZOBOZBASE", NULL},
    {113, "NEWMEMORYDATA", NULL},
};

/* A function of a loaded library by name; POSIX answers it as an object pointer. */
static DbFunction symbol(void* library, const char* name) {
    void* address = dlsym(library, name);
    DbFunction f = NULL;
    /* The bits are copied because ISO C defines no conversion from an object pointer to a function
       pointer. A missing name leaves f NULL, which dbBindImports tests. */
    if (address) memcpy(&f, &address, sizeof f);
    return f;
}

/* Stops at the first missing name: the entries before it are bound by then, the ones after it are
   untouched. */
const struct DbImport* dbBindImports(void* library) {
    for (int k = 0; k < kDbImports; ++k) {
        dbImports[k].address = symbol(library, dbImports[k].name);
        if (!dbImports[k].address) return &dbImports[k];
    }
    return NULL;
}

/* The buffers the program hands over, each larger than the library's minimum, with a guard
 * behind that must stay untouched. */
enum { kPath = 1024, kPackage = 127, kRecord = 420, kMenuText = 158, kGuard = 64 };
/* Not zero, so that even a lone terminating zero written one byte past the end shows. */
static const unsigned char kGuardByte = 0xA5;

/* The true signatures behind the generic DbFunction. play must cast each address back to the
   matching one before calling, since a call through a wrong function type is undefined. */
typedef int32_t (*TextKindFn)(const char*, int32_t);
typedef int32_t (*TextFn)(const char*);
typedef int32_t (*BufferModeFn)(char*, int32_t);
typedef void (*TopicFn)(int32_t);
typedef void (*NameWhichFn)(const char*, int32_t);
typedef void (*ShowFn)(int32_t, uint32_t, const char*, const char*);
typedef void (*TwoFn)(uint32_t, uint32_t);
typedef int32_t (*RecordFn)(int32_t, void*);
typedef void (*MenuFn)(char*, int32_t*, int32_t*);
typedef void (*ThreeFn)(uint32_t, uint32_t, uint32_t);
typedef void (*FourFn)(uint32_t, uint32_t, uint32_t, uint32_t);

/* ---- the call line */

enum { kMaxArgs = 8, kMaxText = 2048 };
/* One parsed line. count leaves out the export's own word, and text holds the arguments with
   quotes and escapes already removed. */
struct Call {
    const struct DbImport* import;
    int count;
    char text[kMaxArgs][kMaxText];
    int quoted[kMaxArgs];
};

static const struct DbImport* findImport(const char* word) {
    /* "#107" gives 107 and is matched by ordinal; any word without "#" gives 0 and is matched by
       name, case included. */
    int ordinal = word[0] == '#' ? atoi(word + 1) : 0;
    for (int k = 0; k < kDbImports; ++k)
        if (ordinal ? dbImports[k].ordinal == ordinal : strcmp(dbImports[k].name, word) == 0)
            return &dbImports[k];
    return NULL;
}

/* Cuts the line into the export and its arguments; 0 for a bad line. */
static int readCall(const char* line, struct Call* call) {
    char word[kMaxText];
    /* -1 means the export's word is still to come; from 0 on, n is the index of the next argument.
       For OBZOR "a b" 1 it goes -1, 0, 1, 2, leaving "a b" in text[0], "1" in text[1] and a count
       of 2. */
    int n = -1;
    memset(call, 0, sizeof *call);
    for (const char* p = line;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (*p == 0 || *p == '\n' || *p == '\r') break;
        size_t len = 0;
        int quoted = *p == '"';
        if (quoted) {
            for (++p; *p && *p != '"'; ++p) {
                /* A backslash escapes only a quote or another backslash, so "S:\dir" keeps its
                   single one, while a path ending in a backslash must double it or the closing
                   quote is taken as text. */
                if (*p == '\\' && (p[1] == '"' || p[1] == '\\')) ++p;
                /* Keeps a byte for the zero: 2047 bytes fit, and a longer word makes the whole
                   line bad instead of being cut. */
                if (len + 1 >= sizeof word) return 0;
                word[len++] = *p;
            }
            /* The loop ended at the end of the line without a closing quote. */
            if (*p != '"') return 0;
            ++p;
        } else {
            for (; *p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r'; ++p) {
                if (len + 1 >= sizeof word) return 0;
                word[len++] = *p;
            }
        }
        word[len] = 0;
        if (n < 0) {
            call->import = findImport(word);
            if (!call->import) return 0;
        } else {
            if (n >= kMaxArgs) return 0;
            memcpy(call->text[n], word, len + 1);
            call->quoted[n] = quoted;
        }
        ++n;
    }
    call->count = n < 0 ? 0 : n;
    return n >= 0;
}

/* A missing or non-numeric argument counts as 0. With a 64-bit long, 4294967295 becomes -1 here,
   and the cast to uint32_t in play turns it back into 4294967295. */
static int32_t number(const struct Call* c, int k) {
    return k < c->count ? (int32_t)strtol(c->text[k], NULL, 10) : 0;
}
static const char* text(const struct Call* c, int k) {
    return k < c->count ? c->text[k] : "";
}

/* ---- output */

static void printText(FILE* out, const char* field, const char* s, size_t max) {
    /* Stops at a zero or after max bytes, so a field filled to its end without a terminator is
       still printed within bounds. Quotes, backslashes and newlines are escaped to keep each field
       on one line. */
    fprintf(out, "  %s: \"", field);
    for (size_t k = 0; k < max && s[k]; ++k) {
        unsigned char ch = (unsigned char)s[k];
        if (ch == '"' || ch == '\\')
            fprintf(out, "\\%c", ch);
        else if (ch == '\n')
            fprintf(out, "\\n");
        else
            fputc(ch, out);
    }
    fprintf(out, "\"\n");
}

/* The text into the buffer, cut to fit with its zero. */
static void put(char* b, size_t size, const char* s) {
    /* A text of 200 bytes put into the 158 of kMenuText keeps its first 157, with the zero at
       index 157. */
    size_t n = strlen(s);
    if (n >= size) n = size - 1;
    memcpy(b, s, n);
    b[n] = 0;
}

/* A buffer with its guard; 0 when the library wrote past the size it was given. */
static char* guarded(size_t size) {
    /* Zeroed, so a buffer the library leaves alone prints as an empty text. */
    char* b = calloc(1, size + kGuard);
    if (b) memset(b + size, kGuardByte, kGuard);
    return b;
}
/* size must be the one given to guarded, because the guard is looked for right behind it. */
static int guardKept(const char* b, size_t size) {
    for (size_t k = 0; k < kGuard; ++k)
        if ((unsigned char)b[size + k] != kGuardByte) return 0;
    return 1;
}
/* Checks the guard before freeing. An overrun is reported and counted, but the play goes on. */
static void release(struct DbRun* run, char* b, size_t size) {
    if (!guardKept(b, size)) {
        fprintf(run->out, "  overrun: the buffer of %zu bytes was written past\n", size);
        ++run->overruns;
    }
    free(b);
}

/* ---- the calls */

static void play(const struct Call* c, struct DbRun* run) {
    /* Not tested for NULL: dbBindImports must have succeeded before any call is played. */
    DbFunction f = c->import->address;
    const char* name = c->import->name;
    FILE* out = run->out;
    switch (c->import->ordinal) {
        case 100:
            fprintf(out, "%s -> %d\n", name, ((TextKindFn)f)(text(c, 0), number(c, 1)));
            break;
        case 101:
            fprintf(out, "%s -> %d\n", name, ((TextFn)f)(text(c, 0)));
            break;
        case 102:
        case 103:
        case 106:
        case 107: {
            /* OBZOR and GETIDELEMENT take the buffer's text in; NASTR and KORPUSELEMENTBASE
             * only give one back. */
            const int in = c->import->ordinal == 102 || c->import->ordinal == 107;
            const size_t size = c->import->ordinal == 106 ? kPackage : kPath;
            char* b = guarded(size);
            if (!b) return;
            if (in) put(b, size, text(c, 0));
            /* The number follows the text where one goes in, so it is argument 1 for OBZOR and
               GETIDELEMENT but argument 0 for NASTR and KORPUSELEMENTBASE. */
            int32_t answer = ((BufferModeFn)f)(b, number(c, in ? 1 : 0));
            fprintf(out, "%s -> %d\n", name, answer);
            printText(out, "buffer", b, size);
            release(run, b, size);
            break;
        }
        case 104:
            ((TopicFn)f)(number(c, 0));
            fprintf(out, "%s -> done\n", name);
            break;
        case 105:
            ((NameWhichFn)f)(text(c, 0), number(c, 1));
            fprintf(out, "%s -> done\n", name);
            break;
        case 108:
            ((ShowFn)f)(number(c, 0), (uint32_t)number(c, 1), text(c, 2), text(c, 3));
            fprintf(out, "%s -> done\n", name);
            break;
        case 109:
            ((TwoFn)f)((uint32_t)number(c, 0), (uint32_t)number(c, 1));
            fprintf(out, "%s -> done\n", name);
            break;
        case 110: {
            char* b = guarded(kRecord);
            if (!b) return;
            int32_t answer = ((RecordFn)f)(number(c, 0), b);
            int32_t value;
            /* The number fills the record's last four bytes, 416 to 419 of 420. It is copied out
               because a char buffer may not be read through an int32_t pointer. */
            memcpy(&value, b + 416, sizeof value);
            fprintf(out, "%s -> %d\n", name, answer);
            printText(out, "path", b, 256);
            printText(out, "designation", b + 256, 30);
            printText(out, "name", b + 288, 126);
            fprintf(out, "  number: %d\n", value);
            release(run, b, kRecord);
            break;
        }
        case 111: {
            char* b = guarded(kMenuText);
            if (!b) return;
            put(b, kMenuText, text(c, 0));
            /* Passed by address, so the selection printed below is what the library left in them. */
            int32_t start = number(c, 1), end = number(c, 2);
            ((MenuFn)f)(b, &start, &end);
            fprintf(out, "%s -> done\n", name);
            printText(out, "text", b, kMenuText);
            fprintf(out, "  selection: %d %d\n", start, end);
            release(run, b, kMenuText);
            break;
        }
        case 112:
            ((ThreeFn)f)((uint32_t)number(c, 0), (uint32_t)number(c, 1), (uint32_t)number(c, 2));
            fprintf(out, "%s -> done\n", name);
            break;
        case 113:
            ((FourFn)f)((uint32_t)number(c, 0), (uint32_t)number(c, 1), (uint32_t)number(c, 2),
                        (uint32_t)number(c, 3));
            fprintf(out, "%s -> done\n", name);
            break;
    }
    /* Puts this call's lines out before the next call can write to the same output by another way. */
    fflush(out);
}

int dbPlayCalls(FILE* calls, struct DbRun* run) {
    char line[kMaxText * 2];
    int lineNo = 0, status = 0;
    while (fgets(line, sizeof line, calls)) {
        /* Comments and blank lines count too, so the number in the message matches the file. */
        ++lineNo;
        const char* p = line;
        while (*p == ' ' || *p == '\t') ++p;
        /* "#" and a non-digit: a comment; "#<digits>": a call by ordinal. */
        if (*p == 0 || *p == '\n' || *p == '\r' || (*p == '#' && (p[1] < '0' || p[1] > '9')))
            continue;
        struct Call call;
        if (!readCall(p, &call)) {
            if (run->err)
                fprintf(run->err, "%s:%d: not a call of the import table\n", run->name, lineNo);
            status = 1;
            break;
        }
        play(&call, run);
        /* Asked after the call, so the answers of the call that broke the scenario are still
           written. run->overruns does not affect the status; a caller that cares must read it. */
        if (run->failed()) {
            status = 1;
            break;
        }
    }
    return status;
}
