// Reading, checking and building scene files and templates.
#include "engine/scene_io/scene_file.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <limits>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene_io/field_kinds.h"
#include "engine/scene_io/nearest_name.h"
#include "engine/platform/json_file.h"

namespace lompat {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Gives the words that follow "found" in a message. Numbers are printed with their value because
// the value itself is often what was refused: a fraction or an out-of-range number reads as "the
// number 2.5", while a string or list is named by kind alone.
std::string found(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        case json::value_t::number_float:
            return "the number " + j.dump();
        default: return "the number " + j.dump();
    }
}

// Scene and template names become file names, so they are plain: letters, digits, '_', '-'
// and '.' (not first), never a separator or "..".
bool plainName(std::string_view name) {
    // Refusing a leading dot rules out both "." and "..". Dots further in are harmless to the
    // path, so "level-1.2" and even "a..b" pass as single file names.
    if (name.empty() || name.front() == '.') return false;
    // The cast matters where char is signed: isalnum is undefined for negative values other than
    // EOF, which the bytes of a non-ASCII name would give.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

// The wording must agree with the rule in plainName, since it is what a designer reads after a
// refusal.
const char* const kPlainName = "a plain name (letters, digits, '_', '-', '.' not first)";

// The element `token` of a JSON list, or null.
const json* element(const json& list, std::string_view token) {
    // With at most 9 digits the index stays at or below 999999999, so the sum below cannot
    // overflow. "12" goes 0, 1, 12. A token with a sign, a letter or nothing in it gives null, as
    // does an index past the end of the list.
    std::size_t i = 0;
    if (!list.is_array() || token.empty() || token.size() > 9) return nullptr;
    for (char c : token) {
        if (c < '0' || c > '9') return nullptr;
        i = i * 10 + static_cast<std::size_t>(c - '0');
    }
    return i < list.size() ? &list[i] : nullptr;
}

// Null covers both a missing key and a value that is not an object, so callers can test one
// pointer. The result points into the document and lives no longer than it does.
const json* member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The object (and component) a pointer into a scene or template file falls in, as a
// designer names it: "/objects/2/children/0/components/1/count" -> "Canvas/PanelWin: Button".
std::string placeOf(const json& doc, std::string_view pointer, bool templateFile) {
    // Splits after the leading slash: "/objects/2/name" gives "objects", "2" and "name". The views
    // point into the pointer's text. Escaped characters are left as they are, which does no harm
    // because the tokens are compared just with fixed keys and list indices.
    std::vector<std::string_view> tokens;
    for (std::size_t at = 1; at <= pointer.size();) {
        std::size_t cut = std::min(pointer.find('/', at), pointer.size());
        tokens.push_back(pointer.substr(at, cut - at));
        at = cut + 1;
    }
    std::string place;
    // Adds one level to the place. An object whose name is missing or not a string shows as "?",
    // so the levels around it still read in order.
    const auto enter = [&place](const json& object) {
        const json* name = member(object, "name");
        if (!place.empty()) place += "/";
        place += name && name->is_string() ? name->get<std::string>() : "?";
    };
    const json* at = &doc;
    std::size_t i = 0;
    // In a scene file the first two tokens pick the root object, so the walk goes on from token 2.
    // A template file is itself the root object, so its walk begins at token 0 with the document.
    if (!templateFile) {
        if (tokens.size() < 2 || (tokens[0] != "objects" && tokens[0] != "templates")) return "";
        const json* list = member(doc, tokens[0] == "objects" ? "objects" : "templates");
        at = list ? element(*list, tokens[1]) : nullptr;
        i = 2;
    }
    if (!at || !at->is_object()) return "";
    enter(*at);
    // Each round uses two tokens, "children" and an index. For
    // "/objects/2/children/0/components/1/count" it starts at 2, enters child 0 and stops at 4 on
    // "components". Where the file is malformed it stops early, and the place names the deepest
    // object reached.
    for (; i + 1 < tokens.size() && tokens[i] == "children"; i += 2) {
        const json* children = member(*at, "children");
        const json* child = children ? element(*children, tokens[i + 1]) : nullptr;
        if (!child || !child->is_object()) break;
        enter(*child);
        at = child;
    }
    // The type is added when it is there as a string; a component without one leaves the place at
    // its object.
    if (i + 1 < tokens.size() && tokens[i] == "components") {
        const json* list = member(*at, "components");
        const json* component = list ? element(*list, tokens[i + 1]) : nullptr;
        const json* type = component ? member(*component, "type") : nullptr;
        if (type && type->is_string()) place += ": " + type->get<std::string>();
    }
    if (place == "?") return "";  // a nameless object adds nothing to its pointer
    // tokens[0] exists here for a scene file, because fewer than two tokens returned above. A
    // template file may have no tokens, and the first test keeps it from being read.
    return (!templateFile && tokens[0] == "templates" ? "template " : "") + place;
}

}  // namespace

// "FILE: POINTER (PLACE): what", the place when the file's document is at hand.
struct FileProblems {
    // The error list and the document belong to the caller and are used in place, so both must
    // outlive this object. Callers compare the list's size before and after a step to learn
    // whether the step failed.
    std::string file;
    std::vector<std::string>& errors;
    const json* doc = nullptr;
    bool templateFile = false;

    // Records the problem and returns, so reading goes on and one pass can report many. A bad tag
    // on the third object comes out as "FILE: /objects/2/tag (Canvas): expected a tag string,
    // found null". An empty pointer, meaning the whole document, is written as "/".
    void fail(const std::string& pointer, const std::string& what) {
        const std::string place = doc ? placeOf(*doc, pointer, templateFile) : "";
        errors.push_back(file + ": " + (pointer.empty() ? "/" : pointer) + (place.empty() ? "" : " (" + place + ")") + ": " + what);
    }
};

namespace {

// Turns the JSON of one file into descriptions, checking shape and registered names but not
// whether the objects and templates it mentions exist. That part needs the finished trees and is
// RefChecker's work. Nothing outside the output and the error list is changed, which lets
// readAhead run one reader per file on several threads.
struct FileReader : FileProblems {
    const Registry& registry;

    FileReader(const Registry& r, std::string file, std::vector<std::string>& errors, const json& doc, bool templateFile)
        : FileProblems{std::move(file), errors, &doc, templateFile}, registry(r) {}

    // Checks a value against its field's type without converting it; conversion waits until an
    // object is built. There are three shapes: operation lists, plain lists checked element by
    // element, and single values. Later steps index into the value without testing it again, so
    // what they rely on must be refused here.
    void checkField(const FieldInfo& f, const json& j, const std::string& ptr) {
        if (f.type == FieldType::Ops) {
            if (!j.is_array()) return fail(ptr, "expected " + std::string(fieldTypeName(f.type)) + ", found " + found(j));
            for (std::size_t i = 0; i < j.size(); ++i) {
                const json& b = j[i];
                std::string p = ptr + "/" + std::to_string(i);
                if (!b.is_object()) {
                    fail(p, "expected an operation {\"target\", \"op\"}, found " + found(b));
                    // An entry that is not an object has no keys to look at, so the checks below
                    // are skipped for it and the next entry is still read.
                    continue;
                }
                // An unknown key is an error rather than ignored, so a misspelt "passvalue" is
                // reported instead of quietly having no effect.
                for (auto it = b.begin(); it != b.end(); ++it)
                    if (it.key() != "target" && it.key() != "op" && it.key() != "arg" && it.key() != "passValue")
                        fail(p + "/" + escapePointer(it.key()), "unknown key (expected target, op, arg or passValue)");
                if (!b.contains("target") || !b["target"].is_string())
                    fail(p + "/target", "expected an object path, found " + (b.contains("target") ? found(b["target"]) : "nothing"));
                if (!b.contains("op") || !b["op"].is_string())
                    fail(p + "/op", "expected \"Type.Operation\", found " + (b.contains("op") ? found(b["op"]) : "nothing"));
                else if (!registry.op(b["op"].get<std::string>())) {
                    // The name is looked up in its full "Type.Operation" form. Whether the target
                    // object carries a component of that type is found out later, in checkBinding.
                    const std::string name = b["op"].get<std::string>();
                    fail(p + "/op", "expected a registered operation, found \"" + name + "\"" + opSuggestion(registry, name));
                }
                if (b.contains("passValue") && !b["passValue"].is_boolean())
                    fail(p + "/passValue", "expected a boolean, found " + found(b["passValue"]));
                if (b.contains("arg") && !(b["arg"].is_boolean() || b["arg"].is_string() ||
                                           (b["arg"].is_number_integer() && jsonWhole(b["arg"])) || jsonFloat(b["arg"])))
                    fail(p + "/arg", "expected a boolean, number (in float range, or a whole number in int range) or string, found " + found(b["arg"]));
            }
            return;
        }
        const FieldKind& kind = fieldKind(f.type);
        // A list type's kind names a different type as its element, while a single value's kind
        // names itself. Checking the elements one by one gives each bad one its own pointer, such
        // as ".../2".
        if (kind.element != f.type) {
            if (!j.is_array()) return fail(ptr, "expected " + std::string(kind.name) + ", found " + found(j));
            for (std::size_t i = 0; i < j.size(); ++i)
                if (!kind.check(j[i]))
                    fail(ptr + "/" + std::to_string(i), "expected " + std::string(fieldTypeName(kind.element)) + ", found " + found(j[i]));
            return;
        }
        if (!kind.check(j)) fail(ptr, "expected " + std::string(kind.name) + ", found " + found(j));
    }

    // Clears ok when the component's type cannot be settled, since its fields then have nothing to
    // be checked against. The caller sets it to true beforehand. A bad field leaves ok alone but
    // adds an error, which is enough for readObject to refuse the object.
    void readComponent(const json& j, const std::string& ptr, ComponentDesc& out, bool& ok) {
        if (!j.is_object()) {
            fail(ptr, "expected a component {\"type\": ...}, found " + found(j));
            ok = false;
            return;
        }
        if (!j.contains("type") || !j["type"].is_string()) {
            fail(ptr + "/type", "expected a component type name, found " + (j.contains("type") ? found(j["type"]) : "nothing"));
            ok = false;
            return;
        }
        std::string type = j["type"].get<std::string>();
        out.type = registry.type(type);
        if (!out.type) {
            fail(ptr + "/type", "expected a registered component type, found \"" + type + "\"" + typeSuggestion(registry, type));
            ok = false;
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            std::string p = ptr + "/" + escapePointer(key);
            // "type" and "enabled" are taken before the field lookup, so a component field
            // registered under either name could not be set from a file.
            if (key == "type") continue;
            if (key == "enabled") {
                if (it->is_boolean()) out.enabled = it->get<bool>();
                else fail(p, "expected a boolean, found " + found(*it));
                continue;
            }
            // The description keeps this pointer, and TypeInfo holds its fields in a vector.
            // Registering more fields for the type may move them, so registration has to be
            // finished before files are read.
            const FieldInfo* f = out.type->field(key);
            if (!f) {
                fail(p, "expected a field of " + type + ", found unknown field \"" + key + "\"" + fieldSuggestion(*out.type, key));
                continue;
            }
            // checkField returns nothing, so the growth of the error list tells whether it refused
            // the value. Only a field that passed is kept, which is why checkBinding and
            // resolveAll can read its parts directly. The pointer is kept too, so that a reference
            // found missing later can still be placed in the file.
            std::size_t before = errors.size();
            checkField(*f, *it, p);
            if (errors.size() == before) out.fields.push_back(FieldDesc{f, *it, p});
        }
    }

    // A missing key leaves out as it was, so the description's default stands. The check has to
    // come before the three elements are read, because it is what makes sure they are there and
    // are numbers.
    void readVec(const json& j, const std::string& key, const std::string& ptr, Vec3& out) {
        if (!j.contains(key)) return;
        const json& v = j[key];
        if (!fieldKind(FieldType::Vec3).check(v)) return fail(ptr + "/" + key, "expected a vector [x, y, z], found " + found(v));
        out = Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    // The engine's limit; here each level's place in the file is also written out in full.
    static constexpr int kMaxDepth = kMaxObjectDepth;

    // Reads one object with all that lies beneath it, and returns true when none of it added an
    // error. The root has depth 0, so an object at depth kMaxDepth is still read and one a level
    // deeper is refused. That test comes first, which bounds the recursion on a deeply nested
    // file.
    bool readObject(const json& j, const std::string& ptr, ObjectDesc& out, int depth = 0) {
        std::size_t before = errors.size();
        if (depth > kMaxDepth) {
            fail(ptr, "objects nested more than " + std::to_string(kMaxDepth) + " levels deep");
            return false;
        }
        if (!j.is_object()) {
            fail(ptr, "expected an object {\"name\": ...}, found " + found(j));
            return false;
        }
        static const char* keys[] = {"name", "tag", "active", "position", "rotation", "scale", "components", "children"};
        // Unknown keys are refused so that a misspelt "children" cannot make a whole subtree
        // vanish without a word.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known |= it.key() == k;
            if (!known) fail(ptr + "/" + escapePointer(it.key()), "unknown key (expected name, tag, active, position, rotation, scale, components or children)");
        }
        // A name may not hold '/', because paths are split there: an object called "A/B" could not
        // be told from a child B of A.
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail(ptr + "/name", "expected a non-empty name, found " + (j.contains("name") ? found(j["name"]) : "nothing"));
        else if (j["name"].get<std::string>().find('/') != std::string::npos)
            fail(ptr + "/name", "expected a name without '/', found \"" + j["name"].get<std::string>() + "\"");
        else
            out.name = j["name"].get<std::string>();
        if (j.contains("tag")) {
            if (j["tag"].is_string()) out.tag = j["tag"].get<std::string>();
            else fail(ptr + "/tag", "expected a tag string, found " + found(j["tag"]));
        }
        if (j.contains("active")) {
            if (j["active"].is_boolean()) out.active = j["active"].get<bool>();
            else fail(ptr + "/active", "expected a boolean, found " + found(j["active"]));
        }
        readVec(j, "position", ptr, out.position);
        readVec(j, "rotation", ptr, out.rotation);
        readVec(j, "scale", ptr, out.scale);
        if (j.contains("components")) {
            const json& cs = j["components"];
            if (!cs.is_array()) fail(ptr + "/components", "expected a list of components, found " + found(cs));
            else
                for (std::size_t i = 0; i < cs.size(); ++i) {
                    // Each component starts with a fresh ok, so one that is refused does not keep
                    // the next from being read and checked.
                    ComponentDesc c;
                    bool ok = true;
                    readComponent(cs[i], ptr + "/components/" + std::to_string(i), c, ok);
                    if (ok) out.components.push_back(std::move(c));
                }
        }
        if (j.contains("children")) {
            const json& ch = j["children"];
            if (!ch.is_array()) fail(ptr + "/children", "expected a list of objects, found " + found(ch));
            else
                for (std::size_t i = 0; i < ch.size(); ++i) {
                    ObjectDesc c;
                    // A child with an error anywhere beneath it is left out, and the same error
                    // makes this call return false as well. A description with gaps therefore
                    // belongs to a refused file.
                    if (readObject(ch[i], ptr + "/children/" + std::to_string(i), c, depth + 1)) out.children.push_back(std::move(c));
                }
        }
        // Counts errors rather than collecting results, so problems from components, fields and
        // children at any depth are included.
        return errors.size() == before;
    }
};

// Follows a path one name per level, from the roots down. "Canvas/Panel/Button" matches Canvas
// among the roots, then Panel among its children, then Button. Where siblings share a name the
// first one is taken and there is no going back: if it lacks the next name, the path is not found
// even when its twin has it.
const ObjectDesc* findDesc(const std::vector<ObjectDesc>& roots, std::string_view path) {
    std::size_t cut = path.find('/');
    std::string_view head = path.substr(0, cut);
    const ObjectDesc* at = nullptr;
    for (const auto& r : roots)
        if (r.name == head) {
            at = &r;
            break;
        }
    while (at && cut != std::string_view::npos) {
        // cut is the position of the slash before the next name; when none is left it is npos,
        // substr(0, cut) takes the whole rest, and the loop ends after that match.
        path = path.substr(cut + 1);
        cut = path.find('/');
        head = path.substr(0, cut);
        const ObjectDesc* next = nullptr;
        for (const auto& c : at->children)
            if (c.name == head) {
                next = &c;
                break;
            }
        at = next;
    }
    return at;
}

// Relative paths start from a template's own root. "../x" and ".x" do not count and are treated as
// scene paths.
bool isRelative(std::string_view path) { return path == "." || path.starts_with("./"); }

// Where references of one tree are looked up while checking.
struct RefScope {
    // Three combinations occur. Scene objects have the scene alone, a shared template has just its
    // own root, and a scene's own template has both, so it may use "./Icon" as well as
    // "Canvas/Panel".
    const std::vector<ObjectDesc>* scene = nullptr;  // the scene's roots, when known
    const ObjectDesc* templateRoot = nullptr;        // set inside a template
};

// Null can mean that the object is missing or that there is no tree to look in; checkable tells
// the two apart. "./Panel/Icon" drops its first two characters and is searched for among the
// root's children, so the root's own name is not part of the path.
const ObjectDesc* resolveDesc(const RefScope& s, std::string_view path) {
    if (isRelative(path)) {
        if (!s.templateRoot) return nullptr;
        if (path == ".") return s.templateRoot;
        return findDesc(s.templateRoot->children, path.substr(2));
    }
    return s.scene ? findDesc(*s.scene, path) : nullptr;
}

// Every object path of a tree, for suggestions.
void offerPaths(NearestName& near, const std::vector<ObjectDesc>& objects, const std::string& prefix) {
    // The prefix grows by a name at each level, giving "Canvas", "Canvas/Panel" and so on. Started
    // with "./", it yields paths in the form a template would write them.
    for (const ObjectDesc& o : objects) {
        const std::string path = prefix + o.name;
        near.offer(path);
        offerPaths(near, o.children, path + "/");
    }
}

}  // namespace

// Checks every reference of a tree once all files are read.
struct RefChecker : FileProblems {
    // The library must already hold the scene or template being checked, because names are looked
    // up through its tables. Its template lookups can read further files while a check is running.
    const SceneLibrary& lib;
    // Null for a shared template, which has no scene whose own templates it could name.
    const std::string* scene;
    RefScope scope;
    // Finding the nearest name reads every name there is: only the first misses of a file
    // get a suggestion, or a file full of misses would take minutes to refuse.
    static constexpr int kSuggestions = 20;
    int suggestions = kSuggestions;

    // True when the path can be checked here (scene paths of shared templates cannot).
    bool checkable(std::string_view path) const { return isRelative(path) || scope.scene; }

    // Reports a path that leads nowhere. A scene path inside a shared template passes without a
    // look, since the scene it will be built in is not known yet; resolveObject searches the world
    // for it at build time and logs a miss.
    void checkPath(const std::string& path, const std::string& ptr) {
        if (isRelative(path) && !scope.templateRoot) return fail(ptr, "expected a path from the scene root, found \"" + path + "\" (\"./\" paths are for templates)");
        if (checkable(path) && !resolveDesc(scope, path)) {
            NearestName near(path);
            if (suggestions > 0) {
                --suggestions;
                if (isRelative(path)) {
                    near.offer(".");
                    offerPaths(near, scope.templateRoot->children, "./");
                } else {
                    offerPaths(near, *scope.scene, "");
                }
            }
            fail(ptr, "expected an existing object path, found \"" + path + "\"" + near.suggestion());
        }
    }

    // Looks among the scene's own templates first, then the shared ones. The shared lookup may
    // read the template's file at this moment, and problems in that file go into this same error
    // list under their own file name.
    void checkTemplate(const std::string& name, const std::string& ptr) {
        // A template whose own file was refused has been reported there, once.
        if (lib.localTemplate(name, scene) || lib.sharedTemplate(name, &errors) || lib.refusedTemplates_.count(name)) return;
        NearestName near(name);
        if (suggestions > 0) {
            --suggestions;
            for (const auto& shared : lib.templateFiles_) near.offer(shared);
            // at() throws if the scene is not in the table, so storeScene has to enter it before
            // any check is run.
            if (scene)
                for (const auto& [local, t] : lib.scenes_.at(*scene).templates) near.offer(local);
        }
        fail(ptr, "expected a template name, found \"" + name + "\"" + near.suggestion());
    }

    // Visits the references of an object and of everything beneath it. The values have passed
    // checkField, so list fields are lists and need no test here. A reference that is not a string
    // is skipped: it means no object or no template, and resolveAll leaves it empty.
    void check(const ObjectDesc& o) {
        for (const auto& c : o.components)
            for (const auto& f : c.fields) {
                const json& v = f.value;
                switch (f.field->type) {
                    case FieldType::Object:
                        if (v.is_string()) checkPath(v.get<std::string>(), f.pointer);
                        break;
                    case FieldType::ObjectList:
                        for (std::size_t i = 0; i < v.size(); ++i)
                            if (v[i].is_string()) checkPath(v[i].get<std::string>(), f.pointer + "/" + std::to_string(i));
                        break;
                    case FieldType::Template:
                        if (v.is_string()) checkTemplate(v.get<std::string>(), f.pointer);
                        break;
                    case FieldType::TemplateList:
                        for (std::size_t i = 0; i < v.size(); ++i)
                            if (v[i].is_string()) checkTemplate(v[i].get<std::string>(), f.pointer + "/" + std::to_string(i));
                        break;
                    case FieldType::Ops:
                        for (std::size_t i = 0; i < v.size(); ++i) checkBinding(v[i], f.pointer + "/" + std::to_string(i));
                        break;
                    default: break;
                }
            }
        for (const auto& c : o.children) check(c);
    }

    // "target" and "op" are read as strings without a test, because readComponent keeps an
    // operation field only when each of its entries had both.
    void checkBinding(const json& b, const std::string& ptr) {
        std::string path = b["target"].get<std::string>();
        const OpInfo* op = lib.registry().op(b["op"].get<std::string>());
        checkPath(path, ptr + "/target");
        // checkPath has already reported a missing target, so the return below keeps one mistake
        // from giving two messages. A target that cannot be looked up here gets no further checks.
        if (!checkable(path) || !op) return;
        const ObjectDesc* target = resolveDesc(scope, path);
        if (!target) return;
        // The type names must be equal. A component whose class merely derives from the
        // operation's type does not count, unless the operation is registered under the
        // component's own type name.
        bool has = false;
        for (const auto& c : target->components) has |= c.type->name == op->typeName;
        if (!has) fail(ptr + "/op", "expected an operation of a component on \"" + path + "\", found " + op->typeName + " (not on that object)");
        // A fixed argument is checked when the binding does not pass a value on and the operation
        // takes one. With no "arg" in the file, in stays as constructed and convertArg decides
        // whether that will do.
        bool passValue = b.contains("passValue") && b["passValue"].get<bool>();
        if (!passValue && op->arg != ArgKind::None) {
            OpArg in, out;
            if (b.contains("arg")) {
                const json& a = b["arg"];
                // is_number is true for whole numbers too, so the integer test has to come before
                // it: 3 becomes an int and 3.0 a float. resolveAll sorts the kinds in the same
                // order, and the two must stay alike or an argument would be checked as one type
                // and stored as another.
                if (a.is_boolean()) in = a.get<bool>();
                else if (a.is_number_integer()) in = a.get<int>();
                else if (a.is_number()) in = a.get<float>();
                else in = a.get<std::string>();
            }
            if (!convertArg(in, op->arg, out)) fail(ptr + "/arg", "expected an argument for " + op->typeName + "." + op->name);
        }
    }
};

namespace {

// work(0) to work(count - 1), on this thread and up to 7 more, in no set order.
template <class Work>
void sideBySide(std::size_t count, const Work& work) {
    // The shared counter hands out the work. fetch_add returns each number once, so no index is
    // done twice, and a thread stops when it draws a number at or past count. Threads with quick
    // files simply draw more often.
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
    };
    // hardware_concurrency may return 0 when the count is unknown. Raising it to 1 first keeps the
    // subtraction from wrapping round to a huge number; the result is then no helpers. With 16
    // threads, 15 is cut to 7.
    const std::size_t helpers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, 7);
    std::vector<std::thread> threads;
    // One helper for each four items: 10 files start at most 2, and fewer than 4 start none, so
    // short lists do not pay for threads. The work must keep to its own index's data, and an
    // exception leaving it on a helper ends the program.
    for (std::size_t i = 0; i < std::min(helpers, count / 4); ++i) threads.emplace_back(drain);
    drain();
    // The threads use next and drain from this stack frame, so they must be finished before the
    // function returns. After the joins the caller can read all results without locking.
    for (auto& t : threads) t.join();
}

}  // namespace

// Forgets everything known and takes in the names of a content folder, without reading scenes or
// template files. Clearing the tables destroys the templates they own, so template pointers handed
// out earlier, such as those in component fields, must not be used after this. Clearing the
// refused sets gives files refused before a new chance.
bool SceneLibrary::open(const std::string& contentDir, std::vector<std::string>& errors) {
    std::size_t before = errors.size();
    contentDir_ = contentDir;
    buildList_.clear();
    scenes_.clear();
    refusedScenes_.clear();
    templates_.clear();
    templateFiles_.clear();
    refusedTemplates_.clear();

    // Only the names: a template file is read when something first needs it.
    std::string tdir = contentDir + "/templates";
    // With an error code these calls do not throw for a missing folder; content without a
    // templates folder simply has no shared templates.
    std::error_code ec;
    if (fs::is_directory(tdir, ec)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(tdir, ec))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // A directory is listed in no fixed order. Sorting makes the messages come out in the same
        // order on each run.
        std::sort(files.begin(), files.end());
        for (const auto& p : files) {
            if (!plainName(p.stem().string())) {
                errors.push_back(p.string() + ": /: expected a template file named " + kPlainName + ".json");
                continue;
            }
            templateFiles_.insert(p.stem().string());
        }
    }

    std::string buildPath = contentDir + "/build.json";
    json build;
    if (readJsonFile(buildPath, build, errors)) {
        if (!build.is_object() || !build.contains("scenes") || !build["scenes"].is_array())
            errors.push_back(buildPath + ": /scenes: expected a list of scene names, found " + (build.is_object() && build.contains("scenes") ? found(build["scenes"]) : "nothing"));
        else
            for (std::size_t i = 0; i < build["scenes"].size(); ++i) {
                const json& n = build["scenes"][i];
                if (!n.is_string() || n.get<std::string>().empty()) {
                    errors.push_back(buildPath + ": /scenes/" + std::to_string(i) + ": expected a scene name, found " + found(n));
                    continue;
                }
                std::string name = n.get<std::string>();
                if (!plainName(name)) {
                    errors.push_back(buildPath + ": /scenes/" + std::to_string(i) + ": expected " + kPlainName + ", found \"" + name + "\"");
                    continue;
                }
                // Looks through the part of the list taken in so far, so the second of two equal
                // names is the one reported.
                if (sceneIndex(name) >= 0) {
                    errors.push_back(buildPath + ": /scenes/" + std::to_string(i) + ": expected a new scene name, found \"" + name + "\" twice");
                    continue;
                }
                buildList_.push_back(name);
            }
        // Said when nothing else went wrong, so a list whose entries were refused above does not
        // also get called empty.
        if (buildList_.empty() && errors.size() == before) errors.push_back(buildPath + ": /scenes: expected at least one scene");
    }
    return errors.size() == before;
}

// Reads and checks the whole content folder at once, where open alone leaves each file until it is
// needed. The order is names, then parsing side by side, then shared templates, then scenes, and
// last the release of the parsed documents.
bool SceneLibrary::load(const std::string& contentDir, std::vector<std::string>& errors) {
    std::size_t before = errors.size();
    // The result is not looked at: the names that were accepted are still read, so one run reports
    // as many problems as it can. The count at the end includes what open found.
    open(contentDir, errors);
    std::vector<std::pair<std::string, bool>> paths;
    // The documents are stored under these path strings. They must be put together just as
    // sharedTemplate and prepare do it, or the lookup misses and the file is read a second time.
    for (const auto& name : templateFiles_) paths.emplace_back(contentDir + "/templates/" + name + ".json", true);
    for (const auto& name : buildList_) paths.emplace_back(contentDir + "/scenes/" + name + ".json", false);
    readAhead(paths);
    // Going first, a broken shared template is reported here and marked as refused, and scenes
    // that name it later stay silent about it.
    for (const auto& name : templateFiles_) sharedTemplate(name, &errors);
    for (const auto& name : std::vector<std::string>(buildList_)) prepare(name, errors);
    dropReadAhead();
    return errors.size() == before;
}

void SceneLibrary::readAhead(const std::vector<std::pair<std::string, bool>>& paths) {
    // Most of the time of reading every file is the JSON parser's and the reading of each
    // file's objects, and the files do not depend on each other: they are read side by side,
    // then their references are checked in order as before.
    std::vector<ReadAhead> read(paths.size());
    // Each call writes to its own element, and the vector has its full size beforehand, so nothing
    // moves while threads hold references into it. The registry is shared but just read.
    sideBySide(paths.size(), [&](std::size_t i) {
        ReadAhead& r = read[i];
        const auto& [path, isTemplate] = paths[i];
        // Problems go into a list per file rather than the caller's. They are copied over when the
        // file is taken, so their order does not depend on which thread finished first.
        r.parsed = readJsonFile(path, r.doc, r.errors);
        if (r.parsed)
            r.read = isTemplate ? FileReader(registry_, path, r.errors, r.doc, true).readObject(r.doc, "", r.desc)
                                : readScene(path, r.doc, r.scene, r.errors);
    });
    for (std::size_t i = 0; i < paths.size(); ++i) readAhead_[paths[i].first] = std::move(read[i]);
}

// Hands out a document that was parsed ahead, or null when the caller must read the file itself.
// Each entry is given once, because callers move the descriptions out of it. The file's errors are
// copied to the caller, so a count of errors must be taken before this call. The pointer holds
// until dropReadAhead.
SceneLibrary::ReadAhead* SceneLibrary::takeReadAhead(const std::string& path, std::vector<std::string>& errors) const {
    auto it = readAhead_.find(path);
    if (it == readAhead_.end() || it->second.taken) return nullptr;
    it->second.taken = true;
    errors.insert(errors.end(), it->second.errors.begin(), it->second.errors.end());
    return &it->second;
}

void SceneLibrary::dropReadAhead() {
    // Freeing the parsed documents is a good part of reading them: side by side too.
    std::vector<ReadAhead> spent;
    // Reserving avoids moving the documents again as the vector grows.
    spent.reserve(readAhead_.size());
    for (auto& [path, r] : readAhead_) spent.push_back(std::move(r));
    readAhead_.clear();
    // Assigning an empty entry frees the old one on the thread that does it. Left to the vector's
    // destructor, all of them would be freed on this thread.
    sideBySide(spent.size(), [&](std::size_t i) { spent[i] = ReadAhead{}; });
}

// Makes sure a scene is read and checked, at most once per open. A stored scene returns at once,
// and a refused one repeats its saved problems without touching the file. A name outside the build
// list returns false with no error added, so callers must not take an empty list for success.
bool SceneLibrary::prepare(const std::string& name, std::vector<std::string>& errors) {
    if (scenes_.count(name)) return true;
    if (auto refused = refusedScenes_.find(name); refused != refusedScenes_.end()) {
        errors.insert(errors.end(), refused->second.begin(), refused->second.end());
        return false;
    }
    if (sceneIndex(name) < 0 || contentDir_.empty()) return false;
    // A list of its own, so that just this scene's problems are remembered and not what the caller
    // had gathered before.
    std::vector<std::string> problems;
    if (loadSceneFile(name, contentDir_ + "/scenes/" + name + ".json", problems)) return true;
    errors.insert(errors.end(), problems.begin(), problems.end());
    // Moving empties the list, so this must follow the copy into errors.
    refusedScenes_[name] = std::move(problems);
    return false;
}

bool SceneLibrary::prepareScene(const std::string& name) {
    // A scene outside the build list (or with no content folder) is buildScene's to report.
    if (scenes_.count(name) || sceneIndex(name) < 0 || contentDir_.empty()) return true;
    std::vector<std::string> errors;
    if (prepare(name, errors)) return true;
    // One line, whatever the count: the rest is for `lompat check`.
    std::string line = "scene '" + name + "' cannot be loaded: " + (errors.empty() ? "its file was refused" : errors.front());
    // With three problems the line shows the first and ends "(and 2 more problems)".
    if (errors.size() > 1) line += " (and " + std::to_string(errors.size() - 1) + " more problems)";
    Log::line(line);
    return false;
}

// Answers without reading a file, so true for a listed scene means it has not been refused so far;
// its first reading may still fail. Scenes stored from text count even when the build list does
// not name them.
bool SceneLibrary::hasScene(std::string_view name) const {
    return scenes_.count(std::string(name)) > 0 ||
           (!contentDir_.empty() && sceneIndex(name) >= 0 && !refusedScenes_.count(std::string(name)));
}

// Reads a shared template when it is first asked for and remembers the outcome either way, so a
// refused file is not read again until the next open. Problems go to the caller's list, or to the
// log when there is none.
const SceneTemplate* SceneLibrary::sharedTemplate(std::string_view name, std::vector<std::string>* errors) const {
    // May return a template whose references are still being checked further up the call stack.
    // That ends the recursion when templates name each other: A is stored, its check reads B, and
    // B's check finds A here.
    if (auto t = templates_.find(name); t != templates_.end()) return t->second.get();
    if (!templateFiles_.count(name) || refusedTemplates_.count(name)) return nullptr;
    const std::string key(name);
    const std::string path = contentDir_ + "/templates/" + key + ".json";
    std::vector<std::string> logged;
    std::vector<std::string>& out = errors ? *errors : logged;
    std::size_t before = out.size();
    json own;
    const json* doc = &own;
    ObjectDesc d;
    bool read = false;
    if (ReadAhead* ahead = takeReadAhead(path, out)) {
        // The document is used where it lies rather than copied; the checker below needs it to
        // name the places of problems.
        doc = &ahead->doc;
        d = std::move(ahead->desc);
        read = ahead->parsed && ahead->read;
    } else {
        read = readJsonFile(path, own, out) && FileReader(registry_, path, out, own, true).readObject(own, "", d);
    }
    const json& j = *doc;
    if (!read) {
        refusedTemplates_.insert(key);
    } else {
        // In the table before its references are checked, so templates may name each other.
        auto& stored = templates_[key];
        // The check that follows may add other templates to the table while this reference is in
        // use, so the table must be of a kind whose elements stay put when others are added.
        stored = std::make_unique<SceneTemplate>(*this, key, std::move(d), nullptr);
        // Shared templates name only their own objects and other shared templates.
        RefChecker c{{path, out, &j, true}, *this, nullptr, RefScope{nullptr, &stored->desc()}};
        c.check(stored->desc());
    }
    for (std::size_t i = before; !errors && i < out.size(); ++i) Log::line(out[i]);
    // Any growth of the list refuses the template, including problems from templates first read
    // during its check. Erasing destroys the entry, so stored is dead from here on, and the result
    // comes from a new lookup.
    if (out.size() != before) {
        templates_.erase(key);
        refusedTemplates_.insert(key);
    }
    auto t = templates_.find(name);
    return t == templates_.end() ? nullptr : t->second.get();
}

// A file parsed ahead goes straight to storeScene. If reading it failed, its errors have already
// been copied by takeReadAhead, and nothing is read a second time.
bool SceneLibrary::loadSceneFile(const std::string& name, const std::string& path, std::vector<std::string>& errors) {
    if (ReadAhead* ahead = takeReadAhead(path, errors))
        return ahead->parsed && ahead->read && storeScene(name, path, ahead->doc, std::move(ahead->scene), errors);
    json j;
    return readJsonFile(path, j, errors) && loadSceneJson(name, path, j, errors);
}

// Path is not opened here; it serves as the file name in messages. The scene ends up in the same
// table as one read from disk, whether or not the build list names it.
bool SceneLibrary::loadSceneText(const std::string& name, const std::string& path, const std::string& text,
                                 std::vector<std::string>& errors) {
    json j;
    std::string problem;
    if (parseJson(text, j, problem)) return loadSceneJson(name, path, j, errors);
    errors.push_back(path + ": " + problem);
    return false;
}

bool SceneLibrary::loadSceneJson(const std::string& name, const std::string& path, const json& j, std::vector<std::string>& errors) {
    Scene scene;
    return readScene(path, j, scene, errors) && storeScene(name, path, j, std::move(scene), errors);
}

// Checks the shape of a scene and fills in its descriptions, but looks up no references. It
// changes nothing in the library, which is what lets readAhead call it from several threads.
bool SceneLibrary::readScene(const std::string& path, const json& j, Scene& scene, std::vector<std::string>& errors) const {
    std::size_t before = errors.size();
    FileReader r(registry_, path, errors, j, false);
    if (!j.is_object()) {
        r.fail("", "expected a scene {\"objects\": [...]}, found " + found(j));
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects" && it.key() != "templates") r.fail("/" + escapePointer(it.key()), "unknown key (expected objects or templates)");
    // Both lists may be missing: an empty JSON object is a valid scene without objects.
    if (j.contains("objects")) {
        if (!j["objects"].is_array()) r.fail("/objects", "expected a list of objects, found " + found(j["objects"]));
        else
            for (std::size_t i = 0; i < j["objects"].size(); ++i) {
                ObjectDesc d;
                if (r.readObject(j["objects"][i], "/objects/" + std::to_string(i), d)) scene.objects.push_back(std::move(d));
            }
    }
    std::vector<std::string> templatePointers;
    if (j.contains("templates")) {
        if (!j["templates"].is_array()) r.fail("/templates", "expected a list of template objects, found " + found(j["templates"]));
        else
            for (std::size_t i = 0; i < j["templates"].size(); ++i) {
                ObjectDesc d;
                std::string ptr = "/templates/" + std::to_string(i);
                if (!r.readObject(j["templates"][i], ptr, d)) continue;
                // A scene's own templates are held to the same naming rule as template files,
                // although they have no file of their own.
                if (!plainName(d.name)) {
                    r.fail(ptr + "/name", std::string("expected a template named ") + kPlainName + ", found \"" + d.name + "\"");
                    continue;
                }
                if (scene.templates.count(d.name)) {
                    r.fail(ptr + "/name", "expected a new template name, found \"" + d.name + "\" twice");
                    continue;
                }
                // Copied first because the next statement uses the name and also moves the
                // description it came from.
                std::string tname = d.name;
                // The scene is null for now: the name it will be stored under has no lasting
                // address until storeScene makes the entry.
                scene.templates[tname] = std::make_unique<SceneTemplate>(*this, tname, std::move(d), nullptr);
            }
    }
    return errors.size() == before;
}

// Enters the scene in the table, then checks its references, and takes it out again if any fail. A
// scene already stored under this name is replaced at the start, so it is gone even when the new
// one is refused.
bool SceneLibrary::storeScene(const std::string& name, const std::string& path, const json& j, Scene scene,
                              std::vector<std::string>& errors) {
    std::size_t before = errors.size();
    // The entry has to come before the checks, since checkTemplate finds the scene's own templates
    // through it.
    auto& stored = scenes_[name];
    stored = std::move(scene);
    // Points at the key inside the table rather than at the parameter, because the templates made
    // below keep it for as long as they live.
    const std::string* key = &scenes_.find(name)->first;
    // Scene-local templates know their scene, for template-name lookups.
    for (auto& [tname, t] : stored.templates) t = std::make_unique<SceneTemplate>(*this, tname, std::move(*t).takeDesc(), key);

    // Without a template root in the scope, a "./" path in a scene object is refused.
    for (const auto& o : stored.objects) {
        RefChecker c{{path, errors, &j, false}, *this, key, RefScope{&stored.objects, nullptr}};
        c.check(o);
    }
    for (const auto& [tname, t] : stored.templates) {
        RefChecker c{{path, errors, &j, false}, *this, key, RefScope{&stored.objects, &t->desc()}};
        c.check(t->desc());
    }
    if (errors.size() != before) {
        scenes_.erase(name);
        return false;
    }
    return true;
}

// The position in the build list, or -1. Names are unique there, as open refuses repeats.
int SceneLibrary::sceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

const Template* SceneLibrary::localTemplate(std::string_view name, const std::string* scene) const {
    if (!scene) return nullptr;
    auto s = scenes_.find(*scene);
    if (s == scenes_.end()) return nullptr;
    auto t = s->second.templates.find(name);
    return t == s->second.templates.end() ? nullptr : t->second.get();
}

// A scene's own template hides a shared one of the same name. A shared file read for the first
// time here has no caller's list to report to, so its problems are logged.
const Template* SceneLibrary::findTemplate(std::string_view name, const std::string* scene) const {
    if (const Template* local = localTemplate(name, scene)) return local;
    return sharedTemplate(name, nullptr);
}

namespace {

// A reference waiting for its target. An object may refer to one that comes later in the file, so
// references are noted while the tree is built and filled in by resolveAll. The field points into
// the library's description, which must stay in place until then.
struct Deferred {
    Component* component;
    const FieldDesc* field;
    Object* root;  // the template copy's root, or null in a scene
};


// There are three cases. A relative path starts at the template copy's root. A scene path in a
// scene is searched among the roots just built, so a like-named object elsewhere in the world is
// not picked up. A scene path in a template copy is searched in the world as it is now.
Object* resolveObject(World& world, const std::vector<Object*>& roots, Object* templateRoot, std::string_view path) {
    if (isRelative(path)) {
        if (!templateRoot) return nullptr;
        return path == "." ? templateRoot : templateRoot->findChild(path.substr(2));
    }
    if (!templateRoot) {
        std::size_t cut = path.find('/');
        std::string_view head = path.substr(0, cut);
        for (Object* r : roots)
            if (r->name() == head) return cut == std::string_view::npos ? r : r->findChild(path.substr(cut + 1));
        return nullptr;
    }
    Object* hit = world.find(path);
    // Logged rather than refused: a shared template's scene paths could not be checked when it was
    // read, and the world may have changed since. The reference is left empty.
    if (!hit) Log::line("template " + templateRoot->name() + ": no object at \"" + std::string(path) + "\"");
    return hit;
}

// templateRoot: the copy's root once known; a template's own root passes isTemplateRoot.
Object& buildObject(World& world, const Registry& registry, const ObjectDesc& d, Object* parent, Object* templateRoot,
                    bool isTemplateRoot, std::vector<Deferred>& deferred) {
    Object& o = world.newObject(d.name, parent);
    // Set before the components are read, so that the root's own "./" references know their root
    // too.
    if (isTemplateRoot) templateRoot = &o;
    o.setTag(d.tag);
    o.setActive(d.active);
    o.transform().setLocalPosition(d.position);
    o.transform().setLocalEulerAngles(d.rotation);
    o.transform().setLocalScale(d.scale);
    for (const auto& cd : d.components) {
        // The component starts with its class's own default values, and just the fields written in
        // the file are changed.
        Component& c = registry.add(o, *cd.type);
        if (!cd.enabled) c.setEnabled(false);
        for (const auto& f : cd.fields) {
            const FieldKind& kind = fieldKind(f.field->type);
            // Plain values are written at once; references to objects, templates and operations
            // wait, along with the root their relative paths start from.
            if (kind.reference) deferred.push_back(Deferred{&c, &f, templateRoot});
            else kind.fromJson(f.value, f.field->address(c));
        }
    }
    for (const auto& child : d.children) buildObject(world, registry, child, &o, templateRoot, false, deferred);
    return o;
}

}  // namespace

static void resolveAll(World& world, const SceneLibrary& lib, const std::string* scene, const std::vector<Object*>& roots,
                       const std::vector<Deferred>& deferred) {
    // Must run after the whole tree is built, or references to later objects would stay empty.
    for (const Deferred& d : deferred) {
        // The casts below rely on FieldTypeOf having tied the field's type to the member's C++
        // type at registration. A new reference type needs both its entry there and a case here.
        void* a = d.field->field->address(*d.component);
        const json& v = d.field->value;
        auto object = [&](const json& p) -> ObjectRef {
            return p.is_string() ? ObjectRef(resolveObject(world, roots, d.root, p.get<std::string>())) : ObjectRef();
        };
        auto tmpl = [&](const json& n) -> const Template* {
            return n.is_string() ? lib.findTemplate(n.get<std::string>(), scene) : nullptr;
        };
        switch (d.field->field->type) {
            case FieldType::Object: *static_cast<ObjectRef*>(a) = object(v); break;
            case FieldType::ObjectList: {
                auto& out = *static_cast<std::vector<ObjectRef>*>(a);
                out.clear();
                // A null element becomes an empty reference instead of being dropped, so ["A",
                // null, "B"] gives three entries and the indices match the file. The list was
                // cleared first, so the component's defaults are replaced and not added to.
                for (const auto& e : v) out.push_back(object(e));
                break;
            }
            case FieldType::Template: *static_cast<const Template**>(a) = tmpl(v); break;
            case FieldType::TemplateList: {
                auto& out = *static_cast<std::vector<const Template*>*>(a);
                out.clear();
                for (const auto& e : v) out.push_back(tmpl(e));
                break;
            }
            case FieldType::Ops: {
                auto& out = *static_cast<std::vector<OpBinding>*>(a);
                out.clear();
                for (const auto& b : v) {
                    OpBinding binding;
                    binding.target = object(b["target"]);
                    // The binding keeps this pointer; TypeInfo holds operations in a deque, so
                    // registering more of them does not move it.
                    binding.op = lib.registry().op(b["op"].get<std::string>());
                    binding.passValue = b.contains("passValue") && b["passValue"].get<bool>();
                    if (b.contains("arg")) {
                        const json& arg = b["arg"];
                        if (arg.is_boolean()) binding.arg = arg.get<bool>();
                        else if (arg.is_number_integer()) binding.arg = arg.get<int>();
                        else if (arg.is_number()) binding.arg = arg.get<float>();
                        else binding.arg = arg.get<std::string>();
                    }
                    out.push_back(std::move(binding));
                }
                break;
            }
            default: break;
        }
    }
}

// Builds one tree and then resolves its references, so a copy is complete when it is returned. The
// scene decides whose own templates are looked at first; null means shared ones alone.
Object& SceneLibrary::buildTree(World& world, const ObjectDesc& desc, const std::string* scene, bool isTemplate) const {
    std::vector<Deferred> deferred;
    Object& root = buildObject(world, registry_, desc, nullptr, nullptr, isTemplate, deferred);
    resolveAll(world, *this, scene, {&root}, deferred);
    return root;
}

// Each call makes a separate copy. Its relative references lead into that copy, not into an
// earlier one.
Object& SceneTemplate::build(World& world) const { return library_.buildTree(world, desc_, scene_, true); }

void SceneLibrary::buildScene(World& world, const std::string& name) {
    auto it = scenes_.find(name);
    // The first build of a listed scene reads its file here. The lookup is repeated because
    // loading is what puts the entry in the table.
    if (it == scenes_.end() && sceneIndex(name) >= 0 && prepareScene(name)) it = scenes_.find(name);
    if (it == scenes_.end()) {
        // A refused file has been logged by prepareScene, so this line is for names outside the
        // build list.
        if (sceneIndex(name) < 0) Log::line("scene '" + name + "' has no scene file");
        return;
    }
    const std::string* key = &it->first;
    std::vector<Deferred> deferred;
    std::vector<Object*> roots;
    // All roots are built before any reference is resolved, so the first can refer to something
    // under the last.
    for (const auto& d : it->second.objects) roots.push_back(&buildObject(world, registry_, d, nullptr, nullptr, false, deferred));
    resolveAll(world, *this, key, roots, deferred);
}

}  // namespace lompat
