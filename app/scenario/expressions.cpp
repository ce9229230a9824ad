// Scenario expressions.
#include "app/scenario/expressions.h"

#include <algorithm>

#include "app/scenario/fields.h"
#include "app/scenario/runner.h"
#include "engine/core/log.h"
#include "engine/platform/ad_simulators.h"
#include "engine/ui/ui.h"

namespace lompat {

// Turns the words of an expression into an Expr and later reads its value from the running app.
// parseExpr picks the kind and refuses unknown types and fields against the registry, so a wrong
// name is reported while the scenario is still being read. evaluate then works in three stages:
// kinds that need only the app, kinds that need the world, and kinds that need one object. The
// order matters because asking for the world starts the app if it has not started yet, so the
// first stage can be read without starting it.
bool parseExpr(const std::vector<Token>& t, const Registry& registry, Expr& e, std::string& error) {
    // The comma form assigns the message and then returns false; the same idiom is used for the
    // refusals below.
    if (t.empty()) return error = "expected an expression", false;
    e.source = join(t, 0);
    const std::string& w = t[0].text;
    using K = Expr::Kind;
    auto one = [&](K k) { return t.size() == 1 ? (e.kind = k, true) : (error = w + " takes no argument", false); };
    // The word goes into both path and arg because evaluate reads path for kinds that look at an
    // object and arg for the rest.
    auto arg = [&](K k) {
        if (t.size() != 2) return error = w + " takes one argument", false;
        e.kind = k;
        e.path = e.arg = t[1].text;
        return true;
    };
    // A quoted first word is never taken as a keyword; it goes straight to the field forms at the
    // end.
    if (!t[0].quoted) {
        if (w == "scene") return one(K::Scene);
        if (w == "log") {
            // "log TEXT": how many console lines contain TEXT.
            if (t.size() > 2) return error = "log takes at most one argument", false;
            e.kind = K::Log;
            if (t.size() == 2) e.arg = t[1].text;
            return true;
        }
        if (w == "opened") return one(K::Opened);
        if (w == "quitting") return one(K::Quitting);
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
            // Two words leave field empty, which evaluate takes to mean the whole vector. Three
            // words with a last one other than x, y or z also come here and are refused by the
            // count check in arg.
            return arg(K::Position);
        }
        if (w == "text") return arg(K::Text);
        if (w == "interactable") return arg(K::Interactable);
        if (w == "enabled") {
            // "enabled PATH Type": that component's own switch.
            if (t.size() != 3) return error = "enabled takes a path and a component type", false;
            if (!registry.type(t[2].text)) return error = "no component type " + t[2].text + typeSuggestion(registry, t[2].text), false;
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
        if (w == "adbanners") return one(K::AdBanners);
        if (w == "adshowing") return one(K::AdShowing);
        if (w == "prompt") return one(K::Prompt);
        if (w == "prompts") return one(K::Prompts);
        if (w == "count") {
            // "count tag:enemy" first stores "tag:enemy" and then keeps only "enemy" in arg, which
            // is the part evaluate uses.
            if (!arg(K::Count)) return false;
            if (!e.arg.starts_with("tag:")) return error = "count takes tag:TAG", false;
            e.arg = e.arg.substr(4);
            return true;
        }
    }
    // What remains must be a single word: "Type.field" for a shared field or "PATH:Type.field" for
    // a component's.
    if (t.size() != 1) return error = "unknown expression \"" + e.source + "\"", false;
    // The last colon splits, since a path may hold one itself: "tag:enemy#2:Health.points" gives
    // the path "tag:enemy#2", the type "Health" and the field "points".
    std::size_t colon = w.rfind(':');
    std::string qualified = colon == std::string::npos ? w : w.substr(colon + 1);
    // The first dot divides type from field, so a later dot stays in the field name.
    std::size_t dot = qualified.find('.');
    if (dot == std::string::npos) return error = "unknown expression \"" + w + "\"", false;
    e.type = qualified.substr(0, dot);
    e.field = qualified.substr(dot + 1);
    if (colon == std::string::npos) {
        // The whole word is the key here. evaluate joins type, dot and field again and gets the
        // same key, because the split was at the first dot.
        if (!registry.sharedField(w)) return error = "no shared field " + w + sharedSuggestion(registry, w), false;
        e.kind = K::Shared;
        return true;
    }
    e.path = w.substr(0, colon);
    // Both lookups must succeed here, because evaluate follows type and field pointers for this
    // kind without testing them.
    const TypeInfo* type = registry.type(e.type);
    if (!type) return error = "no component type " + e.type + typeSuggestion(registry, e.type), false;
    if (!type->field(e.field)) return error = e.type + " has no field " + e.field + fieldSuggestion(*type, e.field), false;
    e.kind = K::Field;
    return true;
}

// Returns false with error set when the object or the component is missing. An absent stored
// value, ad or prompt is an ordinary result, Value::none(), so a scenario can test for it.
bool ScenarioRunner::evaluate(const Expr& e, Value& out, std::string& error) {
    using K = Expr::Kind;
    switch (e.kind) {
        case K::Pref: {
            // int and float are tried first; the last branch must then hold a string, since
            // std::get throws on any other alternative.
            auto v = app_.prefs().find(e.arg);
            if (!v) out = Value::none();
            else if (auto* i = std::get_if<int>(&*v)) out = Value::whole(*i);
            else if (auto* f = std::get_if<float>(&*v)) out = Value::single(*f);
            else out = Value::str(std::get<std::string>(*v));
            return true;
        }
        case K::Fetches: out = Value::whole(static_cast<long long>(app_.http().fetches(e.arg))); return true;
        case K::AdCalls: {
            // The source text tells the two forms apart: bare "adcalls" gives the calls as text,
            // one with an argument gives a number.
            if (e.source != "adcalls") {
                out = Value::whole(static_cast<long long>(app_.ads().count(e.arg)));
                return true;
            }
            std::string s;
            for (auto& call : app_.ads().calls()) append(s, "\n", call);
            out = Value::str(s);
            return true;
        }
        case K::AdBanners: {
            std::string s;
            // One entry for each banner: network, unit, size and place, with a 320 by 50 banner
            // written as "320x50".
            for (const SimShownAd& b : app_.ads().banners())
                append(s, "\n",
                       b.network + " " + b.unit + " " + std::to_string(b.size.width) + "x" + std::to_string(b.size.height) +
                           " " + placeText(b.place, b.network == "secondary"));
            out = Value::str(s);
            return true;
        }
        case K::AdShowing: {
            const SimShownAd* a = app_.ads().showing();
            out = a ? Value::str(a->network + " " + a->format + " " + a->unit) : Value::none();
            return true;
        }
        case K::Opened: {
            std::string s;
            for (auto& u : app_.os().opened()) append(s, "\n", u);
            out = Value::str(s);
            return true;
        }
        case K::Quitting: out = Value::boolean(app_.os().quitRequested()); return true;
        case K::Log: {
            // Bare "log" is the whole console text. With an argument it is a number of lines, so a
            // line holding the text twice still counts once.
            if (e.source == "log") {
                out = Value::str(app_.log().text());
                return true;
            }
            const auto& lines = app_.log().all();
            out = Value::whole(
                std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(e.arg) != std::string::npos; }));
            return true;
        }
        default: break;
    }
    // From here on the app is running, as world() starts it when needed. The kinds above have
    // already returned without that effect.
    World& w = world();
    switch (e.kind) {
        case K::Scene: out = Value::str(w.activeScene().name); return true;
        case K::Count: out = Value::whole(static_cast<long long>(w.countWithTag(e.arg))); return true;
        case K::Prompt: {
            const Object* shown = w.prompts().shown();
            out = shown ? Value::str(shown->name()) : Value::none();
            return true;
        }
        case K::Prompts: out = Value::whole(static_cast<long long>(w.prompts().raisedCount())); return true;
        case K::Exists:
            // findObject is used in place of resolve so that a missing object gives false as the
            // value and not a failed evaluation.
            out = Value::boolean(findObject(w, e.path) != nullptr);
            return true;
        case K::Shared: {
            // f is not tested because parseExpr refused unknown shared names. The address is taken
            // from the current world's records at each evaluation.
            const SharedField* f = app_.registry().sharedField(e.type + "." + e.field);
            out = fieldValue(f->address(w.records()), f->type);
            return true;
        }
        default: break;
    }
    // The kinds left all look at one object, so a path that finds nothing ends the evaluation with
    // resolve's message.
    Object* o = resolve(e.path, error);
    if (!o) return false;
    switch (e.kind) {
        case K::Active: out = Value::boolean(o->activeInHierarchy()); return true;
        case K::Position: {
            Vec3 p = o->transform().position();
            // Without a coordinate the result is a vector, otherwise a single number. Anything but
            // x or y reads z, which holds because parseExpr admits just the three letters.
            if (e.field.empty()) out = Value::vec({p.x, p.y, p.z}, Value::Width::Float);
            else out = Value::single(e.field == "x" ? p.x : e.field == "y" ? p.y : p.z);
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
            // The type and field were checked in parseExpr; only the presence of the component on
            // this object had to wait until now.
            const FieldInfo* f = app_.registry().type(e.type)->field(e.field);
            out = fieldValue(f->address(*c), f->type);
            return true;
        }
        // Each current kind has returned before this point. A new Kind without a case in one of
        // the switches ends here, after its path has been resolved.
        default: return error = "cannot evaluate " + e.source, false;
    }
}

}  // namespace lompat
