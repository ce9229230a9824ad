// The scenario command table: each command is one entry (name, usage, what it does, and
// a parse that checks its words and returns what it runs), grouped in a file per family.
#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/words.h"

namespace lompat {

class App;
class ScenarioRunner;

// A checked line, ready to run; false when it failed (the runner has been told why).
using Action = std::function<bool(ScenarioRunner&)>;

// The words after a command's name, with the checks commands share. Each check returns
// false with the reason in `error`, naming the range where a number is out of it.
class CommandWords {
public:
    CommandWords(const std::vector<Token>& args, App& app, const ScenarioRunner& runner, std::string scenarioDir)
        : args_(args), app_(app), runner_(runner), dir_(std::move(scenarioDir)) {}

    std::size_t size() const { return args_.size(); }
    const std::string& operator[](std::size_t i) const { return args_[i].text; }
    const std::vector<Token>& tokens() const { return args_; }
    App& app() { return app_; }
    const ScenarioRunner& runner() const { return runner_; }
    // A scenario path, relative to the scenario file.
    std::string relative(const std::string& path) const;

    bool refuse(std::string why) {
        error = std::move(why);
        return false;
    }
    // Exactly n words, else the usage is the error.
    bool count(std::size_t n, std::string_view usage) { return size() == n || refuse("expected: " + std::string(usage)); }
    bool is(std::size_t i, std::initializer_list<std::string_view> words) const;
    // A finite number within [lo, hi] (lo excluded when `aboveLo`).
    bool number(std::size_t i, double lo, double hi, double& out, std::string_view what, bool aboveLo = false);
    bool whole(std::size_t i, long long lo, long long hi, long long& out, std::string_view what);
    // A float within the range of a float field.
    bool floatNumber(std::size_t i, float& out, std::string_view what);

    std::string error;

private:
    const std::vector<Token>& args_;
    App& app_;
    const ScenarioRunner& runner_;
    std::string dir_;
};

struct CommandEntry {
    std::string_view name;
    std::string_view usage;  // the whole line as docs/scenarios.md writes it
    std::string_view help;
    bool (*parse)(CommandWords& words, Action& action);
};

// Every command of the language, in the order docs/scenarios.md lists them.
std::span<const CommandEntry> scenarioCommands();
const CommandEntry* findCommand(std::string_view name);
// The table as docs/scenarios.md lists it: usage, then what it does.
std::string commandList();

// The families.
void addWorldCommands(std::vector<CommandEntry>& table);
void addInputCommands(std::vector<CommandEntry>& table);
void addObjectCommands(std::vector<CommandEntry>& table);
void addExpectCommands(std::vector<CommandEntry>& table);
void addHttpCommands(std::vector<CommandEntry>& table);
void addAdsCommands(std::vector<CommandEntry>& table);
void addStoreCommands(std::vector<CommandEntry>& table);
void addWindowCommands(std::vector<CommandEntry>& table);

}  // namespace lompat
