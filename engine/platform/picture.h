// Pictures decoded from memory: a downloaded dialog image, or a picture file read whole.
// The bytes are outside input, so the size they declare is checked before any pixel is
// decoded: memory never follows a header that claims a huge picture.
#pragma once
#include <cstddef>
#include <cstdint>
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
};

// The dialog picture's limits from the settings dialogImageMaxBytes and dialogImageMaxPixels.
PictureLimits dialogPictureLimitsFrom(const Settings& settings);

// Decodes a PNG or JPEG. False with the reason (empty, over a cap, not a PNG or JPEG,
// a declared size of zero, undecodable); `out` is left as it was then.
bool decodePicture(std::string_view bytes, const PictureLimits& limits, Picture& out, std::string& error);

}  // namespace lompat
