// Reading a JSON file with a message that names the file and what went wrong.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lompat {

// A key as one token of a JSON pointer ("~" and "/" escaped).
std::string escapePointer(std::string_view key);

// Parses `text`. On failure returns false and sets `problem` to "POINTER: what" (the JSON
// pointer of the value that could not be read, "/" at the top), for example
// "/: expected JSON, found a syntax error at line 3, column 12 (invalid literal)" or
// "/objects/0/position/1: expected a number within a double's range, found 1e400".
// Never throws.
bool parseJson(const std::string& text, nlohmann::json& out, std::string& problem);

// False, with "PATH: cannot be read", "PATH: is not a regular file" or "PATH: " + the
// problem parseJson names added to errors.
bool readJsonFile(const std::string& path, nlohmann::json& out, std::vector<std::string>& errors);

}  // namespace lompat
