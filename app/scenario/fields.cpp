// Fields from and to scenario words.
#include "app/scenario/fields.h"

#include <cmath>
#include <limits>

#include "app/scenario/runner.h"
#include "engine/scene_io/scene_file.h"

namespace lompat {
namespace {

std::string objectText(const ObjectRef& r) {
    Object* o = r.get();
    return o ? o->path() : "none";
}

}  // namespace

Value fieldValue(void* a, FieldType t) {
    switch (t) {
        case FieldType::Bool: return Value::boolean(*static_cast<bool*>(a));
        case FieldType::Int: return Value::num(*static_cast<int*>(a));
        case FieldType::Float: return Value::num(*static_cast<float*>(a));
        case FieldType::String: return Value::str(*static_cast<std::string*>(a));
        case FieldType::Vec2: {
            Vec2 v = *static_cast<Vec2*>(a);
            return Value::vec({v.x, v.y});
        }
        case FieldType::Vec3: {
            Vec3 v = *static_cast<Vec3*>(a);
            return Value::vec({v.x, v.y, v.z});
        }
        case FieldType::Color: {
            Color c = *static_cast<Color*>(a);
            return Value::vec({c.r, c.g, c.b, c.a});
        }
        case FieldType::Object: {
            Object* o = static_cast<ObjectRef*>(a)->get();
            return o ? Value::str(o->path()) : Value::none();
        }
        case FieldType::Template: {
            const Template* tp = *static_cast<const Template**>(a);
            return tp ? Value::str(tp->name()) : Value::none();
        }
        case FieldType::IntList: {
            std::string s;
            for (int x : *static_cast<std::vector<int>*>(a)) append(s, " ", std::to_string(x));
            return Value::str(s);
        }
        case FieldType::FloatList: {
            std::string s;
            for (float x : *static_cast<std::vector<float>*>(a)) append(s, " ", showNumber(x));
            return Value::str(s);
        }
        case FieldType::StringList: {
            std::string s;
            for (auto& x : *static_cast<std::vector<std::string>*>(a)) append(s, "\n", x);
            return Value::str(s);
        }
        case FieldType::ObjectList: {
            std::string s;
            for (auto& x : *static_cast<std::vector<ObjectRef>*>(a)) append(s, "\n", objectText(x));
            return Value::str(s);
        }
        case FieldType::TemplateList: {
            std::string s;
            for (auto* x : *static_cast<std::vector<const Template*>*>(a)) append(s, "\n", (x ? x->name() : "none"));
            return Value::str(s);
        }
        case FieldType::Ops: {
            std::string s;
            for (auto& b : *static_cast<std::vector<OpBinding>*>(a))
                append(s, "\n", objectText(b.target) + " " + (b.op ? b.op->typeName + "." + b.op->name : "?"));
            return Value::str(s);
        }
    }
    return Value::none();
}

// Checks (and with `address`, sets) a field from scenario words.
bool fieldFromWords(FieldType t, const std::vector<Token>& w, std::size_t from, void* address, World* world,
                    const SceneLibrary* lib, std::string& error) {
    std::size_t n = w.size() - from;
    auto nums = [&](std::size_t lo, std::size_t hi, std::vector<double>& out) {
        if (n < lo || n > hi) return false;
        for (std::size_t i = from; i < w.size(); ++i) {
            double d;
            if (!toNumber(w[i].text, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
            out.push_back(d);
        }
        return true;
    };
    std::vector<double> xs;
    switch (t) {
        case FieldType::Bool: {
            std::string s = n == 1 ? w[from].text : "";
            if (s != "true" && s != "false" && s != "1" && s != "0") return error = "expected true or false", false;
            if (address) *static_cast<bool*>(address) = s == "true" || s == "1";
            return true;
        }
        case FieldType::Int: {
            long long v;
            if (n != 1 || !toInt(w[from].text, v) || v < INT32_MIN || v > INT32_MAX)
                return error = "expected a whole number from -2147483648 to 2147483647", false;
            if (address) *static_cast<int*>(address) = static_cast<int>(v);
            return true;
        }
        case FieldType::Float: {
            if (!nums(1, 1, xs)) return error = "expected a number within a float's range", false;
            if (address) *static_cast<float*>(address) = static_cast<float>(xs[0]);
            return true;
        }
        case FieldType::String:
            if (address) *static_cast<std::string*>(address) = join(w, from);
            return true;
        case FieldType::Vec2:
            if (!nums(2, 2, xs)) return error = "expected a vector X Y", false;
            if (address) *static_cast<Vec2*>(address) = Vec2{float(xs[0]), float(xs[1])};
            return true;
        case FieldType::Vec3:
            if (!nums(3, 3, xs)) return error = "expected a vector X Y Z", false;
            if (address) *static_cast<Vec3*>(address) = Vec3{float(xs[0]), float(xs[1]), float(xs[2])};
            return true;
        case FieldType::Color:
            if (!nums(3, 4, xs)) return error = "expected a colour R G B [A]", false;
            if (address) *static_cast<Color*>(address) = Color{float(xs[0]), float(xs[1]), float(xs[2]), xs.size() > 3 ? float(xs[3]) : 1.f};
            return true;
        case FieldType::Object: {
            if (n != 1) return error = "expected an object path or none", false;
            if (!address) return true;
            if (w[from].text == "none") {
                *static_cast<ObjectRef*>(address) = ObjectRef();
                return true;
            }
            const std::string& p = w[from].text;
            Object* o = findObject(*world, p);
            if (!o) return error = "no object at " + p, false;
            *static_cast<ObjectRef*>(address) = ObjectRef(o);
            return true;
        }
        case FieldType::Template: {
            if (n != 1) return error = "expected a template name or none", false;
            if (!address) return true;
            if (w[from].text == "none") {
                *static_cast<const Template**>(address) = nullptr;
                return true;
            }
            const Template* tp = lib->findTemplate(w[from].text, &world->activeScene().name);
            if (!tp) return error = "no template named " + w[from].text, false;
            *static_cast<const Template**>(address) = tp;
            return true;
        }
        default: return error = "lists cannot be set from a scenario", false;
    }
}

}  // namespace lompat
