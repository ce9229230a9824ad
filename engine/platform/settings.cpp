// Settings file reading.
#include "engine/platform/settings.h"

#include <charconv>

#include "engine/math/number_text.h"
#include "engine/platform/json_file.h"

namespace lompat {

// Reads a flat JSON object into a map of text values and turns the text back into numbers on
// request. Both kinds of getter go through one lookup. Loading adds to what the map already holds,
// and entries accepted before a problem stay stored even when the result is false.
bool Settings::load(const std::string& path, std::vector<std::string>& errors) {
    std::size_t before = errors.size();
    nlohmann::json j;
    if (!readJsonFile(path, j, errors)) return false;
    if (!j.is_object()) {
        errors.push_back(path + ": /: expected an object of settings");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Unsigned is tested before integer because the library counts unsigned values as integers
        // too; a value above the signed 64-bit maximum would otherwise be converted wrongly.
        if (it->is_string()) values_[it.key()] = it->get<std::string>();
        else if (it->is_number_unsigned()) values_[it.key()] = std::to_string(it->get<unsigned long long>());
        else if (it->is_number_integer()) values_[it.key()] = std::to_string(it->get<long long>());
        else if (it->is_number()) values_[it.key()] = it->dump();
        else errors.push_back(path + ": /" + it.key() + ": expected a string or a number, found " + it->type_name());
    }
    for (const NumberSetting& n : kNumberSettings) {
        auto v = find(n.key);
        if (!v) continue;
        // The fallback -1 lies below every `lo` in the table, so text that is not a number is
        // reported as out of range.
        const double d = number(n.key, -1);
        // Written as a negated range test so that NaN, which fails both comparisons, is reported
        // too.
        if (!(d >= n.lo && d <= n.hi))
            errors.push_back(path + ": /" + n.key + ": expected " + n.unit + " from " + numberText(static_cast<long long>(n.lo)) +
                             " to " + numberText(static_cast<long long>(n.hi)) +
                             ", found " + *v);
    }
    return errors.size() == before;
}

double Settings::ranged(const std::string& key, double fallback) const {
    for (const NumberSetting& n : kNumberSettings) {
        if (key != n.key) continue;
        const double d = number(key, fallback);
        return d >= n.lo && d <= n.hi ? d : fallback;
    }
    return number(key, fallback);
}

std::optional<std::string> Settings::find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    auto v = find(key);
    return v ? *v : fallback;
}

double Settings::number(const std::string& key, double fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    double d = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), d);
    // The whole text must be consumed: "30" gives 30, while "30s" stops at the s and gives the
    // fallback.
    return ec == std::errc() && p == v->data() + v->size() ? d : fallback;
}

}  // namespace lompat
