// Loading modules beside the executable.
#include "engine/platform/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace lompat {

void* moduleEntry(const std::string& file, const char* entry, std::string& error) {
    // dlerror() is per process state; one loader at a time keeps each reason with its call.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "the program's own folder is unknown (" + ec.message() + ")";
        return nullptr;
    }
    const std::string path = (self.parent_path() / file).string();
    // Every symbol at once, so a module that does not fit this executable fails here, with
    // its reason, instead of in the middle of a frame.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : path + ": cannot be loaded";
        return nullptr;
    }
    void* address = dlsym(handle, entry);
    if (!address) {
        error = path + ": no " + entry;
        return nullptr;
    }
    return address;
}

}  // namespace lompat
