// Read-only questions the browser test asks the running page, through Module.ccall:
//   lompat_query("position tag:PLAYER y")  any scenario expression, as `print` shows it
//   lompat_ui_centre("Canvas/Play")        "X Y": the element's centre in canvas-element
//                                           pixels (origin top-left), so a touch lands on it
//   lompat_frames()                         the frames the game has run
//   lompat_render_stats()                   the last drawn frame's draw calls, instances,
//                                           vertices and UI pixels
// A failure reads "error: ...". Nothing here changes the game.
#include "web/test_hooks.h"

#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/scenario/expressions.h"
#include "app/scenario/runner.h"
#include "app/scenario/words.h"
#include "engine/ui/ui.h"
#include "engine/window/front_end.h"

namespace {

lompat::App* hookedApp = nullptr;
lompat::FrontEnd* hookedFront = nullptr;
std::string answer;  // the text handed to the page: it lives until the next question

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
