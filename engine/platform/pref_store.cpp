// Preferences live in one small JSON file that is only ever replaced whole, by rename, so a
// crash or a full disk leaves either the old file or the new one and never a torn mix.
#include "engine/platform/pref_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/json_file.h"

namespace lompat {
namespace {

using nlohmann::json;

constexpr const char* kFormat = "lompat-prefs";
constexpr int kVersion = 1;
// Section names, indexed like the alternatives of PrefStore::Value.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

std::string errorText(int err) { return std::generic_category().message(err); }

bool sameValue(const PrefStore::Value& a, const PrefStore::Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for floats: 0 and -0 are different settings, and NaN equals itself.
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// The double written for a float: the value of the float's shortest decimal text when that
// reads back as the same float (so 0.1f is stored as 0.1, not 0.10000000149011612), else the
// float's exact value. Either way loading gives back the identical float.
double storedDouble(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    double shortest = 0;
    if (ec == std::errc() && std::from_chars(buf, end, shortest).ec == std::errc() &&
        std::fabs(shortest) <= std::numeric_limits<float>::max() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) == std::bit_cast<std::uint32_t>(value))
        return shortest;
    return static_cast<double>(value);
}

// JSON has no NaN or infinity; they are written as these strings instead of being lost.
json floatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return storedDouble(value);
}

std::string serialize(const std::map<std::string, PrefStore::Value>& entries) {
    json doc = {{"format", kFormat},     {"version", kVersion},       {"ints", json::object()},
                {"floats", json::object()}, {"strings", json::object()}};
    for (const auto& [key, value] : entries) {
        json& section = doc[kSections[value.index()]];
        if (const int* i = std::get_if<int>(&value)) section[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) section[key] = floatToJson(*f);
        else section[key] = std::get<std::string>(value);
    }
    // JSON text must be UTF-8; a string holding other bytes gets U+FFFD rather than failing the save.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Returns what is wrong with `text`, or "" when it is a valid store (then `out` holds it).
std::string parse(const std::string& text, std::map<std::string, PrefStore::Value>& out) {
    if (text.empty()) return "the file is empty";
    json doc;
    std::string problem;
    if (!parseJson(text, doc, problem)) return problem;
    if (!doc.is_object()) return "the top level is not an object";
    for (const auto& [name, member] : doc.items()) {
        (void)member;
        if (name != "format" && name != "version" && name != kSections[0] && name != kSections[1] &&
            name != kSections[2])
            return "unexpected member " + quotedText(name);
    }
    auto format = doc.find("format");
    if (format == doc.end() || *format != kFormat) return std::string("the format marker is not \"") + kFormat + "\"";
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) return "the version is missing or not a whole number";
    if (*version != kVersion) return "unsupported version " + version->dump();

    for (std::size_t s = 0; s < std::size(kSections); ++s) {
        auto section = doc.find(kSections[s]);
        if (section == doc.end()) continue;
        if (!section->is_object()) return std::string("\"") + kSections[s] + "\" is not an object";
        for (const auto& [key, item] : section->items()) {
            std::optional<PrefStore::Value> value;
            if (s == 0) {
                if (item.is_number_unsigned()) {
                    if (item.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                        value = static_cast<int>(item.get<std::uint64_t>());
                } else if (item.is_number_integer()) {
                    const std::int64_t i = item.get<std::int64_t>();
                    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                        value = static_cast<int>(i);
                }
                if (!value) return "int entry " + quotedText(key) + " is not a whole number in int range";
            } else if (s == 1) {
                if (item.is_number()) {
                    const double d = item.get<double>();
                    if (std::fabs(d) <= std::numeric_limits<float>::max()) value = static_cast<float>(d);
                } else if (item == "nan") {
                    value = std::numeric_limits<float>::quiet_NaN();
                } else if (item == "inf") {
                    value = std::numeric_limits<float>::infinity();
                } else if (item == "-inf") {
                    value = -std::numeric_limits<float>::infinity();
                }
                if (!value) return "float entry " + quotedText(key) + " is not a number in float range";
            } else {
                if (!item.is_string()) return "string entry " + quotedText(key) + " is not a string";
                value = item.get<std::string>();
            }
            auto [it, inserted] = out.emplace(key, std::move(*value));
            if (!inserted)
                return "key " + quotedText(key) + " is in both \"" + kSections[it->second.index()] + "\" and \"" +
                       kSections[s] + "\"";
        }
    }
    return "";
}

enum class FileState { Missing, Read, Unreadable, NotAFile };

// What kind of thing stands at a path that is not a regular file, for the refusal line.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISFIFO(mode)) return "a pipe";
    return "not a regular file";
}

// Reads the whole file into `text`. `problem` says why a file that is there cannot be read,
// or what the thing that is not a file is.
FileState readFile(const std::string& path, std::string& text, std::string& problem) {
    // O_NONBLOCK so a FIFO in the way cannot hang start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileState::Missing;
        problem = "cannot be read: " + errorText(errno);
        return FileState::Unreadable;
    }
    FileState state = FileState::Read;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        problem = "cannot be read: " + errorText(errno);
        state = FileState::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        problem = kindOf(st.st_mode);
        state = FileState::NotAFile;
    } else {
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0) {
                text.append(buf, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                problem = "cannot be read: " + errorText(errno);
                state = FileState::Unreadable;
                break;
            }
        }
    }
    ::close(fd);
    return state;
}

// Renames `from` to `to` unless `to` exists. Returns 0 or an errno value (EEXIST when taken).
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE  // not in every C library (the browser build's has none)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS && err != ENOTSUP) return err;
#endif
    // The file system cannot refuse to replace; check first (racy, but only against ourselves).
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char buf[32] = "unknown-time";
    if (::localtime_r(&now, &local)) std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary files of a save are named PATH.tmp-XXXXXX.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A new file beside `path` under a name nobody else has: created exclusively and never
// through a link, so nothing planted in the folder is opened, truncated or followed.
int createTemporary(const std::string& path, std::string& tmp) {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int tries = 0; tries < 100; ++tries) {
        tmp = path;
        tmp += kTemporaryMark;
        for (std::size_t i = 0; i < kTemporaryLetters; ++i) tmp += kLetters[letter(random)];
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A store the user made read-only is not replaced. Root is not stopped by permissions, so
// for root a file without any write permission counts as read-only.
bool madeReadOnly(const std::string& path, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::geteuid() != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Writes `text` to `path` through a temporary file, keeping the mode of the file it replaces.
// Returns "" or what went wrong; on failure the temporary file is gone.
std::string writeAtomically(const std::string& path, const std::string& text, const std::function<void()>& afterTemp) {
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && madeReadOnly(path, old)) return "the file is read-only, so it is not replaced; make it writable to save";
    std::string tmp;
    const int fd = createTemporary(path, tmp);
    if (fd < 0) return "creating a temporary file beside it: " + errorText(errno);
    const auto fail = [&](const char* what, int err) {
        ::unlink(tmp.c_str());
        return std::string(what) + " " + tmp + ": " + errorText(err);
    };
    const auto failOpen = [&](const char* what) {
        const int err = errno;
        ::close(fd);
        return fail(what, err);
    };
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return failOpen("setting the mode of");
    if (!writeAll(fd, text)) return failOpen("writing");
    if (::fsync(fd) != 0) return failOpen("syncing");
    if (::close(fd) != 0) return fail("closing", errno);
    if (afterTemp) afterTemp();
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return "renaming " + tmp + " to " + path + ": " + errorText(err);
    }
    // Make the rename itself durable. Best effort: the data is already safe in one name or the other.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return "";
}

// A name a save of `file` used for its temporary file (or the fixed one earlier versions used).
bool isTemporaryOf(const std::string& name, const std::string& file) {
    if (!name.starts_with(file)) return false;
    const std::string_view rest = std::string_view(name).substr(file.size());
    if (rest == ".tmp") return true;
    if (!rest.starts_with(kTemporaryMark) || rest.size() != kTemporaryMark.size() + kTemporaryLetters) return false;
    return rest.substr(kTemporaryMark.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

std::string inUseLine(const std::string& path) {
    return "the preference store " + path + " is in use by another Lompat; this run will not save";
}

// The file a path names once symbolic links are followed. Saving renames a new file into
// place, which would put it where a link was and leave the linked store behind.
std::string followLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    for (int hops = 0; hops < 40; ++hops) {  // a loop of links stops here; reading it then fails
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.string();
}

}  // namespace

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::string path) : PrefStore(std::move(path), Options{}) {}

PrefStore::PrefStore(std::string path, Options options) : path_(std::move(path)), options_(std::move(options)) {
    if (path_.empty()) return;
    file_ = followLinks(path_);
    load();
}

PrefStore::~PrefStore() {
    // A destructor must not throw; a failed save has already been logged.
    if (dirty_ && !path_.empty()) {
        try {
            save();
        } catch (...) {
        }
    }
    if (lockFd_ >= 0) ::close(lockFd_);  // the lock goes with it
}

int PrefStore::getInt(const std::string& key, int fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float PrefStore::getFloat(const std::string& key, float fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string PrefStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

void PrefStore::setInt(const std::string& key, int value) { put(key, value); }
void PrefStore::setFloat(const std::string& key, float value) { put(key, value); }
void PrefStore::setString(const std::string& key, const std::string& value) { put(key, value); }

void PrefStore::put(const std::string& key, Value value) {
    auto it = entries_.find(key);
    // Re-setting the same value is common (sliders, menus) and should not cause a write.
    if (it != entries_.end() && sameValue(it->second, value)) return;
    entries_.insert_or_assign(key, std::move(value));
    markDirty();
}

bool PrefStore::hasKey(const std::string& key) const { return entries_.count(key) != 0; }

std::optional<PrefStore::Value> PrefStore::find(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void PrefStore::deleteKey(const std::string& key) {
    if (entries_.erase(key) != 0) markDirty();
}

void PrefStore::deleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    markDirty();
}

// The autosave clock starts at the next tick, so it only ever uses tick times.
void PrefStore::markDirty() { dirty_ = true; }

bool PrefStore::flush() {
    if (path_.empty()) {
        dirty_ = false;
        dirtySince_.reset();
        return true;
    }
    if (!dirty_) return true;
    return save();
}

void PrefStore::tick(double realSeconds) {
    if (!dirty_ || path_.empty()) return;
    // Also restart when time runs backwards (a reset clock), rather than waiting for it to catch up.
    if (!dirtySince_ || realSeconds < *dirtySince_) dirtySince_ = realSeconds;
    if (realSeconds - *dirtySince_ < options_.autosaveDelay) return;
    // On failure, retry one delay later instead of every frame.
    if (!save()) dirtySince_ = realSeconds;
}

bool PrefStore::save() {
    std::string failure = blocked_;
    if (failure.empty() && lock_ == Lock::Later) failure = lockOnFirstSave();
    if (!maySave()) return false;  // said once, when the lock was refused
    if (failure.empty()) failure = writeAtomically(file_, serialize(entries_), options_.afterTempWritten);
    if (failure.empty()) {
        dirty_ = false;
        dirtySince_.reset();
        lastFailure_.clear();
        return true;
    }
    if (failure != lastFailure_)
        Log::line("could not save preference store " + path_ + " (" + failure + "); the changes are kept in memory");
    lastFailure_ = std::move(failure);
    return false;
}

// Another Lompat that opened the store first keeps it: this one reads it but never moves,
// writes or replaces it. The lock file stays when the lock goes, so that nobody locks a
// file that another has just unlinked.
void PrefStore::takeLock() {
    const std::string lockPath = file_ + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        lock_ = Lock::Later;  // no folder yet, so no store either
        return;
    }
    std::string problem;
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        problem = errorText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = std::string("it is ") + kindOf(st.st_mode);
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock_ = Lock::Held;
        lockFd_ = fd;
        return;
    } else if (errno == EWOULDBLOCK) {
        lock_ = Lock::InUse;
        Log::line(inUseLine(path_));
    } else if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
        // Saves are still whole, each from a file of its own; of two players only the last save stays.
        lock_ = Lock::Unsupported;
        Log::line("the preference store " + path_ + " cannot be locked on its file system (" + errorText(errno) +
                  "); saving without a lock");
    } else {
        problem = errorText(errno);
    }
    if (fd >= 0) ::close(fd);
    if (problem.empty()) return;
    lock_ = Lock::Impossible;
    Log::line("the preference store " + path_ + " cannot be locked (" + lockPath + ": " + problem + "); this run will not save");
}

std::string PrefStore::lockOnFirstSave() {
    const std::filesystem::path parent = std::filesystem::path(file_).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) return "creating directory " + parent.string() + ": " + ec.message();
    takeLock();
    struct stat st {};
    if (lock_ == Lock::Held && ::lstat(file_.c_str(), &st) == 0) {
        // Another Lompat made the store after this one found none: it is not replaced.
        ::close(std::exchange(lockFd_, -1));
        lock_ = Lock::InUse;
        Log::line(inUseLine(path_));
    }
    if (lock_ == Lock::Later) return "creating " + file_ + ".lock: " + errorText(ENOENT);
    return "";
}

// Temporary files that crashed saves left behind. Only called with the lock held, so no
// save of another Lompat is under way.
void PrefStore::removeLeftoverTemporaries() const {
    namespace fs = std::filesystem;
    const fs::path file(file_);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryOf(it->path().filename().string(), name)) ::unlink(it->path().c_str());
}

void PrefStore::load() {
    // Someone else's folder or device: never moved, never written over, and no lock file made
    // beside it. (A socket cannot even be opened, so look before opening.)
    struct stat before {};
    if (::stat(file_.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return refuse(kindOf(before.st_mode));
    takeLock();
    if (lock_ == Lock::Held) removeLeftoverTemporaries();
    std::string text;
    std::string problem;
    const FileState state = readFile(file_, text, problem);
    if (state == FileState::Missing) return;  // no file yet: a fresh store
    if (state == FileState::NotAFile) return refuse(problem);
    std::map<std::string, Value> loaded;
    if (problem.empty()) problem = parse(text, loaded);
    if (problem.empty()) {
        entries_ = std::move(loaded);
        return;
    }
    if (!maySave()) {
        Log::line("preference store " + path_ + " is corrupt (" + problem + "); it is left as it is, starting from defaults");
        return;
    }
    keepAside(problem);
}

void PrefStore::refuse(const std::string& kind) {
    refused_ = "preference store " + path_ + " is " + kind + ", not a file; give a file path";
    blocked_ = refused_;
}

// Moves a corrupt file out of the way under a name that is not taken; it is never deleted or
// overwritten, so whatever it held can still be recovered by hand.
void PrefStore::keepAside(const std::string& problem) {
    const std::string head = "preference store " + path_ + " is corrupt (" + problem + "); ";
    const std::string base = file_ + ".corrupt-" + timestamp();
    int err = EEXIST;
    std::string candidate;
    for (int n = 0; n < 1000 && err == EEXIST; ++n) {
        candidate = n == 0 ? base : base + "-" + std::to_string(n);
        err = renameNoReplace(file_, candidate);
    }
    if (err == 0) {
        Log::line(head + "kept aside as " + candidate + ", starting from defaults");
        return;
    }
    blocked_ = "the corrupt file there could not be moved aside, so it is left untouched";
    Log::line(head + "could not move it aside (" + errorText(err) + "), starting from defaults and not saving over it");
}

std::string PrefStore::defaultPath() {
    // XDG says relative values are invalid and must be ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/lompat/prefs.json";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/lompat/prefs.json";
    return "./lompat-prefs.json";
}

}  // namespace lompat
