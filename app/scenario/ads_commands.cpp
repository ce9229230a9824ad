// Scenario commands for the ad simulators.
#include "app/scenario/ads_commands.h"

#include <charconv>

#include "app/scenario/runner.h"
#include "engine/platform/ad_simulators.h"

namespace lompat {

namespace {

// Accepts a word only when the number uses up the whole of it: "12" and "-3" pass, while "12x",
// "+3" and an empty word fail. A false result does not mean out is untouched, since "12x" stores
// 12 before the end check refuses it.
bool whole(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Returns a pointer into sims, so what the caller writes there is the live script. Null is not yet
// an error: apply then goes on to try the settings that share a target, such as "primary
// adapters".
SimAnswer* answerSlot(AdSimulators& sims, const std::string& target, const std::string& call) {
    if (target == "primary" && call == "init") return &sims.primaryInit;
    if (target == "primary" && call == "inspector") return &sims.primaryInspector;
    if (target == "secondary" && call == "init") return &sims.secondaryInit;
    if (target == "consent" && call == "gather") return &sims.consentGather;
    if (target == "consent" && call == "form") return &sims.consentForm;
    if (target == "review" && call == "request") return &sims.reviewRequest;
    if (target == "review" && call == "launch") return &sims.reviewLaunch;
    return nullptr;
}

// Reads "ok | fail [TEXT] | silent [after N]" from args[first] on.
bool readAnswer(const std::vector<Token>& a, SimAnswer& out, std::string& error, std::size_t first = 2) {
    // The index of the answer word: 2 after "primary init", 3 after "unit NAME load".
    std::size_t i = first;
    if (i >= a.size()) return error = "expected ok, fail or silent", false;
    const std::string& kind = a[i++].text;
    if (kind == "ok") out.kind = SimAnswer::Kind::Ok;
    else if (kind == "silent") out.kind = SimAnswer::Kind::Silent;
    else if (kind == "fail") {
        out.kind = SimAnswer::Kind::Fail;
        // The error text is optional, so a bare "after" here starts the delay instead. "fail after
        // 3" is a delay of 3 with no text given, while a quoted "after" is taken as the text.
        if (i < a.size() && (a[i].quoted || a[i].text != "after")) out.error = a[i++].text;
    } else {
        return error = "expected ok, fail or silent, found " + kind, false;
    }
    if (i < a.size()) {
        // The delay must be the last two words. In "primary init ok after 5" i is 3 and the size
        // 5, so 3 + 2 matches; one more word, or a negative N, is refused.
        if (a[i].text != "after" || i + 2 != a.size() || !whole(a[i + 1].text, out.delayFrames) || out.delayFrames < 0)
            return error = "expected: after N (frames) at the end", false;
        i += 2;
    }
    return i == a.size() || (error = "unexpected words after the answer", false);
}

// Only the exact lowercase words count, and out keeps its value when the word is neither.
bool flag(const std::string& s, bool& out) {
    if (s != "true" && s != "false") return false;
    out = s == "true";
    return true;
}

// "ads unit NAME WHAT ...": how one unit id or placement (or *, every other) answers.
bool applyUnit(AdSimulators& s, const std::vector<Token>& a, std::string& error) {
    const char* usage = "expected: ads unit NAME load|show|canshow|revenue|failkind ... (see docs/scenarios.md)";
    // Four words are the least any unit command has, which makes a[3] readable in every branch
    // below.
    if (a.size() < 4) return error = usage, false;
    UnitScript& u = s.scriptFor(a[1].text);
    const std::string& what = a[2].text;
    if (what == "load") return readAnswer(a, u.load, error, 3);
    if (what == "canshow" || what == "revenue") {
        bool b;
        if (a.size() != 4 || !flag(a[3].text, b)) return error = "expected: ads unit NAME " + what + " true|false", false;
        (what == "canshow" ? u.canShow : u.revenue) = b;
        return true;
    }
    if (what == "failkind") {
        if (a.size() != 4 || !whole(a[3].text, u.errorKind)) return error = "expected: ads unit NAME failkind N", false;
        return true;
    }
    if (what != "show") return error = usage, false;
    const std::string& how = a[3].text;
    std::size_t i = 4;
    // Both words of a pair set the same outcome, so reward and complete cannot be told apart
    // afterwards, nor can close and skip.
    if (how == "reward" || how == "complete") u.show = UnitScript::Show::Watched;
    else if (how == "close" || how == "skip") u.show = UnitScript::Show::Closed;
    else if (how == "fail") {
        u.show = UnitScript::Show::Failed;
        if (i < a.size() && (a[i].quoted || a[i].text != "after")) u.showError = a[i++].text;
    } else {
        return error = "expected reward, complete, close, skip or fail, found " + how, false;
    }
    // Clears the delay of an earlier command for the same unit: "show reward after 30" followed by
    // "show close" ends with 0 frames, not 30.
    u.showFrames = 0;
    if (i < a.size()) {
        if (a[i].text != "after" || i + 2 != a.size() || !whole(a[i + 1].text, u.showFrames) || u.showFrames < 0)
            return error = "expected: after N (frames) at the end", false;
    }
    return true;
}

// Serves both passes over a command. With null sims the words are applied to a throwaway set,
// which checks them without touching the simulators; with real sims the same branches make the
// change. A new command added here is therefore checked and run by the same code.
bool apply(AdSimulators* sims, const std::vector<Token>& a, std::string& error) {
    AdSimulators scratch;
    AdSimulators& s = sims ? *sims : scratch;
    const char* usage = "expected: ads primary|secondary|consent|review CALL ANSWER, ads unit NAME ..., or a setting (see docs/scenarios.md)";
    if (a.size() == 1 && a[0].text == "reset") {
        s.resetScripts();
        return true;
    }
    if (a.size() == 1 && a[0].text == "close") {
        s.closeShown();
        return true;
    }
    if (a.size() == 2 && a[0].text == "hold") {
        if (!flag(a[1].text, s.holdShows)) return error = "expected: ads hold true|false", false;
        return true;
    }
    if (!a.empty() && a[0].text == "unit") return applyUnit(s, a, error);
    if (a.size() < 2) return error = usage, false;
    const std::string& target = a[0].text;
    const std::string& call = a[1].text;
    // The calls that take an answer are tried first; any other pair falls through to the settings
    // below.
    if (SimAnswer* slot = answerSlot(s, target, call)) {
        // Filled apart from the slot and copied only once it has been read in full. Starting from
        // a fresh answer also means parts left out take their defaults, not the previous command's
        // values.
        SimAnswer answer;
        if (!readAnswer(a, answer, error)) return false;
        *slot = answer;
        return true;
    }
    if (target == "primary" && call == "adapters") {
        // The two leading words keep the total even when every NAME has its STATE: "primary
        // adapters A 1" is 4 words, and dropping the 1 leaves 3, which is refused. With no pairs
        // at all the list becomes empty.
        if (a.size() % 2 != 0) return error = "expected: ads primary adapters NAME STATE ...", false;
        AdapterStates states;
        for (std::size_t i = 2; i + 1 < a.size(); i += 2) {
            int state;
            if (!whole(a[i + 1].text, state)) return error = "adapter states are whole numbers", false;
            states.emplace_back(a[i].text, state);
        }
        // Replaces the whole list rather than adding to it, and only after every state has been
        // read.
        s.adapters = std::move(states);
        return true;
    }
    if (target == "secondary" && call == "failkind") {
        if (a.size() != 3 || !whole(a[2].text, s.secondaryFailureKind)) return error = "expected: ads secondary failkind N", false;
        return true;
    }
    if (target == "consent" && (call == "canrequest" || call == "aftergather")) {
        bool b;
        if (a.size() != 3 || !flag(a[2].text, b)) return error = "expected: ads consent " + call + " true|false", false;
        if (call == "canrequest") s.canRequest = b;
        else s.canRequestAfterGather = b;
        return true;
    }
    if (target == "consent" && call == "status") {
        if (a.size() != 3) return error = "expected: ads consent status TEXT", false;
        // Any single word or quoted text is taken as it stands; no list of known statuses is
        // consulted.
        s.status = a[2].text;
        return true;
    }
    return error = usage, false;
}

}  // namespace

bool parseAdsCommand(const std::vector<Token>& args, std::string& error) { return apply(nullptr, args, error); }

void runAdsCommand(AdSimulators& sims, const std::vector<Token>& args) {
    std::string ignored;
    // The error can be dropped because the words have already passed these same checks in
    // parseAdsCommand.
    apply(&sims, args, ignored);
}

void addAdsCommands(std::vector<CommandEntry>& t) {
    t.push_back({"ads", "ads primary|secondary|consent|review|unit ... | hold | close",
                 "script the ad network, consent and review simulators (see the list below)",
                 [](CommandWords& w, Action& run) {
                     if (!parseAdsCommand(w.tokens(), w.error)) return false;
                     // The action keeps its own copy of the words, because CommandWords only
                     // refers to the token list and the action runs later.
                     run = [args = w.tokens()](ScenarioRunner& r) {
                         runAdsCommand(r.app().ads(), args);
                         return true;
                     };
                     return true;
                 }});
}

}  // namespace lompat
