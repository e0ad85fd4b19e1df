// The host's protocol with the libraries, kept as a real host depends on it. A real host does
// not forgive a library that leaves a group or a macro open when its command ends (whatever the
// host draws afterwards is collected into it), that discards a group or draws it into a window
// while it still collects, that releases an object interface more often than it was referenced
// (the host then uses a freed object), or that ends a process twice (the second end meets the
// host's next process or command). The stand-in keeps the model sound all the same, but every
// such breach is written to the journal ("protocol: ...") and kept in a report, so that the
// host program can end with a failure and the tests fail where one happened.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::host {

// Reports a breach: the journal line "protocol: `what`" and an entry of the report.
void protocolBreach(const std::string& what);

// The breaches reported since the last call, in order; the report is empty afterwards.
std::vector<std::string> takeProtocolBreaches();

// Whether `group` still collects the objects made now (NewGroup without its EndGroup).
bool groupStillOpen(std::uint32_t group);

// Reports each group and each compound object (macro, fill, paragraph ...) still open at
// `moment` ("the command ends"), and answers how many were. What is open stays open, as it
// would in a real host.
int checkNothingOpen(std::string_view moment);

}  // namespace plat::host

extern "C" {
// For programs that do not link the host but may have it loaded (the tests' main finds it by
// name): the breaches since the last call, one a line, and forgets them; "" when there were
// none. The text stays valid until the next call.
const char* plat_host_take_protocol_breaches(void);
}
