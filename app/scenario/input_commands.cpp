// Input: keys, the primary pointer, touches, and clicks on UI elements.
#include "app/scenario/runner.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace lompat {
namespace {

// Turns input words into events queued on the world's Input when the line runs. key, pointer and
// touch only queue, so a later line has to advance the app; click runs a frame itself. Pointer and
// touch share one action and differ in the id they pass. phaseOf takes any word but "down" and
// "move" as Up, so its callers must check the word first.
PointerPhase phaseOf(const std::string& word) {
    return word == "down" ? PointerPhase::Down : word == "move" ? PointerPhase::Move : PointerPhase::Up;
}

bool key(CommandWords& w, Action& run) {
    if (w.size() != 2 || !w.is(0, {"down", "up", "tap"})) return w.refuse("expected: key down|up|tap NAME");
    const auto k = keyFromName(w[1]);
    if (!k) return w.refuse("unknown key " + w[1]);
    // "down" gives press only, "up" gives release only, and "tap" passes both tests.
    const bool press = w[0] != "up", release = w[0] != "down";
    run = [k = *k, press, release](ScenarioRunner& r) {
        Input& in = r.world().input();
        // The press must be queued before the release. A tap puts both in the queue with no frame
        // between them.
        if (press) in.queueKey(k, true);
        if (release) in.queueKey(k, false);
        return true;
    };
    return true;
}

// Captures by value, because the action runs long after the parsing handler's locals are gone.
Action pointerAction(int id, PointerPhase phase, Vec2 at) {
    return [=](ScenarioRunner& r) {
        r.world().input().queuePointer(id, phase, at);
        return true;
    };
}

bool pointer(CommandWords& w, Action& run) {
    Vec2 at;
    if (w.size() != 3 || !w.is(0, {"down", "move", "up"})) return w.refuse("expected: pointer down|move|up X Y");
    if (!w.floatNumber(1, at.x, "X") || !w.floatNumber(2, at.y, "Y")) return false;
    // -1 is the primary pointer's id and cannot clash with a touch, whose numbers start at 0.
    run = pointerAction(-1, phaseOf(w[0]), at);
    return true;
}

bool touch(CommandWords& w, Action& run) {
    long long id = 0;
    Vec2 at;
    if (w.size() != 4 || !w.is(1, {"down", "move", "up"})) return w.refuse("expected: touch I down|move|up X Y");
    // The tests stop at the first bad word, so the message is about that one. The range of 0 to 9
    // also makes the cast below exact.
    if (!w.whole(0, 0, 9, id, "a touch number") || !w.floatNumber(2, at.x, "X") || !w.floatNumber(3, at.y, "Y")) return false;
    run = pointerAction(static_cast<int>(id), phaseOf(w[1]), at);
    return true;
}

bool click(CommandWords& w, Action& run) {
    if (!w.count(1, "click PATH")) return false;
    // The path is looked up when the line runs, so it may name an object made by an earlier line.
    run = [path = w[0]](ScenarioRunner& r) {
        std::string error;
        Object* o = r.resolve(path, error);
        if (!o) return r.fail(error);
        if (!o->get<RectTransform>()) return r.fail(path + " has no RectTransform to click");
        // The centre is taken once, before the frame, so press and release land on the same point
        // even if the element moves.
        const Vec2 at = screenCenter(*o);
        r.world().input().queuePointer(-1, PointerPhase::Down, at);
        r.world().input().queuePointer(-1, PointerPhase::Up, at);
        // Steps the app so that the queued click can take effect before the next line is run.
        r.frame();
        return true;
    };
    return true;
}

}  // namespace

void addInputCommands(std::vector<CommandEntry>& t) {
    t.push_back({"key", "key down|up|tap NAME", "Space, W, A, S, D, R, Z, P, Q, Keypad0, Escape, UpArrow, 0-9, ...", key});
    t.push_back({"pointer", "pointer down|move|up X Y", "primary pointer, screen pixels (origin bottom-left)", pointer});
    t.push_back({"touch", "touch I down|move|up X Y", "touch number I (0 to 9)", touch});
    t.push_back({"click", "click PATH", "press and release at the centre of the element at PATH; runs one frame", click});
}

}  // namespace lompat
