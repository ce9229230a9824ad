// Calling bound operations.
#include "engine/core/ops.h"

#include <cmath>

namespace lompat {

bool convertArg(const OpArg& in, ArgKind kind, OpArg& out) {
    switch (kind) {
        case ArgKind::None: out = std::monostate{}; return true;
        // Bool, Int and Float convert among themselves, so 0.4 reaches a Bool operation as true
        // but an Int one as 0.
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) { out = *b; return true; }
            if (auto* i = std::get_if<int>(&in)) { out = *i != 0; return true; }
            if (auto* f = std::get_if<float>(&in)) { out = *f != 0.f; return true; }
            return false;
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) { out = *i; return true; }
            if (auto* b = std::get_if<bool>(&in)) { out = *b ? 1 : 0; return true; }
            // lround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a bare cast
            // would cut them to 2 and -2.
            if (auto* f = std::get_if<float>(&in)) { out = static_cast<int>(std::lround(*f)); return true; }
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) { out = *f; return true; }
            if (auto* i = std::get_if<int>(&in)) { out = static_cast<float>(*i); return true; }
            if (auto* b = std::get_if<bool>(&in)) { out = *b ? 1.f : 0.f; return true; }
            return false;
        // Text converts to and from no other kind; on false, out keeps what it held.
        case ArgKind::String:
            if (auto* s = std::get_if<std::string>(&in)) { out = *s; return true; }
            return false;
    }
    return false;
}

void OpBinding::invoke(const OpArg& controlValue) const {
    Object* o = target.get();
    if (!o || !op) return;
    Component* c = o->component(op->typeName);
    if (!c) return;
    OpArg arg;
    // The local arg hides the field, hence this->arg. A value that won't convert skips the call.
    if (!convertArg(passValue ? controlValue : this->arg, op->arg, arg)) return;
    op->call(*c, arg);
}

// Runs in list order; each binding looks up its target at its turn, so an earlier operation can
// change what a later one finds.
void invokeAll(const std::vector<OpBinding>& bindings, const OpArg& controlValue) {
    // Objects are destroyed only at the end of the frame, so the list outlives the calls.
    for (std::size_t i = 0; i < bindings.size(); ++i) bindings[i].invoke(controlValue);
}

}  // namespace lompat
