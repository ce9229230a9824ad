// Windowed play on a real display: pictures of the scenes, and input through the window.
// These check what a player sees: colours in screen regions, not the code that drew them.
// Without a display they skip, except in CI, where a display must be there.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/window_play.h"
#include "engine/core/log.h"
#include "engine/media/media.h"
#include "engine/render/ad_overlay.h"
#include "engine/render/gl_dialect.h"
#include "engine/render/image_file.h"
#include "engine/ui/joystick.h"
#include "engine/window/front_end.h"
#include "game/hazards/hit_feedback.h"
#include "game/input/player_attack.h"

namespace lompat {
namespace {
namespace fs = std::filesystem;

// The display's GL libraries stay loaded to the end of the run, so what they keep for good
// is told apart from leaks: an unloaded driver leaves frames no sanitizer can name.
const bool kDriversPinned = [] {
    for (const char* lib : {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                            "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
}();

bool inCi() {
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string(ci) != "false" && std::string(ci) != "0";
}

struct Area {
    int x0, y0, x1, y1;  // screen pixels, origin top-left, end exclusive
};

struct Shot {
    Picture pic;
    Vec3 at(int x, int y) const {
        const std::uint8_t* p = &pic.rgba[(static_cast<std::size_t>(y) * pic.width + x) * 4];
        return Vec3{p[0], p[1], p[2]} / 255.f;
    }
    Vec3 mean(Area a) const {
        Vec3 sum(0);
        for (int y = a.y0; y < a.y1; ++y)
            for (int x = a.x0; x < a.x1; ++x) sum += at(x, y);
        return sum / float((a.x1 - a.x0) * (a.y1 - a.y0));
    }
    int count(Area a, const std::function<bool(Vec3)>& is) const {
        int n = 0;
        for (int y = a.y0; y < a.y1; ++y)
            for (int x = a.x0; x < a.x1; ++x) n += is(at(x, y)) ? 1 : 0;
        return n;
    }
};

bool dark(Vec3 c) { return c.r + c.g + c.b < 0.45f; }

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { open(1280, 720); }

    void open(int width, int height, GlDialect dialect = preferredGlDialect()) {
        app_.reset();
        front_ = std::make_unique<FrontEnd>(LOMPAT_CONTENT_DIR);
        FrontEndOptions o;
        o.window = WindowOptions{width, height, false, false, "lompat window test", dialect};
        o.sound = false;
        std::string error;
        // The virtual display now and then refuses a connection (about one in thirty here,
        // with other programs using it); a second try gets through.
        bool opened = front_->open(o, error);
        for (int attempt = 0; !opened && attempt < 3 && error.starts_with("no display"); ++attempt) {
            front_ = std::make_unique<FrontEnd>(LOMPAT_CONTENT_DIR);
            SDL_Delay(50);
            opened = front_->open(o, error);
        }
        if (!opened) {
            front_.reset();
            if (inCi()) FAIL() << "no display in CI: " << error;
            GTEST_SKIP() << error << "; window tests skipped";
        }
        app_ = std::make_unique<App>(AppOptions{});
        std::vector<std::string> errors;
        ASSERT_TRUE(app_->load(errors));
        app_->setFrameEnd([this](App& a) {
            front_->pump(&a.world());
            front_->present(a.world());
        });
    }

    void TearDown() override {
        app_.reset();
        front_.reset();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->frame(1.0 / 60);
    }

    // A fresh store's first start of the day opens the daily calendar over the menu; the
    // player closes it.
    void closeDailyCalendar() {
        if (Object* calendar = app_->world().find("DailyCalendar")) app_->world().destroy(*calendar);
        frames(1);
    }

    Shot shoot(const std::string& name) {
        Shot s;
        const std::string path = (fs::temp_directory_path() / ("lompat-window-test-" + std::to_string(::getpid()) + "-" + name + ".png")).string();
        std::string error;
        EXPECT_TRUE(front_->screenshot(app_->world(), path, error)) << error;
        EXPECT_TRUE(readPicture(path, s.pic, error)) << error;
        fs::remove(path);
        return s;
    }

    std::unique_ptr<FrontEnd> front_;
    std::unique_ptr<App> app_;
};

TEST_F(WindowTest, Level1ShowsSkyGroundRunnerAndHud) {
    app_->start("level1");
    frames(30);
    Shot s = shoot("level1");
    ASSERT_EQ(s.pic.width, 1280);
    ASSERT_EQ(s.pic.height, 720);
    // Sky left of the course: the meadow of score coins lies to its right.
    Vec3 sky = s.mean({330, 220, 450, 280});
    EXPECT_GT(sky.b, 0.75f);
    EXPECT_GT(sky.b, sky.r + 0.15f);
    Vec3 ground = s.mean({560, 560, 720, 640});
    EXPECT_GT(ground.g, ground.r + 0.1f);
    EXPECT_GT(ground.g, ground.b + 0.1f);
    // The runner's orange shirt, in the middle of the lower half.
    int shirt = s.count({560, 380, 720, 560}, [](Vec3 c) { return c.r > 0.75f && c.g > 0.25f && c.g < 0.6f && c.b < 0.3f; });
    EXPECT_GT(shirt, 300);
    // HUD: the death count top left and the clock top centre are drawn in dark letters.
    EXPECT_GT(s.count({10, 15, 310, 65}, dark), 300);
    EXPECT_GT(s.count({540, 10, 740, 70}, dark), 300);
    EXPECT_EQ(s.count({330, 220, 450, 280}, dark), 0);
    // Drawn in few calls: one per mesh kind plus the UI.
    std::set<std::string> kinds;
    app_->world().forEachObject([&](Object& o) {
        if (auto* r = o.get<MeshRenderer>(); r && r->live()) kinds.insert(r->mesh);
    });
    EXPECT_LE(front_->stats().meshDraws, static_cast<int>(kinds.size()));
    // The HUD in a few calls: quads of one shader share one where nothing lies between.
    EXPECT_LE(front_->stats().uiDraws, 12);
}

// A fresh install's first start: the consent question over the dimmed menu. The backdrop
// picture and the dim are plain quads, the panels flat inside their rounded edges: the
// distance field runs on a small share of the UI's pixels (it ran on all of them), and the
// picture is as it was.
// The browser's dialect (OpenGL ES 3.0, as WebGL 2) on Mesa: every shader builds under its
// version line and precisions, the shadow map's framebuffer is complete, and the menu and
// level1 come out as the desktop dialect draws them.
TEST_F(WindowTest, TheEsDialectDrawsTheMenuAndLevel1AsTheDesktopDialectDoes) {
    std::vector<Shot> shots[2];
    const GlDialect dialects[2] = {GlDialect::Core33, GlDialect::Es30};
    for (int d = 0; d < 2; ++d) {
        open(1280, 720, dialects[d]);
        if (!front_) return;
        ASSERT_EQ(glDialect(), dialects[d]);
        const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        EXPECT_EQ(version.starts_with("OpenGL ES 3."), d == 1) << version;
        app_->prefs().setInt("npaValue", 0);
        app_->start("mainmenu");
        frames(3);
        closeDailyCalendar();
        shots[d].push_back(shoot("menu-dialect"));
        app_->start("level1");
        frames(30);
        shots[d].push_back(shoot("level1-dialect"));
    }
    for (std::size_t k = 0; k < shots[0].size(); ++k) {
        const Picture &a = shots[0][k].pic, &b = shots[1][k].pic;
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        long long apart = 0, sum = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            const int diff = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
            sum += diff;
            apart += diff > 12 ? 1 : 0;
        }
        EXPECT_LT(double(apart) / double(a.rgba.size()), 0.002) << "scene " << k;
        EXPECT_LT(double(sum) / double(a.rgba.size()), 0.5) << "scene " << k;
    }
}

TEST_F(WindowTest, TheMenuUnderTheConsentQuestionShadesRoundedEdgesOnly) {
    app_->start("mainmenu");
    frames(3);
    Object* shown = app_->world().prompts().shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "PanelGdpr");
    Shot s = shoot("consent");
    const RenderStats& st = front_->stats();
    const long long window = 1280LL * 720;
    EXPECT_GT(st.uiPixels, 2 * window);  // backdrop, dim, panel, buttons, letters
    EXPECT_LT(st.uiFieldPixels * 6, st.uiPixels);
    EXPECT_GT(st.uiFieldPixels, 0);
    // Dimmed backdrop at the top left; the question's dark panel; its green YES button with
    // rounded corners: the corner pixel shows the dimmed menu, a little inside is green.
    Vec3 sky = s.mean({0, 0, 200, 30});
    EXPECT_GT(sky.b, sky.r + 0.1f);
    EXPECT_LT(sky.b, 0.75f);
    Vec3 panel = s.mean({300, 360, 500, 400});
    EXPECT_LT(panel.r + panel.g + panel.b, 0.8f);
    auto green = [](Vec3 v) { return v.g > 0.7f && v.r < 0.5f && v.b < 0.55f; };
    EXPECT_GT(s.count({340, 445, 500, 495}, green), 4000);
    EXPECT_FALSE(green(s.at(321, 431)));
    EXPECT_TRUE(green(s.at(330, 440)));
}

TEST_F(WindowTest, MainMenuShowsItsPictureAndButtons) {
    app_->prefs().setInt("npaValue", 0);  // consent answered before: no question over the menu
    app_->start("mainmenu");
    frames(3);
    closeDailyCalendar();
    Shot s = shoot("mainmenu");
    // The backdrop picture: sky above, green hills below.
    Vec3 sky = s.mean({0, 0, 300, 40}), hills = s.mean({0, 700, 300, 720});
    EXPECT_GT(sky.b, sky.r + 0.2f);
    EXPECT_GT(hills.g, hills.r + 0.15f);
    EXPECT_GT(hills.g, hills.b + 0.15f);
    // The green PLAY button, with its dark label.
    Object* button = app_->world().find("Canvas/Play");
    ASSERT_NE(button, nullptr);
    const Vec2 c = front_->mapping().canvasToWindow(screenCenter(*button));
    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    EXPECT_GT(s.count({x - 120, y - 40, x + 120, y + 40}, [](Vec3 v) { return v.g > 0.7f && v.r < 0.65f && v.b < 0.55f; }), 5000);
    EXPECT_GT(s.count({x - 100, y - 20, x + 100, y + 20}, dark), 400);
}

// The first start of a day: the daily calendar over the dimmed menu, day 1's green CLAIM
// lit and the locked days' plates grey.
TEST_F(WindowTest, TheDaysFirstStartShowsTheCalendarOverTheMenu) {
    app_->prefs().setInt("npaValue", 0);  // consent answered before: no question over the menu
    app_->start("mainmenu");
    frames(3);
    Shot s = shoot("calendar");
    auto around = [&](const char* path, int w, int h) {
        Object* o = app_->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        const Vec2 c = o ? front_->mapping().canvasToWindow(screenCenter(*o)) : Vec2{0, 0};
        const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        return Area{x - w, y - h, x + w, y + h};
    };
    auto green = [](Vec3 v) { return v.g > 0.7f && v.r < 0.6f && v.b < 0.55f; };
    EXPECT_GT(s.count(around("DailyCalendar/Board/Day01/Claim", 60, 12), green), 1500);
    EXPECT_EQ(s.count(around("DailyCalendar/Board/Day02/Claim", 60, 12), green), 0);
    // The menu's green PLAY button lies under the dim and the board.
    EXPECT_LT(s.count(around("Canvas/Play", 120, 30), green), 100);
}

TEST_F(WindowTest, StallShowsGroundCartCookAndClock) {
    app_->start("stall");
    frames(30);
    Shot s = shoot("stall");
    Vec3 ground = s.mean({560, 400, 720, 480});
    EXPECT_LT(std::abs(ground.r - ground.g), 0.08f);
    EXPECT_LT(std::abs(ground.g - ground.b), 0.08f);
    EXPECT_GT(ground.r, 0.3f);
    // The red cart in the middle, the cook's white apron and chef's hat behind its counter.
    EXPECT_GT(s.count({540, 180, 740, 340}, [](Vec3 c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.3f; }), 1500);
    EXPECT_GT(s.count({600, 180, 680, 270}, [](Vec3 c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }), 150);
    EXPECT_GT(s.count({540, 10, 740, 70}, dark), 300);
}

TEST_F(WindowTest, StallBrightnessFollowsTheDayClock) {
    // The stall reads its clock from the store when it starts.
    app_->prefs().setInt("JAM", 12);
    app_->prefs().setInt("JAMSORE", 12);
    app_->start("stall");
    frames(5);
    Shot noon = shoot("noon");
    app_->restart();
    app_->prefs().setInt("JAM", 1);
    app_->start("stall");
    frames(5);
    Shot night = shoot("night");
    auto lum = [](Vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    const Area shophouse{300, 130, 500, 200};
    const Area street{300, 400, 500, 480};
    EXPECT_GT(lum(noon.mean(shophouse)), lum(night.mean(shophouse)) + 0.25f);
    EXPECT_GT(lum(noon.mean(street)), lum(night.mean(street)) + 0.1f);
}

// The sun's soft shadows fall on the street: the cart's shade is darker than the open
// street, which they leave as it is; switched off, the shade is gone.
TEST_F(WindowTest, StallSoftShadowsDarkenTheStreetUnderTheCartOnly) {
    app_->prefs().setInt("JAM", 12);
    app_->prefs().setInt("JAMSORE", 12);
    app_->start("stall");
    for (const char* spawner : {"WalkerSpawner", "BuyerSpawner"}) app_->world().find(spawner)->setActive(false);
    frames(5);
    Shot on = shoot("shadows_on");
    app_->world().find("Sun")->get<Light>()->setShadows(Shadows::None);
    frames(1);
    Shot off = shoot("shadows_off");
    auto lum = [](Vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    const Area shade{528, 245, 552, 285}, open{300, 380, 400, 450};
    EXPECT_LT(lum(on.mean(shade)), lum(off.mean(shade)) - 0.06f);
    EXPECT_NEAR(lum(on.mean(open)), lum(off.mean(open)), 0.01f);
}

TEST_F(WindowTest, StallHudTextsReadAtMidnight) {
    // At 01:00 the street is dark; the clock, the coins and the stock keep dark letters on
    // light plates, and the seat numbers stand on plates of their own in the scene.
    app_->prefs().setInt("JAM", 1);
    app_->prefs().setInt("JAMSORE", 1);
    app_->start("stall");
    frames(5);
    Shot s = shoot("stall_night");
    auto light = [](Vec3 c) { return c.r + c.g + c.b > 2.4f; };
    for (Area a : {Area{560, 15, 720, 65}, Area{40, 18, 340, 62}, Area{60, 488, 740, 522}}) {
        EXPECT_GT(s.count(a, light), (a.x1 - a.x0) * (a.y1 - a.y0) / 3);
        EXPECT_GT(s.count(a, dark), 150);
    }
    // The seat row, right of the counter: the ground is dark there but for the numbers' plates.
    EXPECT_GT(s.count({740, 310, 1100, 360}, light), 1500);
}

// A walker shot in the arena turns red where it stands for the moment of the hit.
TEST_F(WindowTest, AShotWalkerFlashesRedOnScreen) {
    app_->prefs().setInt("npaValue", 0);  // consent answered before: no question over the round
    app_->start("arena");
    frames(2);
    World& w = app_->world();
    w.find("Player")->transform().setPosition({-4, 1.4f, -2});
    w.find("Walker2")->transform().setPosition({-4, 1.4f, 9});
    frames(40);
    // The walker stands above the player's head, 11 units ahead.
    const Area walker{590, 240, 690, 340};
    auto red = [](Vec3 c) { return c.r > 0.6f && c.g < 0.4f && c.b < 0.4f; };
    EXPECT_LT(shoot("arena-rest").count(walker, red), 30);
    w.find("Player")->get<PlayerAttack>()->SHOOT();
    auto* feedback = w.find("Walker2")->get<HitFeedback>();
    for (int i = 0; i < 60 && !feedback->flashing; ++i) frames(1);
    ASSERT_TRUE(feedback->flashing);
    EXPECT_GT(shoot("arena-flash").count(walker, red), 300);
}

TEST_F(WindowTest, ACrowdCostsNoDrawCallPerPerson) {
    app_->start("stall");
    frames(2);
    const int before = front_->stats().meshDraws;
    World& w = app_->world();
    const Template* t = app_->scenes().findTemplate("Pejalan1", nullptr);
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 30; ++i) w.spawn(*t, Vec3{float(i % 6) - 3, 0.9f, float(i / 6)}, quatIdentity());
    frames(2);
    EXPECT_GE(front_->stats().instances, 60);
    EXPECT_LE(front_->stats().meshDraws, before + 4);  // the person and its clothes, view and shadow
}

TEST_F(WindowTest, UnknownMeshDrawsABoxAndSaysSoOnce) {
    app_->start("level1");
    Object& o = app_->world().createObject("Mystery");
    o.transform().setLocalPosition(Vec3{0, 2, 3});
    o.add<MeshRenderer>().mesh = "no_such_mesh";
    frames(3);
    int lines = 0;
    for (const auto& l : Log::lines()) lines += l.find("no mesh \"no_such_mesh\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

SDL_Event mouse(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    return e;
}

TEST_F(WindowTest, AClickInTheWindowPressesAMenuButton) {
    // A window narrower than the reference aspect: the canvas is scaled and taller.
    open(1000, 700);
    if (!front_) return;
    App& app = *app_;
    app.prefs().setInt("npaValue", 0);  // consent answered before: no question over the menu
    app.start("mainmenu");
    frames(2);
    closeDailyCalendar();
    const ScreenMapping m = front_->mapping();
    EXPECT_LT(m.scale, 1.f);
    Object* button = app.world().find("Canvas/Play");
    ASSERT_NE(button, nullptr);
    const Vec2 at = m.canvasToWindow(screenCenter(*button));
    SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, at), up = mouse(SDL_MOUSEBUTTONUP, at);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    // The scene changes 0.15 s after the press.
    for (int i = 0; i < 30 && app.world().activeScene().name != "levelselect"; ++i) frames(1);
    EXPECT_EQ(app.world().activeScene().name, "levelselect");
}

SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 at, const ScreenMapping& m) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / float(m.width);
    e.tfinger.y = at.y / float(m.height);
    return e;
}

// A phone sideways (19.5:9, at two densities), the reference and a 4:3 screen: the course
// fills the window, the stick anchored bottom left stays in that corner at the reference's
// scale and is drawn there, and a thumb on it walks.
TEST_F(WindowTest, TheStickStaysInTheBottomLeftCornerAtAnyAspect) {
    for (const auto& [w, h] : {std::pair{844, 390}, std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2532, 1170}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        open(w, h);
        if (!front_) return;
        app_->start("level1");
        frames(3);
        const ScreenMapping m = front_->mapping();
        ASSERT_EQ(m.width, w);
        ASSERT_EQ(m.height, h);
        const float scale = std::min(float(w) / 1280, float(h) / 720);
        Object* stick = app_->world().find("Canvas/ControlPanel/Joystick");
        ASSERT_NE(stick, nullptr);
        // Its centre lies 200 reference units in from the left and the bottom edges.
        const Vec2 at = m.canvasToWindow(screenCenter(*stick));
        EXPECT_NEAR(at.x, 200 * scale, 1.f);
        EXPECT_NEAR(at.y, float(h) - 200 * scale, 1.f);
        Shot s = shoot("stick");
        ASSERT_EQ(s.pic.width, w);
        // The knob, light, in the middle of the pad; sky above the course at the top edge.
        const int r = static_cast<int>(25 * scale), x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        auto light = [](Vec3 c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
        EXPECT_GT(s.count({x - r, y - r, x + r, y + r}, light), 3 * r * r);
        const Vec3 sky = s.mean({w / 2 - w / 8, h / 5, w / 2 + w / 8, h / 5 + 4});
        EXPECT_GT(sky.b, sky.r + 0.1f);
        // A thumb on it, moved right: the stick reads right while held, nothing once let go.
        auto* joystick = stick->get<Joystick>();
        ASSERT_NE(joystick, nullptr);
        SDL_Event down = finger(SDL_FINGERDOWN, 7, at, m), move = finger(SDL_FINGERMOTION, 7, at + Vec2{60 * scale, 0}, m);
        SDL_PushEvent(&down);
        SDL_PushEvent(&move);
        frames(2);
        EXPECT_TRUE(joystick->held());
        EXPECT_GT(joystick->horizontal(), 0.3f);
        EXPECT_NEAR(joystick->vertical(), 0.f, 0.05f);
        SDL_Event up = finger(SDL_FINGERUP, 7, at + Vec2{60 * scale, 0}, m);
        SDL_PushEvent(&up);
        frames(2);
        EXPECT_FALSE(joystick->held());
    }
}

// A window resized by the player: the next frames lay the canvases out at the new size,
// the stick in its corner again.
TEST_F(WindowTest, AResizedWindowLaysTheUiOutAgain) {
    app_->start("level1");
    frames(2);
    SDL_SetWindowSize(front_->window().sdl(), 844, 390);
    for (int i = 0; i < 20 && front_->mapping().width != 844; ++i) {
        SDL_Delay(10);
        frames(1);
    }
    frames(1);
    const ScreenMapping m = front_->mapping();
    ASSERT_EQ(m.width, 844);
    ASSERT_EQ(m.height, 390);
    EXPECT_NEAR(Canvas::screenSize().x, 844.f * 720 / 390, 0.1f);
    EXPECT_NEAR(Canvas::screenSize().y, 720.f, 0.1f);
    const Vec2 at = m.canvasToWindow(screenCenter(*app_->world().find("Canvas/ControlPanel/Joystick")));
    EXPECT_NEAR(at.x, 200.f * 390 / 720, 1.f);
    EXPECT_NEAR(at.y, 390.f - 200.f * 390 / 720, 1.f);
    EXPECT_EQ(shoot("resized").pic.width, 844);
}

// Held upright the game asks to be turned sideways, and a press on what lies under the
// notice does nothing.
TEST_F(WindowTest, HeldUprightTheGameAsksToBeTurned) {
    open(390, 844);
    if (!front_) return;
    app_->prefs().setInt("npaValue", 0);
    app_->start("mainmenu");
    frames(3);
    closeDailyCalendar();
    Shot s = shoot("upright");
    // The notice's deep blue over the whole window, its light letters across the middle.
    const Vec3 top = s.mean({0, 0, 390, 200}), bottom = s.mean({0, 644, 390, 844});
    for (Vec3 c : {top, bottom}) {
        EXPECT_NEAR(c.r, 0.1f, 0.03f);
        EXPECT_NEAR(c.b, 0.24f, 0.03f);
    }
    EXPECT_GT(s.count({20, 372, 370, 472}, [](Vec3 c) { return c.r > 0.8f && c.g > 0.8f; }), 300);
    const ScreenMapping m = front_->mapping();
    const Vec2 play = m.canvasToWindow(screenCenter(*app_->world().find("Canvas/Play")));
    SDL_Event down = finger(SDL_FINGERDOWN, 3, play, m), up = finger(SDL_FINGERUP, 3, play, m);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    frames(30);
    EXPECT_EQ(app_->world().activeScene().name, "mainmenu");
}

TEST_F(WindowTest, AFullScreenAdCoversTheGameUntilItsCloseButton) {
    App& app = *app_;
    app.start("mainmenu");
    frames(2);
    auto* sims = ad_overlay::simulators(app.world().ads());
    ASSERT_NE(sims, nullptr);
    std::shared_ptr<PrimaryAd> ad;
    sims->primary().loadInterstitial("ca-app-test/inter", {}, [&](std::shared_ptr<PrimaryAd> a, std::optional<std::string>) { ad = a; });
    frames(2);
    ASSERT_TRUE(ad);
    bool closed = false;
    ad->events.closed = [&] { closed = true; };
    ad->show({});
    frames(30);  // windowed play holds it up
    ASSERT_NE(sims->showing(), nullptr);
    Shot s = shoot("ad");
    EXPECT_GT(s.count({200, 200, 1080, 600}, dark), 880 * 400 * 8 / 10);
    const ScreenMapping m = front_->mapping();
    // A press on the menu's PLAY button under it reaches nothing.
    const Vec2 play = m.canvasToWindow(screenCenter(*app.world().find("Canvas/Play")));
    SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, play), up = mouse(SDL_MOUSEBUTTONUP, play);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    frames(30);
    EXPECT_EQ(app.world().activeScene().name, "mainmenu");
    EXPECT_FALSE(closed);
    const Vec2 close = m.canvasToWindow(ad_overlay::closeButtonRect().center());
    down = mouse(SDL_MOUSEBUTTONDOWN, close);
    SDL_PushEvent(&down);
    frames(3);
    EXPECT_TRUE(closed);
    EXPECT_EQ(sims->showing(), nullptr);
}

// A fresh install: the consent question alone over the menu (the calendar raised with it
// waits undrawn) and no banner over its buttons; once it is answered and the calendar is
// closed, the banner is back.
TEST_F(WindowTest, OnePromptAtATimeAndNoBannerOverIt) {
    App& app = *app_;
    app.start("mainmenu");
    frames(3);
    auto* sims = ad_overlay::simulators(app.world().ads());
    ASSERT_NE(sims, nullptr);
    auto banner = sims->primary().createBanner("ca-app-test/banner", BannerSize{320, 50}, BannerPlace{});
    banner->load({});
    frames(3);
    ASSERT_EQ(sims->banners().size(), 1u);
    ASSERT_NE(app.world().prompts().shown(), nullptr);
    EXPECT_EQ(app.world().prompts().shown()->name(), "PanelGdpr");
    ASSERT_NE(app.world().find("DailyCalendar"), nullptr);

    const ScreenMapping m = front_->mapping();
    const Rect strip = ad_overlay::bannerRect(sims->banners().front());
    const Vec2 a = m.canvasToWindow({strip.x, strip.y + strip.height}), b = m.canvasToWindow({strip.x + strip.width, strip.y});
    const Area bannerArea{int(a.x) + 4, int(a.y) + 4, int(b.x) - 4, int(b.y) - 4};
    auto paper = [](Vec3 v) { return v.r > 0.85f && v.g > 0.85f && v.b > 0.8f; };
    const int bannerPixels = (bannerArea.x1 - bannerArea.x0) * (bannerArea.y1 - bannerArea.y0);
    auto green = [](Vec3 v) { return v.g > 0.7f && v.r < 0.6f && v.b < 0.55f; };
    const Vec2 claim = m.canvasToWindow(screenCenter(*app.world().find("DailyCalendar/Board/Day01/Claim")));
    const Area claimArea{int(claim.x) - 60, int(claim.y) - 12, int(claim.x) + 60, int(claim.y) + 12};

    Shot asked = shoot("consent");
    EXPECT_LT(asked.count(bannerArea, paper), bannerPixels / 10);
    EXPECT_LT(asked.count(claimArea, green), 100);

    const Vec2 yes = m.canvasToWindow(screenCenter(*app.world().find("PanelGdpr/Backdrop/Window/Yes")));
    SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, yes), up = mouse(SDL_MOUSEBUTTONUP, yes);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    frames(3);
    EXPECT_EQ(app.prefs().getInt("npaValue", 1), 0);
    Shot calendar = shoot("calendar-after-consent");
    EXPECT_GT(calendar.count(claimArea, green), 1500);
    EXPECT_LT(calendar.count(bannerArea, paper), bannerPixels / 10);

    closeDailyCalendar();
    EXPECT_EQ(app.world().prompts().shown(), nullptr);
    Shot menu = shoot("menu-with-banner");
    EXPECT_GT(menu.count(bannerArea, paper), bannerPixels * 8 / 10);
}

TEST_F(WindowTest, FocusLossAndMinimisingPauseClosingQuits) {
    app_->start("level1");
    const Uint32 id = SDL_GetWindowID(front_->window().sdl());
    auto push = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = id;
        SDL_PushEvent(&e);
        return front_->pump(&app_->world());
    };
    // The display's own events of a new window come first; then a known state: shown, focused.
    for (int i = 0; i < 5; ++i) {
        SDL_Delay(20);
        front_->pump(&app_->world());
    }
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    push(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(push(SDL_WINDOWEVENT_FOCUS_LOST).pause, 1);
    EXPECT_EQ(push(SDL_WINDOWEVENT_MINIMIZED).pause, -1);  // still paused
    EXPECT_EQ(push(SDL_WINDOWEVENT_FOCUS_GAINED).pause, -1);
    EXPECT_EQ(push(SDL_WINDOWEVENT_RESTORED).pause, 0);
    EXPECT_TRUE(push(SDL_WINDOWEVENT_CLOSE).quit);
}

TEST(WindowRun, ScreenshotCommandWritesAPictureOfTheRequestedSize) {
    const fs::path dir = fs::temp_directory_path() / ("lompat-window-run-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream f(dir / "shots.scn");
        f << "scene level1\nstep 3\nscreenshot out/level1.png\n";
    }
    std::ostringstream out, err;
    int code = runScenarioInWindow((dir / "shots.scn").string(), "", LOMPAT_CONTENT_DIR, false, 640, 360, out, err);
    if (code == 2 && err.str().find("no display") != std::string::npos) {
        if (inCi()) FAIL() << err.str();
        GTEST_SKIP() << err.str() << "window tests skipped";
    }
    ASSERT_EQ(code, 0) << err.str();
    Picture pic;
    std::string error;
    ASSERT_TRUE(readPicture((dir / "out/level1.png").string(), pic, error)) << error;
    EXPECT_EQ(pic.width, 640);
    EXPECT_EQ(pic.height, 360);
    fs::remove_all(dir);
}

// A picture made at run time (the downloaded dialog picture) is uploaded and drawn over its
// element's rectangle; a new picture in the same element replaces it.
TEST_F(WindowTest, ADialogPictureMadeAtRunTimeIsDrawn) {
    app_->prefs().setInt("npaValue", 0);
    app_->start("mainmenu");
    frames(1);
    Object* panel = app_->world().find("AdManager/DialogCanvas/Panel_Dialog_Gambar");
    Object* element = app_->world().find("AdManager/DialogCanvas/Panel_Dialog_Gambar/Window/Picture");
    ASSERT_TRUE(panel && element);
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        auto p = std::make_shared<Picture>();
        p->width = 8;
        p->height = 4;
        for (int i = 0; i < 32; ++i) p->rgba.insert(p->rgba.end(), {r, g, b, 255});
        return p;
    };
    const Vec2 c = front_->mapping().canvasToWindow(screenCenter(*element));
    const Area middle{static_cast<int>(c.x) - 200, static_cast<int>(c.y) - 100, static_cast<int>(c.x) + 200, static_cast<int>(c.y) + 100};
    element->get<Image>()->picture = solid(230, 20, 20);
    panel->setActive(true);
    frames(2);
    Vec3 red = shoot("dialog-red").mean(middle);
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.2f);
    element->get<Image>()->picture = solid(20, 20, 230);
    frames(2);
    Vec3 blue = shoot("dialog-blue").mean(middle);
    EXPECT_GT(blue.b, 0.8f);
    EXPECT_LT(blue.r, 0.2f);
}

}  // namespace
}  // namespace lompat
