// Picture decoding over stb_image, from memory only.
#include "engine/platform/picture.h"

#include <climits>

#include <stb_image.h>

#include "engine/platform/settings.h"

namespace lompat {

namespace {
bool isPng(std::string_view b) { return b.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8)); }
bool isJpeg(std::string_view b) { return b.starts_with("\xff\xd8\xff"); }
std::string reason(const char* fallback) {
    const char* r = stbi_failure_reason();
    return r ? r : fallback;
}
}  // namespace

PictureLimits dialogPictureLimitsFrom(const Settings& s) {
    PictureLimits l;
    l.maxBytes = static_cast<std::size_t>(s.ranged("dialogImageMaxBytes", static_cast<double>(l.maxBytes)));
    l.maxPixels = static_cast<std::int64_t>(s.ranged("dialogImageMaxPixels", static_cast<double>(l.maxPixels)));
    return l;
}

bool decodePicture(std::string_view bytes, const PictureLimits& limits, Picture& out, std::string& error) {
    if (bytes.empty()) return error = "empty body", false;
    if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return error = std::to_string(bytes.size()) + " bytes, over the cap of " + std::to_string(limits.maxBytes), false;
    // Only the two formats pictures are served in: stb_image would also take a few
    // formats with no signature at all, which random bytes can pass for.
    if (!isPng(bytes) && !isJpeg(bytes)) return error = "not a PNG or JPEG picture", false;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels))
        return error = "unreadable picture header (" + reason("no reason given") + ")", false;
    if (w <= 0 || h <= 0) return error = "declared size of zero", false;
    const std::int64_t pixels = static_cast<std::int64_t>(w) * h;
    if (w > limits.maxSide || h > limits.maxSide || pixels > limits.maxPixels)
        return error = "declared size " + std::to_string(w) + " x " + std::to_string(h) + ", over the cap of " +
                       std::to_string(limits.maxPixels) + " pixels and " + std::to_string(limits.maxSide) + " a side",
               false;
    int dw = 0, dh = 0;
    stbi_uc* pixelsRgba = stbi_load_from_memory(data, length, &dw, &dh, &channels, 4);
    if (!pixelsRgba) return error = "cannot be decoded (" + reason("no reason given") + ")", false;
    // The header and the decoder read the same bytes; a mismatch would be a decoder fault.
    if (dw != w || dh != h) {
        stbi_image_free(pixelsRgba);
        return error = "decoded size differs from the declared one", false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixelsRgba, pixelsRgba + static_cast<std::size_t>(pixels) * 4);
    stbi_image_free(pixelsRgba);
    return true;
}

}  // namespace lompat
