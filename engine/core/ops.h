// Operations: the public verbs of components that buttons, toggles, sliders and the
// scenario runner call by name ("PlayerSave.MULAIAKTIFPLAYERPREF").
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace lompat {

// An operation's argument: none, or the one value a binding or a control passes.
using OpArg = std::variant<std::monostate, bool, int, float, std::string>;

enum class ArgKind { None, Bool, Int, Float, String };

struct OpInfo {
    std::string typeName;
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

// Converts an argument to the kind an operation takes; false when it cannot.
bool convertArg(const OpArg& in, ArgKind kind, OpArg& out);

// One bound operation of a button, toggle or slider.
struct OpBinding {
    ObjectRef target;
    const OpInfo* op = nullptr;
    OpArg arg;               // fixed argument from the scene
    bool passValue = false;  // pass the control's own value instead

    // Runs the operation on the first component of its type on the target; a missing
    // target or component does nothing.
    void invoke(const OpArg& controlValue = {}) const;
};

void invokeAll(const std::vector<OpBinding>& bindings, const OpArg& controlValue = {});

}  // namespace lompat
