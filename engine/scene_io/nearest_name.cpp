// Nearest names by edit distance.
#include "engine/scene_io/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace lompat {

std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    std::string x = lower(a), y = lower(b);
    // What both start or end with costs nothing ("PlayerSave." before every shared field).
    std::size_t head = 0;
    while (head < x.size() && head < y.size() && x[head] == y[head]) ++head;
    x.erase(0, head);
    y.erase(0, head);
    while (!x.empty() && !y.empty() && x.back() == y.back()) {
        x.pop_back();
        y.pop_back();
    }
    // Three rows of the optimal-string-alignment table: two back for swaps.
    std::vector<std::size_t> older(y.size() + 1), prev(y.size() + 1), row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) prev[j] = j;
    std::size_t prevLowest = 0;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        row[0] = i;
        std::size_t lowest = row[0];
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t cost = x[i - 1] == y[j - 1] ? 0 : 1;
            row[j] = std::min(std::min(prev[j], row[j - 1]) + 1, prev[j - 1] + cost);
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) row[j] = std::min(row[j], older[j - 2] + 1);
            lowest = std::min(lowest, row[j]);
        }
        // Every alignment passes through one of two neighbouring rows (a swap skips one).
        if (lowest > limit && prevLowest > limit) return limit + 1;
        prevLowest = lowest;
        std::swap(older, prev);
        std::swap(prev, row);
    }
    return prev[y.size()];
}

void NearestName::offer(std::string_view name) {
    // Nothing that long is a slip of the keyboard.
    constexpr std::size_t kLongest = 64;
    if (name.empty() || name == word_ || word_.size() > kLongest) return;
    // A slip changes a few letters, never most of a short word: up to a third of the word.
    const std::size_t allowed = std::max<std::size_t>(1, std::min(word_.size(), name.size()) / 3);
    // Lengths that far apart cannot be that close, and a long word is not timed against each name.
    const std::size_t apart = word_.size() > name.size() ? word_.size() - name.size() : name.size() - word_.size();
    if (apart > allowed) return;
    const std::size_t d = editDistance(word_, name, allowed);
    if (d > allowed || (!best_.empty() && d >= distance_)) return;
    best_ = name;
    distance_ = d;
}

}  // namespace lompat
