// Picture files over stb_image and stb_image_write.
#include "engine/render/image_file.h"

#include <filesystem>

#include <stb_image.h>
#include <stb_image_write.h>

namespace lompat {

bool readPicture(const std::string& path, Picture& out, std::string& error) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info(path.c_str(), &w, &h, &n)) {
        error = path + ": not a picture (" + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable") + ")";
        return false;
    }
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
        error = path + ": pictures are at most 4096 x 4096";
        return false;
    }
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        error = path + ": cannot be decoded";
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool writePngBottomUp(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    if (rgba.size() < row * static_cast<std::size_t>(height)) {
        error = "no frame to write";
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), static_cast<int>(row))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string contentPicturePath(const std::string& contentDir, const std::string& name) {
    std::filesystem::path p(name);
    if (name.empty() || p.is_absolute()) return {};
    for (const auto& part : p)
        if (part == "..") return {};
    return (std::filesystem::path(contentDir) / p).string();
}

}  // namespace lompat
