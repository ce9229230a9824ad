// Reading a JSON file with a message that names the file and what went wrong.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lompat {

// False, with "PATH: cannot be read" or "PATH: /: expected JSON, found a syntax error at
// byte N" added to errors.
bool readJsonFile(const std::string& path, nlohmann::json& out, std::vector<std::string>& errors);

}  // namespace lompat
