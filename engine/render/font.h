// Text with stb_truetype: glyphs of one font packed into one atlas texture at every pixel
// size in use, so all text of a frame draws from one texture. Latin-1 is covered;
// other characters show as '?'.
#pragma once
#include <cstdint>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl_dialect.h"

#include "engine/math/math.h"

namespace lompat {

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, y down from the baseline
    float s0, t0, s1, t1;  // atlas coordinates
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads the font file and makes the atlas texture; needs a current GL context.
    bool load(const std::string& path, std::string& error);
    GLuint texture() const { return texture_; }

    // Makes sure the glyphs of this pixel size are in the atlas (uploaded before drawing).
    void prepare(int pixelSize);
    void upload();
    // Metrics at a prepared size, in pixels.
    float ascent(int pixelSize);
    float lineHeight(int pixelSize);
    float advance(int pixelSize, std::uint32_t codepoint);
    // The glyph's quad with the pen at (x, baseline 0); the pen moves on by its advance.
    GlyphQuad glyph(int pixelSize, std::uint32_t codepoint, float& penX);

    // The next code point of UTF-8 text; invalid bytes read as '?'.
    static std::uint32_t nextCodepoint(std::string_view text, std::size_t& i);

private:
    struct Size;
    Size& size(int pixelSize);
    void reset();

    std::vector<unsigned char> file_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    // The packed sizes, and each pixel size's place among them (-1: not packed).
    static constexpr int kLargest = 255;
    static constexpr std::size_t kMostSizes = 32;
    std::vector<Size> sizes_;
    std::array<std::int16_t, kLargest + 1> slot_{};
    std::vector<unsigned char> atlas_;
    GLuint texture_ = 0;
    bool dirty_ = false;

public:
    static constexpr int kAtlasSize = 2048;
};

}  // namespace lompat
