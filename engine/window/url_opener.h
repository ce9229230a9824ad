// Opening external addresses in windowed play: http and https only, through the
// desktop's opener started without a shell (posix_spawn with an argument list).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace lompat {

class Os;

// True when the address may be handed to the opener: the game's own rule (Os::openUrl).
bool openableAddress(const std::string& url);

class UrlOpener {
public:
    ~UrlOpener();
    // Launches every address the game opened since the last call.
    void sync(const Os& os);
    bool launch(const std::string& url, std::string& error);

private:
    void reap();
    std::size_t launched_ = 0;
    std::vector<int> children_;
};

}  // namespace lompat
