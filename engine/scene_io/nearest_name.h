// Suggestions for a name that is not known: the nearest of the names offered, when it is
// close enough to be a slip of the keyboard ("did you mean CapsuleCollider?").
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace lompat {

// Edits (insert, delete, replace, swap two neighbours) between a and b, ignoring case;
// limit + 1 as soon as it is sure to be above `limit`.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit = static_cast<std::size_t>(-1));

class NearestName {
public:
    explicit NearestName(std::string_view word) : word_(word) {}
    void offer(std::string_view name);
    // The nearest name offered, "" when none is close enough.
    const std::string& best() const { return best_; }
    // " (did you mean NAME?)", or "" when no name offered is close enough.
    std::string suggestion() const { return best_.empty() ? "" : " (did you mean " + best_ + "?)"; }

private:
    std::string word_;
    std::string best_;
    std::size_t distance_ = 0;
};

}  // namespace lompat
