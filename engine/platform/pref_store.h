// The preference store: ints, floats and strings by key, saved atomically to one JSON file.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/math/number_text.h"

namespace lompat {

class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;

    struct Options {
        // Seconds after the first unsaved change before the store saves itself.
        double autosaveDelay = 3.0;
        // Test seam: called after the temporary file is written and flushed, before the rename.
        std::function<void()> afterTempWritten;
    };

    // No path: a store that lives in memory only (flush does nothing).
    PrefStore();
    // Loads `path` when it exists; a corrupt or unreadable file is logged, renamed aside and
    // the store starts empty. A path that is there but is not a regular file (a folder, a
    // device, a socket) is refused: nothing is moved or written, and refused() says why.
    // The store is locked (PATH.lock beside it) for as long as this object lives: a store that
    // another Lompat has open is read but never moved, written or replaced by this one, which
    // says so in one console line. (Two overloads, because `Options options = {}` cannot be a
    // default argument while the enclosing class is still incomplete.)
    explicit PrefStore(std::string path);
    explicit PrefStore(std::string path, Options options);
    ~PrefStore();  // saves pending changes
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    // A key holds one value of one type; a set of another type replaces it.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    std::optional<Value> find(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes to disk now when anything changed. Returns false (and logs, once for a failure
    // that repeats) when the write failed or this store may not save; the changes stay
    // pending and the old file stays intact.
    bool flush();
    // Called with the real time of each frame; saves autosaveDelay seconds after the first unsaved change.
    void tick(double realSeconds);
    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }
    // Why the path cannot hold a store ("" when it can).
    const std::string& refused() const { return refused_; }
    const std::map<std::string, Value>& entries() const { return entries_; }

    // The user's default store file: $XDG_DATA_HOME/lompat/prefs.json (~/.local/share when unset).
    static std::string defaultPath();

    // Whether this store holds its lock and may save (an in-memory store always may).
    bool maySave() const { return path_.empty() || (lock_ != Lock::InUse && lock_ != Lock::Impossible); }

private:
    // Held: this store's own. Later: the store's folder is not there yet; the lock is taken
    // with the first save, which makes the folder. InUse: another Lompat holds it. Impossible:
    // no lock file can be made there. Unsupported: the file system has no locks.
    enum class Lock { None, Held, Later, InUse, Impossible, Unsupported };

    void takeLock();
    std::string lockOnFirstSave();
    void refuse(const std::string& kind);
    void removeLeftoverTemporaries() const;
    void put(const std::string& key, Value value);
    void markDirty();
    void load();
    void keepAside(const std::string& problem);
    bool save();

    std::string path_;
    // path_ with symbolic links followed: the file read, replaced and kept aside.
    std::string file_;
    Options options_;
    std::map<std::string, Value> entries_;
    bool dirty_ = false;
    std::optional<double> dirtySince_;
    // Set when a corrupt file could not be moved aside, or the path is refused: saving would destroy it.
    std::string blocked_;
    std::string refused_;
    // The last save failure, so retries do not repeat the same log line.
    std::string lastFailure_;
    Lock lock_ = Lock::None;
    int lockFd_ = -1;
};


}  // namespace lompat
