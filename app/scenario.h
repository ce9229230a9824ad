// Scenario files: scripted play, headless, one command a line (see README for the
// language). Every line is read and checked before anything runs; a malformed line is
// refused with its file and line, never skipped.
#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"

namespace lompat {

// A value an expression yields or an expectation names.
struct Value {
    enum class Kind { None, Bool, Number, String, Vector } kind = Kind::None;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<double> vector;

    static Value none() { return {}; }
    static Value boolean(bool b) { Value v; v.kind = Kind::Bool; v.flag = b; return v; }
    static Value num(double n) { Value v; v.kind = Kind::Number; v.number = n; return v; }
    static Value str(std::string s) { Value v; v.kind = Kind::String; v.text = std::move(s); return v; }
    static Value vec(std::vector<double> xs) { Value v; v.kind = Kind::Vector; v.vector = std::move(xs); return v; }
    std::string show() const;
};

struct Token {
    std::string text;
    bool quoted = false;
};

struct Expr {
    enum class Kind { Shared, Field, Pref, Active, Exists, Position, Text, Interactable, Enabled, Scene, Log, Fetches, Opened, Count, AdCalls };
    Kind kind = Kind::Scene;
    std::string path, type, field, arg;
    std::string source;  // as written
};

struct Command {
    int line = 0;
    std::string verb;
    std::vector<Token> args;
    Expr expr;           // print, expect
    std::string op;      // expect
    Value expected;      // expect
    double limit = 0;    // until: game seconds allowed
};

// Splits a line into words; "..." is one word with \n, \t, \" and \\ escapes.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error);
// Reads an expected value: none, true, false, a number, "X Y Z", a quoted or bare string.
Value parseValue(const std::vector<Token>& tokens);
// Compares with a tolerance of 1e-4 for numbers and per axis for vectors.
bool compare(const Value& found, const std::string& op, const Value& expected);

class ScenarioRunner {
public:
    ScenarioRunner(App& app, std::string file, std::ostream& out, std::ostream& err);

    // Reads and checks every line. False with a message on err.
    bool parse();
    bool parseText(const std::string& text);
    // Runs the commands; false at the first failure (message on err).
    bool run();
    // Echo scene changes to out as they happen (the play transcript).
    void setTranscript(bool on) { transcript_ = on; }
    // Writes the current frame to a PNG for `screenshot PATH`; without one (headless) the
    // command is refused.
    using Screenshooter = std::function<bool(const std::string& path, std::string& error)>;
    void setScreenshooter(Screenshooter s) { screenshot_ = std::move(s); }

private:
    bool parseLine(int number, const std::string& raw);
    bool parseExpr(const std::vector<Token>& tokens, Expr& out, std::string& error) const;
    bool execute(const Command& c);
    bool evaluate(const Expr& e, Value& out, std::string& error);
    Object* resolve(const std::string& path, std::string& error);
    bool fail(const Command& c, const std::string& what);
    void ensureStarted();
    void runFrame();
    // A frame of a timed command; false once too many frames in a row let no game time pass.
    bool runTimedFrame(int& idleFrames);
    void noteScene();
    std::string relative(const std::string& path) const;

    App& app_;
    std::string file_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<Command> commands_;
    std::vector<std::string> rawLines_;
    double fps_ = 60;
    bool transcript_ = false;
    std::string lastScene_;
    std::uint64_t lastSceneFrame_ = 0;
    Screenshooter screenshot_;
};

// `lompat run FILE [--prefs PATH]`: exit code 0 when every expect held. `prepare`, when
// given, sets up the app and the runner before the file is read (a window, say).
int runScenarioFile(const std::string& file, const std::string& prefsPath, const std::string& contentDir,
                    bool transcript, std::ostream& out, std::ostream& err,
                    const std::function<void(App&, ScenarioRunner&)>& prepare = {});

}  // namespace lompat
