// The Windows-style file system of the libraries over the Linux one.
//
// Paths in and names out are Windows-1251 bytes, everywhere in this API. A path is either
//   - a Windows path as the libraries build it: "C:\ORV\SYS\orvw.mqa", "\SYS\x" (root of the
//     current folder's drive), "SYS\x" or "..\x" (against the current folder), backslashes or
//     slashes between names, names in any case; or
//   - a Linux absolute path ("/tmp/x", UTF-8), which passes through unchanged, so that tests
//     and the host program can name native files.
// Network paths ("\\server\share") map onto nothing: every operation on them fails.
//
// Drive letters map onto folders (fs/drives.h), names are matched ignoring case with the
// Windows-1251 case rules (fs/resolve.h), and every operation answers failure rather than
// throwing.
#pragma once

#include "fs/atomic_write.h"
#include "fs/drives.h"
#include "fs/faults.h"
#include "fs/file_ops.h"
#include "fs/listing.h"
#include "fs/resolve.h"
#include "fs/streams.h"
#include "fs/temp_files.h"
#include "fs/wildcard.h"
