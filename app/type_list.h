// `lompat types [TYPE]`: the registered component types, and for one type its fields
// (name, kind, default), operations and shared fields, read from the registry itself.
#pragma once
#include <iosfwd>
#include <string>

namespace lompat {

class Registry;

// Every registered component type with its number of fields and operations.
void listTypes(const Registry& registry, std::ostream& out);
// One type's fields, operations and shared fields. False, with a message on err (and the
// nearest registered name), when no type has that name.
bool describeType(const Registry& registry, const std::string& name, std::ostream& out, std::ostream& err);
// The command over the game's own registry: exit 0, or 64 for a name no type has.
int typesCommand(const std::string& name, std::ostream& out, std::ostream& err);

}  // namespace lompat
