// The menus' shared record.
#pragma once

namespace lompat {

struct MenuRecord {
    int intervalINTER = 0;  // interstitial cadence counter of the menus
};

}  // namespace lompat
