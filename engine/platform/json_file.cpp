// JSON file reading.
#include "engine/platform/json_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lompat {
namespace {

using nlohmann::json;

// A parse that builds nothing and only follows where it is, so a failure the parser reports
// without a position in the document (a number out of range) can be given a JSON pointer.
class Locator : public nlohmann::json_sax<json> {
public:
    std::string pointer() const {
        std::string p;
        for (const Level& l : levels_) {
            if (l.array) p += "/" + std::to_string(l.index < 0 ? 0 : l.index);
            else if (l.haveKey) p += "/" + escapePointer(l.key);
        }
        return p.empty() ? "/" : p;
    }
    std::string token;
    bool failed = false;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        value();
        levels_.push_back(Level{});
        return true;
    }
    bool key(string_t& k) override {
        levels_.back().key = k;
        levels_.back().haveKey = true;
        return true;
    }
    bool end_object() override {
        levels_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        value();
        levels_.push_back(Level{true, -1, false, {}});
        return true;
    }
    bool end_array() override {
        levels_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string& last, const json::exception&) override {
        // The failing value is the next one in its array.
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        token = last;
        failed = true;
        return false;
    }

private:
    struct Level {
        bool array = false;
        long index = -1;
        bool haveKey = false;
        std::string key;
    };
    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return true;
    }
    std::vector<Level> levels_;
};

}  // namespace

std::string escapePointer(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

bool parseJson(const std::string& text, json& out, std::string& problem) {
    try {
        out = json::parse(text);
        return true;
    } catch (const json::parse_error& e) {
        problem = "/: expected JSON, found a syntax error at byte " + std::to_string(e.byte);
    } catch (const json::out_of_range&) {
        Locator where;
        json::sax_parse(text, &where);
        problem = where.pointer() + ": expected a number within a double's range, found " +
                  (where.token.empty() ? std::string("a larger one") : where.token);
    } catch (const json::exception& e) {
        problem = std::string("/: could not be read as JSON (") + e.what() + ")";
    }
    return false;
}

bool readJsonFile(const std::string& path, json& out, std::vector<std::string>& errors) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        errors.push_back(path + ": is not a regular file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string problem;
    if (parseJson(ss.str(), out, problem)) return true;
    errors.push_back(path + ": " + problem);
    return false;
}

}  // namespace lompat
