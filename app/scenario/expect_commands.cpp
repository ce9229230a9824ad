// Expectations: print, expect, and until (an expectation met within some game time).
#include <cctype>
#include <string>

#include "app/scenario/runner.h"

namespace lompat {
namespace {

constexpr double kMaxUntilSeconds = 3600;

struct Expectation {
    Expr expr;
    std::string op;
    Value expected;
    std::string text() const { return expr.source + " " + op + " " + expected.show(); }
};

// Whether a word is written as a number would be: a digit first (after a sign or a point),
// or nan or inf in any case.
bool looksNumeric(std::string_view w) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    if (i < w.size() && w[i] == '.') ++i;
    if (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) return true;
    std::string rest(w.substr(w.size() > 0 && (w[0] == '+' || w[0] == '-') ? 1 : 0));
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return rest == "nan" || rest == "inf" || rest == "infinity";
}

// Reads "EXPR OP VALUE" from word `from` on.
bool readExpectation(CommandWords& w, std::size_t from, std::string_view usage, Expectation& out) {
    const auto& a = w.tokens();
    std::size_t at = from + 1;
    while (at < a.size() && (a[at].quoted || !isCompareOp(a[at].text))) ++at;
    if (at >= a.size() || at + 1 >= a.size())
        return w.refuse("expected: " + std::string(usage) + " (OP: == != < <= > >= contains not-contains)");
    const std::vector<Token> lhs(a.begin() + static_cast<std::ptrdiff_t>(from), a.begin() + static_cast<std::ptrdiff_t>(at));
    const std::vector<Token> rhs(a.begin() + static_cast<std::ptrdiff_t>(at) + 1, a.end());
    if (!parseExpr(lhs, w.app().registry(), out.expr, w.error)) return false;
    out.op = a[at].text;
    out.expected = parseValue(rhs);
    // A word meant as a number that is none (nan, inf, 1e400, a misspelt 18O) would be taken
    // as text, and != would then hold whatever is found: an expectation that cannot fail.
    for (const Token& t : rhs) {
        double number = 0;
        if (!t.quoted && looksNumeric(t.text) && !toNumber(t.text, number))
            return w.refuse("expected a number within a double's range, found " + t.text);
    }
    if (out.op != "==" && out.op != "!=" && out.op != "contains" && out.op != "not-contains" &&
        out.expected.kind != Value::Kind::Number)
        return w.refuse(out.op + " compares numbers");
    return true;
}

bool print(CommandWords& w, Action& run) {
    Expr e;
    if (!parseExpr(w.tokens(), w.app().registry(), e, w.error)) return false;
    run = [e](ScenarioRunner& r) {
        Value val;
        std::string error;
        if (!r.evaluate(e, val, error)) return r.fail(error);
        r.out() << e.source << " = " << val.show() << "\n";
        return true;
    };
    return true;
}

bool expect(CommandWords& w, Action& run) {
    Expectation x;
    if (!readExpectation(w, 0, "expect EXPR OP VALUE", x)) return false;
    run = [x](ScenarioRunner& r) {
        Value found;
        std::string error;
        if (!r.evaluate(x.expr, found, error)) return r.failExpectation(error);
        if (!compare(found, x.op, x.expected)) return r.failExpectation("expected: " + x.text() + "\n  found:    " + found.show());
        return true;
    };
    return true;
}

bool until(CommandWords& w, Action& run) {
    double limit = 0;
    if (w.size() < 1) return w.refuse("expected: until SECONDS EXPR OP VALUE");
    if (!w.number(0, 0, kMaxUntilSeconds, limit, "seconds", true)) return false;
    Expectation x;
    if (!readExpectation(w, 1, "until SECONDS EXPR OP VALUE", x)) return false;
    run = [x, limit, written = w[0]](ScenarioRunner& r) {
        const double start = r.world().time().time;
        int idle = 0;
        Value found;
        // An object that is not there yet (a customer still to come) is waited for too.
        for (;;) {
            std::string error;
            const bool known = r.evaluate(x.expr, found, error);
            if (known && compare(found, x.op, x.expected)) return true;
            if (r.world().time().time - start >= limit - 1e-9)
                return r.failExpectation("expected within " + written + " s: " + x.text() + "\n  found:    " + (known ? found.show() : error));
            if (!r.timedFrame(idle)) return r.fail(r.timeStandsStill());
        }
    };
    return true;
}

}  // namespace

void addExpectCommands(std::vector<CommandEntry>& t) {
    t.push_back({"print", "print EXPR", "print what the expression yields", print});
    t.push_back({"expect", "expect EXPR OP VALUE", "OP: == != < <= > >= contains not-contains", expect});
    t.push_back({"until", "until S EXPR OP VALUE",
                 "run frames until the expectation holds; fails when S seconds (up to 3600) of game time pass first; "
                 "an object not there yet is waited for as well",
                 until});
}

}  // namespace lompat
