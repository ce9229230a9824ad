// JSON file reading.
#include "engine/platform/json_file.h"

#include <fstream>
#include <sstream>

namespace lompat {

bool readJsonFile(const std::string& path, nlohmann::json& out, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        out = nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back(path + ": /: expected JSON, found a syntax error at byte " + std::to_string(e.byte));
        return false;
    }
    return true;
}

}  // namespace lompat
