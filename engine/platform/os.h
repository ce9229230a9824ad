// Operating-system services the game asks for: the package identifier, opening an
// external address, quitting, and today's date (injectable, so tests choose the day).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lompat {

struct Date {
    int year = 1970, month = 1, day = 1;
    // "yyyy-MM-dd"
    std::string text() const;
};

// The console line of an address that is not opened ("" when it may be): see webAddressProblem.
std::string openRefusal(std::string_view url);

class Os {
public:
    std::string packageIdentifier;

    // Records the address; only web addresses are accepted (false otherwise, with one
    // console line that says why).
    bool openUrl(const std::string& url);
    const std::vector<std::string>& opened() const { return opened_; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // A new app run: nothing opened or asked to quit yet.
    void newRun() {
        opened_.clear();
        quitRequested_ = false;
    }

    Date today() const;
    void setClock(std::function<Date()> clock) { clock_ = std::move(clock); }

private:
    std::vector<std::string> opened_;
    bool quitRequested_ = false;
    std::function<Date()> clock_;
};

}  // namespace lompat
