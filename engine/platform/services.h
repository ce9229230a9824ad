// The platform services of an app, built here and handed to its world as one Services
// struct: the preference store, HTTP, OS services, settings, the ad networks, consent and
// review, and the main-thread queue their callbacks come back through. Everything starts
// in memory and simulated (a store without a file, scripted HTTP that is offline); the app
// puts in the real ones it wants.
#pragma once
#include <memory>
#include <string>

#include "engine/core/main_thread.h"
#include "engine/core/services.h"
#include "engine/platform/ad_simulators.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"
#include "engine/platform/picture.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/settings.h"

namespace lompat {

class PlatformServices {
public:
    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // What a world keeps of them.
    Services services();

    PrefStore& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<PrefStore> store) { prefs_ = std::move(store); }
    // The scripted backend; the one in use unless real requests are on.
    ScriptedHttp& scriptedHttp() { return scripted_; }
    // Real requests from now on (libcurl, loaded with the first web request), and the
    // bundled pages from `pagesDir`.
    void useRealHttp(const HttpLimits& limits, const std::string& pagesDir);
    HttpClient& http();
    Os& os() { return os_; }
    Settings& settings() { return settings_; }
    AdSimulators& ads() { return ads_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    // Frame-exact (results waited for) until real requests are on.
    PictureDecoder& pictures() { return pictures_; }

private:
    MainThreadQueue mainThread_;  // first: the simulators post into it
    std::unique_ptr<PrefStore> prefs_;
    ScriptedHttp scripted_;
    std::unique_ptr<HttpClient> real_;
    Os os_;
    Settings settings_;
    AdSimulators ads_{mainThread_};
    PictureDecoder pictures_;
};

}  // namespace lompat
