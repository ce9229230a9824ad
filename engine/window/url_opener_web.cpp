// In a browser page: a new tab through window.open, with no way back to this page.
#include <emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/os.h"
#include "engine/window/url_opener.h"

namespace lompat {

bool openableAddress(const std::string& url) { return openRefusal(url).empty(); }

UrlOpener::~UrlOpener() = default;

bool UrlOpener::launch(const std::string& url, std::string& error) {
    if (const std::string refusal = openRefusal(url); !refusal.empty()) {
        error = refusal;
        return false;
    }
    // "noopener" returns null even when the tab opened, so there is nothing to check.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
}

void UrlOpener::reap() {}

void UrlOpener::sync(const Os& os) {
    const auto& opened = os.opened();
    for (; launched_ < opened.size(); ++launched_) {
        std::string error;
        if (!launch(opened[launched_], error)) Log::line(error);
    }
}

}  // namespace lompat
