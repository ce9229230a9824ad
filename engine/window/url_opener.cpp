// xdg-open, spawned directly with the address as its one argument.
#include "engine/window/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"

// Starts one xdg-open process for each newly opened address that passes the rule, and collects
// finished ones without waiting. sync reaps first, then launches from launched_ onwards; launch
// keeps each child's pid for a later reap.
extern char** environ;

namespace lompat {

bool openableAddress(const std::string& url) { return openRefusal(url).empty(); }

UrlOpener::~UrlOpener() { reap(); }

bool UrlOpener::launch(const std::string& url, std::string& error) {
    if (const std::string refusal = openRefusal(url); !refusal.empty()) {
        error = refusal;
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        // posix_spawnp returns the error number itself, so the text comes from rc, not errno.
        error = std::string("cannot start xdg-open: ") + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    return true;
}

void UrlOpener::reap() {
    std::erase_if(children_, [](int pid) {
        int status = 0;
        // Zero means still running; an exited child or a failed wait drops the pid.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

void UrlOpener::sync(const Os& os) {
    reap();
    const auto& opened = os.opened();
    // The index moves on after a failure too, so a refused address is logged once and not retried.
    for (; launched_ < opened.size(); ++launched_) {
        std::string error;
        if (!launch(opened[launched_], error)) Log::line(error);
    }
}

}  // namespace lompat
