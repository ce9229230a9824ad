// The failure end of LOMPAT_ASSERT.
#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace lompat::detail {

void assertFailed(const char* file, int line, const char* condition, const char* message) noexcept {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message);
    // abort need not flush open streams, so the message is pushed out first in case stderr has
    // been given a buffer.
    std::fflush(stderr);
    std::abort();
}

}  // namespace lompat::detail
