// Settings and scripted HTTP answers.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/scenario/runner.h"

namespace lompat {
namespace {

// Reads the setting and http commands. Each handler checks its words while the scenario is parsed
// and hands back an action; settings and scripted answers change only when the runner reaches that
// line. The actions hold copies of the words they need, since they run after parsing is over.
bool setting(CommandWords& w, Action& run) {
    if (!w.count(2, "setting NAME VALUE")) return false;
    run = [name = w[0], value = w[1]](ScenarioRunner& r) {
        r.app().settings().set(name, value);
        // The os object has an identifier of its own, so this one setting is written in both
        // places.
        if (name == "packageIdentifier") r.app().os().packageIdentifier = value;
        return true;
    };
    return true;
}

bool http(CommandWords& w, Action& run) {
    // Only a lone word selects these modes. With three words, "offline" would be taken as a URL
    // like any other first word.
    if (w.size() == 1 && w.is(0, {"offline", "bundled"})) {
        const bool offline = w[0] == "offline";
        run = [offline](ScenarioRunner& r) {
            // The body limit is read when the line runs, so "setting" lines that ran earlier are
            // already in the settings it comes from.
            if (offline) r.app().http().setOffline();
            else r.app().http().serveBundled(r.app().pagesDir(), httpLimitsFrom(r.app().settings()).maxBody);
            return true;
        };
        return true;
    }
    ScriptedHttp::Answer answer;
    if (w.size() == 3 && w.is(1, {"text", "fail"})) {
        // "text" keeps the answer's default kind; for "fail" the body carries the error text.
        if (w[1] == "fail") answer.kind = ScriptedHttp::Answer::Kind::Fail;
        answer.body = w[2];
    } else if (w.size() == 3 && w[1] == "file") {
        // The file is found relative to the scenario's folder and read now, byte for byte. The
        // action keeps the contents, so later changes to the file have no effect on the run.
        const std::string path = w.relative(w[2]);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return w.refuse("no file " + w[2]);
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        answer.body = ss.str();
    } else if (w.size() == 3 && w[1] == "status") {
        long long code = 0;
        // Both bounds are meant as accepted values, and the small range keeps the cast to int
        // exact.
        if (!w.whole(2, 100, 599, code, "a status code")) return false;
        answer.kind = ScriptedHttp::Answer::Kind::Status;
        answer.status = static_cast<int>(code);
    } else {
        return w.refuse("expected: http URL text \"...\" | file PATH | status CODE | fail \"error\", or http offline|bundled");
    }
    run = [url = w[0], answer](ScenarioRunner& r) {
        r.app().http().script(url, answer);
        return true;
    };
    return true;
}

}  // namespace

void addHttpCommands(std::vector<CommandEntry>& t) {
    t.push_back({"setting", "setting NAME VALUE", "override an entry of content/settings.json for this run", setting});
    t.push_back({"http", "http URL text \"...\" | file PATH | status CODE | fail \"error text\"",
                 "scripted answers (a URL ending in * matches every address that starts with the rest); "
                 "http offline: forget them, every request fails (the default); "
                 "http bundled: unscripted file://pages/... addresses read the bundled pages",
                 http});
}

}  // namespace lompat
