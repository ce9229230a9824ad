// Nearest names by edit distance.
#include "engine/scene_io/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace lompat {

std::size_t editDistance(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    // Three rows of the optimal-string-alignment table: two back for swaps.
    std::vector<std::size_t> older(b.size() + 1), prev(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = same(a[i - 1], b[j - 1]) ? 0 : 1;
            row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                row[j] = std::min(row[j], older[j - 2] + 1);
        }
        std::swap(older, prev);
        std::swap(prev, row);
    }
    return prev[b.size()];
}

void NearestName::offer(std::string_view name) {
    if (name.empty() || name == word_) return;
    const std::size_t d = editDistance(word_, name);
    // A slip changes a few letters, never most of a short word: up to a third of the word.
    const std::size_t allowed = std::max<std::size_t>(1, std::min(word_.size(), name.size()) / 3);
    if (d > allowed || (!best_.empty() && d >= distance_)) return;
    best_ = name;
    distance_ = d;
}

}  // namespace lompat
