// One entry per field kind: its name in messages, how a scene file's value is checked and
// read into a field, how scenario words set it, and how it reads back as a value. A new
// kind touches this table only (and, for a reference kind, the resolver in scene_file.cpp).
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene_io/registry.h"

namespace lompat {

// A field's value as scenarios see it: none, a flag, a number, a text or a vector.
struct FieldValue {
    enum class Kind { None, Bool, Number, String, Vector } kind = Kind::None;
    // How a number prints: as the int, float or double it came from.
    enum class Width { Int, Float, Double } width = Width::Double;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<double> vector;

    static FieldValue none() { return {}; }
    static FieldValue boolean(bool b) { FieldValue v; v.kind = Kind::Bool; v.flag = b; return v; }
    static FieldValue num(double n, Width w = Width::Double) { FieldValue v; v.kind = Kind::Number; v.number = n; v.width = w; return v; }
    static FieldValue whole(long long n) { return num(static_cast<double>(n), Width::Int); }
    static FieldValue single(float n) { return num(n, Width::Float); }
    static FieldValue str(std::string s) { FieldValue v; v.kind = Kind::String; v.text = std::move(s); return v; }
    static FieldValue vec(std::vector<double> xs, Width w = Width::Double) { FieldValue v; v.kind = Kind::Vector; v.vector = std::move(xs); v.width = w; return v; }
    // none, true, false, numbers (vectors "X Y Z") and quoted strings with \n, \r, \t, \", \\ escapes.
    std::string show() const;
};

// What setting an object or template field from words needs to look names up.
struct WordScope {
    std::function<Object*(std::string_view path)> findObject;
    std::function<const Template*(std::string_view name)> findTemplate;
};

struct FieldKind {
    FieldType type;
    std::string_view name;  // as messages say it: "a whole number"
    // A list's element kind (the kind itself otherwise).
    FieldType element;
    // Objects, templates and operations are resolved once the whole scene is built.
    bool reference;
    // One JSON value of this kind (of the element kind, for a list).
    bool (*check)(const nlohmann::json& value);
    // Reads a checked JSON value into a field (plain kinds only).
    void (*fromJson)(const nlohmann::json& value, void* field);
    // Checks scenario words and, with a field, sets it; null when scenarios cannot set the kind.
    bool (*fromWords)(std::span<const std::string> words, void* field, const WordScope& scope, std::string& error);
    FieldValue (*read)(const void* field);
};

const FieldKind& fieldKind(FieldType type);

// A JSON number a float can hold, and a whole number an int can.
bool jsonFloat(const nlohmann::json& value);
bool jsonWhole(const nlohmann::json& value);

}  // namespace lompat
