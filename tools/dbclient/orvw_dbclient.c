/* The element-database program's side of the symbol library, as a small C program: it loads the
 * entry library and the symbol library from a folder, binds the fourteen upper-case exports
 * through its import table (ordinal and name), and calls them as a script of calls says, while
 * a scenario answers for the person.
 *
 *   orvw_dbclient --imports
 *       prints the import table, "<ordinal> <name>" a line.
 *   orvw_dbclient <library folder> <scenario> <calls>
 *       plays the calls, one a line, as dbclient_calls.h describes them. For each call its
 *       answer lines follow on standard output, between the journal's lines, all in
 *       Windows-1251.
 *
 * Exit code: 0 when every call was made and the scenario fitted; 1 for a bad call line or a
 * scenario that did not fit; 2 when a library or an export is missing. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "dbclient_calls.h"

static void* load(const char* folder, const char* file, int global) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", folder, file);
    void* h = dlopen(path, RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!h) fprintf(stderr, "%s does not load: %s\n", path, dlerror());
    return h;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--imports") == 0) {
        for (int k = 0; k < kDbImports; ++k)
            printf("%d %s\n", dbImports[k].ordinal, dbImports[k].name);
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
    const struct DbImport* missing = dbBindImports(symbols);
    if (missing) {
        fprintf(stderr, "export %d %s is missing\n", missing->ordinal, missing->name);
        return 2;
    }
    void* follow = dlsym(RTLD_DEFAULT, "plat_user_follow_scenario");
    void* fitted = dlsym(RTLD_DEFAULT, "plat_user_scenario_failed");
    if (!follow || !fitted) {
        fprintf(stderr, "the person of the platform is missing\n");
        return 2;
    }
    int (*followScenario)(const char*);
    int (*scenarioFailed)(void);
    memcpy(&followScenario, &follow, sizeof follow);
    memcpy(&scenarioFailed, &fitted, sizeof fitted);
    if (followScenario(argv[2]) != 0) return 1;

    FILE* calls = fopen(argv[3], "rb");
    if (!calls) {
        fprintf(stderr, "%s cannot be read\n", argv[3]);
        return 1;
    }
    struct DbRun run = {argv[3], stdout, stderr, scenarioFailed, 0};
    const int status = dbPlayCalls(calls, &run);
    fclose(calls);
    dlclose(symbols);
    dlclose(entry);
    return status;
}
