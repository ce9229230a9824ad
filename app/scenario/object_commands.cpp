// Objects: operations, fields, activation, new objects, tags, places and contacts.
#include <cmath>
#include <limits>

#include "app/scenario/fields.h"
#include "app/scenario/runner.h"
#include "engine/core/contact.h"

namespace lompat {
namespace {

// Runs `act` on the object at `path`, failing the command when there is none.
template <class F>
Action onObject(std::string path, F act) {
    // The lookup happens each time the action runs and not while parsing, so the path may name an
    // object that earlier lines create. The result of act decides whether the run goes on.
    return [path = std::move(path), act](ScenarioRunner& r) {
        std::string error;
        Object* o = r.resolve(path, error);
        if (!o) return r.fail(error);
        return act(r, *o);
    };
}

// Checks the operation, the presence of an argument and its form while parsing. Which component
// receives it, and the final conversion of the argument, are settled when the line runs.
bool call(CommandWords& w, Action& run) {
    if (w.size() < 2 || w.size() > 3) return w.refuse("expected: call PATH Type.Operation [ARG]");
    const OpInfo* op = w.app().registry().op(w[1]);
    if (!op) return w.refuse("no operation " + w[1] + opSuggestion(w.app().registry(), w[1]));
    if (op->arg != ArgKind::None && w.size() != 3) return w.refuse(w[1] + " takes an argument");
    if (op->arg == ArgKind::None && w.size() == 3) return w.refuse(w[1] + " takes no argument");
    OpArg in;
    if (w.size() == 3) {
        const Value val = parseValue({w.tokens()[2]});
        // A text operation gets the word as written, so 5 or true arrives as text. For the other
        // kinds true and false are passed on as a flag, and convertArg decides at run time whether
        // that fits.
        if (op->arg == ArgKind::String) in = w[2];
        else if (val.kind == Value::Kind::Bool) in = val.flag;
        else if (val.kind != Value::Kind::Number) return w.refuse("expected a number or true/false for " + w[1]);
        else if (op->arg == ArgKind::Float) {
            // The word is read again as a float, with floatNumber's own refusal, and not narrowed
            // from val.
            float f = 0;
            if (!w.floatNumber(2, f, "the argument")) return false;
            in = f;
        } else {
            // std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
            const double rounded = std::round(val.number);
            // The bounds are tested before the cast because converting a double outside int's
            // range is undefined.
            if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
                return w.refuse("expected the argument as a whole number from -2147483648 to 2147483647, found " + w[2]);
            in = static_cast<int>(rounded);
        }
    }
    const std::string name = w[1];
    // op is a pointer into the registry, so the registry must outlive the action.
    run = onObject(w[0], [op, in, name](ScenarioRunner& r, Object& o) {
        Component* comp = o.component(op->typeName);
        if (!comp) return r.fail(o.path() + " has no " + op->typeName);
        OpArg arg;
        // in holds what the line said and arg what the operation wants; a failed conversion stops
        // the line before the operation is called.
        if (!convertArg(in, op->arg, arg)) return r.fail("bad argument for " + name);
        op->call(*comp, arg);
        return true;
    });
    return true;
}

// Handles both forms of the command. The first word is tried as a shared field before anything
// else, so a shared name wins over an object path spelled the same way.
bool set(CommandWords& w, Action& run) {
    const Registry& reg = w.app().registry();
    std::string error;
    if (const SharedField* shared = w.size() >= 2 ? reg.sharedField(w[0]) : nullptr) {
        // With no address and no app this only checks the words, starting at word 1 because word 0
        // is the field. The action repeats the call with both, once the world can be searched for
        // object and template names.
        if (!fieldFromWords(shared->type, w.tokens(), 1, nullptr, nullptr, error)) return w.refuse(error);
        run = [shared, words = w.tokens()](ScenarioRunner& r) {
            std::string error;
            // The address is asked for at run time because it lies in the records of the world
            // that is then running.
            void* at = shared->address(r.world().records());
            if (!fieldFromWords(shared->type, words, 1, at, &r.app(), error)) return r.fail(error);
            return true;
        };
        return true;
    }
    if (w.size() < 3) return w.refuse("expected: set PATH Type.field VALUE or set Type.field VALUE");
    // "Health.points" splits at the first dot into the type "Health" and the field "points".
    const std::size_t dot = w[1].find('.');
    if (dot == std::string::npos) return w.refuse("expected Type.field, found " + w[1]);
    const std::string typeName = w[1].substr(0, dot);
    const TypeInfo* type = reg.type(typeName);
    // Picks the likelier mistake. In "set Game.sped 1.5 2" the second word has a dot and yields
    // the unknown type "1"; as the first word has a dot too, the message speaks of the shared
    // field "Game.sped".
    if (!type)
        return w.refuse(w[0].find('.') != std::string::npos ? "no shared field " + w[0] + sharedSuggestion(reg, w[0])
                                                            : "no component type " + typeName + typeSuggestion(reg, typeName));
    const FieldInfo* f = type->field(w[1].substr(dot + 1));
    if (!f) return w.refuse(type->name + " has no field " + w[1].substr(dot + 1) + fieldSuggestion(*type, w[1].substr(dot + 1)));
    // The value starts at word 2 here, after the path and the field, and the action must use the
    // same offset.
    if (!fieldFromWords(f->type, w.tokens(), 2, nullptr, nullptr, error)) return w.refuse(error);
    run = onObject(w[0], [f, typeName, words = w.tokens()](ScenarioRunner& r, Object& o) {
        Component* comp = o.component(typeName);
        if (!comp) return r.fail(o.path() + " has no " + typeName);
        std::string error;
        if (!fieldFromWords(f->type, words, 2, f->address(*comp), &r.app(), error)) return r.fail(error);
        return true;
    });
    return true;
}

// Serves both activate and deactivate; the table entries below bind the flag in small lambdas
// because a handler takes only the words and the action.
bool activation(CommandWords& w, Action& run, bool on) {
    if (!w.count(1, on ? "activate PATH" : "deactivate PATH")) return false;
    run = onObject(w[0], [on](ScenarioRunner&, Object& o) {
        o.setActive(on);
        return true;
    });
    return true;
}

bool object(CommandWords& w, Action& run) {
    if (w.size() < 1) return w.refuse("expected: object PATH [Type ...]");
    std::vector<const TypeInfo*> types;
    // All types are checked before an action exists, so a misspelled one is found while reading
    // and never leaves a half-built object behind.
    for (std::size_t i = 1; i < w.size(); ++i) {
        const TypeInfo* type = w.app().registry().type(w[i]);
        if (!type) return w.refuse("no component type " + w[i] + typeSuggestion(w.app().registry(), w[i]));
        types.push_back(type);
    }
    run = [path = w[0], types](ScenarioRunner& r) {
        World& world = r.world();
        // The last slash separates parent from name: "Root/Arm/Hand" makes "Hand" under
        // "Root/Arm". Without a slash the object becomes a root. The parent must already exist;
        // missing levels are not created.
        const std::size_t slash = path.rfind('/');
        Object* parent = nullptr;
        if (slash != std::string::npos) {
            parent = world.find(path.substr(0, slash));
            if (!parent) return r.fail("no object at " + path.substr(0, slash));
            // Counts how far below its root the new object will lie. For "Root/Arm/Hand" it starts
            // at 1 for the parent Arm and adds 1 for Arm's own parent, giving 2.
            int depth = 1;
            for (const Object* up = parent; up->parent(); up = up->parent()) ++depth;
            if (depth > kMaxObjectDepth)
                return r.fail("objects nest at most " + std::to_string(kMaxObjectDepth) + " levels below their root");
        }
        Object& o = world.newObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
        for (const TypeInfo* type : types) r.app().registry().add(o, *type);
        // Waking comes last so that the whole set of components is in place when it happens.
        world.wake(o);
        return true;
    };
    return true;
}

bool tag(CommandWords& w, Action& run) {
    if (!w.count(2, "tag PATH TAG")) return false;
    run = onObject(w[0], [tag = w[1]](ScenarioRunner&, Object& o) {
        o.setTag(tag);
        return true;
    });
    return true;
}

bool place(CommandWords& w, Action& run) {
    Vec3 at;
    if (!w.count(4, "place PATH X Y Z")) return false;
    // Each coordinate must be readable before the action is made, so a bad number never moves the
    // object part of the way.
    if (!w.floatNumber(1, at.x, "X") || !w.floatNumber(2, at.y, "Y") || !w.floatNumber(3, at.z, "Z")) return false;
    run = onObject(w[0], [at](ScenarioRunner&, Object& o) {
        o.transform().setPosition(at);
        return true;
    });
    return true;
}

// The object at PATH only lends its position and rotation; it is not passed as a parent of the
// copy.
bool spawn(CommandWords& w, Action& run) {
    if (!w.count(2, "spawn TEMPLATE PATH")) return false;
    run = [name = w[0], at = w[1]](ScenarioRunner& r) {
        std::string error;
        Object* o = r.resolve(at, error);
        if (!o) return r.fail(error);
        World& world = r.world();
        // The active scene's name goes into the lookup, so it is done at run time, when that scene
        // is known.
        const Template* t = r.app().scenes().findTemplate(name, &world.activeScene().name);
        if (!t) return r.fail("no template " + name);
        const Transform& where = o->transform();
        world.spawn(*t, where.position(), where.rotation());
        return true;
    };
    return true;
}

// Delivers the contact straight to the world, without moving either object or running a frame. The
// order of the paths matters: the first object's collider is passed first.
bool contact(CommandWords& w, Action& run) {
    if (w.size() != 3 || !w.is(0, {"enter", "exit", "collide"})) return w.refuse("expected: contact enter|exit|collide PATH OTHER");
    run = [kind = w[0], a = w[1], b = w[2]](ScenarioRunner& r) {
        std::string error;
        Object* o = r.resolve(a, error);
        if (!o) return r.fail(error);
        Object* other = r.resolve(b, error);
        if (!other) return r.fail(error);
        Collider* ca = o->get<Collider>();
        Collider* cb = other->get<Collider>();
        if (!ca) return r.fail(a + " has no collider");
        if (!cb) return r.fail(b + " has no collider");
        // The app is already running here, because resolve went through the runner's world().
        World& world = r.app().world();
        // The word was limited to three while parsing, so the last branch is "collide".
        if (kind == "enter") world.deliverTriggerEnter(*ca, *cb);
        else if (kind == "exit") world.deliverTriggerExit(*ca, *cb);
        else {
            Collision hit;
            // There is no simulated hit to take a point from, so the first object's position
            // stands in for it.
            hit.point = o->transform().position();
            world.deliverCollisionEnter(*ca, *cb, hit);
        }
        return true;
    };
    return true;
}

}  // namespace

void addObjectCommands(std::vector<CommandEntry>& t) {
    t.push_back({"call", "call PATH Type.Operation [ARG]", "run an operation of a component of the object at PATH", call});
    t.push_back({"set", "set PATH Type.field VALUE", "set an instance field;  set Type.field VALUE: a shared one", set});
    t.push_back({"activate", "activate PATH", "activate the object at PATH",
                 [](CommandWords& w, Action& run) { return activation(w, run, true); }});
    t.push_back({"deactivate", "deactivate PATH", "deactivate the object at PATH",
                 [](CommandWords& w, Action& run) { return activation(w, run, false); }});
    t.push_back({"object", "object PATH [Type ...]", "create an active object at PATH with these components", object});
    t.push_back({"tag", "tag PATH TAG", "set an object's tag", tag});
    t.push_back({"place", "place PATH X Y Z", "move an object to a world position", place});
    t.push_back({"spawn", "spawn TEMPLATE PATH", "spawn a copy of a template at the position and rotation of the object at PATH", spawn});
    t.push_back({"contact", "contact enter|exit|collide PATH OTHER",
                 "deliver a trigger entry, trigger exit or collision start (both objects need a collider component)", contact});
}

}  // namespace lompat
