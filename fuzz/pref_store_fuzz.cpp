// The preference-file reader over any bytes on disk. Whatever it reads back must survive a
// save and a second load unchanged (floats bit for bit); a file it refuses is kept aside and
// the store starts empty.
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/pref_store.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, lompat::PrefStore::Value>;

bool same(const Entries& a, const Entries& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        if (const float* f = std::get_if<float>(&i->second)) {
            if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(j->second))) return false;
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

const std::string& folder() {
    static const std::string dir = [] {
        std::string pattern = (fs::temp_directory_path() / "lompat-fuzz-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    const std::string path = folder() + "/prefs.json";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    lompat::Log::clear();
    Entries loaded;
    {
        lompat::PrefStore store(path);
        loaded = store.entries();
        // A file that was refused leaves an empty store.
        if (!lompat::Log::lines().empty() && !loaded.empty()) std::abort();
        store.setInt("fuzz marker", 1);
        if (!store.flush()) return 0;
    }
    loaded["fuzz marker"] = 1;
    lompat::PrefStore again(path);
    if (!same(again.entries(), loaded)) std::abort();
    return 0;
}
