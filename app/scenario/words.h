// The words of a scenario line and the values expectations compare.
#pragma once
#include <string>
#include <vector>

#include "engine/scene_io/field_kinds.h"

namespace lompat {

// A value an expression yields or an expectation names.
using Value = FieldValue;

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; "..." is one word with \n, \r, \t, \" and \\ escapes.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error);
// Reads an expected value: none, true, false, a number, "X Y Z", a quoted or bare string.
Value parseValue(const std::vector<Token>& tokens);
// Compares with a tolerance of 1e-4 for numbers and per axis for vectors.
bool compare(const Value& found, const std::string& op, const Value& expected);
bool isCompareOp(const std::string& s);

// A finite decimal number ("+" allowed in front).
bool toNumber(const std::string& s, double& out);
bool toInt(const std::string& s, long long& out);
// The words from `from` on, joined by single spaces.
std::string join(const std::vector<Token>& t, std::size_t from);
// Adds a word to a list text, with the separator between words.
void append(std::string& s, std::string_view separator, std::string_view word);

}  // namespace lompat
