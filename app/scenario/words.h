// The words of a scenario line and the values expectations compare.
#pragma once
#include <string>
#include <vector>

namespace lompat {

// A value an expression yields or an expectation names.
struct Value {
    enum class Kind { None, Bool, Number, String, Vector } kind = Kind::None;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<double> vector;

    static Value none() { return {}; }
    static Value boolean(bool b) { Value v; v.kind = Kind::Bool; v.flag = b; return v; }
    static Value num(double n) { Value v; v.kind = Kind::Number; v.number = n; return v; }
    static Value str(std::string s) { Value v; v.kind = Kind::String; v.text = std::move(s); return v; }
    static Value vec(std::vector<double> xs) { Value v; v.kind = Kind::Vector; v.vector = std::move(xs); return v; }
    std::string show() const;
};

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; "..." is one word with \n, \t, \" and \\ escapes.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error);
// Reads an expected value: none, true, false, a number, "X Y Z", a quoted or bare string.
Value parseValue(const std::vector<Token>& tokens);
// Compares with a tolerance of 1e-4 for numbers and per axis for vectors.
bool compare(const Value& found, const std::string& op, const Value& expected);
bool isCompareOp(const std::string& s);

// A finite decimal number ("+" allowed in front).
bool toNumber(const std::string& s, double& out);
bool toInt(const std::string& s, long long& out);
// Numbers as scenarios print them: whole numbers without a fraction, others in shortest form.
std::string showNumber(double n);
// The words from `from` on, joined by single spaces.
std::string join(const std::vector<Token>& t, std::size_t from);
// Adds a word to a list text, with the separator between words.
void append(std::string& s, std::string_view separator, std::string_view word);

}  // namespace lompat
