// Counts kept in an int (money, stock, seconds played) that a value from outside, a store
// file or a scenario, may have put at either end of the range: they stop there instead of
// wrapping round, which would turn a fortune into a debt.
#pragma once
#include <climits>

namespace lompat {

inline int addClamped(int value, long long delta) {
    const long long sum = static_cast<long long>(value) + delta;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace lompat
