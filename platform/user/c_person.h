/* The person for programs written in C, which cannot reach the C++ interface of this folder:
 * the stand-in of the element-database program plays a scenario through it. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Makes the person the one who plays the scenario file at `path` (UTF-8 path), and echoes each
 * journal line to standard output as "journal: <line>", in Windows-1251 as the program's own
 * texts. 0 when the scenario was read; 1 when it
 * cannot be (the reason goes to standard error). */
int plat_user_follow_scenario(const char* path);

/* 0 while every line taken fitted what was waiting; 1 after one did not (the reason goes to
 * standard error once). */
int plat_user_scenario_failed(void);

#ifdef __cplusplus
}
#endif
