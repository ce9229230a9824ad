// The glyph atlas over stb_truetype's packer.
#include "engine/render/font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace lompat {

namespace {
// Rasterises glyphs on demand into one atlas shared by all pixel sizes, and answers metrics and
// quads from it. Each query goes through a per-size lookup that packs a size on its first use and
// marks the atlas dirty; the texture sees those glyphs only after the next upload. A font must be
// loaded before any query, with a GL context current. When room runs out, the atlas is emptied and
// sizes are packed again as they are asked for.
constexpr int kFirst = 32;
constexpr int kCount = 224;  // up to U+00FF
// Beyond Latin-1, the one symbol the content draws: the black circle of a coin.
constexpr std::uint32_t kCircle = 0x25CF;
// Slots 0 to 223 hold U+0020 to U+00FF, and slot 224 holds the circle.
constexpr int kSlots = kCount + 1;

// Packs the Latin-1 range and the circle into chars.
bool packAll(stbtt_pack_context& pack, const unsigned char* font, int pixelSize, stbtt_packedchar* chars) {
    // STBTT_POINT_SIZE makes the packer scale by the em square, which matches the em scale used
    // for the line metrics.
    const float size = STBTT_POINT_SIZE(float(pixelSize));
    return stbtt_PackFontRange(&pack, font, 0, size, kFirst, kCount, chars) &&
           stbtt_PackFontRange(&pack, font, 0, size, static_cast<int>(kCircle), 1, chars + kCount);
}
}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
    stbtt_pack_context pack{};
    // True between stbtt_PackBegin and stbtt_PackEnd, so that the packer's memory is released
    // exactly when there is some.
    bool packing = false;
};

struct Font::Size {
    stbtt_packedchar chars[kSlots];
    float ascent = 0, line = 0;
};

Font::Font() : impl_(std::make_unique<Impl>()) {
    sizes_.reserve(kMostSizes);
    // -1 marks a pixel size that is not packed; other values index `sizes_`.
    slot_.fill(-1);
}

Font::~Font() {
    if (impl_->packing) stbtt_PackEnd(&impl_->pack);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool Font::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the font " + path;
        return false;
    }
    // The bytes stay in a member because stb_truetype keeps a pointer to them instead of a copy.
    file_.assign(std::istreambuf_iterator<char>(in), {});
    if (!stbtt_InitFont(&impl_->info, file_.data(), stbtt_GetFontOffsetForIndex(file_.data(), 0))) {
        error = "not a font: " + path;
        return false;
    }
    atlas_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, atlas_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Comes after `atlas_` has its full size, since the packer holds on to the buffer's address.
    reset();
    return true;
}

// Forgets every packed size. References from size() and texture coordinates handed out earlier no
// longer match the atlas afterwards.
void Font::reset() {
    if (impl_->packing) stbtt_PackEnd(&impl_->pack);
    std::fill(atlas_.begin(), atlas_.end(), 0);
    // Two texels between glyphs: quads reach one past their glyph for the halo, which
    // looks one further.
    stbtt_PackBegin(&impl_->pack, atlas_.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr);
    impl_->packing = true;
    sizes_.clear();
    slot_.fill(-1);
    dirty_ = true;
}

Font::Size& Font::size(int pixelSize) {
    // Keeps the index into `slot_` in range; a request for 0 is served as size 1.
    pixelSize = std::clamp(pixelSize, 1, kLargest);
    if (slot_[pixelSize] >= 0) return sizes_[static_cast<std::size_t>(slot_[pixelSize])];
    // Room for the sizes was made up front, so a text of a size first seen mid-game
    // (a customer's order card) does not allocate; past that, the atlas starts afresh.
    if (sizes_.size() == kMostSizes) reset();
    Size& s = sizes_.emplace_back();
    if (!packAll(impl_->pack, file_.data(), pixelSize, s.chars)) {
        // The atlas is full (many sizes after resizing): start it afresh with this size.
        reset();
        // The reset destroyed the entry `s` refers to, so a new one is added and reached through
        // `sizes_` from here on.
        sizes_.emplace_back();
        packAll(impl_->pack, file_.data(), pixelSize, sizes_.back().chars);
    }
    Size& made = sizes_.back();
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, float(pixelSize));
    made.ascent = float(ascent) * scale;
    // Descent is normally negative, so subtracting it adds height: 800, -200 and 100 font units at
    // a scale of 0.02 give a line of 22 pixels.
    made.line = float(ascent - descent + gap) * scale;
    // Recorded only now, because a reset on the way here would have wiped it.
    slot_[pixelSize] = static_cast<std::int16_t>(sizes_.size() - 1);
    dirty_ = true;
    return made;
}

void Font::prepare(int pixelSize) { size(pixelSize); }

void Font::upload() {
    if (!dirty_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlasSize, kAtlasSize, GL_RED, GL_UNSIGNED_BYTE, atlas_.data());
    dirty_ = false;
}

float Font::ascent(int pixelSize) { return size(pixelSize).ascent; }
float Font::lineHeight(int pixelSize) { return size(pixelSize).line; }

static int slot(std::uint32_t cp) {
    if (cp == kCircle) return kCount;
    // Control codes and characters outside the packed range are drawn as a question mark, slot 63
    // - 32 = 31.
    if (cp < kFirst || cp >= kFirst + kCount || (cp >= 127 && cp < 160)) return '?' - kFirst;
    return static_cast<int>(cp) - kFirst;
}

float Font::advance(int pixelSize, std::uint32_t codepoint) { return size(pixelSize).chars[slot(codepoint)].xadvance; }

GlyphQuad Font::glyph(int pixelSize, std::uint32_t codepoint, float& penX) {
    stbtt_aligned_quad q;
    float y = 0;
    // Moves `penX` on by the glyph's advance. With y at 0 the quad is relative to the baseline,
    // and the last argument 0 keeps fractional positions.
    stbtt_GetPackedQuad(size(pixelSize).chars, kAtlasSize, kAtlasSize, slot(codepoint), &penX, &y, &q, 0);
    return GlyphQuad{q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1};
}

// Decodes one UTF-8 character and moves `i` past it. `i` must be inside the text on entry; at
// least one byte is consumed, so a loop over the text ends even on malformed input.
std::uint32_t Font::nextCodepoint(std::string_view t, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return '?';
    // Keeps the lead byte's payload bits. For C3 A9, C3 & 1F is 3, and 3 << 6 | 29 gives E9, the
    // letter é.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A byte that does not continue the sequence is left unread, so the next call decodes it
        // as a character of its own.
        if (i >= t.size() || (byte(i) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

}  // namespace lompat
