// The page checker. It runs the ad manager's page reading on a manager that is never woken
// (nothing is requested, no network starts): once on the page as it is, and once for each
// line the tables read with that line replaced by a marker no page holds, so what differs
// is what that line sets (an empty line that empties a field included).
#include "app/page_check.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/network_http.h"
#include "engine/platform/os.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/services.h"
#include "engine/platform/settings.h"
#include "engine/scene_io/field_kinds.h"
#include "engine/scene_io/registry.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/page_text.h"
#include "game/register.h"

namespace lompat {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

// Text fields that hold the page itself or the debug console: they change with every line.
bool notASetting(const std::string& name) {
    // The type's own fields come by bare name and the shared ones as Type.field, which is why the
    // last name carries the type. Left in, these fields would show up as set by line after line.
    return name == "texttosplit" || name == "texttosplitdialog" || name == "ADMOBFULLSETTING.Debugtext";
}

// Works on a lowered copy, so "URL" and "Url" match too; the cast to unsigned char keeps
// std::tolower defined for bytes above 127. The name alone decides whether a line's text is tested
// as a web address.
bool isAddressField(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("url") != std::string::npos || name.find("link_") != std::string::npos;
}

// The primary network's application and unit ids (the secondary's are named _unityads...).
bool isPrimaryUnit(const std::string& name) {
    // Drops the type before the dot. For a name without a dot, find gives npos, and npos + 1 wraps
    // to 0, so the whole name is kept.
    const std::string field = name.substr(name.find('.') + 1);
    return field == "App_ID" || (field.find("AdUnitID") != std::string::npos && !field.starts_with("_unityads"));
}

// What one reading of a page leaves behind: whether it was accepted, the settings as shown text by
// name, the numbers of the lines that were looked up, and the console lines. Two readings are
// compared through values.
struct Run {
    bool valid = false;
    Snapshot values;
    std::vector<std::size_t> reads;
    std::vector<std::string> console;
};

// Reads pages with a real ad manager inside a world of its own. One Checker serves many readings,
// so read resets the shared records and the store each time; without that, values left by one page
// would be taken for settings of the next.
class Checker {
public:
    explicit Checker(const std::string& contentDir) {
        App::registerTypes(registry_);
        std::vector<std::string> errors;
        platform_.settings().load(contentDir + "/settings.json", errors);
        // Copied into the platform by hand, because App::start, which does this in a run of the
        // game, is not called here.
        platform_.os().packageIdentifier = platform_.settings().get("packageIdentifier");
        type_ = registry_.type("ADMOBFULLSETTING");
    }

    // Adds a new manager to a new object, hands it the text, and gathers what it set from three
    // places: the component's own fields, the shared fields of its type, and the stored
    // preferences.
    Run read(const std::string& text, PageKind kind) {
        Run run;
        registry_.resetRecords(world_.records());
        platform_.prefs().deleteAll();
        // Declared before inUse, so that the log is still there when inUse ends.
        Log console;  // this read's own
        const Log::Use inUse(console);
        Object& o = world_.newObject("PageCheck");
        auto& manager = static_cast<ADMOBFULLSETTING&>(registry_.add(o, *type_));
        // Gives the manager this run's list, in which it notes the lines it looks up;
        // pageCheckBody prints a line that is not in the list as ignored.
        manager.pageReads = &run.reads;
        run.valid = kind == PageKind::Dialog ? manager.takeDialogPage(text, "") : manager.takeMainPage(text, "");
        for (const FieldInfo& f : type_->fields)
            if (!notASetting(f.name)) run.values[f.name] = fieldKind(f.type).read(f.address(manager)).show();
        // Shared fields live in the world's records rather than in the component. Those of other
        // types are skipped, since the manager's page is the only thing being measured.
        for (const auto& [name, f] : registry_.sharedFields())
            if (f.owner == "ADMOBFULLSETTING" && !notASetting(name)) run.values[name] = fieldKind(f.type).read(f.address(world_.records())).show();
        // The prefix keeps a stored key apart from a field of the same name, as both go into one
        // map.
        for (const auto& [key, value] : platform_.prefs().entries())
            run.values["stored " + key] = std::visit([](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return FieldValue::str(v).show();
                else return numberText(v);
            }, value);
        run.console = console.all();
        return run;
    }

private:
    Registry registry_;
    PlatformServices platform_;  // the store in memory, scripted HTTP that nothing asks
    // Built from platform_, so it has to be declared after it.
    World world_{platform_.services()};
    const TypeInfo* type_ = nullptr;
};

bool isUrl(const std::string& s) { return s.starts_with("http://") || s.starts_with("https://") || s.starts_with("file://"); }

// The page body, or false with the reason.
bool fetch(std::string& source, PageKind kind, const Settings& settings, const std::string& contentDir, std::string& body,
           std::string& error) {
    // The game's own limits apply, so a page too big for the game is refused here as well. In the
    // returns below, the comma operator first stores the reason in error and then yields false.
    const HttpLimits limits = httpLimitsFrom(settings);
    if (!isUrl(source)) {
        std::error_code ec;
        if (fs::is_directory(source, ec)) return error = source + " is a folder, not a page file", false;
        // A pipe or a device would be read for ever: only a file, and only one the game would take.
        if (fs::exists(source, ec) && !fs::is_regular_file(source, ec))
            return error = source + " is not a regular file (a pipe or a device), not a page file", false;
        // The size is tested before reading, which spares loading a huge file, and again on what
        // was read, because file_size may fail or the file may grow in between.
        if (const auto size = fs::file_size(source, ec); !ec && size > limits.maxBody)
            return error = source + " is " + std::to_string(size) + " bytes, over the game's limit of " +
                           std::to_string(limits.maxBody), false;
        std::ifstream in(source, std::ios::binary);
        if (!in) return error = source + " cannot be read", false;
        std::ostringstream ss;
        ss << in.rdbuf();
        body = ss.str();
        if (body.size() > limits.maxBody)
            return error = source + " is " + std::to_string(body.size()) + " bytes, over the game's limit of " +
                           std::to_string(limits.maxBody), false;
        return true;
    }
    // A main page base address gets its page name the way the game builds it first.
    if (kind == PageKind::Main && !source.ends_with(".html"))
        source = MainPageAddresses::of(settings.get("packageIdentifier")).first(source);
    // By now a base address has been completed in place, so the caller's messages and the report
    // name the address that was really asked.
    NetworkHttp http(limits, contentDir + "/pages");
    auto request = http.get(source);
    while (!request->done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (request->error()) return error = source + ": " + *request->error(), false;
    body = request->takeBody();
    return true;
}

std::string quotedLine(std::string_view line) { return FieldValue::str(std::string(line)).show(); }

}  // namespace

int pageCheck(const std::string& sourceArg, PageKind kind, const std::string& contentDir, std::ostream& out, std::ostream& err) {
    std::string source = sourceArg;
    // Settled before fetch, which completes a base address only for the main page. The word is
    // looked for anywhere in the path or address, folder names included, and only in lower case.
    if (kind == PageKind::Guess) kind = source.find("dialog") != std::string::npos ? PageKind::Dialog : PageKind::Main;
    Settings settings;
    std::vector<std::string> ignored;  // broken settings keep the built-in limits here
    settings.load(contentDir + "/settings.json", ignored);
    std::string body, error;
    if (!fetch(source, kind, settings, contentDir, body, error)) {
        err << "page-check: " << error << "\n";
        return 1;
    }
    return pageCheckBody(body, source, kind, contentDir, out);
}

int pageCheckBody(const std::string& body, const std::string& source, PageKind kind, const std::string& contentDir,
                  std::ostream& out) {
    if (kind == PageKind::Guess) kind = PageKind::Main;
    const char* pageName = kind == PageKind::Dialog ? "dialog page" : "main page";
    Checker checker(contentDir);
    const std::string text = takePageText(body);
    const PageLines lines(text, "\n");
    // The reading that later ones are compared with; it also decides whether the page counts as
    // accepted.
    const Run full = checker.read(text, kind);
    out << pageName << " " << source << ": " << lines.size() << (lines.size() == 1 ? " line" : " lines")
        << " (numbered from 0, as the page tables count them)\n";

    std::vector<std::string> warnings;
    if (!full.valid) {
        out << "line 0: " << quotedLine(pageLine(&lines, 0)) << ": none of the validity words webaktif, AWAL_CODE_HTML, posisi, aktif\n";
        warnings.push_back("line 0 holds no validity word: the game ignores this page and keeps what it had");
    } else {
        const std::set<std::size_t> read(full.reads.begin(), full.reads.end());
        const std::size_t lastRead = read.empty() ? 0 : *read.rbegin();
        const std::size_t shown = std::min(lines.size(), lastRead + 1);
        out << "line 0: " << quotedLine(lines[0]) << ": the validity line (accepted)\n";
        for (std::size_t i = 1; i < shown; ++i) {
            out << "line " << i << ": " << quotedLine(lines[i]) << ": ";
            if (!read.count(i)) {
                out << "ignored\n";
                continue;
            }
            // The same page with this line replaced: what changes is what the line sets.
            std::string replaced;
            // Rebuilds the page with as many lines as before, so that the other lines keep their
            // numbers, by which the page tables find them.
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (k > 0) replaced += '\n';
                replaced += k == i ? std::string_view("\x1f") : lines[k];
            }
            const Run without = checker.read(replaced, kind);
            std::vector<std::string> sets;
            bool addressWarned = false, unitWarned = false;  // one of each a line, however many fields it sets
            // A setting belongs to this line if its value differs once the line is replaced, or if
            // it is gone then. A name that turns up only in the replaced reading is not reported.
            for (const auto& [name, value] : full.values) {
                auto other = without.values.find(name);
                if (other != without.values.end() && other->second == value) continue;
                sets.push_back(name + " = " + value);
                const std::string raw = std::string(lines[i]);
                const std::string addressProblem = isAddressField(name) ? webAddressProblem(raw) : "";
                // std::exchange stands last, so the line's one address warning is used up only by
                // a real problem.
                if (!addressProblem.empty() && !std::exchange(addressWarned, true))
                    warnings.push_back("line " + std::to_string(i) + " sets " + name + " to " + quotedLine(raw) + ", " +
                                       (addressProblem == kNotHttp ? addressProblem : "an address the game refuses: " + addressProblem));
                // Looks at the raw line rather than at the shown value, and only for the main
                // page. As above, the flag is set last.
                if (kind == PageKind::Main && isPrimaryUnit(name) && raw.find("ca-app") == std::string::npos &&
                    !std::exchange(unitWarned, true))
                    warnings.push_back("line " + std::to_string(i) + " sets " + name + " to " + quotedLine(raw) +
                                       ", which is not a primary network id (no \"ca-app\")");
            }
            if (sets.empty()) out << "read; changes nothing as it stands\n";
            else if (sets.size() == 1) out << "sets " << sets[0] << "\n";
            else {
                out << "sets\n";
                for (const std::string& one : sets) out << "    " << one << "\n";
            }
        }
        if (lines.size() > shown) out << "lines " << shown << " to " << lines.size() - 1 << ": ignored (the game reads no further)\n";
        // These phrases are matched against messages that the page code writes to the console, so
        // a change of wording there would drop the warnings here. Only the console of the
        // unchanged page is searched, since the marker lines could cause messages of their own.
        for (const std::string& line : full.console) {
            if (line.find(" is read: settings from line ") != std::string::npos) warnings.push_back(line);
            if (line.find("is not a number") != std::string::npos) warnings.push_back(line);
        }
    }
    for (const std::string& w : warnings) out << "warning: " << w << "\n";
    out << warnings.size() << (warnings.size() == 1 ? " warning" : " warnings") << "; "
        << (full.valid ? "the game accepts this page\n" : "the game does not accept this page\n");
    // Warnings do not count: a page accepted with warnings still gives 0.
    return full.valid ? 0 : 1;
}

}  // namespace lompat
