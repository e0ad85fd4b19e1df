// The program's error of the symbol library: what the person sees of an exception that reached
// one of the library's exports. The library talks to the person through the entry library's
// message service; its own string kErrProgram (20014) holds the text.
#pragma once

namespace orvw2 {

// Shows the program's error as an error message. Never throws; a message that cannot be shown is
// left.
void ShowProgramError() noexcept;

// The same inside a creator or a routine that draws onto a pointed symbol: the error is shown
// and the entry library's pass ends silently after it (error -1), so that nothing half drawn is
// kept. Never throws.
void FailCreator() noexcept;

}  // namespace orvw2
