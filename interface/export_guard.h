// The outermost layer of every export of both libraries: no exception leaves a library through
// its C interface. The host and the other library see the export's failure answer instead, and
// the library tells the person where it talks to the person.
#pragma once

#include <type_traits>

namespace orvw {

namespace detail {
// Tells of an escaped exception; an exception of the telling itself is dropped.
template <class Report>
void tellOfEscape(Report& report) noexcept {
    try {
        report();
    } catch (...) {
    }
}
}  // namespace detail

// Runs `body`, the work of an export, and answers what it answers. An exception that escapes
// `body` stops here: `report` tells of it and the export answers `failure`, the answer of its
// own failure path. Whatever `report` throws in turn is dropped, so nothing ever leaves. On the
// way without an exception this costs no more than the call of `body`, which is inlined.
template <class Report, class Failure, class Body>
std::invoke_result_t<Body&> guardExport(Report&& report, Failure failure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        detail::tellOfEscape(report);
        return failure;
    }
}

// The same for an export that answers nothing.
template <class Report, class Body>
void guardExport(Report&& report, Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        detail::tellOfEscape(report);
    }
}

}  // namespace orvw
