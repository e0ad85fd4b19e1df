// The one call log of the process.
#include "host/calllog.h"

namespace plat::host {

CallLog& callLog() {
    static CallLog log;
    return log;
}

}  // namespace plat::host
