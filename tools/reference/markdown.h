// The element reference as Markdown, readable on a Git forge: a table of the catalogues, then
// one table a catalogue with each element's placement, dialogs and hot points.
#pragma once

#include <string>
#include <vector>

#include "survey.h"

namespace orvw::reference {

// The file's name in the folder the reference is written to.
inline constexpr const char* kFileName = "ELEMENTS.md";

// The whole reference; `entries` in the order of the element ids.
std::string markdown(const std::vector<Entry>& entries);

// The pieces of a row, for the tests: the letter code, the placement, the dialogs and the hot
// points cells (prompts after the first copy are numbered in `notes`, which gathers them in
// order).
std::string codeCell(const Entry& e);
std::string placementCell(const Entry& e, std::vector<std::string>& notes);
std::string dialogsCell(const Entry& e);
std::string hotPointsCell(const Entry& e);

}  // namespace orvw::reference
