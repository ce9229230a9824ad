// JSON file reading.
#include "engine/platform/json_file.h"

#include <algorithm>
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

// "line L, column C" of the byte at `offset` (0-based; the end of the text is allowed),
// counting columns in UTF-8 characters from 1.
std::string lineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's reason without its own position and without the text it last read, which
// can be long and hold control characters: "unexpected '}'; expected string literal".
std::string syntaxReason(const std::string& what) {
    std::size_t dash = what.find(" - ");
    if (dash == std::string::npos) return "";
    std::string reason = what.substr(dash + 3);
    std::size_t lastRead = reason.find("; last read: ");
    if (lastRead != std::string::npos) {
        std::size_t expected = reason.find("; expected ", lastRead);
        reason = reason.substr(0, lastRead) + (expected == std::string::npos ? "" : reason.substr(expected));
    }
    return reason;
}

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
        // e.byte counts from 1 and names the last character read.
        const std::string reason = syntaxReason(e.what());
        problem = "/: expected JSON, found a syntax error at " + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) +
                  (reason.empty() ? "" : " (" + reason + ")");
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
