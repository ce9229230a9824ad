// Pictures decoded from memory: a downloaded dialog image, or a picture file read whole.
// The bytes are outside input, so the size they declare is checked before any pixel is
// decoded (memory never follows a header that claims a huge picture), and the decoders'
// own limits hold the rest: libpng refuses image data beyond what the declared size needs
// and oversized chunks, libjpeg-turbo refuses more scans than a real progressive file has.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lompat {

class Settings;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first
};

struct PictureLimits {
    std::size_t maxBytes = 2097152;      // the encoded picture
    std::int64_t maxPixels = 4194304;    // width times height
    int maxSide = 4096;                  // what every GL 3.3 driver uploads
    int maxScans = 500;                  // of a progressive JPEG (real ones have about 10)
    double maxSeconds = 2;               // of one decode, off the main thread
};

// The dialog picture's limits from the settings dialogImageMaxBytes and dialogImageMaxPixels.
PictureLimits dialogPictureLimitsFrom(const Settings& settings);

// Decodes a PNG or JPEG. False with the reason (empty, over a cap, not a PNG or JPEG,
// a declared size of zero, undecodable, over the time limit, stopped); `out` is left as it
// was then. A set `stop` ends the decode at its next row or scan.
bool decodePicture(std::string_view bytes, const PictureLimits& limits, Picture& out, std::string& error,
                   const std::atomic<bool>* stop = nullptr);

// One decode on a thread of its own. Polled through done() like an HTTP request; once done
// it holds a picture or the reason there is none. Dropping it stops the decode at its next
// row or scan, and nothing waits for that: the thread owns what it works on.
class PictureDecode {
public:
    struct State;
    explicit PictureDecode(std::shared_ptr<State> state, bool waitAtFirstLook);
    ~PictureDecode();
    PictureDecode(const PictureDecode&) = delete;
    PictureDecode& operator=(const PictureDecode&) = delete;

    bool done() const;
    // Read these only once done() is true.
    std::shared_ptr<Picture> picture() const;  // null when refused
    const std::string& error() const;

private:
    std::shared_ptr<State> state_;
    bool waitAtFirstLook_;
};

// Starts picture decodes. Scripted runs are frame-exact, as scripted HTTP answers at once:
// there a decode's first done() waits for it (never past its time limit). Real play never
// waits.
class PictureDecoder {
public:
    std::unique_ptr<PictureDecode> start(std::string bytes, const PictureLimits& limits);
    void setFrameExact(bool exact) { frameExact_ = exact; }
    bool frameExact() const { return frameExact_; }

private:
    bool frameExact_ = true;
};

}  // namespace lompat
