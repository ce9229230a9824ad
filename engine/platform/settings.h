// Built-in settings (content/settings.json): addresses, ids and limits the game names.
// A run may override an entry ("setting NAME VALUE" in a scenario).
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lompat {

// The settings that are numbers, with the range the code that reads them can carry out.
struct NumberSetting {
    const char* key;
    double lo, hi;
    const char* unit;
};
inline constexpr NumberSetting kNumberSettings[] = {
    {"httpConnectTimeout", 0, 3600, "seconds"},
    {"httpTotalTimeout", 0, 3600, "seconds"},
    {"httpMaxBody", 0, 1e9, "bytes"},
    {"dialogImageMaxBytes", 1, 67108864, "bytes"},
    {"dialogImageMaxPixels", 1, 16777216, "pixels"},
};

class Settings {
public:
    // A flat JSON object of strings and numbers. False with one message per problem.
    bool load(const std::string& path, std::vector<std::string>& errors);
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    std::optional<std::string> find(const std::string& key) const;
    std::string get(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    // A number setting of kNumberSettings, or `fallback` when it is absent or outside its range.
    double ranged(const std::string& key, double fallback) const;
    const std::map<std::string, std::string>& all() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace lompat
