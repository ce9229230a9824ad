// The scenario runner: reads and checks every line through the command table, then runs them.
#include "app/scenario/runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene_io/nearest_name.h"

namespace lompat {
namespace fs = std::filesystem;

// Runs scenarios in two passes. Parsing turns each line into an action stored with its line number
// and reports all malformed lines; running then carries the actions out in order until one returns
// false. The app starts only when something first asks for world(), so earlier lines can still
// prepare settings and answers. frame advances the app by a fixed step and reports scene changes,
// while fail finds the current line through running_. The functions at the end give each file its
// own app and turn the outcome into an exit code and a summary.
Object* findObject(const World& world, std::string_view path) {
    if (!path.starts_with("tag:")) return world.find(path);
    std::string_view tag = path.substr(4), rest;
    // In "tag:enemy#2/Arm/Hand" the first slash leaves "enemy#2" as the tag part and "Arm/Hand" as
    // the path below the object found.
    if (std::size_t slash = tag.find('/'); slash != std::string_view::npos) {
        rest = tag.substr(slash + 1);
        tag = tag.substr(0, slash);
    }
    std::size_t hash = tag.rfind('#');
    long long nth = 1;
    if (hash != std::string_view::npos) {
        std::string_view digits = tag.substr(hash + 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
        // The digits must be used up and give at least 1, so "#", "#0" and "#2x" find nothing.
        if (ec != std::errc() || end != digits.data() + digits.size() || nth < 1) return nullptr;
        tag = tag.substr(0, hash);
    }
    Object* hit = nullptr;
    if (nth == 1) {
        hit = world.findWithTag(tag);
    } else {
        world.forEachObject([&](Object& o) {
            // The countdown comes last, so only living, active objects with the tag use up a
            // number. For #2 the first match lowers nth to 1 and the second to 0, which is the
            // hit. The !hit test makes the rest of the walk idle.
            if (!hit && o.compareTag(tag) && o.activeInHierarchy() && !o.destroyed() && --nth == 0) hit = &o;
        });
    }
    return hit && !rest.empty() ? hit->findChild(rest) : hit;
}

ScenarioRunner::ScenarioRunner(App& app, std::string file, std::ostream& out, std::ostream& err)
    : app_(app), file_(std::move(file)), out_(out), err_(err) {}

std::string ScenarioRunner::relative(const std::string& path) const {
    if (fs::path(path).is_absolute()) return path;
    return (fs::path(file_).parent_path() / path).string();
}

bool ScenarioRunner::parse() {
    std::error_code ec;
    // Tested apart because opening a folder as a stream can succeed on some platforms. A missing
    // file passes this test and the next one and is reported when opening fails.
    if (fs::is_directory(file_, ec)) {
        err_ << file_ << ": is a folder, not a scenario file\n";
        return false;
    }
    // A pipe or a device would be read for ever.
    if (fs::exists(file_, ec) && !fs::is_regular_file(file_, ec)) {
        err_ << file_ << ": is not a regular file (a pipe or a device), not a scenario file\n";
        return false;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        err_ << file_ << ": cannot be read\n";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str());
}

// Goes on after a bad line so that one pass reports them all. Blank lines are stored too, which
// keeps line n at index n - 1 for fail.
bool ScenarioRunner::parseText(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool ok = true;
    while (std::getline(in, raw)) {
        ++number;
        rawLines_.push_back(raw);
        if (!parseLine(number, raw)) {
            ok = false;
            ++malformed_;
        }
    }
    return ok;
}

bool ScenarioRunner::parseLine(int number, const std::string& raw) {
    auto refuse = [&](const std::string& why) {
        err_ << file_ << ":" << number << ": " << why << "\n  line: " << raw << "\n";
        return false;
    };
    std::vector<Token> t;
    std::string error;
    if (!tokenize(raw, t, error)) return refuse(error);
    if (t.empty()) return true;
    // A quoted first word is never a command name.
    const CommandEntry* command = t[0].quoted ? nullptr : findCommand(t[0].text);
    if (!command) {
        NearestName near(t[0].text);
        for (const CommandEntry& c : scenarioCommands()) near.offer(c.name);
        return refuse("unknown command " + t[0].text + near.suggestion() + " (lompat run --commands lists them)");
    }
    // The command word is dropped, so word 0 in a handler is the first argument.
    std::vector<Token> args(t.begin() + 1, t.end());
    CommandWords words(args, app_, *this, fs::path(file_).parent_path().string());
    Action action;
    // A handler may refuse without a message; the command's usage text is then shown instead.
    if (!command->parse(words, action)) return refuse(words.error.empty() ? "expected: " + std::string(command->usage) : words.error);
    commands_.push_back(Command{number, std::move(action)});
    return true;
}

bool ScenarioRunner::run() {
    for (const Command& c : commands_) {
        running_ = &c;
        const bool ok = c.run(*this);
        running_ = nullptr;
        if (!ok) {
            stoppedAt_ = c.line;
            return false;
        }
    }
    // With keep-going on, failed expectations do not stop the loop, so they have to turn the
    // result to false here.
    return failedExpectations_.empty();
}

World& ScenarioRunner::world() {
    if (!app_.started()) {
        app_.start();
        noteScene();
    }
    return app_.world();
}

void ScenarioRunner::noteScene() {
    if (!app_.started()) return;
    World& w = app_.world();
    // The load count is compared as well as the name, so loading the same scene again is also
    // reported.
    if (w.sceneLoads() == lastSceneFrame_ && w.activeScene().name == lastScene_) return;
    lastSceneFrame_ = w.sceneLoads();
    lastScene_ = w.activeScene().name;
    // Time is rounded to hundredths: 1.2345 becomes 123.45, then 123, and is shown as 1.23.
    if (transcript_) out_ << "entered scene " << lastScene_ << " at " << numberText(std::round(w.time().time * 100) / 100) << " s\n";
}

void ScenarioRunner::forgetScene() {
    lastScene_.clear();
    lastSceneFrame_ = 0;
}

// Runs one frame and returns false once more than 100000 frames have passed without game time
// moving. The caller owns the counter, which is never reset here, so idle frames add up over a
// whole wait and need not be consecutive.
bool ScenarioRunner::timedFrame(int& idleFrames) {
    const double before = world().time().time;
    frame();
    return app_.world().time().time > before || ++idleFrames <= 100000;
}

std::string ScenarioRunner::timeStandsStill() {
    const World& w = world();
    if (w.prompts().holdsTime()) {
        // Time can be held with no prompt shown; the message then names the full-screen ad.
        const Object* shown = w.prompts().shown();
        return "game time does not pass: " + (shown ? "the prompt " + shown->name() : std::string("a full-screen ad")) +
               " holds this scene's round (answer or close it first)";
    }
    return "game time does not pass (time scale 0?)";
}

bool ScenarioRunner::runFor(double seconds) {
    const double start = world().time().time;
    int idle = 0;
    // The small slack absorbs rounding in the summed steps. Sixty steps of 1/60 may end a hair
    // below 1 second and would otherwise cost an extra frame.
    while (app_.world().time().time - start < seconds - 1e-9)
        if (!timedFrame(idle)) return fail(timeStandsStill());
    return true;
}

void ScenarioRunner::frame() {
    // Called for its effect: it starts the app before the first step.
    world();
    app_.frame(1.0 / fps_);
    noteScene();
}

Object* ScenarioRunner::resolve(const std::string& path, std::string& error) {
    Object* o = findObject(world(), path);
    if (!o) error = "no object at " + path;
    return o;
}

// Always returns false, so an action can end with "return r.fail(...)".
bool ScenarioRunner::fail(const std::string& what) {
    const int line = running_ ? running_->line : 0;
    err_ << file_ << ":" << line << ": " << (line > 0 ? rawLines_[static_cast<std::size_t>(line - 1)] : "") << "\n  " << what << "\n";
    const auto& lines = app_.log().all();
    if (!lines.empty()) {
        err_ << "  last console lines:\n";
        // Shows at most the last eight lines: with 20 in the log it begins at index 12.
        for (std::size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i) err_ << "    " << lines[i] << "\n";
    }
    return false;
}

// The return value tells the run whether to go on: true when keep-going is set and the line has
// been recorded, false to stop there. fail's own result is therefore ignored.
bool ScenarioRunner::failExpectation(const std::string& what) {
    fail(what);
    if (!keepGoing_) return false;
    failedExpectations_.push_back(running_ ? running_->line : 0);
    return true;
}

namespace {

std::string plural(std::size_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "(2 failed expectations: lines 12, 15; stopped at line 40)", "(1 malformed line)".
std::string whatFailed(const ScenarioRunner& r) {
    // Malformed lines are the whole story when there are any, because the scenario was then not
    // run.
    if (r.malformedLines() > 0) return "(" + plural(static_cast<std::size_t>(r.malformedLines()), "malformed line", "malformed lines") + ")";
    std::string s;
    const auto& lines = r.failedExpectations();
    if (!lines.empty()) {
        s = plural(lines.size(), "failed expectation", "failed expectations") + ": line" + (lines.size() > 1 ? "s " : " ");
        for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? ", " : "") + std::to_string(lines[i]);
    }
    if (r.stoppedAt() > 0) s += (s.empty() ? "" : "; ") + std::string("stopped at line ") + std::to_string(r.stoppedAt());
    return "(" + s + ")";
}

}  // namespace

int runScenarioFile(const std::string& file, const RunOptions& run, std::ostream& out, std::ostream& err, std::string* summary) {
    // A fresh store on disk for the run, so that restarts read back what was saved.
    std::string path = run.prefsPath;
    std::string tempDir;
    if (path.empty()) {
        std::string pattern = (fs::temp_directory_path() / "lompat-run-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) {
            err << "cannot make a temporary folder for the preference store\n";
            if (summary) *summary = "failed " + file + " (no temporary folder for the store)";
            return kRunBroken;
        }
        tempDir = pattern;
        path = tempDir + "/prefs.json";
    }
    int code = kRunPassed;
    {
        // The app lives inside this block so that it is gone before the temporary folder is
        // removed below.
        AppOptions options;
        options.contentDir = run.contentDir;
        options.prefsPath = path;
        App app(options);
        std::vector<std::string> errors;
        if (!app.load(errors)) {
            for (auto& e : errors) err << e << "\n";
            code = kRunBroken;
            if (summary) *summary = "failed " + file + " (broken content or set-up)";
        } else {
            ScenarioRunner runner(app, file, out, err);
            runner.setTranscript(run.transcript);
            runner.setKeepGoing(run.keepGoing);
            // The hook comes before parsing, so whatever it sets up is there when the lines are
            // checked.
            if (run.prepare) run.prepare(app, runner);
            // run is skipped when parse fails, so a scenario with one malformed line executes none
            // of its lines.
            if (!runner.parse() || !runner.run()) code = kRunFailed;
            if (summary) *summary = code == kRunPassed ? "passed " + file : "failed " + file + " " + whatFailed(runner);
        }
    }
    // Only a folder made here is deleted; a store path given by the caller is left alone.
    if (!tempDir.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir, ec);
    }
    return code;
}

int runScenarioFiles(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out, std::ostream& err) {
    int code = kRunPassed;
    std::size_t passed = 0, failed = 0;
    for (const std::string& file : files) {
        std::string summary;
        const int fileCode = runScenarioFile(file, options, out, err, &summary);
        out << summary << "\n";
        // max keeps the worst result as long as the kRun constants rise with severity.
        code = std::max(code, fileCode);
        ++(fileCode == kRunPassed ? passed : failed);
        // A broken set-up ends the loop, and its file counts as failed. If the third of five files
        // breaks after two passes, the totals read "2 passed, 1 failed, 2 not run".
        if (fileCode == kRunBroken) break;
    }
    const std::size_t notRun = files.size() - passed - failed;
    out << passed << " passed, " << failed << " failed" << (notRun ? ", " + std::to_string(notRun) + " not run" : "") << "\n";
    return code;
}

}  // namespace lompat
