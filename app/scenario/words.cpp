// Scenario words and values.
#include "app/scenario/words.h"

#include <charconv>
#include <cmath>

#include "engine/math/number_text.h"


namespace lompat {
namespace {

}  // namespace

namespace {

// Splits scenario lines into tokens, turns the tokens of an expected value into a typed value, and
// compares that with a found one. Each token remembers whether it was quoted, which decides if its
// text may be read as a keyword or number. The operators listed here and the branches of compare
// must stay in step: an operator that compare does not handle makes it return false.
const char* const kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "not-contains"};

}  // namespace

bool toNumber(const std::string& s, double& out) { return parseNumber(s, out); }

bool toInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text has to be used up: "12" passes, "12x" and "1.5" do not. After "12x" the
    // output already holds 12, so use it only on success.
    return ec == std::errc() && p == s.data() + s.size();
}

// An index at or past the end gives an empty string.
std::string join(const std::vector<Token>& t, std::size_t from) {
    std::string s;
    for (std::size_t i = from; i < t.size(); ++i) {
        if (i > from) s += ' ';
        s += t[i].text;
    }
    return s;
}

void append(std::string& s, std::string_view separator, std::string_view word) {
    if (!s.empty()) s += separator;
    s += word;
}

bool isCompareOp(const std::string& s) {
    for (const char* o : kOps)
        if (s == o) return true;
    return false;
}

bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a word could: "a #b" yields a, while "a#b" stays one word.
        if (c == '#') break;
        Token t;
        // The closing quote ends the word even without a space after it, so "a"b gives two tokens.
        // A quote inside a bare word is an ordinary character.
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash that ends the line has nothing to escape; it is kept as text and the
                // line then fails as an unclosed quote.
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    if (e == 'n') t.text += '\n';
                    else if (e == 'r') t.text += '\r';
                    else if (e == 't') t.text += '\t';
                    else if (e == '"' || e == '\\') t.text += e;
                    else return error = std::string("unknown escape \\") + e, false;
                } else {
                    t.text += d;
                }
            }
            if (!closed) return error = "unclosed quote", false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
        }
        // Reached for an empty pair of quotes as well, which makes a token with no text.
        out.push_back(std::move(t));
    }
    return true;
}

Value parseValue(const std::vector<Token>& t) {
    // Tested first so that a quoted "none", "true" or "5" stays a string.
    if (t.size() == 1 && t[0].quoted) return Value::str(t[0].text);
    if (t.size() == 1 && t[0].text == "none") return Value::none();
    if (t.size() == 1 && (t[0].text == "true" || t[0].text == "false")) return Value::boolean(t[0].text == "true");
    long long whole = 0;
    // Whole numbers go before decimals so they never pass through a double; one too large for long
    // long fails here and falls to the decimal reading below.
    if (t.size() == 1 && !t[0].quoted && toInt(t[0].text, whole)) return Value::whole(whole);
    std::vector<double> xs;
    bool allNumbers = !t.empty();
    for (const auto& w : t) {
        double d;
        if (w.quoted || !toNumber(w.text, d)) {
            allNumbers = false;
            break;
        }
        xs.push_back(d);
    }
    if (allNumbers && xs.size() == 1) return Value::num(xs[0]);
    // 1 2 3 becomes a vector of three, but 1 2 x becomes the string "1 2 x".
    if (allNumbers && xs.size() >= 2) return Value::vec(xs);
    return Value::str(join(t, 0));
}

bool compare(const Value& found, const std::string& op, const Value& expected) {
    using K = Value::Kind;
    constexpr double tol = 1e-4;
    if (op == "contains" || op == "not-contains") {
        std::string hay = found.kind == K::String ? found.text : found.show();
        std::string needle = expected.kind == K::String ? expected.text : expected.show();
        return (hay.find(needle) != std::string::npos) == (op == "contains");
    }
    auto numeric = [](const Value& v, double& d) {
        if (v.kind == K::Number) return d = v.number, true;
        if (v.kind == K::Bool) return d = v.flag ? 1 : 0, true;
        if (v.kind == K::String) return toNumber(v.text, d);
        return false;
    };
    if (op == "==" || op == "!=") {
        bool same;
        double a, b;
        // None equals only none, and is never converted to zero or empty text.
        if (expected.kind == K::None || found.kind == K::None) same = expected.kind == found.kind;
        else if (expected.kind == K::Vector || found.kind == K::Vector) {
            // Sizes must match before the loop indexes both vectors; the loop stops at the first
            // axis that is off.
            same = expected.kind == found.kind && expected.vector.size() == found.vector.size();
            for (std::size_t i = 0; same && i < expected.vector.size(); ++i) same = std::fabs(expected.vector[i] - found.vector[i]) <= tol;
        } else if (expected.kind == K::Bool && found.kind == K::Bool) same = expected.flag == found.flag;
        else if (expected.kind == K::String || found.kind == K::String) {
            // Two strings must match exactly, so "1.0" differs from "1"; a string against a number
            // is compared by value, so "5" equals 5.
            same = expected.kind == K::String && found.kind == K::String ? expected.text == found.text
                   : (numeric(found, a) && numeric(expected, b) && std::fabs(a - b) <= tol);
        } else same = numeric(found, a) && numeric(expected, b) && std::fabs(a - b) <= tol;
        // Values that cannot be compared count as different: "abc" != 5 holds.
        return op == "==" ? same : !same;
    }
    double a, b;
    // Without two numbers no ordering holds, neither < nor >=.
    if (!numeric(found, a) || !numeric(expected, b)) return false;
    // The tolerance keeps < and >= exact opposites: 1.99995 is not below 2, but it is at least 2.
    if (op == "<") return a < b - tol;
    if (op == "<=") return a <= b + tol;
    if (op == ">") return a > b + tol;
    if (op == ">=") return a >= b - tol;
    return false;
}

}  // namespace lompat
