// UI drawing: rounded rectangles by distance field, glyphs from the atlas, pictures.
#include "engine/render/ui_renderer.h"

#include "engine/render/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/image_file.h"
#include "engine/ui/joystick.h"
#include "engine/ui/prompts.h"

namespace lompat {

namespace {

// Positions arrive in canvas units with y up. Scaling by uScale gives window pixels, and dividing
// by the viewport gives clip space: x 640 at scale 1.5 is pixel 960, which is clip 0 on a 1920
// wide window. The locations here must match the floatAttribute calls in init().
const char* kUiVertex = R"(
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocal;
layout(location = 3) in vec3 aShape;
layout(location = 4) in vec4 aRim;
layout(location = 5) in vec3 aExtra;
uniform vec2 uViewport;
uniform float uScale;
out vec2 vUv;
out vec4 vColor;
out vec4 vLocal;
out vec3 vShape;
out vec4 vRim;
out vec3 vExtra;
void main() {
    vec2 px = aPosUv.xy * uScale;
    gl_Position = vec4(px / uViewport * 2.0 - 1.0, 0.0, 1.0);
    vUv = aPosUv.zw;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vRim = aRim;
    vExtra = aExtra;
}
)";

// Built once per kind of quad (SHADER): flat colour, glyph with its halo, picture, and the
// edge of a rounded rectangle with its rim and drop shadow. A software rasterizer runs
// every branch of a shader for every pixel, so each quad pays only for what its kind needs.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vLocal;   // position from the rectangle's centre, its half size
in vec3 vShape;   // corner radius, shadow softness, unused
in vec4 vRim;     // rim colour; a glyph's halo colour
in vec3 vExtra;   // rim width, shadow drop, shadow alpha
uniform sampler2D uTexture;
uniform float uScale;
uniform vec2 uTexel;
out vec4 fragColor;

float box(vec2 p, vec2 h, float r) {
    vec2 q = abs(p) - h + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// a over b, both with straight alpha.
vec4 over(vec4 a, vec4 b) {
    float alpha = a.a + b.a * (1.0 - a.a);
    return vec4((a.rgb * a.a + b.rgb * b.a * (1.0 - a.a)) / max(alpha, 1e-4), alpha);
}

void main() {
#if SHADER == 0
    fragColor = vColor;
#elif SHADER == 1
    float a = texture(uTexture, vUv).r;
    float h = max(max(texture(uTexture, vUv + uTexel).r, texture(uTexture, vUv - uTexel).r),
                  max(texture(uTexture, vUv + vec2(uTexel.x, -uTexel.y)).r, texture(uTexture, vUv + vec2(-uTexel.x, uTexel.y)).r));
    fragColor = over(vec4(vColor.rgb, vColor.a * a), vec4(vRim.rgb, vRim.a * h));
#elif SHADER == 2
    fragColor = vColor * texture(uTexture, vUv);
#else
    // Signed distance in canvas units; edges smoothed over a pixel.
    vec4 c = vColor;
    float d = box(vLocal.xy, vLocal.zw, vShape.x);
    float pixel = 1.0 / uScale;
    c = mix(vRim, c, vExtra.x > 0.0 ? clamp(0.5 - (d + vExtra.x) / pixel, 0.0, 1.0) : 1.0);
    c.a *= clamp(0.5 - d / pixel, 0.0, 1.0);
    float ds = box(vLocal.xy - vec2(0.0, -vExtra.y), vLocal.zw, vShape.x);
    float shade = (1.0 - smoothstep(-vShape.y, vShape.y, ds)) * vExtra.z;
    c = over(c, vec4(0.0, 0.0, 0.0, shade));
    fragColor = c;
#endif
}
)";

Color times(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color withAlpha(Color c, float a) { return Color{c.r, c.g, c.b, c.a * a}; }
// The weights add up to 1, so white gives 1 and black 0. text() compares the result with 0.5 to
// choose a light or a dark halo.
float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Measured in canvas units, a little under the 1280 x 720 reference. element() draws such an image
// with square corners, so it becomes one flat quad that can hide what was gathered before it.
bool isFullScreen(const Rect& r) { return r.width >= 1200 && r.height >= 680; }

// Looks at every fourth byte from the fourth on, the alpha of each RGBA pixel. One value below 255
// is enough to make rect() treat the picture as see-through.
bool opaque(const Picture& pic) {
    for (std::size_t i = 3; i < pic.rgba.size(); i += 4)
        if (pic.rgba[i] != 255) return false;
    return true;
}

}  // namespace

// The GL context must still be current here. A zero in pictures_ marks a name whose picture could
// not be loaded and has nothing to delete, while runtime_ gets an entry only after an upload.
UiRenderer::~UiRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    for (auto& [name, tex] : pictures_)
        if (tex) glDeleteTextures(1, &tex);
    for (RuntimeTexture& t : runtime_) glDeleteTextures(1, &t.texture);
}

// Needs a current GL context. The first step that fails ends the setup with false and passes its
// reason on in error.
bool UiRenderer::init(const std::string& contentDir, const std::string& fontFile, std::string& error) {
    contentDir_ = contentDir;
    // Room for a busy screen (labels over a crowd, a long text first shown mid-game), so
    // a new high does not allocate in the frame that reaches it.
    placed_.reserve(256);
    // A quad is six vertices but one entry in quadBatch_, so the two vertex lists need six times
    // its room.
    vertices_.reserve(6 * kQuadRoom);
    ordered_.reserve(6 * kQuadRoom);
    quadBatch_.reserve(kQuadRoom);
    batches_.reserve(256);
    lines_.reserve(128);
    canvases_.reserve(128);
    if (!font_.load(fontFile, error)) return false;
    // One source is built once per SHADER value. A batch's shader number indexes programs_, so the
    // numbering must follow the #if branches of kUiFragment: flat 0, glyph 1, picture 2, then the
    // rounded rectangle.
    for (int k = 0; k < kShaders; ++k) {
        const std::string fragment = "#define SHADER " + std::to_string(k) + "\n" + kUiFragment;
        if (!programs_[k].build(kUiVertex, fragment.c_str(), error)) return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Each attribute reads a run of floats starting at the named field, so the fields of Vertex
    // must stay next to each other in this order; location 0, for example, takes the four floats
    // from x on. The VAO remembers vbo_ as the source because it is bound at this point.
    floatAttribute(0, 4, sizeof(Vertex), offsetof(Vertex, x));
    floatAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, r));
    floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, lx));
    floatAttribute(3, 3, sizeof(Vertex), offsetof(Vertex, radius));
    floatAttribute(4, 4, sizeof(Vertex), offsetof(Vertex, rr));
    floatAttribute(5, 3, sizeof(Vertex), offsetof(Vertex, rimWidth));
    glBindVertexArray(0);
    return true;
}

// Takes the quad's corners in canvas units. After true the caller must push exactly six vertices,
// because flush() finds quad q at vertex q * 6; after false it must push none.
bool UiRenderer::place(Shader shader, GLuint texture, float x0, float y0, float x1, float y1, bool opaque) {
    // Window pixels: quads wholly off the window are not drawn, and one that covers it all
    // with opaque pixels hides everything before it.
    const float s = mapping_.scale, wx0 = x0 * s, wx1 = x1 * s, wy0 = y0 * s, wy1 = y1 * s;
    if (wx1 <= 0 || wy1 <= 0 || wx0 >= float(mapping_.width) || wy0 >= float(mapping_.height)) return false;
    if (opaque && wx0 <= 0 && wy0 <= 0 && wx1 >= float(mapping_.width) && wy1 >= float(mapping_.height)) {
        // The three lists are cleared together, since quadBatch_ holds indices into batches_ and
        // counts along with vertices_. The covering quad then starts batch 0.
        vertices_.clear();
        quadBatch_.clear();
        batches_.clear();
    }
    // The quad joins the latest batch of its shader and texture unless a later batch has a
    // quad that may overlap it: quads apart from each other share a draw call whatever
    // order they come in, and what overlaps keeps its order.
    const Box box{x0, y0, x1, y1};
    std::size_t b = batches_.size();
    // Searches from the newest batch back. With a flat batch followed by a glyph batch, a new flat
    // quad clear of the glyphs joins the first; one that touches their area stops the search and
    // opens a third batch. The match is tested before the overlap because quads within one batch
    // keep their order anyway.
    for (std::size_t k = batches_.size(); k-- > 0;) {
        const Batch& batch = batches_[k];
        if (batch.shader == shader && batch.texture == texture) {
            b = k;
            break;
        }
        if (batch.overlaps(box)) break;
    }
    if (b == batches_.size()) batches_.push_back(Batch{shader, texture});
    batches_[b].add(box);
    quadBatch_.push_back(static_cast<std::uint32_t>(b));
    return true;
}

// The boxes may enclose more than the quads themselves, so a false hit is possible; it costs an
// extra draw call but keeps the order right. The comparisons are strict: quads that merely share
// an edge, such as x 0 to 10 and 10 to 20, do not overlap.
bool UiRenderer::Batch::overlaps(const Box& q) const {
    for (int i = 0; i < boxCount; ++i)
        if (q.x0 < boxes[i].x1 && boxes[i].x0 < q.x1 && q.y0 < boxes[i].y1 && boxes[i].y0 < q.y1) return true;
    return false;
}

void UiRenderer::Batch::add(const Box& q) {
    // Counted in vertices, the unit flush() and glDrawArrays use.
    count += 6;
    auto area = [](const Box& a) { return (a.x1 - a.x0) * (a.y1 - a.y0); };
    auto join = [](const Box& a, const Box& b) { return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)}; };
    // A few boxes round the batch's quads, each grown by the quads that touch it.
    int best = -1;
    float bestGrowth = 0;
    for (int i = 0; i < boxCount; ++i) {
        const Box& a = boxes[i];
        // Shared edges count as touching here, unlike in overlaps(), so a row of adjoining quads
        // grows one box instead of using up several.
        const bool touches = q.x0 <= a.x1 && a.x0 <= q.x1 && q.y0 <= a.y1 && a.y0 <= q.y1;
        const float growth = area(join(a, q)) - area(a);
        // While there is room for another box, only boxes the quad touches are candidates. Once
        // all kBoxes are in use every box is one, and the one whose area grows least takes the
        // quad.
        if (touches || boxCount == kBoxes) {
            if (best < 0 || growth < bestGrowth) best = i, bestGrowth = growth;
        }
    }
    // No candidate means the array is not yet full, since a full one makes every box a candidate.
    // That keeps this write inside boxes.
    if (best < 0) boxes[boxCount++] = q;
    else boxes[best] = join(boxes[best], q);
}

bool UiRenderer::opaqueTexture(GLuint texture) const { return std::find(opaque_.begin(), opaque_.end(), texture) != opaque_.end(); }

// Turns one styled rectangle into one to five quads. The costly distance field is spent on the
// edge, and a plain colour fills the middle where possible. An empty rectangle or a nearly
// invisible colour adds nothing, so a slider at zero has no fill quad.
void UiRenderer::rect(const Rect& r, Color c, float radius, const UiStyle& style, int mode, GLuint texture) {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0.001f) return;
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    const float cx = r.x + hx, cy = r.y + hy;
    // Callers can ask for a disc by passing the full side as radius: on a 40 x 40 square a radius
    // of 40 is cut to 20, half the side, which makes a circle.
    radius = std::min({radius, hx, hy});
    const bool shadow = style.shadowAlpha > 0;
    // Pictures and plain rectangles need no distance field: their quad is the rectangle.
    const bool flat = mode == kPicture || (radius <= 0 && style.rimWidth <= 0 && !shadow);
    // Otherwise the quad reaches a unit past the rectangle for its smoothed edge, and as
    // far as the shadow falls (down by its drop, spread by its softness).
    const float edge = flat ? 0 : 1, side = shadow ? style.soft : 0;
    // With a drop of 4 and a softness of 4 the shadow reaches 8 below, 4 to each side and 0 above.
    // A drop greater than the softness would make the upper reach negative, hence the floor at
    // zero.
    const float below = shadow ? style.drop + style.soft : 0, above = shadow ? std::max(style.soft - style.drop, 0.f) : 0;
    const Color rim = style.rim;
    auto quad = [&](Shader shader, float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        // A quad may wipe out what came before it only if each of its pixels is opaque. Quads of
        // the round shader are excluded because their edges are blended.
        const bool covers = c.a >= 1 && (shader == kFlatShader || (shader == kPictureShader && opaqueTexture(texture)));
        if (!place(shader, shader == kPictureShader ? texture : 0, x0, y0, x1, y1, covers)) return;
        // The offset from the centre is interpolated over the quad, while half size, radius and
        // style are equal at all six vertices, so the shader sees the whole rectangle even when
        // the quad is one strip of it. The second picture coordinate is 0 at the rectangle's top,
        // where the picture's first row goes.
        auto v = [&](float px, float py) {
            // Picture coordinates run over the rectangle itself, not the grown quad.
            float u = 0.5f + (px - cx) / (2 * hx), w = 0.5f - (py - cy) / (2 * hy);
            vertices_.push_back(Vertex{px, py, u, w, c.r, c.g, c.b, c.a, px - cx, py - cy, hx, hy, radius, style.soft, float(mode),
                                       rim.r, rim.g, rim.b, rim.a, style.rimWidth, style.drop, style.shadowAlpha});
        };
        // flush() measures the quad from its first and third vertices, so those two must stay
        // opposite corners.
        v(x0, y0);
        v(x1, y0);
        v(x1, y1);
        v(x0, y0);
        v(x1, y1);
        v(x0, y1);
    };
    const float x0 = cx - hx - edge - side, x1 = cx + hx + edge + side, y0 = cy - hy - edge - below, y1 = cy + hy + edge + above;
    if (flat) return quad(mode == kPicture ? kPictureShader : kFlatShader, x0, y0, x1, y1);
    // Past the corners, the rim and a pixel of smoothing inside the edge the colour is flat
    // (a drop shadow lies under it unseen when the colour is opaque): the distance field
    // runs on the ring around that core only.
    const float inset = std::max(radius, style.rimWidth) + 1.f / mapping_.scale;
    // For radius 18, rim width 2 and scale 2 the inset is 18.5 units, so a 200 x 100 rectangle
    // keeps a flat core of 163 x 63.
    const float ix0 = cx - hx + inset, ix1 = cx + hx - inset, iy0 = cy - hy + inset, iy1 = cy + hy - inset;
    // A see-through colour lets the shadow show in the middle, so the shader has to run over the
    // whole quad. The same goes for shapes without a core, such as discs, whose radius is half
    // their side.
    if ((shadow && c.a < 1) || ix1 <= ix0 || iy1 <= iy0) return quad(kRoundShader, x0, y0, x1, y1);
    // Bottom, top, left, right and core meet edge to edge without overlapping; otherwise a
    // translucent colour would be blended twice along the seams.
    quad(kRoundShader, x0, y0, x1, iy0);
    quad(kRoundShader, x0, iy1, x1, y1);
    quad(kRoundShader, x0, iy0, ix0, iy1);
    quad(kRoundShader, ix1, iy0, x1, iy1);
    quad(kFlatShader, ix0, iy0, ix1, iy1);
}

// Breaks the text into lines, places the block by its alignment, then emits one quad per visible
// glyph. Layout runs in window pixels, the unit of the font's measures, and each quad is turned
// back into canvas units for place().
void UiRenderer::text(const Text& t, const Rect& r) {
    if (t.text.empty() || t.color.a <= 0.001f) return;
    const float scale = mapping_.scale;
    // Size 28 at scale 1.5 is prepared at 42 pixels. Sizes of zero or less count as 1, and the
    // result is held between 4 and 200. textSize() must use the same formula, or measured labels
    // would not fit their blocks.
    const int px = std::clamp(static_cast<int>(std::lround(float(std::max(t.fontSize, 1)) * scale)), 4, 200);
    font_.prepare(px);
    const float lineH = font_.lineHeight(px), ascent = font_.ascent(px);
    const float maxWidth = r.width * scale;
    const std::string& s = t.text;

    // Lines: breaks at '\n', wraps at spaces past the rectangle's width.
    lines_.clear();
    // These are byte offsets into the UTF-8 string, not character counts; nextCodepoint() moves i
    // on by a whole character.
    std::size_t lineStart = 0, lastSpace = std::string::npos;
    float width = 0, widthAtSpace = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t at = i;
        std::uint32_t cp = Font::nextCodepoint(s, i);
        if (cp == '\n') {
            lines_.push_back(Line{lineStart, at, width});
            lineStart = i;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        if (cp == ' ') {
            lastSpace = at;
            widthAtSpace = width;
        }
        width += font_.advance(px, cp);
        // The line ends before its last space and reading resumes just after it, so letters of the
        // carried word are measured again on the new line. In "jump high", an overflow at the "i"
        // ends the line at "jump" and goes back to the "h". A word without a usable space before
        // it runs past the edge, as there is nowhere to break.
        if (width > maxWidth && lastSpace != std::string::npos && lastSpace > lineStart) {
            lines_.push_back(Line{lineStart, lastSpace, widthAtSpace});
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
            i = lineStart;
            width = 0;
        }
    }
    // The remainder is added even when empty, so there is at least one line and a trailing newline
    // counts as a further one.
    lines_.push_back(Line{lineStart, s.size(), width});

    const std::string& al = t.alignment;
    // Anything that matches none of these tests is centred along that axis, including an empty or
    // unknown alignment.
    const bool upper = al.starts_with("Upper"), lower = al.starts_with("Lower");
    const bool left = al.ends_with("Left"), right = al.ends_with("Right");
    // Lines past the rectangle's height are cut, as a truncating text does; one always shows.
    std::size_t shown = std::max<std::size_t>(1, std::min(lines_.size(), static_cast<std::size_t>((r.height * scale + 0.5f) / lineH)));
    if (lines_.size() <= shown) shown = lines_.size();
    const float blockH = lineH * float(shown);
    const float rectTop = (r.y + r.height) * scale;  // window pixels up from the canvas bottom
    // The block's top edge, in pixels counted upwards. For a rectangle from 100 to 160 and a
    // single 20 pixel line at scale 1, upper gives 160, lower 120 and middle 140.
    float top = upper ? rectTop : lower ? r.y * scale + blockH : rectTop - (r.height * scale - blockH) * 0.5f;

    // A thin halo of the opposite brightness keeps letters readable over any scene.
    const Color halo = luminance(t.color) < 0.5f ? Color{1, 1, 1, 0.35f * t.color.a} : Color{0, 0, 0, 0.4f * t.color.a};
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = lines_[li];
        float x0 = left ? r.x * scale : right ? (r.x + r.width) * scale - line.width : (r.x + r.width * 0.5f) * scale - line.width * 0.5f;
        float baseline = std::round(top - float(li) * lineH - ascent);
        x0 = std::round(x0);
        float pen = 0;
        for (std::size_t i = line.begin; i < line.end;) {
            std::uint32_t cp = Font::nextCodepoint(s, i);
            // The pen is handed to glyph() and changed nowhere else in this loop, so the call has
            // to come before both skips below, or the following letters would be misplaced.
            GlyphQuad q = font_.glyph(px, cp, pen);
            if (q.x1 <= q.x0) continue;
            // Glyph pixels to canvas units (glyph y runs down from the baseline), one pixel
            // wider all round for the halo, in the atlas's padding.
            const float g = 1.f, tu = g / Font::kAtlasSize;
            // Quad and texture coordinates grow by the same single pixel, so the letter keeps its
            // size and just the halo's margin is added.
            float gx0 = (x0 + q.x0 - g) / scale, gx1 = (x0 + q.x1 + g) / scale;
            float gy0 = (baseline - q.y1 - g) / scale, gy1 = (baseline - q.y0 + g) / scale;
            if (!place(kGlyphShader, font_.texture(), gx0, gy0, gx1, gy1, false)) continue;
            const Color& c = t.color;
            // The rim colour carries the halo here. The glyph shader reads neither the local
            // position nor the shape values, so those are filler.
            auto v = [&](float x, float y, float u, float w) {
                vertices_.push_back(Vertex{x, y, u, w, c.r, c.g, c.b, c.a, 0, 0, 1, 1, 0, 0, float(kGlyph), halo.r, halo.g, halo.b, halo.a, 0, 0, 0});
            };
            v(gx0, gy0, q.s0 - tu, q.t1 + tu);
            v(gx1, gy0, q.s1 + tu, q.t1 + tu);
            v(gx1, gy1, q.s1 + tu, q.t0 - tu);
            v(gx0, gy0, q.s0 - tu, q.t1 + tu);
            v(gx1, gy1, q.s1 + tu, q.t0 - tu);
            v(gx0, gy1, q.s0 - tu, q.t0 - tu);
        }
    }
}

// Measures in window pixels and returns canvas units. It breaks at newlines but does not wrap, so
// the width is that of the longest line as written. An empty text is zero wide and one line high.
Vec2 UiRenderer::textSize(const Text& t) {
    const int px = std::clamp(static_cast<int>(std::lround(float(std::max(t.fontSize, 1)) * mapping_.scale)), 4, 200);
    font_.prepare(px);
    float widest = 0, width = 0;
    int lines = 1;
    for (std::size_t i = 0; i < t.text.size();) {
        std::uint32_t cp = Font::nextCodepoint(t.text, i);
        if (cp == '\n') {
            ++lines;
            width = 0;
            continue;
        }
        width += font_.advance(px, cp);
        widest = std::max(widest, width);
    }
    return Vec2{widest, font_.lineHeight(px) * float(lines)} / mapping_.scale;
}

// Projects each label's point through the scene's camera and draws the texts from far to near, so
// nearer ones cover farther ones. It relies on mapping_ being set for this frame, and it leaves
// placed_ empty when there is no camera.
void UiRenderer::worldLabels(const SceneRenderer& scene) {
    const glm::mat4* viewProj = scene.viewProj();
    placed_.clear();
    if (!viewProj) return;
    for (const WorldLabel& l : scene.labels()) {
        const Vec4 clip = *viewProj * Vec4(l.position, 1.f);
        if (clip.w <= 1e-4f) continue;  // behind the camera
        const Vec3 ndc = Vec3(clip) / clip.w;
        // The margin past the screen edge at 1 keeps labels whose point is outside but whose text
        // still reaches in. On a 1280 wide window x 1.2 is pixel 1408, and a centred text 300 wide
        // begins at 1258. Depths over 1 lie beyond the far plane.
        if (std::abs(ndc.x) > 1.5f || std::abs(ndc.y) > 1.5f || ndc.z > 1.f) continue;
        // Y is not flipped, because both the projected point and the canvas count upwards from the
        // bottom.
        const Vec2 window{(ndc.x + 1.f) * 0.5f * float(mapping_.width), (ndc.y + 1.f) * 0.5f * float(mapping_.height)};
        const Vec2 at = window / mapping_.scale;
        // Farthest first, ties in the order found: inserted in place, since a stable sort
        // would take a buffer from the heap.
        const PlacedLabel placed{clip.w, at, l.object};
        placed_.insert(std::upper_bound(placed_.begin(), placed_.end(), placed, [](const PlacedLabel& a, const PlacedLabel& b) { return a.depth > b.depth; }),
                       placed);
    }
    for (const PlacedLabel& p : placed_) {
        const Text& t = *p.object->get<Text>();
        if (t.text.empty()) continue;
        // The text's alignment says where the point lies on its block: "LowerCenter" sets
        // the block on the point, "MiddleCenter" centres it there.
        const Vec2 size = textSize(t);
        const std::string& al = t.alignment;
        // For a point at x 640 and a text 100 wide, the block starts at 640 for left, 540 for
        // right and 590 otherwise.
        const float x = al.ends_with("Left") ? p.at.x : al.ends_with("Right") ? p.at.x - size.x : p.at.x - size.x * 0.5f;
        const float y = al.starts_with("Lower") ? p.at.y : al.starts_with("Upper") ? p.at.y - size.y : p.at.y - size.y * 0.5f;
        // A pixel of slack keeps the measured width from wrapping its own last word.
        const Rect block{x, y, size.x + 2.f / mapping_.scale, size.y};
        // An Image on the label's object serves as its back plate, drawn first so the text lies
        // over it. Padding and corners follow the font size: at 40 the plate is 10 units wider on
        // each side and 4.8 taller above and below.
        if (const auto* plate = p.object->get<Image>(); plate && plate->enabled()) {
            const float padX = float(t.fontSize) * 0.25f, padY = float(t.fontSize) * 0.12f;
            const Rect back{block.x - padX, block.y - padY, block.width + 2 * padX, block.height + 2 * padY};
            rect(back, plate->color, float(t.fontSize) * 0.4f, UiStyle{Color{0.1f, 0.1f, 0.12f, 0.7f * plate->color.a}, 2});
        }
        text(t, block);
    }
}

// Draws track, fill and knob in that order, each over the last. All three are centred vertically
// in the rectangle and dimmed to half alpha when the slider cannot be used.
void UiRenderer::slider(const Slider& s, const Rect& r) {
    const float a = s.interactable ? 1.f : 0.5f;
    const float trackH = std::max(r.height * 0.32f, 6.f);
    Rect track{r.x, r.y + (r.height - trackH) * 0.5f, r.width, trackH};
    rect(track, Color{0.1f, 0.12f, 0.18f, 0.55f * a}, trackH * 0.5f);
    const float t = std::clamp(s.normalizedValue(), 0.f, 1.f);
    Rect fill = track;
    fill.width = track.width * t;
    rect(fill, Color{0.2f, 0.6f, 1.f, a}, trackH * 0.5f);
    const float d = r.height * 0.95f;
    // The knob's centre sits on the end of the fill, so at either end of the range it hangs half
    // its width outside: 19 units for a rectangle 40 high.
    Rect knob{r.x + r.width * t - d * 0.5f, r.y + (r.height - d) * 0.5f, d, d};
    rect(knob, Color{1, 1, 1, a}, d, UiStyle{Color{0.1f, 0.12f, 0.18f, 0.8f * a}, 2});
}

// Chooses between a small lamp for a toggle with a label and a centred tick box for one without.
// element() visits the children afterwards, so the label's text is drawn over this.
void UiRenderer::toggleBox(const Object& o, const Toggle& t, const Rect& r) {
    const float a = t.interactable ? 1.f : 0.5f;
    bool labelled = false;
    // Direct children alone are searched; a Text deeper down does not make the toggle a labelled
    // one.
    for (const Object* c : o.children())
        if (c->get<Text>()) labelled = true;
    const Color rim{0.15f, 0.18f, 0.25f, a}, on{0.15f, 0.7f, 0.3f, a}, off{0.75f, 0.77f, 0.8f, a};
    if (labelled) {
        // A small lamp at the left edge keeps clear of the label.
        const float d = std::min(r.height * 0.3f, 16.f);
        Rect lamp{r.x + 7, r.y + (r.height - d) * 0.5f, d, d};
        rect(lamp, t.isOn ? on : off, d, UiStyle{rim, 2});
        return;
    }
    const float side = std::min(r.height * 0.55f, 30.f);
    Rect box{r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side, side};
    rect(box, Color{1, 1, 1, a}, 5, UiStyle{rim, 2});
    if (t.isOn) rect(Rect{box.x + side * 0.2f, box.y + side * 0.2f, side * 0.6f, side * 0.6f}, on, 3);
}

namespace {
// The picture must hold width * height * 4 bytes, since GL reads that many. The unpack alignment
// is global GL state that another upload may have changed, so it is set each time.
GLuint uploadPicture(const Picture& pic) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pic.width, pic.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pic.rgba.data());
    // GL's default minifying filter expects mipmaps, and none are made here; without this line the
    // texture would be incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}
}  // namespace

// Loads a named picture on first use and keeps its texture until the renderer is destroyed. A
// return of 0 means there is none, and element() then falls back to a coloured shape.
GLuint UiRenderer::picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    GLuint tex = 0;
    std::string path = contentPicturePath(contentDir_, name), error;
    Picture pic;
    if (path.empty()) {
        Log::line("picture \"" + name + "\" is not a path under content/; drawing its colour");
    } else if (!readPicture(path, pic, error)) {
        Log::line(error + "; drawing its colour");
    } else {
        tex = uploadPicture(pic);
        if (opaque(pic)) opaque_.push_back(tex);
    }
    // Failures are stored too, as 0, so a bad name is read and logged once and not every frame.
    pictures_.emplace(name, tex);
    return tex;
}

// Keyed by the picture object itself, held weakly so this cache does not keep it alive. New pixels
// need a new Picture: an object seen before returns its existing texture without another look at
// its contents.
GLuint UiRenderer::runtimePicture(const std::shared_ptr<const Picture>& pic) {
    for (const RuntimeTexture& t : runtime_)
        if (t.source.lock() == pic) return t.texture;
    // Rejects pictures whose buffer is shorter than their size claims, as a 64 x 64 one needs
    // 16384 bytes. The cast makes the product run in size_t, where large sides do not overflow an
    // int.
    if (pic->width <= 0 || pic->height <= 0 || pic->rgba.size() < static_cast<std::size_t>(pic->width) * pic->height * 4) return 0;
    GLuint tex = uploadPicture(*pic);
    if (opaque(*pic)) opaque_.push_back(tex);
    runtime_.push_back(RuntimeTexture{pic, tex});
    return tex;
}

// Must run before a frame's quads are gathered, so that no batch refers to a deleted texture. The
// name leaves opaque_ as well, because GL may give the same number to a later texture that is
// see-through.
void UiRenderer::dropReleasedPictures() {
    std::erase_if(runtime_, [this](RuntimeTexture& t) {
        if (!t.source.expired()) return false;
        std::erase(opaque_, t.texture);
        glDeleteTextures(1, &t.texture);
        return true;
    });
}

// Draws the object, then its children in order, so children cover their parent and later siblings
// cover earlier ones. An inactive object hides its whole subtree, while a disabled Image drops
// just its own drawing. Without a RectTransform nothing is drawn for the object itself, but its
// children are still visited.
void UiRenderer::element(Object& o) {
    if (!o.activeSelf() || promptWaiting(o)) return;
    auto* rt = o.get<RectTransform>();
    if (rt) {
        const Rect r = rt->screenRect();
        const auto* image = o.get<Image>();
        const auto* button = o.get<Button>();
        const auto* toggle = o.get<Toggle>();
        if (image && image->enabled()) {
            Color c = image->color;
            if (button && button->enabled()) c = times(c, button->currentColor());
            if (toggle && toggle->enabled() && toggle->isOn) c = times(c, Color{0.8f, 1.f, 0.8f, 1});
            Rect shown = r;
            // The left edge stays put and the width shrinks. Picture coordinates span the shown
            // rectangle, so a picture is squeezed into it and not cut off.
            if (image->fillAmount < 1) shown.width = r.width * std::clamp(image->fillAmount, 0.f, 1.f);
            const Object* parent = o.parent();
            const auto* padOf = parent ? parent->get<Joystick>() : nullptr;
            // The order of the cases matters: stick shapes come before any picture, a runtime
            // picture before a named sprite, and a texture of 0 falls through to the coloured
            // shapes.
            if (o.get<Joystick>()) {
                // The stick's pad: a translucent disc with a rim, so the course shows through.
                float d = std::min(r.width, r.height);
                Rect disc{r.x + (r.width - d) * 0.5f, r.y + (r.height - d) * 0.5f, d, d};
                rect(disc, withAlpha(c, 0.35f), d, UiStyle{withAlpha(Color{0.1f, 0.12f, 0.18f, 1}, 0.4f * c.a), 3});
            } else if (padOf && padOf->handle.get() == &o) {
                // The handle is recognised by identity, being the object its parent's Joystick
                // points to, so other children of the pad are drawn as usual.
                float d = std::min(r.width, r.height);
                Rect knob{r.x + (r.width - d) * 0.5f, r.y + (r.height - d) * 0.5f, d, d};
                rect(knob, withAlpha(c, 0.85f), d, UiStyle{withAlpha(Color{0.1f, 0.12f, 0.18f, 1}, 0.7f * c.a), 3});
            } else if (GLuint tex = image->picture ? runtimePicture(image->picture) : 0) {
                rect(shown, c, 0, UiStyle{}, kPicture, tex);
            } else if (GLuint tex = image->sprite.empty() ? 0 : picture(image->sprite)) {
                rect(shown, c, 0, UiStyle{}, kPicture, tex);
            } else if (isFullScreen(r)) {
                rect(shown, c, 0);
            } else {
                const bool control = (button && button->enabled()) || (toggle && toggle->enabled());
                // Corners grow with the shorter side up to a limit: a 200 x 50 button gets 11, and
                // a 300 x 100 panel would get 22 but is held at 18.
                const float radius = std::min(std::min(r.width, r.height) * 0.22f, 18.f);
                // Controls have a darker rim and a drop shadow, so they read as pressable.
                UiStyle style;
                if (control) style = UiStyle{Color{c.r * 0.45f, c.g * 0.45f, c.b * 0.5f, c.a}, 2, 4, 4, 0.28f * c.a};
                rect(shown, c, radius, style);
            }
        }
        // These come after the image, with the text last, so an object with several of them shows
        // its text on top of its own background.
        if (auto* s = o.get<Slider>(); s && s->enabled()) slider(*s, r);
        if (toggle && toggle->enabled()) toggleBox(o, *toggle, r);
        if (auto* t = o.get<Text>(); t && t->enabled()) text(*t, r);
    }
    for (Object* child : o.children()) element(*child);
}

// The search stops at an enabled canvas. A canvas nested inside it is drawn by element() as part
// of the outer one, and its own sortOrder has no effect. A disabled canvas does not stop the
// search, so enabled ones below it are still found.
void UiRenderer::collectCanvases(Object& o) {
    if (!o.activeSelf()) return;
    if (o.get<Canvas>() && o.get<Canvas>()->enabled()) {
        // The list's size at this moment is the canvas's place in the order found, which settles
        // ties in the sort.
        canvases_.push_back(CanvasEntry{o.get<Canvas>()->sortOrder, canvases_.size(), &o});
        return;
    }
    for (Object* child : o.children()) collectCanvases(*child);
}

// Regroups the frame's quads by batch, uploads them in one go and issues one draw call per batch.
// Glyph bitmaps go up first because the draws below sample them.
void UiRenderer::flush(RenderStats& stats) {
    if (vertices_.empty()) return;
    font_.upload();
    // The quads in batch order, each batch's in the order they came.
    std::size_t first = 0;
    for (Batch& b : batches_) {
        // First stays as the batch's start for the draw, while next moves on as quads are copied.
        // With batches of 12 and 6 vertices the starts are 0 and 12, and quads arriving for
        // batches 0, 1, 0 land at 0, 12 and 6.
        b.first = b.next = first;
        first += b.count;
    }
    ordered_.resize(vertices_.size());
    for (std::size_t q = 0; q < quadBatch_.size(); ++q) {
        Batch& b = batches_[quadBatch_[q]];
        std::copy_n(vertices_.begin() + static_cast<std::ptrdiff_t>(q * 6), 6, ordered_.begin() + static_cast<std::ptrdiff_t>(b.next));
        b.next += 6;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: a half transparent quad over
    // alpha 1 gives 0.5 + 0.5 = 1, whereas the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniform values belong to a program, so each one needs its own copy, set while it is in use.
    for (const GlProgram& p : programs_) {
        p.use();
        glUniform2f(p.uniform("uViewport"), float(mapping_.width), float(mapping_.height));
        glUniform1f(p.uniform("uScale"), mapping_.scale);
        glUniform1i(p.uniform("uTexture"), 0);
        glUniform2f(p.uniform("uTexel"), 1.f / Font::kAtlasSize, 1.f / Font::kAtlasSize);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Capacity is counted in vertices and doubled on growth, so a screen that slowly gets busier
    // does not reallocate every frame: needing 3000 makes room for 6000.
    if (ordered_.size() > capacity_) {
        capacity_ = ordered_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ordered_.size() * sizeof(Vertex)), ordered_.data());
    // Two triangles a quad, its corners first and third.
    const float area = mapping_.scale * mapping_.scale;
    // This reads vertices_ and not ordered_, because quadBatch_ follows the order of arrival:
    // vertex i belongs to quad i / 6.
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 6) {
        const auto pixels = static_cast<long long>(std::abs((vertices_[i + 2].x - vertices_[i].x) * (vertices_[i + 2].y - vertices_[i].y)) * area);
        stats.uiPixels += pixels;
        if (batches_[quadBatch_[i / 6]].shader == kRoundShader) stats.uiFieldPixels += pixels;
    }
    glActiveTexture(GL_TEXTURE0);
    // No batch has shader -1, so the first one always selects its program. Later batches switch
    // programs only when the shader changes.
    int shader = -1;
    for (const Batch& b : batches_) {
        if (b.shader != shader) programs_[b.shader].use();
        shader = b.shader;
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
        ++stats.uiDraws;
    }
    glBindVertexArray(0);
    // Blending is switched off again, but depth test and culling stay disabled; a later pass that
    // needs them has to enable them itself.
    glDisable(GL_BLEND);
}

// Reuses the member label_ so fixed strings go through the same layout as Text components.
// Alignment is not set here and stays whatever label_ holds.
void UiRenderer::label(const std::string& s, const Rect& r, int size, Color c) {
    label_.text = s;
    label_.fontSize = size;
    label_.color = c;
    text(label_, r);
}

// Drawn after the canvases so the ads lie over them. Without simulators there is nothing to show.
// The full-screen ad follows the banners and covers them.
void UiRenderer::ads(World& world) {
    AdSimulators* sims = ad_overlay::simulators(world.ads());
    if (!sims) return;
    // A banner never lies over a prompt's buttons: it hides while one is up.
    if (!world.prompts().playCovered())
        for (const SimShownAd& b : sims->banners()) {
            Rect r = ad_overlay::bannerRect(b);
            rect(r, Color{0.96f, 0.96f, 0.9f, 0.97f}, 4, UiStyle{Color{0.2f, 0.2f, 0.2f, 1}, 2});
            label("TEST AD  " + b.network + "  " + b.unit, Rect{r.x + 8, r.y, r.width - 16, r.height},
                  r.height > 80 ? 20 : 16, Color{0.15f, 0.15f, 0.15f, 1});
        }
    if (const SimShownAd* a = sims->showing()) {
        const Rect screen = Canvas::screenRect();
        const float mid = screen.height * 0.5f;
        // Opaque with square corners, so where it spans the window place() discards the game's UI
        // gathered so far and saves drawing it.
        rect(screen, Color{0.08f, 0.09f, 0.12f, 1}, 0);
        // The three lines are stacked around the middle without overlapping: on a 720 high canvas
        // they take 430 to 530, 340 to 400 and 280 to 330.
        label("TEST AD", Rect{0, mid + 70, screen.width, 100}, 72, Color{1, 1, 1, 1});
        label(a->network + " network " + a->format, Rect{0, mid - 20, screen.width, 60}, 36, Color{0.8f, 0.85f, 1, 1});
        label(a->unit, Rect{0, mid - 80, screen.width, 50}, 28, Color{0.8f, 0.85f, 1, 1});
        Rect close = ad_overlay::closeButtonRect();
        rect(close, Color{0.9f, 0.9f, 0.9f, 1}, 10, UiStyle{Color{0, 0, 0, 0.6f}, 2});
        label("CLOSE", close, 28, Color{0.1f, 0.1f, 0.1f, 1});
    }
}

// The game is laid out sideways; held upright, it asks to be turned and shows nothing else.
void UiRenderer::turnNotice() {
    const Rect screen = Canvas::screenRect();
    // Being one opaque flat quad, it makes place() drop the canvases and ads gathered before it
    // when it covers the window.
    rect(screen, Color{0.1f, 0.14f, 0.24f, 1}, 0);
    label("Putar ponselmu ke posisi mendatar", Rect{80, screen.height * 0.5f - 150, screen.width - 160, 300}, 96, Color{1, 0.97f, 0.85f, 1});
}

// Gathers the whole frame back to front, then draws it in flush(): world labels, canvases by
// rising sortOrder, ads, and the turn notice on top. The scene must have been drawn first, as its
// labels and camera are those of its last frame. The mapping is stored before anything else
// because placing, text size and labels all depend on it.
void UiRenderer::draw(World& world, const ScreenMapping& mapping, const SceneRenderer& scene, RenderStats& stats) {
    mapping_ = mapping;
    dropReleasedPictures();
    vertices_.clear();
    quadBatch_.clear();
    batches_.clear();
    canvases_.clear();
    worldLabels(scene);
    // Scene roots come before kept ones, so at equal sortOrder a kept canvas lies over a scene
    // canvas.
    for (Object* root : world.sceneRoots()) collectCanvases(*root);
    for (Object* root : world.keptRoots()) collectCanvases(*root);
    // Ties keep the order found; a stable sort would take a buffer from the heap.
    std::sort(canvases_.begin(), canvases_.end(),
              [](const CanvasEntry& a, const CanvasEntry& b) { return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.order < b.order; });
    for (const CanvasEntry& c : canvases_) element(*c.object);
    ads(world);
    if (mapping.portrait()) turnNotice();
    // Glyphs of sizes first seen this frame were packed on the way: upload, then draw.
    glViewport(0, 0, mapping.width, mapping.height);
    flush(stats);
}

}  // namespace lompat
