// The key hint's shared record: whether a finger has landed in this app run.
#pragma once

namespace lompat {

struct KeyHintRecord {
    bool touchSeen = false;
};

}  // namespace lompat
