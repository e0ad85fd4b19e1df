// The recorder: what was drawn, as canonical lines that tests compare and `limbor dump`
// prints. The line grammar is in platform/host/README.md.
#pragma once

#include <string>
#include <vector>

#include "host/model.h"

namespace plat::host {

// The frame the numbers are given in: the sheet (default) or a symbol's own frame with its
// origin at (x, y) of the sheet, turned by `angle` degrees.
struct DumpFrame {
    double x = 0, y = 0, angle = 0;
};

// One object with its contents (indented two spaces a level) and its attributes.
std::vector<std::string> dumpObject(const Model& model, Ref r, const DumpFrame& frame = {});
// The top-level objects of a document (0 = current) in drawing order.
std::vector<std::string> dumpDocument(const Model& model, Ref doc = 0, const DumpFrame& frame = {});
// The objects of a group in the order they joined it.
std::vector<std::string> dumpGroup(const Model& model, Ref group, const DumpFrame& frame = {});

// The lines joined with '\n' (and a final '\n' when there are any), for readable test failures.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace plat::host
