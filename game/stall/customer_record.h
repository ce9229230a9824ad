// The buying customers' shared record.
#pragma once

namespace lompat {

struct CustomerRecord {
    int served = 0;  // bowls served right this app run
};

}  // namespace lompat
