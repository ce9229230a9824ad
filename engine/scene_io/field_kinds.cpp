// The field kinds.
#include "engine/scene_io/field_kinds.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/math/number_text.h"

namespace lompat {
namespace {

using nlohmann::json;

// The cast is unchecked: T must be the C++ type that the field's FieldType stands for. Each row of
// kKinds keeps to this by using one T in all of its functions, for example int for FieldType::Int.
template <class T>
T& at(void* field) {
    return *static_cast<T*>(field);
}
template <class T>
const T& at(const void* field) {
    return *static_cast<const T*>(field);
}

// The size is tested before the elements, so once this passes the readers can index j[0] up to
// j[lo - 1] without a test of their own. Each element must also fit a float.
bool numbers(const json& j, std::size_t lo, std::size_t hi) {
    if (!j.is_array() || j.size() < lo || j.size() > hi) return false;
    for (const auto& e : j)
        if (!jsonFloat(e)) return false;
    return true;
}

// Comparing the magnitude with the largest float turns away 1e39, which a double holds but a float
// does not, and also infinity and NaN, since a comparison with NaN is false.
bool wordNumber(const std::string& s, double& out) {
    return parseNumber(s, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// 1 to 4 float words into xs; false unless there are from lo to hi of them.
bool floats(std::span<const std::string> w, std::size_t lo, std::size_t hi, std::vector<float>& xs) {
    // The count is tested first, so callers may index up to xs[lo - 1] after success. On failure
    // xs may already hold the words before the bad one, which is why callers fill a local vector
    // and touch the field only afterwards.
    if (w.size() < lo || w.size() > hi) return false;
    for (const auto& s : w) {
        double d = 0;
        if (!wordNumber(s, d)) return false;
        xs.push_back(static_cast<float>(d));
    }
    return true;
}

// Puts one space between words, so "Game" and "over" become "Game over". An empty span gives an
// empty string.
std::string joined(std::span<const std::string> w) {
    std::string s;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i > 0) s += ' ';
        s += w[i];
    }
    return s;
}

void append(std::string& s, std::string_view separator, std::string_view word) {
    if (!s.empty()) s += separator;
    s += word;
}

// A reference that resolves to nothing reads as "none", the same word that the Object row accepts
// to clear a field.
std::string objectText(const ObjectRef& r) {
    Object* o = r.get();
    return o ? o->path() : "none";
}

using WordsFn = bool (*)(std::span<const std::string>, void*, const WordScope&, std::string&);

// The initialisers are positional: type, name, element, reference, check, fromJson, fromWords,
// read. Several neighbours are function pointers, and a null marks a step the kind does not
// support, so keep the nulls in place. The order of the rows is free, because fieldKind searches
// by type, except that the first one doubles as its fallback.
const FieldKind kKinds[] = {
    {FieldType::Bool, "a boolean", FieldType::Bool, false, [](const json& j) { return j.is_boolean(); },
     [](const json& j, void* f) { at<bool>(f) = j.get<bool>(); },
     [](std::span<const std::string> w, void* f, const WordScope&, std::string& error) {
         // Anything but exactly one word becomes the empty string, which then fails the test below
         // with the same message as a wrong word.
         const std::string s = w.size() == 1 ? w[0] : "";
         // The comma operator stores the message and then yields false, so one statement both
         // reports and fails. The other rows use the same form.
         if (s != "true" && s != "false" && s != "1" && s != "0") return error = "expected true or false", false;
         if (f) at<bool>(f) = s == "true" || s == "1";
         return true;
     },
     [](const void* f) { return FieldValue::boolean(at<bool>(f)); }},
    {FieldType::Int, "a whole number", FieldType::Int, false, jsonWhole,
     [](const json& j, void* f) { at<int>(f) = static_cast<int>(j.get<double>()); },
     [](std::span<const std::string> w, void* f, const WordScope&, std::string& error) {
         // Parsing into a long long lets a value just outside an int arrive whole and be refused
         // by range: 3000000000 parses, then fails against the int maximum. Numbers too big even
         // for a long long come back as an error code.
         long long v = 0;
         const std::string& s = w.size() == 1 ? w[0] : std::string();
         auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
         // from_chars stops at the first character it cannot use, so p must have reached the end;
         // otherwise "12abc" would pass as 12.
         if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < std::numeric_limits<int>::min() ||
             v > std::numeric_limits<int>::max())
             return error = "expected a whole number from -2147483648 to 2147483647", false;
         if (f) at<int>(f) = static_cast<int>(v);
         return true;
     },
     [](const void* f) { return FieldValue::whole(at<int>(f)); }},
    {FieldType::Float, "a number", FieldType::Float, false, jsonFloat,
     [](const json& j, void* f) { at<float>(f) = j.get<float>(); },
     [](std::span<const std::string> w, void* f, const WordScope&, std::string& error) {
         std::vector<float> xs;
         if (!floats(w, 1, 1, xs)) return error = "expected a number within a float's range", false;
         if (f) at<float>(f) = xs[0];
         return true;
     },
     [](const void* f) { return FieldValue::single(at<float>(f)); }},
    {FieldType::String, "a string", FieldType::String, false, [](const json& j) { return j.is_string(); },
     [](const json& j, void* f) { at<std::string>(f) = j.get<std::string>(); },
     [](std::span<const std::string> w, void* f, const WordScope&, std::string&) {
         // No word count is wrong here: several words are joined into one text and no words at all
         // set the field to an empty string.
         if (f) at<std::string>(f) = joined(w);
         return true;
     },
     [](const void* f) { return FieldValue::str(at<std::string>(f)); }},
    {FieldType::Vec2, "a vector [x, y]", FieldType::Vec2, false, [](const json& j) { return numbers(j, 2, 2); },
     [](const json& j, void* f) { at<Vec2>(f) = Vec2{j[0].get<float>(), j[1].get<float>()}; },
     [](std::span<const std::string> w, void* f, const WordScope&, std::string& error) {
         std::vector<float> xs;
         if (!floats(w, 2, 2, xs)) return error = "expected a vector X Y", false;
         if (f) at<Vec2>(f) = Vec2{xs[0], xs[1]};
         return true;
     },
     [](const void* f) {
         const Vec2 v = at<Vec2>(f);
         return FieldValue::vec({v.x, v.y}, FieldValue::Width::Float);
     }},
    {FieldType::Vec3, "a vector [x, y, z]", FieldType::Vec3, false, [](const json& j) { return numbers(j, 3, 3); },
     [](const json& j, void* f) { at<Vec3>(f) = Vec3{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; },
     [](std::span<const std::string> w, void* f, const WordScope&, std::string& error) {
         std::vector<float> xs;
         if (!floats(w, 3, 3, xs)) return error = "expected a vector X Y Z", false;
         if (f) at<Vec3>(f) = Vec3{xs[0], xs[1], xs[2]};
         return true;
     },
     [](const void* f) {
         const Vec3 v = at<Vec3>(f);
         return FieldValue::vec({v.x, v.y, v.z}, FieldValue::Width::Float);
     }},
    {FieldType::Color, "a colour [r, g, b] or [r, g, b, a]", FieldType::Color, false, [](const json& j) { return numbers(j, 3, 4); },
     [](const json& j, void* f) {
         // Alpha is optional, and a colour given as three numbers is opaque: [1, 0, 0] is stored
         // as 1, 0, 0, 1. The check lets only 3 or 4 elements through, so j[3] is read only when
         // it exists.
         at<Color>(f) = Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.f};
     },
     [](std::span<const std::string> w, void* f, const WordScope&, std::string& error) {
         std::vector<float> xs;
         if (!floats(w, 3, 4, xs)) return error = "expected a colour R G B [A]", false;
         if (f) at<Color>(f) = Color{xs[0], xs[1], xs[2], xs.size() > 3 ? xs[3] : 1.f};
         return true;
     },
     [](const void* f) {
         const Color c = at<Color>(f);
         return FieldValue::vec({c.r, c.g, c.b, c.a}, FieldValue::Width::Float);
     }},
    {FieldType::Object, "an object path", FieldType::Object, true, [](const json& j) { return j.is_string() || j.is_null(); },
     nullptr,
     [](std::span<const std::string> w, void* f, const WordScope& scope, std::string& error) {
         if (w.size() != 1) return error = "expected an object path or none", false;
         // Without a field only the word count is checked. The name is not looked up, so a path
         // that does not exist passes here and fails only when the field is really set.
         if (!f) return true;
         if (w[0] == "none") {
             at<ObjectRef>(f) = ObjectRef();
             return true;
         }
         // An empty std::function throws when called, so a scope without a finder is treated as
         // finding nothing and ends in the error below.
         Object* o = scope.findObject ? scope.findObject(w[0]) : nullptr;
         if (!o) return error = "no object at " + w[0], false;
         // Reached only after the lookup succeeded, so a failed one leaves the old reference in
         // the field.
         at<ObjectRef>(f) = ObjectRef(o);
         return true;
     },
     [](const void* f) {
         Object* o = at<ObjectRef>(f).get();
         return o ? FieldValue::str(o->path()) : FieldValue::none();
     }},
    {FieldType::Template, "a template name", FieldType::Template, true, [](const json& j) { return j.is_string() || j.is_null(); },
     nullptr,
     [](std::span<const std::string> w, void* f, const WordScope& scope, std::string& error) {
         if (w.size() != 1) return error = "expected a template name or none", false;
         // As with objects, a check without a field ends before the lookup, so an unknown template
         // name is not noticed yet.
         if (!f) return true;
         if (w[0] == "none") {
             at<const Template*>(f) = nullptr;
             return true;
         }
         const Template* t = scope.findTemplate ? scope.findTemplate(w[0]) : nullptr;
         if (!t) return error = "no template named " + w[0], false;
         at<const Template*>(f) = t;
         return true;
     },
     [](const void* f) {
         const Template* t = at<const Template*>(f);
         return t ? FieldValue::str(t->name()) : FieldValue::none();
     }},
    {FieldType::IntList, "a list of whole numbers", FieldType::Int, false, jsonWhole,
     [](const json& j, void* f) {
         auto& out = at<std::vector<int>>(f);
         // The field may already hold values; clearing it makes the scene's list replace them
         // instead of adding to them.
         out.clear();
         // Goes through double because jsonWhole also accepts a whole number written as 3.0. A
         // double holds each int exactly, so nothing is lost.
         for (const auto& e : j) out.push_back(static_cast<int>(e.get<double>()));
     },
     nullptr,
     [](const void* f) {
         // A list reads back as one text, not as a vector: {1, 2, 3} gives "1 2 3" and an empty
         // list gives an empty string.
         std::string s;
         for (int x : at<std::vector<int>>(f)) append(s, " ", numberText(x));
         return FieldValue::str(s);
     }},
    {FieldType::FloatList, "a list of numbers", FieldType::Float, false, jsonFloat,
     [](const json& j, void* f) { at<std::vector<float>>(f) = j.get<std::vector<float>>(); },
     nullptr,
     [](const void* f) {
         std::string s;
         for (float x : at<std::vector<float>>(f)) append(s, " ", numberText(x));
         return FieldValue::str(s);
     }},
    {FieldType::StringList, "a list of strings", FieldType::String, false, [](const json& j) { return j.is_string(); },
     [](const json& j, void* f) { at<std::vector<std::string>>(f) = j.get<std::vector<std::string>>(); },
     nullptr,
     [](const void* f) {
         // Strings may contain spaces, so the elements are separated by newlines rather than by
         // the blanks used for numbers.
         std::string s;
         for (const auto& x : at<std::vector<std::string>>(f)) append(s, "\n", x);
         return FieldValue::str(s);
     }},
    {FieldType::ObjectList, "a list of object paths", FieldType::Object, true, [](const json& j) { return j.is_string() || j.is_null(); },
     nullptr, nullptr,
     [](const void* f) {
         std::string s;
         for (const auto& x : at<std::vector<ObjectRef>>(f)) append(s, "\n", objectText(x));
         return FieldValue::str(s);
     }},
    {FieldType::TemplateList, "a list of template names", FieldType::Template, true,
     [](const json& j) { return j.is_string() || j.is_null(); }, nullptr, nullptr,
     [](const void* f) {
         std::string s;
         // A null entry is written as "none", so it still takes up a line of its own.
         for (const Template* x : at<std::vector<const Template*>>(f)) append(s, "\n", x ? x->name() : "none");
         return FieldValue::str(s);
     }},
    // Operations are checked and resolved by the scene reader, which knows the registry.
    {FieldType::Ops, "a list of operations {\"target\", \"op\"}", FieldType::Ops, true, nullptr, nullptr, nullptr,
     [](const void* f) {
         std::string s;
         // Each binding becomes one line made of the target's path, a space and "Type.op". A
         // binding without an operation shows "?" in place of the name.
         for (const auto& b : at<std::vector<OpBinding>>(f))
             append(s, "\n", objectText(b.target) + " " + (b.op ? b.op->typeName + "." + b.op->name : "?"));
         return FieldValue::str(s);
     }},
};

}  // namespace

// A linear search over the table. The returned reference points into a constant table with static
// storage, so callers may keep it.
const FieldKind& fieldKind(FieldType type) {
    for (const FieldKind& k : kKinds)
        if (k.type == type) return k;
    return kKinds[0];  // unreachable: every kind has an entry
}

std::string_view fieldTypeName(FieldType t) { return fieldKind(t).name; }

// is_number must come first, because get<double> throws on a string or null. The magnitude test
// then keeps the later get<float> within range.
bool jsonFloat(const json& j) { return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max(); }

// The JSON library stores a number as unsigned, signed or floating, and each is tested in its own
// type. Unsigned goes first since is_number_integer is true for it too, and 18446744073709551615
// read as a long long would turn into -1 and pass.
bool jsonWhole(const json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (j.is_number_integer()) {
        const long long v = j.get<long long>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    if (!j.is_number_float()) return false;
    const double d = j.get<double>();
    // The range test guards the later cast to int, and the floor test refuses fractions: 3.0
    // passes, 3.5 does not.
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() && d == std::floor(d);
}

std::string FieldValue::show() const {
    const auto number = [this](double d) {
        switch (width) {
            // The number is kept as a double whatever it came from. Casting back to the source
            // type first means a float prints as that float: 0.1f widened to a double is
            // 0.10000000149011612, and the cast recovers 0.1f.
            case Width::Int: return numberText(static_cast<long long>(d));
            case Width::Float: return numberText(static_cast<float>(d));
            case Width::Double: break;
        }
        return numberText(d);
    };
    switch (kind) {
        case Kind::None: return "none";
        case Kind::Bool: return flag ? "true" : "false";
        // The local lambda hides the member of the same name, hence the explicit this.
        case Kind::Number: return number(this->number);
        case Kind::String: return quotedText(text);
        case Kind::Vector: {
            std::string s;
            // All components print with the one width of the value, separated by spaces, so a Vec2
            // of 1 and 2.5 gives "1 2.5".
            for (double d : vector) append(s, " ", number(d));
            return s;
        }
    }
    return "?";
}

}  // namespace lompat
