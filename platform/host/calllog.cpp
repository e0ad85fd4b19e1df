// The one call log of the process.
#include "host/calllog.h"

namespace plat::host {

CallLog& callLog() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static CallLog& log = *new CallLog;
    return log;
}

}  // namespace plat::host
