// Read-only questions the browser test asks the running page, through Module.ccall:
//   lompat_query("position tag:PLAYER y")  any scenario expression, as `print` shows it
//   lompat_ui_centre("Canvas/Play")        "X Y": the element's centre in canvas-element
//                                           pixels (origin top-left), so a touch lands on it
//   lompat_frames()                         the frames the game has run
//   lompat_render_stats()                   the last drawn frame's draw calls, instances,
//                                           vertices and UI pixels
//   lompat_test_request(url, maxBody)       a request through the page's own kind of client
//                                           (bundled pages, or the browser's fetch), with
//                                           a body cap; lompat_test_answer() reports it
//                                           once done, as JSON
// A failure reads "error: ...". Nothing here changes the game.
#include "web/test_hooks.h"

#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/scenario/expressions.h"
#include "app/scenario/runner.h"
#include "app/scenario/words.h"
#include "engine/platform/network_http.h"
#include "engine/ui/ui.h"
#include "engine/window/front_end.h"

namespace {

lompat::App* hookedApp = nullptr;
lompat::FrontEnd* hookedFront = nullptr;
std::string answer;  // the text handed to the page: it lives until the next question
std::unique_ptr<lompat::NetworkHttp> testClient;
std::shared_ptr<lompat::HttpRequest> testRequest;

const char* reply(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

namespace lompat {

void attachTestHooks(App& app, FrontEnd& front) {
    hookedApp = &app;
    hookedFront = &front;
}

}  // namespace lompat

extern "C" EMSCRIPTEN_KEEPALIVE const char* lompat_query(const char* text) {
    using namespace lompat;
    if (!hookedApp) return reply("error: the game has not started");
    std::vector<Token> tokens;
    std::string error;
    if (!tokenize(text, tokens, error)) return reply("error: " + error);
    Expr e;
    if (!parseExpr(tokens, hookedApp->registry(), e, error)) return reply("error: " + error);
    std::ostringstream out, err;
    ScenarioRunner runner(*hookedApp, "", out, err);
    Value value;
    if (!runner.evaluate(e, value, error)) return reply("error: " + error);
    return reply(value.show());
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lompat_ui_centre(const char* path) {
    using namespace lompat;
    if (!hookedApp || !hookedFront) return reply("error: the game has not started");
    const Object* o = findObject(hookedApp->world(), path);
    if (!o) return reply(std::string("error: no object ") + path);
    if (!o->activeInHierarchy()) return reply(std::string("error: ") + path + " is not shown");
    const auto* rect = o->get<RectTransform>();
    if (!rect) return reply(std::string("error: ") + path + " has no RectTransform");
    const ScreenMapping m = hookedFront->mapping();
    const Vec2 at = m.canvasToWindow(rect->screenRect().center());
    return reply(std::to_string(at.x) + " " + std::to_string(at.y));
}

extern "C" EMSCRIPTEN_KEEPALIVE double lompat_frames() {
    return hookedApp ? static_cast<double>(hookedApp->world().time().frameCount) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lompat_render_stats() {
    if (!hookedFront) return reply("error: the game has not started");
    const lompat::RenderStats& s = hookedFront->stats();
    return reply("draw calls " + std::to_string(s.drawCalls) + ", instances " + std::to_string(s.instances) + ", vertices " +
                 std::to_string(s.vertices) + ", UI pixels " + std::to_string(s.uiPixels));
}

extern "C" EMSCRIPTEN_KEEPALIVE void lompat_test_request(const char* url, int maxBody) {
    using namespace lompat;
    testRequest.reset();
    if (!hookedApp) return;
    HttpLimits limits;
    limits.maxBody = static_cast<std::size_t>(maxBody);
    testClient = std::make_unique<NetworkHttp>(limits, hookedApp->pagesDir());
    testRequest = testClient->get(url);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lompat_test_answer() {
    nlohmann::json j;
    j["done"] = testRequest && testRequest->done();
    if (j["done"]) {
        j["status"] = testRequest->status();
        j["bytes"] = testRequest->body().size();
        if (testRequest->error()) j["error"] = *testRequest->error();
    }
    return reply(j.dump());
}
