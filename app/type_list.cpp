// The type listing: defaults come from a component made by the registry, so they are the
// values a scene file's component starts from when it leaves a field out.
#include "app/type_list.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "app/app.h"
#include "engine/scene_io/field_kinds.h"
#include "engine/scene_io/registry.h"
#include "game/register.h"

namespace lompat {
namespace {

// Prints the component types of a registry, either as one table of counts or as the details of a
// single type. typesCommand fills a registry with the game's types and picks between the two by
// whether a name was given. Default values are not written down here: they are read through each
// field's address, from a newly made component for plain fields and from a reset record store for
// shared ones. Rows are gathered as text first, since table needs them all to size its columns.
std::string_view argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "";
        case ArgKind::Bool: return fieldKind(FieldType::Bool).name;
        case ArgKind::Int: return fieldKind(FieldType::Int).name;
        case ArgKind::Float: return fieldKind(FieldType::Float).name;
        case ArgKind::String: return fieldKind(FieldType::String).name;
    }
    return "";
}

// Rows of columns, each column as wide as its widest cell, two spaces apart.
void table(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> width;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Rows may differ in length; the index rises by one, so adding a single column is
            // enough.
            if (width.size() <= i) width.push_back(0);
            width[i] = std::max(width[i], row[i].size());
        }
    for (const auto& row : rows) {
        std::string line = " ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += " " + row[i];
            // With a width of 5 and a cell of 3 this adds 3 spaces, and the next cell brings one
            // more, so that cell starts two past the column's width. The last cell gets no
            // padding.
            if (i + 1 < row.size()) line.append(width[i] - row[i].size() + 1, ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
    }
}

// Only 1 takes the singular: "0 fields", "1 field", "2 fields".
std::string counted(std::size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

void listTypes(const Registry& registry, std::ostream& out) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& [name, type] : registry.types())
        rows.push_back({name, counted(type.fields.size(), "field", "fields"), counted(type.ops.size(), "operation", "operations")});
    out << registry.types().size() << " component types ('lompat types TYPE' for one's fields and operations):\n";
    table(out, rows);
}

bool describeType(const Registry& registry, const std::string& name, std::ostream& out, std::ostream& err) {
    const TypeInfo* type = registry.type(name);
    // The name is checked before anything goes to out, so a wrong one leaves only the message on
    // err.
    if (!type) {
        err << "lompat: no component type " << name << typeSuggestion(registry, name) << "; 'lompat types' lists them\n";
        return false;
    }
    out << type->name << ": " << counted(type->fields.size(), "field", "fields") << ", "
        << counted(type->ops.size(), "operation", "operations") << "\n";
    if (!type->fields.empty()) {
        // Has to live until the loop ends, because the field addresses point into it; the rows
        // keep only text.
        const std::unique_ptr<Component> fresh = type->make();
        std::vector<std::vector<std::string>> rows{{"field", "kind", "default"}};
        for (const FieldInfo& f : type->fields) {
            const FieldKind& kind = fieldKind(f.type);
            rows.push_back({f.name, std::string(kind.name), kind.read(f.address(*fresh)).show()});
        }
        out << "fields (a scene file's component starts from the default when it leaves one out):\n";
        table(out, rows);
    }
    if (!type->ops.empty()) {
        std::vector<std::vector<std::string>> rows{{"operation", "argument"}};
        // argKindName gives an empty name for an operation without an argument, so the word "none"
        // is put in here.
        for (const OpInfo& op : type->ops) rows.push_back({op.name, op.arg == ArgKind::None ? "none" : std::string(argKindName(op.arg))});
        out << "operations (\"op\": \"" << type->name << ".NAME\" in a scene, call PATH " << type->name << ".NAME in a scenario):\n";
        table(out, rows);
    }
    std::vector<std::vector<std::string>> shared{{"shared field", "kind", "app-start value", "stored as"}};
    RecordStore fresh;
    // Must come before the loop below, which reads its values out of this store.
    registry.resetRecords(fresh);  // a fresh install's values
    for (const auto& [qualified, f] : registry.sharedFields()) {
        // The registry holds the shared fields of every type in one collection, so those of other
        // owners are passed over.
        if (f.owner != type->name) continue;
        const FieldKind& kind = fieldKind(f.type);
        // A dash marks a field with no store key.
        shared.push_back({f.name, std::string(kind.name), kind.read(f.address(fresh)).show(), f.storeKey.empty() ? "-" : f.storeKey});
    }
    // The heading row is already in, so more than one row means the type has at least one shared
    // field.
    if (shared.size() > 1) {
        out << "shared fields (one value for every copy; " << type->name << ".NAME in scenarios):\n";
        table(out, shared);
    }
    return true;
}

int typesCommand(const std::string& name, std::ostream& out, std::ostream& err) {
    Registry registry;
    // The registry starts empty and is filled without creating an App, so listing types loads no
    // content and opens no store.
    App::registerTypes(registry);
    if (name.empty()) {
        listTypes(registry, out);
        return 0;
    }
    // The name is a command-line value, so a wrong one is a usage mistake.
    return describeType(registry, name, out, err) ? 0 : 64;
}

}  // namespace lompat
