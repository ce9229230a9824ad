// Scenario files: scripted play, headless, one command a line (`lompat run --commands`
// lists them). Every line is read and checked before anything runs; a malformed line is
// refused with its file and line, never skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/scenario/commands.h"
#include "app/scenario/expressions.h"
#include "app/scenario/words.h"

namespace lompat {

// An object path, "tag:TAG" (the first active object with that tag) or "tag:TAG#N" (the
// Nth, in scene order, from 1), either followed by "/Child/..." for a part of it.
Object* findObject(const World& world, std::string_view path);

class ScenarioRunner {
public:
    ScenarioRunner(App& app, std::string file, std::ostream& out, std::ostream& err);

    // Reads and checks every line. False with a message on err.
    bool parse();
    bool parseText(const std::string& text);
    // Runs the commands; false at the first failure (message on err), or with keep-going
    // at the end when an expectation failed.
    bool run();
    // Echo scene changes to out as they happen (the play transcript).
    void setTranscript(bool on) { transcript_ = on; }
    // A failed expectation is reported and the run goes on; other failures still stop it.
    void setKeepGoing(bool on) { keepGoing_ = on; }
    // What went wrong, for the one-line summary: the lines of failed expectations, and the
    // line the run stopped at (0 when it did not stop).
    const std::vector<int>& failedExpectations() const { return failedExpectations_; }
    int stoppedAt() const { return stoppedAt_; }
    int malformedLines() const { return malformed_; }

    // Writes the current frame to a PNG for `screenshot PATH`; without one (headless) the
    // command is refused.
    using Screenshooter = std::function<bool(const std::string& path, std::string& error)>;
    void setScreenshooter(Screenshooter s) { screenshot_ = std::move(s); }
    bool canScreenshot() const { return static_cast<bool>(screenshot_); }
    bool screenshot(const std::string& path, std::string& error) { return screenshot_(path, error); }

    // What commands use while they run.
    App& app() { return app_; }
    World& world();  // starts the app run when it has not started yet
    Object* resolve(const std::string& path, std::string& error);
    void frame();
    // A frame of a timed command; false once too many frames in a row let no game time pass.
    bool timedFrame(int& idleFrames);
    // Why game time stands still: the time scale, or a prompt over a course or the arena.
    std::string timeStandsStill();
    // Runs frames until `seconds` of game time have passed; false (and fails) when time stands still.
    bool runFor(double seconds);
    void setFps(double fps) { fps_ = fps; }
    // Fails the running command with `what` (and the last console lines); returns false.
    bool fail(const std::string& what);
    // Fails an expectation: as fail(), but with keep-going the run goes on (returns true).
    bool failExpectation(const std::string& what);
    bool evaluate(const Expr& e, Value& out, std::string& error);
    std::ostream& out() { return out_; }
    bool transcript() const { return transcript_; }
    // After a scene change or a restart, for the transcript.
    void noteScene();
    void forgetScene();
    // A path in the scenario, relative to the scenario file.
    std::string relative(const std::string& path) const;

private:
    struct Command {
        int line = 0;
        Action run;
    };
    bool parseLine(int number, const std::string& raw);

    App& app_;
    std::string file_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<Command> commands_;
    std::vector<std::string> rawLines_;
    const Command* running_ = nullptr;
    Screenshooter screenshot_;
    double fps_ = 60;
    bool transcript_ = false;
    bool keepGoing_ = false;
    std::vector<int> failedExpectations_;
    int stoppedAt_ = 0;
    int malformed_ = 0;
    std::string lastScene_;
    std::uint64_t lastSceneFrame_ = 0;
};

struct RunOptions {
    std::string prefsPath;  // empty: a fresh store for each file, removed afterwards
    std::string contentDir = LOMPAT_CONTENT_DIR;
    bool transcript = false;
    bool keepGoing = false;
    // Sets up the app and the runner before a file is read (a window, say).
    std::function<void(App&, ScenarioRunner&)> prepare = {};
};

// Exit codes of a run, the highest of its files: every expect held; a failed expect, a
// malformed line or a command that could not be carried out; broken content or set-up.
enum RunCode { kRunPassed = 0, kRunFailed = 1, kRunBroken = 2 };

// One scenario file, headless. `summary`, when given, is set to the file's one-line result.
int runScenarioFile(const std::string& file, const RunOptions& options, std::ostream& out, std::ostream& err,
                    std::string* summary = nullptr);
// `lompat run FILE...`: each file in turn with a line saying how it went, then
// "N passed, N failed". Broken content or set-up stops the run: it is the same for every file.
int runScenarioFiles(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lompat
