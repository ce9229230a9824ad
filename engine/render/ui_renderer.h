// The UI over the 3D view: canvases in sort order, and in each canvas the elements in
// hierarchy order (Image, Button tint, Slider, Toggle, Joystick, Text). Everything of a
// frame goes into one vertex stream, drawn in one call per texture. Reads component
// state only.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/gl_dialect.h"

#include "engine/math/math.h"
#include "engine/render/font.h"
#include "engine/render/gl_program.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen_mapping.h"
#include "engine/ui/ui.h"

namespace lompat {

// What a rounded rectangle has around it: a rim inside its edge, a drop shadow.
struct UiStyle {
    Color rim{0, 0, 0, 0};
    float rimWidth = 0;
    float drop = 0, soft = 0, shadowAlpha = 0;
};

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init(const std::string& contentDir, const std::string& fontFile, std::string& error);
    // The scene's world labels first (under every canvas), then the canvases and the ads.
    void draw(World& world, const ScreenMapping& mapping, const SceneRenderer& scene, RenderStats& stats);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float lx, ly, hx, hy;  // position from the rectangle's centre, its half size
        float radius, soft, mode;
        float rr, rg, rb, ra;  // rim (or halo) colour
        float rimWidth, drop, shadowAlpha;
    };

    enum Mode { kSolid = 0, kGlyph = 1, kPicture = 2 };
    // The fragment shaders, one a kind of quad.
    enum Shader { kFlatShader, kGlyphShader, kPictureShader, kRoundShader, kShaders };

    void collectCanvases(Object& o);
    void element(Object& o);
    // Puts the next quad (canvas units) in a batch; false when it is off the window.
    // An opaque quad over the whole window drops everything before it.
    bool place(Shader shader, GLuint texture, float x0, float y0, float x1, float y1, bool opaque);
    bool opaqueTexture(GLuint texture) const;
    void rect(const Rect& r, Color c, float radius, const UiStyle& style = {}, int mode = kSolid, GLuint texture = 0);
    void text(const Text& t, const Rect& r);
    // The unwrapped size of a text in canvas units: its widest line, its lines' height.
    Vec2 textSize(const Text& t);
    // Each label at its point on the screen, its Image (if any) a plate behind it; the
    // farthest first, so nearer ones cover it.
    void worldLabels(const SceneRenderer& scene);
    void slider(const Slider& s, const Rect& r);
    void toggleBox(const Object& o, const Toggle& t, const Rect& r);
    GLuint picture(const std::string& name);
    // The texture of an Image's run-time picture, uploaded the first time it is drawn.
    GLuint runtimePicture(const std::shared_ptr<const Picture>& pic);
    // Textures of run-time pictures no Image holds any more go.
    void dropReleasedPictures();
    void flush(RenderStats& stats);
    // The simulated ads over everything: banners, then a full-screen ad.
    void ads(World& world);
    void label(const std::string& s, const Rect& r, int size, Color c);
    void turnNotice();
    Text label_;

    std::string contentDir_;
    Font font_;
    GlProgram programs_[kShaders];
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
    ScreenMapping mapping_;
    static constexpr std::size_t kQuadRoom = 4096;
    std::vector<Vertex> vertices_, ordered_;  // six a quad: as they came, and by batch
    std::vector<std::uint32_t> quadBatch_;    // each quad's batch
    struct Box {
        float x0, y0, x1, y1;  // canvas units
    };
    struct Batch {
        static constexpr int kBoxes = 32;
        Shader shader;
        GLuint texture;
        std::size_t count = 0, first = 0, next = 0;  // vertices
        // Boxes that hold every quad of the batch.
        Box boxes[kBoxes] = {};
        int boxCount = 0;
        bool overlaps(const Box& quad) const;
        void add(const Box& quad);
    };
    std::vector<Batch> batches_;
    std::vector<GLuint> opaque_;  // picture textures with no transparent pixel
    struct CanvasEntry {
        int sortOrder;
        std::size_t order;
        Object* object;
    };
    std::vector<CanvasEntry> canvases_;
    std::map<std::string, GLuint, std::less<>> pictures_;
    struct RuntimeTexture {
        std::weak_ptr<const Picture> source;
        GLuint texture;
    };
    std::vector<RuntimeTexture> runtime_;
    // Layout scratch, kept between frames so a steady frame allocates nothing.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines_;
    struct PlacedLabel {
        float depth;
        Vec2 at;  // canvas units
        const Object* object;
    };
    std::vector<PlacedLabel> placed_;
};

}  // namespace lompat
