// Windows-1251 texts.
//
// The libraries keep every text as Windows-1251 bytes, as their files and records require;
// sources and resource files are UTF-8. This header gathers the conversion, the case rules and
// the ordering of such texts.
#pragma once

#include "text/collate.h"
#include "text/cp1251.h"
#include "text/letter_case.h"
