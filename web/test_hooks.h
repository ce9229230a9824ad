// What the browser test reads back from the running page (web/test_hooks.cpp).
#pragma once

namespace lompat {

class App;
class FrontEnd;

// The page's app and front-end, once they run; the hooks answer an error before that.
void attachTestHooks(App& app, FrontEnd& front);

}  // namespace lompat
