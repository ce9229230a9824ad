// The engine's one seedable random generator. Both bounds are included, for whole
// numbers and for reals, so range(9, 14) can give 9, 10, ..., 14.
#pragma once
#include <cstdint>

namespace lompat {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    int range(int lo, int hi);
    float range(float lo, float hi);
    // A real in [0, 1], both ends included.
    float value();

private:
    std::uint64_t next();
    std::uint64_t seed_ = 1;
    std::uint64_t state_[2] = {};
};

}  // namespace lompat
