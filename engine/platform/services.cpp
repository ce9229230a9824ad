// The platform services of an app.
#include "engine/platform/services.h"

#include "engine/platform/network_http.h"

namespace lompat {

PlatformServices::PlatformServices() : prefs_(std::make_unique<PrefStore>()) {}

PlatformServices::~PlatformServices() = default;

Services PlatformServices::services() {
    return Services{prefs_.get(), &http(), &os_, &settings_, &ads_, &mainThread_, &pictures_};
}

void PlatformServices::useRealHttp(const HttpLimits& limits, const std::string& pagesDir) {
    if (!real_) real_ = std::make_unique<NetworkHttp>(limits, pagesDir);
    // Real answers come in real time; so do pictures, which no frame waits for.
    pictures_.setFrameExact(false);
}

HttpClient& PlatformServices::http() { return real_ ? *real_ : scripted_; }

}  // namespace lompat
