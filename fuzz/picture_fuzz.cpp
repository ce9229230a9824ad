// The picture decoder over any bytes, with the dialog picture's caps as the game uses them.
// A refused picture is fine; a crash, a sanitizer report, a hang or memory beyond the
// caps is not, and a decoded picture holds exactly its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const lompat::PictureLimits limits;  // the built-in dialog caps
    lompat::Picture picture;
    std::string error;
    if (lompat::decodePicture(std::string_view(reinterpret_cast<const char*>(data), size), limits, picture, error)) {
        const std::int64_t pixels = static_cast<std::int64_t>(picture.width) * picture.height;
        if (picture.width <= 0 || picture.height <= 0 || pixels > limits.maxPixels ||
            picture.rgba.size() != static_cast<std::size_t>(pixels) * 4)
            std::abort();
    } else if (error.empty()) {
        std::abort();  // every refusal names its reason
    }
    return 0;
}
