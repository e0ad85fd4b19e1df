/* The element-database program's side of the symbol library, as a small C program: it loads the
 * entry library and the symbol library from a folder, binds the fourteen upper-case exports
 * through its import table (ordinal and name), and calls them as a script of calls says, while
 * a scenario answers for the person.
 *
 *   orvw_dbclient --imports
 *       prints the import table, "<ordinal> <name>" a line.
 *   orvw_dbclient <library folder> <scenario> <calls>
 *       plays the calls, one a line: the export by name or as "#<ordinal>", then its arguments,
 *       separated by blanks; a text argument is written in double quotes (\" and \\ inside).
 *       A line of "#" and anything but a digit is a comment.
 *       Texts are Windows-1251 bytes, as the program's own. For each call one line
 *       "<name> -> <answer>" and, for the buffers the call fills, "  <field>: \"<text>\"" or
 *       "  <field>: <number>" follow on standard output, between the journal's lines, all in
 *       Windows-1251.
 *
 * Exit code: 0 when every call was made and the scenario fitted; 1 for a bad call line or a
 * scenario that did not fit; 2 when a library or an export is missing. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void (*Function)(void);

struct Import {
    int ordinal;
    const char* name;
    Function address;
};

/* A function of a loaded library by name; POSIX answers it as an object pointer. */
static Function symbol(void* library, const char* name) {
    void* address = dlsym(library, name);
    Function f = NULL;
    if (address) memcpy(&f, &address, sizeof f);
    return f;
}

static struct Import imports[] = {
    {100, "MESSAGEBASE", NULL},        {101, "YESNOBASE", NULL},
    {102, "OBZOR", NULL},              {103, "NASTR", NULL},
    {104, "SPRAVKA", NULL},            {105, "EDITFILESPRAVKA", NULL},
    {106, "KORPUSELEMENTBASE", NULL},  {107, "GETIDELEMENT", NULL},
    {108, "SHOWWINVIDELEMENT", NULL},  {109, "ENABLEDVIDELEMENT", NULL},
    {110, "GETDOCOTRISELEMENT", NULL}, {111, "CREATEMENUTIPELEMENT", NULL},
    {112, "SETDATAPOZOBOZBASE", NULL}, {113, "NEWMEMORYDATA", NULL},
};
enum { kImports = sizeof imports / sizeof imports[0] };

/* The buffers the program hands over, each larger than the library's minimum, with a guard
 * behind that must stay untouched. */
enum { kPath = 1024, kPackage = 127, kRecord = 420, kMenuText = 158, kGuard = 64 };
static const unsigned char kGuardByte = 0xA5;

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
struct Call {
    const struct Import* import;
    int count;
    char text[kMaxArgs][kMaxText];
    int quoted[kMaxArgs];
};

static const struct Import* findImport(const char* word) {
    int ordinal = word[0] == '#' ? atoi(word + 1) : 0;
    for (int k = 0; k < kImports; ++k)
        if (ordinal ? imports[k].ordinal == ordinal : strcmp(imports[k].name, word) == 0)
            return &imports[k];
    return NULL;
}

/* Cuts the line into the export and its arguments; 0 for a bad line. */
static int readCall(const char* line, struct Call* call) {
    char word[kMaxText];
    int n = -1;
    memset(call, 0, sizeof *call);
    for (const char* p = line;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (*p == 0 || *p == '\n' || *p == '\r') break;
        size_t len = 0;
        int quoted = *p == '"';
        if (quoted) {
            for (++p; *p && *p != '"'; ++p) {
                if (*p == '\\' && (p[1] == '"' || p[1] == '\\')) ++p;
                if (len + 1 >= sizeof word) return 0;
                word[len++] = *p;
            }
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

static int32_t number(const struct Call* c, int k) {
    return k < c->count ? (int32_t)strtol(c->text[k], NULL, 10) : 0;
}
static const char* text(const struct Call* c, int k) {
    return k < c->count ? c->text[k] : "";
}

/* ---- output */

static void printText(const char* field, const char* s, size_t max) {
    printf("  %s: \"", field);
    for (size_t k = 0; k < max && s[k]; ++k) {
        unsigned char ch = (unsigned char)s[k];
        if (ch == '"' || ch == '\\')
            printf("\\%c", ch);
        else if (ch == '\n')
            printf("\\n");
        else
            putchar(ch);
    }
    printf("\"\n");
}

/* The text into the buffer, cut to fit with its zero. */
static void put(char* b, size_t size, const char* s) {
    size_t n = strlen(s);
    if (n >= size) n = size - 1;
    memcpy(b, s, n);
    b[n] = 0;
}

/* A buffer with its guard; 0 when the library wrote past the size it was given. */
static char* guarded(size_t size) {
    char* b = calloc(1, size + kGuard);
    if (b) memset(b + size, kGuardByte, kGuard);
    return b;
}
static int guardKept(const char* b, size_t size) {
    for (size_t k = 0; k < kGuard; ++k)
        if ((unsigned char)b[size + k] != kGuardByte) return 0;
    return 1;
}
static void release(char* b, size_t size) {
    if (!guardKept(b, size)) printf("  overrun: the buffer of %zu bytes was written past\n", size);
    free(b);
}

/* ---- the calls */

static void play(const struct Call* c) {
    Function f = c->import->address;
    const char* name = c->import->name;
    switch (c->import->ordinal) {
        case 100:
            printf("%s -> %d\n", name, ((TextKindFn)f)(text(c, 0), number(c, 1)));
            break;
        case 101:
            printf("%s -> %d\n", name, ((TextFn)f)(text(c, 0)));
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
            int32_t answer = ((BufferModeFn)f)(b, number(c, in ? 1 : 0));
            printf("%s -> %d\n", name, answer);
            printText("buffer", b, size);
            release(b, size);
            break;
        }
        case 104:
            ((TopicFn)f)(number(c, 0));
            printf("%s -> done\n", name);
            break;
        case 105:
            ((NameWhichFn)f)(text(c, 0), number(c, 1));
            printf("%s -> done\n", name);
            break;
        case 108:
            ((ShowFn)f)(number(c, 0), (uint32_t)number(c, 1), text(c, 2), text(c, 3));
            printf("%s -> done\n", name);
            break;
        case 109:
            ((TwoFn)f)((uint32_t)number(c, 0), (uint32_t)number(c, 1));
            printf("%s -> done\n", name);
            break;
        case 110: {
            char* b = guarded(kRecord);
            if (!b) return;
            int32_t answer = ((RecordFn)f)(number(c, 0), b);
            int32_t value;
            memcpy(&value, b + 416, sizeof value);
            printf("%s -> %d\n", name, answer);
            printText("path", b, 256);
            printText("designation", b + 256, 30);
            printText("name", b + 288, 126);
            printf("  number: %d\n", value);
            release(b, kRecord);
            break;
        }
        case 111: {
            char* b = guarded(kMenuText);
            if (!b) return;
            put(b, kMenuText, text(c, 0));
            int32_t start = number(c, 1), end = number(c, 2);
            ((MenuFn)f)(b, &start, &end);
            printf("%s -> done\n", name);
            printText("text", b, kMenuText);
            printf("  selection: %d %d\n", start, end);
            release(b, kMenuText);
            break;
        }
        case 112:
            ((ThreeFn)f)((uint32_t)number(c, 0), (uint32_t)number(c, 1), (uint32_t)number(c, 2));
            printf("%s -> done\n", name);
            break;
        case 113:
            ((FourFn)f)((uint32_t)number(c, 0), (uint32_t)number(c, 1), (uint32_t)number(c, 2),
                        (uint32_t)number(c, 3));
            printf("%s -> done\n", name);
            break;
    }
    fflush(stdout);
}

static void* load(const char* folder, const char* file, int global) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", folder, file);
    void* h = dlopen(path, RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!h) fprintf(stderr, "%s does not load: %s\n", path, dlerror());
    return h;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--imports") == 0) {
        for (int k = 0; k < kImports; ++k) printf("%d %s\n", imports[k].ordinal, imports[k].name);
        return 0;
    }
    if (argc != 4) {
        fprintf(stderr, "usage: orvw_dbclient --imports | <library folder> <scenario> <calls>\n");
        return 1;
    }
    /* The symbol library takes the entry library's services from the process, as it imports
     * them from the entry library on the host's system. */
    void* entry = load(argv[1], "liborvw.so", 1);
    void* symbols = entry ? load(argv[1], "liborvw2.so", 0) : NULL;
    if (!symbols) return 2;
    for (int k = 0; k < kImports; ++k) {
        imports[k].address = symbol(symbols, imports[k].name);
        if (!imports[k].address) {
            fprintf(stderr, "export %d %s is missing\n", imports[k].ordinal, imports[k].name);
            return 2;
        }
    }
    int (*follow)(const char*) =
        (int (*)(const char*))symbol(RTLD_DEFAULT, "plat_user_follow_scenario");
    int (*failed)(void) = (int (*)(void))symbol(RTLD_DEFAULT, "plat_user_scenario_failed");
    if (!follow || !failed) {
        fprintf(stderr, "the person of the platform is missing\n");
        return 2;
    }
    if (follow(argv[2]) != 0) return 1;

    FILE* calls = fopen(argv[3], "rb");
    if (!calls) {
        fprintf(stderr, "%s cannot be read\n", argv[3]);
        return 1;
    }
    char line[kMaxText * 2];
    int lineNo = 0, status = 0;
    while (fgets(line, sizeof line, calls)) {
        ++lineNo;
        const char* p = line;
        while (*p == ' ' || *p == '\t') ++p;
        /* "#" and a non-digit: a comment; "#<digits>": a call by ordinal. */
        if (*p == 0 || *p == '\n' || *p == '\r' || (*p == '#' && (p[1] < '0' || p[1] > '9')))
            continue;
        struct Call call;
        if (!readCall(p, &call)) {
            fprintf(stderr, "%s:%d: not a call of the import table\n", argv[3], lineNo);
            status = 1;
            break;
        }
        play(&call);
        if (failed()) {
            status = 1;
            break;
        }
    }
    fclose(calls);
    dlclose(symbols);
    dlclose(entry);
    return status;
}
