// A world holding one ad manager, with scripted HTTP and the simulators, for the ad tests.
#pragma once
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"
#include "engine/platform/settings.h"
#include "engine/scene_io/registry.h"
#include "game/ads/admob_full_setting.h"
#include "game/register.h"

namespace lompat::testing {

// One scene, "mainmenu", whose build step the test chooses.
struct OneScene : SceneProvider {
    // Assigned by the test; while it is empty, loading the scene adds no objects, since calling an
    // empty std::function would throw.
    std::function<void(World&)> build;
    int sceneCount() const override { return 1; }
    std::string sceneName(int) const override { return "mainmenu"; }
    int sceneIndex(std::string_view n) const override { return n == "mainmenu" ? 0 : -1; }
    void buildScene(World& w, const std::string&) override {
        if (build) build(w);
    }
};

inline const char* kDialogUrl = "http://pages.test/dialog.html";
inline const char* kDialogBackupUrl = "http://backup.test/dialog.html";
inline const char* kMainBase = "http://pages.test";
inline const char* kMainBackupBase = "http://backup.test";
inline const char* kProbeUrl = "http://probe.test/";
inline const char* kPackage = "com.lompat.game";

// Members are destroyed in reverse order, so the world goes before the HTTP script, settings, OS
// and scene it holds pointers to. Keep it declared below them, and below the platform whose
// services build it.
struct AdWorld {
    Log console;  // the world's own, as an app run has
    Log::Use consoleInUse{console};
    Registry registry;
    OneScene scene;
    ScriptedHttp http;
    Settings settings;
    Os os;
    PlatformServices platform;
    World world{platform.services()};
    // Scene values of the manager, applied before it wakes.
    std::function<void(ADMOBFULLSETTING&)> configure;

    // A null client selects the scripted one; a client passed in is not owned and must outlive
    // this object. No scene is loaded yet, so a test can still set `configure` before start().
    explicit AdWorld(HttpClient* client = nullptr) {
        registerGame(registry);
        settings.set("probeUrl", kProbeUrl);
        settings.set("secondaryGameId", "5710001");
        settings.set("secondaryTestGameId", "5710002");
        settings.set("videoChannel", "https://video.test/channel");
        os.packageIdentifier = kPackage;
        world.setHttp(client ? client : &http);
        world.setSettings(&settings);
        world.setOs(&os);
        world.setSceneProvider(&scene);
        // The lambda keeps `this`, one reason the struct must not be copied.
        scene.build = [this](World& w) {
            Object& o = w.newObject("AdManager");
            auto& m = o.add<ADMOBFULLSETTING>();
            m.urlSETTING = kMainBase;
            m.urlSETTING_DIALOG = kDialogUrl;
            m._backup_urlSETTING = kMainBackupBase;
            m._backup_urlSETTING_DIALOG = kDialogBackupUrl;
            // Runs after the default addresses are set, so a test can replace any of them.
            if (configure) configure(m);
        };
    }
    AdSimulators& sims() { return static_cast<AdSimulators&>(world.ads()); }
    void start() { world.loadSceneNow("mainmenu"); }
    // Steps of a sixtieth of a second: frames(90) advances 1.5 seconds.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    }
    // Dereferences without a check, so call start() first.
    ADMOBFULLSETTING& manager() { return *world.find("AdManager")->get<ADMOBFULLSETTING>(); }
    // The record of the ad world under test (the latest made, while it lasts).
    static ADMOBFULLSETTING::Record& rec() { return current()->world.record<AdManagerRecord>(); }
    static AdWorld*& current() {
        static AdWorld* latest = nullptr;
        return latest;
    }
    AdWorld(const AdWorld&) = delete;
    // Hands the place back to the world that was latest before, so nested worlds must end in
    // reverse order of creation.
    ~AdWorld() { current() = before_; }

private:
    // Registers this world as the latest and keeps the former one, null for the first.
    AdWorld* before_ = std::exchange(current(), this);

public:
};

// A page of `count` lines between the markers, with the given lines filled in.
inline std::string pageWith(std::size_t count, std::initializer_list<std::pair<std::size_t, std::string>> lines,
                            std::string first = "#AWAL_CODE_HTML webaktif") {
    // `count` must be at least 1, as the first line is written unchecked.
    std::vector<std::string> all(count);
    all[0] = std::move(first);
    // An index at or past `count` throws; index 0 replaces `first`.
    for (auto& [i, text] : lines) all.at(i) = text;
    std::string page = "<html><body>\n";
    for (std::size_t i = 0; i < all.size(); ++i) page.append(all[i]).append(i + 1 < all.size() ? "\n" : "");
    page.append("\n#AKHIR_CODE_HTML\n</body></html>");
    return page;
}

// Console lines that contain `part`.
inline int consoleLines(std::string_view part) {
    int n = 0;
    // A line counts once however often it holds `part`.
    for (const std::string& line : Log::lines()) n += line.find(part) != std::string::npos;
    return n;
}

inline ScriptedHttp::Answer text(std::string body) {
    ScriptedHttp::Answer a;
    a.body = std::move(body);
    return a;
}
inline ScriptedHttp::Answer status(int code) {
    ScriptedHttp::Answer a;
    a.kind = ScriptedHttp::Answer::Kind::Status;
    a.status = code;
    return a;
}

}  // namespace lompat::testing
