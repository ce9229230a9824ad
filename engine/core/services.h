// The platform services a world hands to its components. They live in engine/platform,
// where the app builds them (PlatformServices); the world keeps only these pointers. A
// world made without them has none, for components that need no platform.
#pragma once

namespace lompat {

class PrefStore;
class HttpClient;
class Os;
class Settings;
class AdServices;
class MainThreadQueue;
class PictureDecoder;

struct Services {
    PrefStore* prefs = nullptr;
    HttpClient* http = nullptr;
    Os* os = nullptr;
    Settings* settings = nullptr;
    AdServices* ads = nullptr;  // ad networks, consent and review
    // Where the platform's callbacks queue up for the main thread; the world's own when null.
    MainThreadQueue* mainThread = nullptr;
    PictureDecoder* pictures = nullptr;  // decodes of outside pictures, off the main thread
};

}  // namespace lompat
