// Picture files: read through the picture decoder, screenshots written by stb_image_write.
#include "engine/render/image_file.h"

#include <filesystem>
#include <fstream>

#include <stb_image_write.h>

namespace lompat {

// Moves pictures between disk and memory, and turns a scene's picture name into a path. Reading
// checks the file's kind and size before it loads the bytes, then leaves the pixels to
// decodePicture. Writing checks that the buffer holds the whole frame, makes the parent folder and
// hands the rows to stb_image_write.
bool readPicture(const std::string& path, Picture& out, std::string& error) {
    constexpr PictureLimits kFileLimits{std::size_t{64} << 20, std::int64_t{4096} * 4096, 4096};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": not a picture file";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // Tested before the buffer is made, so an oversized file never takes up its memory; exactly
    // 67108864 bytes (64 MiB) still passes.
    if (ec || size > kFileLimits.maxBytes) {
        error = path + ": not a picture (over " + std::to_string(kFileLimits.maxBytes) + " bytes or unreadable)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = path + ": cannot be read";
        return false;
    }
    std::string why;
    if (!decodePicture(bytes, kFileLimits, out, why)) {
        error = path + ": " + why;
        return false;
    }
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
    // This is a global setting of stb_image_write and stays on for later writes.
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
    // Whole components are compared, so a/../b.png is refused although it would stay inside, while
    // a..b.png passes.
    for (const auto& part : p)
        if (part == "..") return {};
    return (std::filesystem::path(contentDir) / p).string();
}

}  // namespace lompat
