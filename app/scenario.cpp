// The scenario runner.
#include "app/scenario.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/scenario_ads.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"

namespace lompat {
namespace fs = std::filesystem;

namespace {

// An object path, "tag:TAG" (the first active object with that tag) or "tag:TAG#N" (the
// Nth, in scene order, from 1), either followed by "/Child/..." for a part of it.
Object* findObject(const World& world, std::string_view path) {
    // Without the prefix the whole text is a plain path for World::find. With it,
    // "tag:Guest#2/Hat" splits into the tag Guest, the number 2 and the child path Hat.
    if (!path.starts_with("tag:")) return world.find(path);
    std::string_view tag = path.substr(4), rest;
    // The child path is cut off first, so a '#' inside it is not taken for the number.
    if (std::size_t slash = tag.find('/'); slash != std::string_view::npos) {
        rest = tag.substr(slash + 1);
        tag = tag.substr(0, slash);
    }
    std::size_t hash = tag.rfind('#');
    long long nth = 1;
    if (hash != std::string_view::npos) {
        std::string_view digits = tag.substr(hash + 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
        // Refuses a missing number, trailing characters and values below 1, so "tag:Guest#",
        // "tag:Guest#2x" and "tag:Guest#0" find nothing instead of falling back to the first
        // match.
        if (ec != std::errc() || end != digits.data() + digits.size() || nth < 1) return nullptr;
        tag = tag.substr(0, hash);
    }
    Object* hit = nullptr;
    if (nth == 1) {
        hit = world.findWithTag(tag);
    } else {
        // Counts nth down on each active match: for #3 it goes from 3 to 0, and the third match is
        // kept. The walk itself does not stop there, so !hit comes first to keep later objects out
        // of the count. With too few matches hit stays null.
        world.forEachObject([&](Object& o) {
            if (!hit && o.compareTag(tag) && o.activeInHierarchy() && !o.destroyed() && --nth == 0) hit = &o;
        });
    }
    // An empty rest (no slash, or nothing after it) gives the tagged object itself.
    return hit && !rest.empty() ? hit->findChild(rest) : hit;
}

// Accepts the text only as a whole and only as a finite value: "2.5" passes, while "2.5s", "inf"
// and "" do not. std::from_chars takes no leading plus, so one is skipped by hand; in return it
// reads numbers the same way under any locale.
bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && std::isfinite(out);
}

// Stricter than toNumber: it takes neither a plus nor a fraction, so "+3" and "3.0" are refused. A
// value too large for long long is refused through ec.
bool toInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Whole values print without a fraction (3.0 gives "3"); the 1e15 bound keeps the cast to long
// long in range. Others get the shortest text that reads back as the same double, which fits in 32
// characters. A float is widened first, so 0.1f prints as 0.10000000149011612.
std::string numberText(double n) {
    if (n == std::floor(n) && std::fabs(n) < 1e15) return std::to_string(static_cast<long long>(n));
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, p);
}

// Writes the same four escapes that tokenize reads, so a shown string can be copied into a
// scenario as a quoted word.
std::string escape(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out + "\"";
}

// Puts one space between words however many the line had; to keep wider spacing, the scenario has
// to quote the text.
std::string join(const std::vector<Token>& t, std::size_t from) {
    std::string s;
    for (std::size_t i = from; i < t.size(); ++i) {
        if (i > from) s += ' ';
        s += t[i].text;
    }
    return s;
}

// Adds a word to a list text, with the separator between words.
void append(std::string& s, std::string_view separator, std::string_view word) {
    if (!s.empty()) s += separator;
    s += word;
}

std::string objectText(const ObjectRef& r) {
    Object* o = r.get();
    return o ? o->path() : "none";
}

// Reads the field at a as the type that t names. The casts rely on both coming from the same
// FieldInfo or SharedField. Lists turn into one string, so a scenario can search them with
// contains.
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
            for (float x : *static_cast<std::vector<float>*>(a)) append(s, " ", numberText(x));
            return Value::str(s);
        }
        // From here on entries are parted by line breaks rather than spaces, since a text or a
        // path may hold spaces of its own. Null objects and templates in the lists below are
        // written as none and so keep their place.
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
    // Having no default above lets the compiler warn about a FieldType without a case; such a
    // field would read as none.
    return Value::none();
}

// Checks (and with `address`, sets) a field from scenario words.
bool fieldFromWords(FieldType t, const std::vector<Token>& w, std::size_t from, void* address, World* world,
                    const SceneLibrary* lib, std::string& error) {
    // from must not exceed w.size(), or this unsigned difference wraps; parseLine makes sure of
    // the word count first. It passes a null address, world and lib to test the words only, and
    // execute passes real ones to set the field.
    std::size_t n = w.size() - from;
    // Reads the remaining words as numbers, provided that there are between lo and hi of them.
    auto nums = [&](std::size_t lo, std::size_t hi, std::vector<double>& out) {
        if (n < lo || n > hi) return false;
        for (std::size_t i = from; i < w.size(); ++i) {
            double d;
            if (!toNumber(w[i].text, d)) return false;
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
            // The number is read as a long long, so a value past 32 bits is seen and refused
            // before the cast below.
            if (n != 1 || !toInt(w[from].text, v) || v < INT32_MIN || v > INT32_MAX) return error = "expected a whole number", false;
            if (address) *static_cast<int*>(address) = static_cast<int>(v);
            return true;
        }
        case FieldType::Float: {
            if (!nums(1, 1, xs)) return error = "expected a number", false;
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
            // The fourth number may be left out: "1 0.5 0" gives an alpha of 1.
            if (!nums(3, 4, xs)) return error = "expected a colour R G B [A]", false;
            if (address) *static_cast<Color*>(address) = Color{float(xs[0]), float(xs[1]), float(xs[2]), xs.size() > 3 ? float(xs[3]) : 1.f};
            return true;
        case FieldType::Object: {
            if (n != 1) return error = "expected an object path or none", false;
            // While parsing, world is null and the object may not exist yet, so only the word
            // count is tested and the look-up waits for the run. The word none clears the
            // reference, whether it is quoted or not.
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
            // lib and world are null while parsing, so an unknown template name is reported only
            // when the command runs.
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

// parseLine finds the end of an expression by these words and compare acts on them, so a new
// operator has to be added in both places.
const char* kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};
bool isOp(const std::string& s) {
    for (const char* o : kOps)
        if (s == o) return true;
    return false;
}

}  // namespace

// Strings come out quoted, so the message of a failed expectation shows the difference between the
// text "5" and the number 5.
std::string Value::show() const {
    switch (kind) {
        case Kind::None: return "none";
        case Kind::Bool: return flag ? "true" : "false";
        case Kind::Number: return numberText(number);
        case Kind::String: return escape(text);
        case Kind::Vector: {
            std::string s;
            for (double d : vector) append(s, " ", numberText(d));
            return s;
        }
    }
    return "?";
}

// Splits a line into words at spaces, tabs and carriage returns, so files with Windows line ends
// read the same. On false, error holds the reason and out may hold the words found up to there.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A '#' starts a comment only where a word would begin, so tag:Guest#2 stays one word.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            // The mark stays with the word, because parseValue takes a lone quoted word as plain
            // text and parseExpr does not take one as a keyword. Quotes also make an empty word
            // possible.
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash at the very end of the line goes to the plain branch, and the quote
                // that never closed is then reported.
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    if (e == 'n') t.text += '\n';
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
        out.push_back(std::move(t));
    }
    return true;
}

// Goes from the narrowest reading to the widest: a lone quoted word, then none, true or false, one
// number, several numbers as a vector, and otherwise the words joined as text. So 5 is a number
// and "5" a string, 1 2 3 is a vector, and Game Over needs no quotes.
Value parseValue(const std::vector<Token>& t) {
    if (t.size() == 1 && t[0].quoted) return Value::str(t[0].text);
    if (t.size() == 1 && t[0].text == "none") return Value::none();
    if (t.size() == 1 && (t[0].text == "true" || t[0].text == "false")) return Value::boolean(t[0].text == "true");
    std::vector<double> xs;
    bool allNumbers = !t.empty();
    for (const auto& w : t) {
        double d;
        // One quoted word among several turns the whole value into text, even if it looks like a
        // number.
        if (w.quoted || !toNumber(w.text, d)) {
            allNumbers = false;
            break;
        }
        xs.push_back(d);
    }
    if (allNumbers && xs.size() == 1) return Value::num(xs[0]);
    if (allNumbers && xs.size() >= 2) return Value::vec(xs);
    return Value::str(join(t, 0));
}

// Numbers are equal within 1e-4, which absorbs the rounding of float fields: 0.1f and 0.1 differ
// by about 1.5e-9. The operators < and > ask for more than that margin while <= and >= allow for
// it, so a value that counts as equal is neither less nor greater.
bool compare(const Value& found, const std::string& op, const Value& expected) {
    using K = Value::Kind;
    constexpr double tol = 1e-4;
    if (op == "contains") {
        // Other kinds are searched in their shown form, so the number 15 contains 5. Strings are
        // used bare, since show would add quotes and escapes.
        std::string hay = found.kind == K::String ? found.text : found.show();
        std::string needle = expected.kind == K::String ? expected.text : expected.show();
        return hay.find(needle) != std::string::npos;
    }
    // Booleans count as 1 and 0, and a string counts if the whole of it is a number, so a label
    // reading "12" can be tested with > 10. Vectors and none give no number.
    auto numeric = [](const Value& v, double& d) {
        if (v.kind == K::Number) return d = v.number, true;
        if (v.kind == K::Bool) return d = v.flag ? 1 : 0, true;
        if (v.kind == K::String) return toNumber(v.text, d);
        return false;
    };
    if (op == "==" || op == "!=") {
        bool same;
        double a, b;
        // none equals only none, so expect pref KEY == none tests that a key is not stored.
        if (expected.kind == K::None || found.kind == K::None) same = expected.kind == found.kind;
        else if (expected.kind == K::Vector || found.kind == K::Vector) {
            // Vectors need the same length and each coordinate within the margin; a vector never
            // equals a single number.
            same = expected.kind == found.kind && expected.vector.size() == found.vector.size();
            for (std::size_t i = 0; same && i < expected.vector.size(); ++i) same = std::fabs(expected.vector[i] - found.vector[i]) <= tol;
        } else if (expected.kind == K::Bool && found.kind == K::Bool) same = expected.flag == found.flag;
        else if (expected.kind == K::String || found.kind == K::String) {
            // Two strings have to match exactly, so "3" and "3.0" differ. With a string on one
            // side only, both sides are compared as numbers: the text "3" equals 3, while "3 left"
            // equals no number, which makes != true.
            same = expected.kind == K::String && found.kind == K::String ? expected.text == found.text
                   : (numeric(found, a) && numeric(expected, b) && std::fabs(a - b) <= tol);
        } else same = numeric(found, a) && numeric(expected, b) && std::fabs(a - b) <= tol;
        return op == "==" ? same : !same;
    }
    double a, b;
    // Without two numbers an ordered comparison is false whichever operator it uses, so the
    // expectation fails.
    if (!numeric(found, a) || !numeric(expected, b)) return false;
    if (op == "<") return a < b - tol;
    if (op == "<=") return a <= b + tol;
    if (op == ">") return a > b + tol;
    if (op == ">=") return a >= b - tol;
    return false;
}

// app, out and err are kept by reference and have to outlive the runner.
ScenarioRunner::ScenarioRunner(App& app, std::string file, std::ostream& out, std::ostream& err)
    : app_(app), file_(std::move(file)), out_(out), err_(err) {}

// Paths in a scenario count from the folder of the scenario file, not from the working folder:
// page.txt named in tests/a.scn means tests/page.txt.
std::string ScenarioRunner::relative(const std::string& path) const {
    if (fs::path(path).is_absolute()) return path;
    return (fs::path(file_).parent_path() / path).string();
}

bool ScenarioRunner::parse() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        err_ << file_ << ": cannot be read\n";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str());
}

bool ScenarioRunner::parseText(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool ok = true;
    while (std::getline(in, raw)) {
        ++number;
        // Blank and comment lines are kept too, so that line n is rawLines_[n - 1], which fail
        // relies on.
        rawLines_.push_back(raw);
        // parseLine stands to the left of && so that it still runs after a refused line; one pass
        // then reports the refused lines of the whole file.
        ok = parseLine(number, raw) && ok;
    }
    return ok;
}

// Turns words into an expression and tests against the registry what can be known before the run:
// component types, fields and shared fields. Whether an object exists is left to evaluate, because
// objects come and go during play.
bool ScenarioRunner::parseExpr(const std::vector<Token>& t, Expr& e, std::string& error) const {
    if (t.empty()) return error = "expected an expression", false;
    // Used in messages; evaluate also tells adcalls with an argument from adcalls without one by
    // this text.
    e.source = join(t, 0);
    const std::string& w = t[0].text;
    using K = Expr::Kind;
    // one and arg complete the kinds that take no argument and one argument. arg fills both path
    // and arg, so evaluate can use whichever suits the kind.
    auto one = [&](K k) { return t.size() == 1 ? (e.kind = k, true) : (error = w + " takes no argument", false); };
    auto arg = [&](K k) {
        if (t.size() != 2) return error = w + " takes one argument", false;
        e.kind = k;
        e.path = e.arg = t[1].text;
        return true;
    };
    // A quoted first word is not taken as a keyword and goes on to the field form below; this is
    // how a field of an object with spaces in its path is written.
    if (!t[0].quoted) {
        if (w == "scene") return one(K::Scene);
        if (w == "log") return one(K::Log);
        if (w == "opened") return one(K::Opened);
        if (w == "pref") return arg(K::Pref);
        if (w == "active") return arg(K::Active);
        if (w == "exists") return arg(K::Exists);
        if (w == "position") {
            // "position PATH" is the vector; "position PATH y" one coordinate of it.
            if (t.size() == 3 && (t[2].text == "x" || t[2].text == "y" || t[2].text == "z")) {
                e.kind = K::Position;
                e.path = e.arg = t[1].text;
                e.field = t[2].text;
                return true;
            }
            return arg(K::Position);
        }
        if (w == "text") return arg(K::Text);
        if (w == "interactable") return arg(K::Interactable);
        if (w == "enabled") {
            // "enabled PATH Type": that component's own switch.
            if (t.size() != 3) return error = "enabled takes a path and a component type", false;
            if (!app_.registry().type(t[2].text)) return error = "no component type " + t[2].text, false;
            e.kind = K::Enabled;
            e.path = t[1].text;
            e.type = t[2].text;
            return true;
        }
        if (w == "fetches") return arg(K::Fetches);
        if (w == "adcalls") {
            e.kind = K::AdCalls;
            if (t.size() > 2) return error = "adcalls takes at most one argument", false;
            if (t.size() == 2) e.arg = t[1].text;
            return true;
        }
        if (w == "count") {
            if (!arg(K::Count)) return false;
            if (!e.arg.starts_with("tag:")) return error = "count takes tag:TAG", false;
            // Only the bare tag is stored, as evaluate hands it straight to countWithTag.
            e.arg = e.arg.substr(4);
            return true;
        }
    }
    if (t.size() != 1) return error = "unknown expression \"" + e.source + "\"", false;
    // The last colon parts the path from the field, because the path may itself begin with tag:.
    // In tag:Guest#2:Walker.speed the path is tag:Guest#2, the type Walker and the field speed. A
    // word without a colon has to name a shared field.
    std::size_t colon = w.rfind(':');
    std::string qualified = colon == std::string::npos ? w : w.substr(colon + 1);
    std::size_t dot = qualified.find('.');
    if (dot == std::string::npos) return error = "unknown expression \"" + w + "\"", false;
    e.type = qualified.substr(0, dot);
    e.field = qualified.substr(dot + 1);
    if (colon == std::string::npos) {
        if (!app_.registry().sharedField(w)) return error = "no shared field " + w, false;
        e.kind = K::Shared;
        return true;
    }
    e.path = w.substr(0, colon);
    const TypeInfo* type = app_.registry().type(e.type);
    if (!type) return error = "no component type " + e.type, false;
    if (!type->field(e.field)) return error = e.type + " has no field " + e.field, false;
    e.kind = K::Field;
    return true;
}

// Tests one line and stores it as a Command. execute relies on this: it converts numbers and looks
// up operations, types and fields without testing them again. A blank or comment line succeeds and
// stores nothing.
bool ScenarioRunner::parseLine(int number, const std::string& raw) {
    std::vector<Token> t;
    std::string error;
    // Prints the place and the line, and returns false so that a test can refuse and leave in one
    // statement.
    auto refuse = [&](const std::string& why) {
        err_ << file_ << ":" << number << ": " << why << "\n  line: " << raw << "\n";
        return false;
    };
    if (!tokenize(raw, t, error)) return refuse(error);
    if (t.empty()) return true;
    Command c;
    c.line = number;
    c.verb = t[0].text;
    c.args.assign(t.begin() + 1, t.end());
    const auto& a = c.args;
    std::size_t n = a.size();
    auto isNum = [](const Token& x) {
        double d;
        return toNumber(x.text, d);
    };
    auto isWhole = [](const Token& x) {
        long long v;
        return toInt(x.text, v) && v >= 0;
    };
    auto oneOf = [](const std::string& s, std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (s == w) return true;
        return false;
    };
    const Registry& reg = app_.registry();
    const std::string& v = c.verb;

    if (v == "scene") {
        if (n < 1 || n > 2 || (n == 2 && a[1].text != "empty")) return refuse("expected: scene NAME [empty]");
        // With empty the name is not looked up, so it may be one outside the build list.
        if (n == 1 && !app_.scenes().hasScene(a[0].text)) return refuse("no scene " + a[0].text + " in the build list");
    } else if (v == "seed") {
        if (n != 1 || !isWhole(a[0])) return refuse("expected: seed N");
    } else if (v == "fps") {
        if (n != 1 || !isNum(a[0]) || std::stod(a[0].text) <= 0) return refuse("expected: fps N (above 0)");
    } else if (v == "step") {
        if (n != 1 || !isWhole(a[0])) return refuse("expected: step N");
    } else if (v == "wait") {
        if (n != 1 || !isNum(a[0]) || std::stod(a[0].text) < 0) return refuse("expected: wait SECONDS");
    } else if (v == "key") {
        if (n != 2 || !oneOf(a[0].text, {"down", "up", "tap"})) return refuse("expected: key down|up|tap NAME");
        if (!keyFromName(a[1].text)) return refuse("unknown key " + a[1].text);
    } else if (v == "pointer") {
        if (n != 3 || !oneOf(a[0].text, {"down", "move", "up"}) || !isNum(a[1]) || !isNum(a[2]))
            return refuse("expected: pointer down|move|up X Y");
    } else if (v == "touch") {
        if (n != 4 || !isWhole(a[0]) || !oneOf(a[1].text, {"down", "move", "up"}) || !isNum(a[2]) || !isNum(a[3]))
            return refuse("expected: touch I down|move|up X Y");
        if (std::stoll(a[0].text) > 9) return refuse("touch numbers go from 0 to 9");
    } else if (v == "click" || v == "activate" || v == "deactivate") {
        if (n != 1) return refuse("expected: " + v + " PATH");
    } else if (v == "call") {
        if (n < 2 || n > 3) return refuse("expected: call PATH Type.Operation [ARG]");
        const OpInfo* op = reg.op(a[1].text);
        if (!op) return refuse("no operation " + a[1].text);
        if (op->arg != ArgKind::None && n != 3) return refuse(a[1].text + " takes an argument");
        if (op->arg == ArgKind::None && n == 3) return refuse(a[1].text + " takes no argument");
        // parseValue takes a quoted "5" as a string, so it is refused for an operation that wants
        // a number.
        if (n == 3 && op->arg != ArgKind::String) {
            Value val = parseValue({a[2]});
            if (val.kind != Value::Kind::Number && val.kind != Value::Kind::Bool) return refuse("expected a number or true/false for " + a[1].text);
        }
    } else if (v == "set") {
        // A first word that names a shared field wins; otherwise it is taken as an object path,
        // and Type.field comes second. The null address makes fieldFromWords test the words and
        // write nothing.
        if (n >= 2 && reg.sharedField(a[0].text)) {
            if (!fieldFromWords(reg.sharedField(a[0].text)->type, a, 1, nullptr, nullptr, nullptr, error)) return refuse(error);
        } else {
            if (n < 3) return refuse("expected: set PATH Type.field VALUE or set Type.field VALUE");
            std::size_t dot = a[1].text.find('.');
            if (dot == std::string::npos) return refuse("expected Type.field, found " + a[1].text);
            const TypeInfo* type = reg.type(a[1].text.substr(0, dot));
            // A dot in the first word suggests that the form set Type.field VALUE was meant, so
            // the message then speaks of the shared field.
            if (!type) return refuse(a[0].text.find('.') != std::string::npos ? "no shared field " + a[0].text : "no component type " + a[1].text.substr(0, dot));
            const FieldInfo* f = type->field(a[1].text.substr(dot + 1));
            if (!f) return refuse(type->name + " has no field " + a[1].text.substr(dot + 1));
            if (!fieldFromWords(f->type, a, 2, nullptr, nullptr, nullptr, error)) return refuse(error);
        }
    } else if (v == "object") {
        if (n < 1) return refuse("expected: object PATH [Type ...]");
        for (std::size_t i = 1; i < n; ++i)
            if (!reg.type(a[i].text)) return refuse("no component type " + a[i].text);
    } else if (v == "tag") {
        if (n != 2) return refuse("expected: tag PATH TAG");
    } else if (v == "place") {
        if (n != 4 || !isNum(a[1]) || !isNum(a[2]) || !isNum(a[3])) return refuse("expected: place PATH X Y Z");
    } else if (v == "contact") {
        if (n != 3 || !oneOf(a[0].text, {"enter", "exit", "collide"})) return refuse("expected: contact enter|exit|collide PATH OTHER");
    } else if (v == "setting") {
        if (n != 2) return refuse("expected: setting NAME VALUE");
    } else if (v == "http") {
        // The empty branch accepts these two words as they are and keeps them from the refusal at
        // the end of the chain.
        if (n == 1 && (a[0].text == "offline" || a[0].text == "bundled")) {
        } else if (n == 3 && oneOf(a[1].text, {"text", "file", "fail"})) {
            // Looked up while parsing, so a file that is not there is reported before the first
            // command runs.
            if (a[1].text == "file" && !fs::is_regular_file(relative(a[2].text))) return refuse("no file " + a[2].text);
        } else if (n == 3 && a[1].text == "status") {
            long long code;
            if (!toInt(a[2].text, code) || code < 100 || code > 599) return refuse("expected a status code from 100 to 599");
        } else {
            return refuse("expected: http URL text \"...\" | file PATH | status CODE | fail \"error\", or http offline|bundled");
        }
    } else if (v == "ads") {
        if (!parseAdsCommand(a, error)) return refuse(error);
    } else if (v == "pause") {
        if (n != 1 || !oneOf(a[0].text, {"on", "off"})) return refuse("expected: pause on|off");
    } else if (v == "print") {
        if (!parseExpr(a, c.expr, error)) return refuse(error);
    } else if (v == "expect" || v == "until") {
        // until SECONDS EXPR OP VALUE: the same expectation, met within that much game time.
        std::size_t from = 0;
        // from is where the expression begins: 0 for expect, and 1 for until, whose first word is
        // the time limit.
        if (v == "until") {
            if (n < 1 || !isNum(a[0]) || std::stod(a[0].text) <= 0) return refuse("expected: until SECONDS EXPR OP VALUE");
            c.limit = std::stod(a[0].text);
            from = 1;
        }
        // The search starts one word in, since the expression has at least one. Quoted words are
        // passed over, so an operator sign in quotes can be part of the expression. For until 5
        // scene == Menu, counted from 0, it starts at word 2 and stops there: the expression is
        // scene and the value Menu.
        std::size_t at = from + 1;
        while (at < n && (a[at].quoted || !isOp(a[at].text))) ++at;
        if (at >= n || at + 1 >= n) return refuse("expected: " + v + (from ? " SECONDS" : "") + " EXPR OP VALUE (OP: == != < <= > >= contains)");
        std::vector<Token> lhs(a.begin() + static_cast<std::ptrdiff_t>(from), a.begin() + static_cast<std::ptrdiff_t>(at));
        std::vector<Token> rhs(a.begin() + static_cast<std::ptrdiff_t>(at) + 1, a.end());
        if (!parseExpr(lhs, c.expr, error)) return refuse(error);
        c.op = a[at].text;
        c.expected = parseValue(rhs);
        // The kind of the written value is known now, so an ordered comparison with text is
        // refused before the run. The found side can only be judged by compare.
        if (c.op != "==" && c.op != "!=" && c.op != "contains" && c.expected.kind != Value::Kind::Number)
            return refuse(c.op + " compares numbers");
    } else if (v == "pref") {
        if (n == 2 && a[0].text == "delete") {
        } else if (n == 3 && oneOf(a[0].text, {"int", "float", "string"})) {
            long long i;
            if (a[0].text == "int" && !toInt(a[2].text, i)) return refuse("expected a whole number");
            if (a[0].text == "float" && !isNum(a[2])) return refuse("expected a number");
        } else {
            return refuse("expected: pref int|float|string KEY VALUE, or pref delete KEY");
        }
    } else if (v == "screenshot") {
        if (n != 1) return refuse("expected: screenshot PATH");
        // The callback has to be set before parsing. Without it the line is refused here, so
        // execute can call it without a test.
        if (!screenshot_) return refuse("screenshot needs a window: run the scenario with lompat run --window");
    } else if (v == "restart") {
        if (n != 0) return refuse("restart takes no argument");
    } else if (v == "today") {
        int y, m, d;
        char extra;
        // The extra %c has to stay unfilled: a result of 3 means that the date was read and
        // nothing follows it, while 2024-05-01x gives 4. The ranges are tested after the count,
        // because the numbers may be unset until then.
        if (n != 1 || std::sscanf(a[0].text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
            return refuse("expected: today YYYY-MM-DD");
    } else {
        return refuse("unknown command " + v);
    }
    // v and a refer into c, so nothing may use them after this move.
    commands_.push_back(std::move(c));
    return true;
}

// Starts the app in the first scene of the build list when a command needs a world and no scene
// command came before. Commands such as setting, http and pref do not call it, so they can prepare
// the run before it starts.
void ScenarioRunner::ensureStarted() {
    if (app_.started()) return;
    app_.start();
    noteScene();
}

// Compares the load count as well as the name, so entering the same scene again is noted. The time
// is rounded to hundredths: 3.14159 prints as 3.14.
void ScenarioRunner::noteScene() {
    if (!app_.started()) return;
    World& w = app_.world();
    if (w.sceneLoads() == lastSceneFrame_ && w.activeScene().name == lastScene_) return;
    lastSceneFrame_ = w.sceneLoads();
    lastScene_ = w.activeScene().name;
    if (transcript_) out_ << "entered scene " << lastScene_ << " at " << numberText(std::round(w.time().time * 100) / 100) << " s\n";
}

// Runs one frame and returns false once more than 100000 frames have passed without game time
// moving, so that waiting on a stopped clock ends. The caller's counter starts at 0, and a frame
// that does move time leaves it as it is.
bool ScenarioRunner::runTimedFrame(int& idleFrames) {
    ensureStarted();
    const double before = app_.world().time().time;
    runFrame();
    return app_.world().time().time > before || ++idleFrames <= 100000;
}

// One frame lasts 1 / fps_ seconds, so fps 50 gives steps of 0.02 s. The scene is noted after the
// frame, since the frame may have changed it.
void ScenarioRunner::runFrame() {
    ensureStarted();
    app_.frame(1.0 / fps_);
    noteScene();
}

// A null result comes with error set. Commands turn that into a failure, while evaluate passes it
// on to its caller.
Object* ScenarioRunner::resolve(const std::string& path, std::string& error) {
    ensureStarted();
    World& w = app_.world();
    Object* o = findObject(w, path);
    if (!o) error = "no object at " + path;
    return o;
}

// Answers in three stages: values that need no running app, then values of the world, then values
// of one object. False means that the value could not be had, with the reason in error; print and
// expect fail on that, while until goes on waiting.
bool ScenarioRunner::evaluate(const Expr& e, Value& out, std::string& error) {
    using K = Expr::Kind;
    switch (e.kind) {
        case K::Pref: {
            // A key that is not stored gives none. The stored type decides the kind, and what is
            // neither int nor float is read as a string.
            auto v = app_.prefs().find(e.arg);
            if (!v) out = Value::none();
            else if (auto* i = std::get_if<int>(&*v)) out = Value::num(*i);
            else if (auto* f = std::get_if<float>(&*v)) out = Value::num(*f);
            else out = Value::str(std::get<std::string>(*v));
            return true;
        }
        case K::Fetches: out = Value::num(app_.http().fetches(e.arg)); return true;
        case K::AdCalls: {
            // The bare word lists the calls, one to a line; with an argument the result is a count
            // for that argument.
            if (e.source != "adcalls") {
                out = Value::num(app_.ads().count(e.arg));
                return true;
            }
            std::string s;
            for (auto& call : app_.ads().calls()) append(s, "\n", call);
            out = Value::str(s);
            return true;
        }
        case K::Opened: {
            std::string s;
            for (auto& u : app_.os().opened()) append(s, "\n", u);
            out = Value::str(s);
            return true;
        }
        case K::Log: out = Value::str(Log::joined()); return true;
        default: break;
    }
    // From here on a world is needed. The kinds above return before this, so looking at a
    // preference or the console does not load a scene.
    ensureStarted();
    World& w = app_.world();
    switch (e.kind) {
        case K::Scene: out = Value::str(w.activeScene().name); return true;
        case K::Count: out = Value::num(w.countWithTag(e.arg)); return true;
        case K::Exists:
            // Calls findObject itself rather than resolve, because an object that is not there is
            // the answer false here and not an error.
            out = Value::boolean(findObject(w, e.path) != nullptr);
            return true;
        case K::Shared: {
            const SharedField* f = app_.registry().sharedField(e.type + "." + e.field);
            out = fieldValue(f->address, f->type);
            return true;
        }
        default: break;
    }
    Object* o = resolve(e.path, error);
    if (!o) return false;
    switch (e.kind) {
        case K::Active: out = Value::boolean(o->activeInHierarchy()); return true;
        case K::Position: {
            Vec3 p = o->transform().position();
            // field is empty for the whole vector and otherwise x, y or z; parseExpr lets nothing
            // else through.
            if (e.field.empty()) out = Value::vec({p.x, p.y, p.z});
            else out = Value::num(e.field == "x" ? p.x : e.field == "y" ? p.y : p.z);
            return true;
        }
        case K::Text: {
            auto* t = o->get<Text>();
            if (!t) return error = e.path + " has no Text", false;
            out = Value::str(t->text);
            return true;
        }
        case K::Interactable: out = Value::boolean(isInteractable(*o)); return true;
        case K::Enabled: {
            Component* c = o->component(e.type);
            if (!c) return error = e.path + " has no " + e.type, false;
            out = Value::boolean(c->enabled());
            return true;
        }
        case K::Field: {
            Component* c = o->component(e.type);
            if (!c) return error = e.path + " has no " + e.type, false;
            // parseExpr made sure that the type and the field exist. Whether this object carries
            // the component could be tested only now, in the lines above.
            const FieldInfo* f = app_.registry().type(e.type)->field(e.field);
            out = fieldValue(f->address(*c), f->type);
            return true;
        }
        default: return error = "cannot evaluate " + e.source, false;
    }
}

// Prints the place, the line as written, the reason and up to eight of the latest console lines
// (of 20 lines, those from index 12 on). Returns false, so a command can fail and stop in one
// statement.
bool ScenarioRunner::fail(const Command& c, const std::string& what) {
    err_ << file_ << ":" << c.line << ": " << rawLines_[static_cast<std::size_t>(c.line - 1)] << "\n  " << what << "\n";
    const auto& lines = Log::lines();
    if (!lines.empty()) {
        err_ << "  last console lines:\n";
        for (std::size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i) err_ << "    " << lines[i] << "\n";
    }
    return false;
}

// Runs one command that parseLine has accepted. False means that it failed and that fail has
// printed why.
bool ScenarioRunner::execute(const Command& c) {
    const auto& a = c.args;
    const std::string& v = c.verb;
    std::string error;
    // Starts the app at need. A command has to go through this, resolve or ensureStarted before it
    // uses app_.world() directly, because App::world dereferences a pointer that is null until the
    // start.
    auto world = [&]() -> World& {
        ensureStarted();
        return app_.world();
    };
    auto num = [&](std::size_t i) { return std::stod(a[i].text); };

    if (v == "scene") {
        bool empty = a.size() == 2;
        // Starting right in the named scene spares loading the first scene of the build list just
        // to leave it.
        if (!app_.started()) app_.start(a[0].text, empty);
        else app_.world().loadSceneNow(a[0].text, empty);
        noteScene();
    } else if (v == "seed") {
        world().random().setSeed(std::stoull(a[0].text));
    } else if (v == "fps") {
        fps_ = num(0);
    } else if (v == "step") {
        long long frames = std::stoll(a[0].text);
        for (long long i = 0; i < frames; ++i) runFrame();
    } else if (v == "wait") {
        double seconds = num(0);
        double start = world().time().time;
        int idle = 0;
        // Measured in game time, so a slowed game takes more frames. The slack of 1e-9 keeps a sum
        // of steps that falls a hair short of the target from costing one more frame.
        while (app_.world().time().time - start < seconds - 1e-9)
            if (!runTimedFrame(idle)) return fail(c, "game time does not pass (time scale 0?)");
    } else if (v == "key") {
        Key k = *keyFromName(a[1].text);
        Input& in = world().input();
        // tap passes both tests and queues down, then up; the other two words pass one test each.
        // No frame is run here, so a step or a wait has to follow for the game to go on with it.
        if (a[0].text != "up") in.queueKey(k, true);
        if (a[0].text != "down") in.queueKey(k, false);
    } else if (v == "pointer" || v == "touch") {
        std::size_t at = v == "touch" ? 1 : 0;
        // Touches use their own number from 0 to 9, and -1 stands for the pointer, which click
        // uses as well. at skips the touch number, so the phase and the two coordinates are read
        // alike for both commands.
        int id = v == "touch" ? std::stoi(a[0].text) : -1;
        PointerPhase phase = a[at].text == "down" ? PointerPhase::Down : a[at].text == "move" ? PointerPhase::Move : PointerPhase::Up;
        world().input().queuePointer(id, phase, Vec2{float(num(at + 1)), float(num(at + 2))});
    } else if (v == "click") {
        Object* o = resolve(a[0].text, error);
        if (!o) return fail(c, error);
        if (!o->get<RectTransform>()) return fail(c, a[0].text + " has no RectTransform to click");
        // The press goes in as pointer input at the centre of the object, not as a direct call to
        // it. Down and up are queued together and one frame is run at once, so the next command
        // already comes after that frame.
        Vec2 at = screenCenter(*o);
        world().input().queuePointer(-1, PointerPhase::Down, at);
        world().input().queuePointer(-1, PointerPhase::Up, at);
        runFrame();
    } else if (v == "call") {
        Object* o = resolve(a[0].text, error);
        if (!o) return fail(c, error);
        const OpInfo* op = app_.registry().op(a[1].text);
        Component* comp = o->component(op->typeName);
        if (!comp) return fail(c, a[0].text + " has no " + op->typeName);
        // in holds the argument as written and arg the form the operation wants. A number for an
        // operation that takes neither a string nor a float is rounded first, so 2.7 becomes 3,
        // while true and false go to convertArg as they are.
        OpArg in, arg;
        if (a.size() == 3) {
            Value val = parseValue({a[2]});
            if (op->arg == ArgKind::String) in = a[2].text;
            else if (val.kind == Value::Kind::Bool) in = val.flag;
            else if (op->arg == ArgKind::Float) in = static_cast<float>(val.number);
            else in = static_cast<int>(std::lround(val.number));
        }
        if (!convertArg(in, op->arg, arg)) return fail(c, "bad argument for " + a[1].text);
        op->call(*comp, arg);
    } else if (v == "set") {
        const SharedField* shared = app_.registry().sharedField(a[0].text);
        if (shared && a.size() >= 2) {
            // Called for its effect: app_.world() in the next line needs a started app, and
            // finding a shared field does not start one.
            world();
            if (!fieldFromWords(shared->type, a, 1, shared->address, &app_.world(), &app_.scenes(), error)) return fail(c, error);
        } else {
            Object* o = resolve(a[0].text, error);
            if (!o) return fail(c, error);
            std::size_t dot = a[1].text.find('.');
            std::string type = a[1].text.substr(0, dot);
            Component* comp = o->component(type);
            if (!comp) return fail(c, a[0].text + " has no " + type);
            const FieldInfo* f = app_.registry().type(type)->field(a[1].text.substr(dot + 1));
            // The same words passed this test while parsing, so only the look-up of an object or a
            // template can still fail here.
            if (!fieldFromWords(f->type, a, 2, f->address(*comp), &app_.world(), &app_.scenes(), error)) return fail(c, error);
        }
    } else if (v == "activate" || v == "deactivate") {
        Object* o = resolve(a[0].text, error);
        if (!o) return fail(c, error);
        o->setActive(v == "activate");
    } else if (v == "object") {
        World& w = world();
        const std::string& path = a[0].text;
        std::size_t slash = path.rfind('/');
        Object* parent = nullptr;
        if (slash != std::string::npos) {
            // The parent has to exist already: for Stall/Table/Cup, Stall/Table must be there and
            // Cup is made below it. A name without a slash is made without a parent.
            parent = w.find(path.substr(0, slash));
            if (!parent) return fail(c, "no object at " + path.substr(0, slash));
        }
        Object& o = w.newObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
        for (std::size_t i = 1; i < a.size(); ++i) app_.registry().add(o, *app_.registry().type(a[i].text));
        // Comes last, once the listed components are on the object, so that one which looks for
        // another on waking can find it.
        w.wake(o);
    } else if (v == "tag") {
        Object* o = resolve(a[0].text, error);
        if (!o) return fail(c, error);
        o->setTag(a[1].text);
    } else if (v == "place") {
        Object* o = resolve(a[0].text, error);
        if (!o) return fail(c, error);
        o->transform().setPosition(Vec3{float(num(1)), float(num(2)), float(num(3))});
    } else if (v == "contact") {
        Object* o = resolve(a[1].text, error);
        if (!o) return fail(c, error);
        Object* other = resolve(a[2].text, error);
        if (!other) return fail(c, error);
        // The event is handed straight to the world, so the two objects need not be near each
        // other. Both colliders have to exist, because the calls below take references.
        Collider* ca = o->get<Collider>();
        Collider* cb = other->get<Collider>();
        if (!ca) return fail(c, a[1].text + " has no collider");
        if (!cb) return fail(c, a[2].text + " has no collider");
        if (a[0].text == "enter") app_.world().deliverTriggerEnter(*ca, *cb);
        else if (a[0].text == "exit") app_.world().deliverTriggerExit(*ca, *cb);
        else {
            Collision hit;
            // No contact was measured, so the first object's position serves as the contact point.
            hit.point = o->transform().position();
            app_.world().deliverCollisionEnter(*ca, *cb, hit);
        }
    } else if (v == "setting") {
        app_.settings().set(a[0].text, a[1].text);
        // App::start copies this setting into the platform only once; without this line, a change
        // after the start would not get there.
        if (a[0].text == "packageIdentifier") app_.os().packageIdentifier = a[1].text;
    } else if (v == "http") {
        if (a[0].text == "offline") {
            app_.http().setOffline();
        } else if (a[0].text == "bundled") {
            app_.http().serveBundled(app_.pagesDir(), httpLimitsFrom(app_.settings()).maxBody);
        } else {
            ScriptedHttp::Answer answer;
            const std::string& kind = a[1].text;
            if (kind == "text") answer.body = a[2].text;
            else if (kind == "fail") {
                answer.kind = ScriptedHttp::Answer::Kind::Fail;
                answer.body = a[2].text;
            } else if (kind == "status") {
                answer.kind = ScriptedHttp::Answer::Kind::Status;
                answer.status = std::stoi(a[2].text);
            } else {
                std::ifstream in(relative(a[2].text), std::ios::binary);
                std::stringstream ss;
                ss << in.rdbuf();
                answer.body = ss.str();
            }
            app_.http().script(a[0].text, std::move(answer));
        }
    } else if (v == "ads") {
        runAdsCommand(app_.ads(), a);
    } else if (v == "pause") {
        ensureStarted();
        app_.pause(a[0].text == "on");
    } else if (v == "print") {
        Value val;
        if (!evaluate(c.expr, val, error)) return fail(c, error);
        out_ << c.expr.source << " = " << val.show() << "\n";
    } else if (v == "expect") {
        Value found;
        if (!evaluate(c.expr, found, error)) return fail(c, error);
        if (!compare(found, c.op, c.expected))
            return fail(c, "expected: " + c.expr.source + " " + c.op + " " + c.expected.show() + "\n  found:    " + found.show());
    } else if (v == "until") {
        const double start = world().time().time;
        int idle = 0;
        Value found;
        // An object that is not there yet (a customer still to come) is waited for too.
        for (;;) {
            error.clear();
            // The test comes before the frame, so an expectation that already holds costs no
            // frame. The limit is looked at after the test, so one that is met on the last frame
            // still counts.
            bool known = evaluate(c.expr, found, error);
            if (known && compare(found, c.op, c.expected)) break;
            if (world().time().time - start >= c.limit - 1e-9)
                return fail(c, "expected within " + a[0].text + " s: " + c.expr.source + " " + c.op + " " + c.expected.show() +
                                   "\n  found:    " + (known ? found.show() : error));
            if (!runTimedFrame(idle)) return fail(c, "game time does not pass (time scale 0?)");
        }
    } else if (v == "pref") {
        PrefStore& p = app_.prefs();
        if (a[0].text == "delete") p.deleteKey(a[1].text);
        else if (a[0].text == "int") p.setInt(a[1].text, static_cast<int>(std::stoll(a[2].text)));
        else if (a[0].text == "float") p.setFloat(a[1].text, std::stof(a[2].text));
        else p.setString(a[1].text, a[2].text);
    } else if (v == "screenshot") {
        ensureStarted();
        if (!screenshot_(relative(a[0].text), error)) return fail(c, error);
    } else if (v == "restart") {
        // restart leaves the app unstarted, and the next command that needs a world starts it.
        // Clearing what noteScene remembers lets the new run's first scene be announced even if it
        // was the last one seen.
        app_.restart();
        lastScene_.clear();
        lastSceneFrame_ = 0;
        if (transcript_) out_ << "app restarted\n";
    } else if (v == "today") {
        int y = 0, m = 0, d = 0;
        std::sscanf(a[0].text.c_str(), "%d-%d-%d", &y, &m, &d);
        // The function gives this same date however long the game runs.
        app_.os().setClock([date = Date{y, m, d}] { return date; });
    }
    return true;
}

// Stops at the first command that fails, since later ones may build on the state it was to leave.
bool ScenarioRunner::run() {
    for (const Command& c : commands_)
        if (!execute(c)) return false;
    return true;
}

// Returns 0 when the scenario passed, 1 when it could not be parsed or a command failed, and 2
// when the temporary folder could not be made or the content did not load. prepare runs before the
// file is parsed, so what it sets on the runner counts in the tests of parseLine, as the
// screenshot command needs.
int runScenarioFile(const std::string& file, const std::string& prefsPath, const std::string& contentDir, bool transcript,
                    std::ostream& out, std::ostream& err, const std::function<void(App&, ScenarioRunner&)>& prepare) {
    // A fresh store on disk for the run, so that restarts read back what was saved.
    std::string path = prefsPath;
    std::string tempDir;
    if (path.empty()) {
        std::string pattern = (fs::temp_directory_path() / "lompat-run-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's in pattern, so pattern is the path to
        // use afterwards. A store that the caller named is used where it is and stays after the
        // run.
        if (!mkdtemp(pattern.data())) {
            err << "cannot make a temporary folder for the preference store\n";
            return 2;
        }
        tempDir = pattern;
        path = tempDir + "/prefs.json";
    }
    int code = 0;
    {
        // The enclosing block ends the app before the folder is removed: the app's destructor
        // saves the store, and the folder has to be there for that.
        AppOptions options;
        options.contentDir = contentDir;
        options.prefsPath = path;
        App app(options);
        std::vector<std::string> errors;
        if (!app.load(errors)) {
            for (auto& e : errors) err << e << "\n";
            code = 2;
        } else {
            ScenarioRunner runner(app, file, out, err);
            runner.setTranscript(transcript);
            if (prepare) prepare(app, runner);
            if (!runner.parse()) code = 1;
            else if (!runner.run()) code = 1;
        }
    }
    if (!tempDir.empty()) {
        std::error_code ec;
        // With an error_code nothing is thrown, and a folder that cannot be removed does not
        // change the result.
        fs::remove_all(tempDir, ec);
    }
    return code;
}

}  // namespace lompat
