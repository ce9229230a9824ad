// Modules linked into the program, for a build without dlopen (the browser's).
#include <map>
#include <utility>

#include "engine/platform/module_loader.h"

namespace lompat {

namespace {

// Filled by static constructors, so made at first use whatever their order.
std::map<std::pair<std::string, std::string>, void*>& linkedEntries() {
    static std::map<std::pair<std::string, std::string>, void*> entries;
    return entries;
}

}  // namespace

LinkedEntry::LinkedEntry(const char* file, const char* entry, void* address) { linkedEntries()[{file, entry}] = address; }

void* moduleEntry(const std::string& file, const char* entry, std::string& error) {
    const auto found = linkedEntries().find({file, entry});
    if (found != linkedEntries().end()) return found->second;
    error = file + ": not part of this build";
    return nullptr;
}

}  // namespace lompat
