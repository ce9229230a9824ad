// The 3D view: every active MeshRenderer seen by the active Camera, lit by the scene's
// Light components and ambient light, with shadow maps where a light asks for them (soft
// shadows over a flat street are laid on its ground instead).
// Identical meshes are drawn in one instanced call each. Reads component state only.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/render/gl_dialect.h"

#include "engine/math/math.h"
#include "engine/render/gl_program.h"
#include "engine/render/mesh_kit.h"

namespace lompat {

class World;
class Object;
class Camera;

struct RenderStats {
    int drawCalls = 0;     // every draw call of the frame: shadow pass, 3D view and UI
    int meshDraws = 0;     // of those, 3D instanced draws (view and shadow)
    int uiDraws = 0;
    int instances = 0;     // mesh renderers drawn
    long long vertices = 0;  // vertices sent through the 3D passes
    long long uiPixels = 0;  // window pixels the UI's quads cover, overlaps counted each time
    long long uiFieldPixels = 0;  // of those, pixels the rounded-edge distance field runs on
};

// A text placed in the 3D world (an object with a Text, no RectTransform, outside every
// canvas): the UI draws it facing the camera at the point's place on the screen.
struct WorldLabel {
    const Object* object = nullptr;
    Vec3 position{0, 0, 0};
};

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Uploads every mesh of the kit; needs a current GL context.
    bool init(const MeshKit& kit, std::string& error);
    // Clears and draws the 3D view into `target`, a framebuffer of this size.
    void draw(World& world, int width, int height, RenderStats& stats, GLuint target);
    // The world labels of the frame last drawn, and the camera's view-projection they are
    // seen through (none when no camera looked at the world).
    const std::vector<WorldLabel>& labels() const { return labels_; }
    const glm::mat4* viewProj() const { return camera_.camera ? &viewProj_ : nullptr; }

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
        // The shadow stand-in, positions only.
        GLuint shadowVao = 0, shadowVbo = 0, shadowEbo = 0;
        GLsizei shadowCount = 0;
        const MeshData* data = nullptr;
    };
    struct Instance {
        glm::mat4 model;
        Vec4 tint;
        Vec4 hsv;  // hue shift (turns), saturation, value, unused
    };
    struct LightInfo {
        Vec3 direction;
        Vec3 color;
        int shadows = 0;  // 0 none, 1 hard, 2 soft
    };
    struct CameraInfo {
        const Camera* camera = nullptr;
        glm::mat4 world{1.f};
    };

    void collect(Object& o, const glm::mat4& parent, bool inCanvas);
    std::size_t meshIndex(const std::string& name);
    void drawBuckets(bool shadowPass, RenderStats& stats);
    bool initShadows(std::string& error);

    const MeshKit* kit_ = nullptr;
    std::vector<GpuMesh> meshes_;
    std::vector<std::size_t> drawOrder_;
    std::vector<Instance> upload_;
    struct Range {
        std::size_t first = 0, count = 0;
    };
    // The frame's mesh renderers as found, with their meshes, then by mesh: mesh i's are
    // sorted_'s bucket_[i]. Room is made once for a large crowd, so frames do not allocate.
    static constexpr std::size_t kInstanceRoom = 4096;
    std::vector<Instance> found_, sorted_;
    std::vector<std::uint32_t> foundMesh_;
    std::vector<Range> bucket_;
    void sortBuckets();
    // Each bucket's instances in view, and those that may cast a shadow into it.
    std::vector<Range> viewRange_, shadowRange_;
    void cull(const glm::mat4& viewProj, std::vector<Range>& ranges, bool casters);
    // The widest flat slab in view (the street), which soft shadows fall on.
    struct Ground {
        bool found = false;
        float top = 0;
        Vec4 bounds{0, 0, 0, 0};  // x and z least, then most
        float area = 0;
    };
    Ground ground_;
    void noteGround(const glm::mat4& model, const MeshData& m);
    void drawGroundShadows(const glm::mat4& viewProj, std::size_t shadowLight, Vec3 ambient, RenderStats& stats);
    std::set<std::string, std::less<>> unknownLogged_;
    std::vector<LightInfo> lights_;
    CameraInfo camera_;
    glm::mat4 viewProj_{1.f};
    std::vector<WorldLabel> labels_;
    GLuint instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    GlProgram lit_[3], depth_;  // lit without, with hard and with soft shadows
    GlProgram groundShadow_;
    const GlProgram* current_ = nullptr;
    GLuint shadowFbo_ = 0, shadowTexture_ = 0;
    static constexpr int kShadowSize = 1024;
    static constexpr int kMaxLights = 4;
};

}  // namespace lompat
