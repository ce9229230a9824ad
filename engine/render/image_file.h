// PNG pictures: reading one for an Image (bounded, from content/ only) and writing a
// screenshot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lompat {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first
};

// Reads a PNG (or another format stb_image knows) up to 4096 x 4096; false with a reason.
bool readPicture(const std::string& path, Picture& out, std::string& error);
// Writes rows given bottom first (as OpenGL reads them) as a PNG, top first.
bool writePngBottomUp(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error);
// A path under the content folder for a scene's picture name; empty when the name would
// leave the folder (absolute, or with ..).
std::string contentPicturePath(const std::string& contentDir, const std::string& name);

}  // namespace lompat
