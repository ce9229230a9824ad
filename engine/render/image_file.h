// PNG pictures: reading one for an Image (bounded, from content/ only) and writing a
// screenshot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/picture.h"

namespace lompat {

// Reads a PNG or JPEG file up to 4096 x 4096 through the same decoder as downloaded
// pictures; false with a reason.
bool readPicture(const std::string& path, Picture& out, std::string& error);
// Writes rows given bottom first (as OpenGL reads them) as a PNG, top first.
bool writePngBottomUp(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error);
// A path under the content folder for a scene's picture name; empty when the name would
// leave the folder (absolute, or with ..).
std::string contentPicturePath(const std::string& contentDir, const std::string& name);

}  // namespace lompat
