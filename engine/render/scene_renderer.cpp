// The 3D pass: gathering mesh renderers into batches, the shadow map and the lit draw.
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/ui/ui.h"

namespace lompat {

namespace {

// The inputs both 3D programs share: the mesh's position, and each instance's placement.
#define LOMPAT_MESH_INPUTS                 \
    "layout(location = 0) in vec3 aPos;\n"  \
    "layout(location = 3) in vec4 iModel0;\n" \
    "layout(location = 4) in vec4 iModel1;\n" \
    "layout(location = 5) in vec4 iModel2;\n" \
    "layout(location = 6) in vec4 iModel3;\n" \
    "uniform mat4 uViewProj;\n"

const char* kLitVertex = LOMPAT_MESH_INPUTS R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iHsv;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec3 vColor;
out vec4 vLightPos;
out float vSkyHeight;

vec3 rgb2hsv(vec3 c) {
    vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}
vec3 hsv2rgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

void main() {
    mat4 m = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 w = m * vec4(aPos, 1.0);
    // Normals through the cofactor matrix: right under non-uniform scale, and for the
    // flat faces of an object flattened to a scale of 0 on one axis (a health bar).
    vec3 c0 = m[0].xyz, c1 = m[1].xyz, c2 = m[2].xyz;
    mat3 cof = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    vNormal = cof * aNormal * (dot(c0, cross(c1, c2)) < 0.0 ? -1.0 : 1.0);
    vec3 base = aColor.a > 0.5 ? aColor.rgb * iTint.rgb : aColor.rgb;
    if (iHsv != vec4(0.0, 1.0, 1.0, 0.0)) {
        vec3 h = rgb2hsv(base);
        base = hsv2rgb(vec3(fract(h.x + iHsv.x), clamp(h.y * iHsv.y, 0.0, 1.0), h.z * iHsv.z));
    }
    vColor = base;
    vSkyHeight = normalize(aPos).y;
    vLightPos = uLightViewProj * w;
    gl_Position = uViewProj * w;
}
)";

// The lit shader's light model. Light wraps a little past the terminator, faces turned
// away keep a soft bounce of it, and a shadow keeps part of the key light. The ground
// shadows take their darkness from the same numbers.
struct LightModel {
    float keySlope = 0.8f, keyWrap = 0.2f;           // key = clamp(d * slope + wrap)
    float bounceSlope = 0.18f, bounceBase = 0.12f;   // bounce = clamp(-d) * slope + base
    float keyWeight = 0.85f, bounceWeight = 0.5f;    // light += colour * (key * w + bounce * w)
    float keyInShade = 0.35f;                        // of the key light, in a shadow
};
constexpr LightModel kLight;

std::string lightModelDefines() {
    const auto line = [](const char* name, float v) { return "#define " + std::string(name) + " " + std::to_string(v) + "\n"; };
    return line("KEY_SLOPE", kLight.keySlope) + line("KEY_WRAP", kLight.keyWrap) + line("BOUNCE_SLOPE", kLight.bounceSlope) +
           line("BOUNCE_BASE", kLight.bounceBase) + line("KEY_WEIGHT", kLight.keyWeight) +
           line("BOUNCE_WEIGHT", kLight.bounceWeight) + line("KEY_IN_SHADE", kLight.keyInShade);
}

// Built for SHADOWS 0 (none, and soft shadows laid on a flat street), 1 (hard) and 2
// (soft elsewhere; drawn as hard), so a scene pays only for the shadows it has.
const char* kLitFragment = R"(
in vec3 vNormal;
in vec3 vColor;
in vec4 vLightPos;
in float vSkyHeight;
uniform vec3 uAmbient;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform int uShadowLight;
uniform int uUnlit;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

// One filtered look (the hardware compares four texels and blends them), for soft shadows
// too: a second look per pixel cost a software rasterizer more than the whole shadow pass,
// and a map of half the size, blurrier through one look, gained nothing and showed steps.
float lightSeen() {
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
}

void main() {
    if (uUnlit == 1) {
        // The sky: lighter towards the horizon.
        float t = clamp(vSkyHeight, 0.0, 1.0);
        fragColor = vec4(mix(mix(vColor, vec3(1.0), 0.18), vColor * 0.85, pow(t, 0.5)), 1.0);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    // Looked up once, outside the loop: only the shadowing light pays for it.
#if SHADOWS > 0
    float seen = lightSeen();
#else
    float seen = 1.0;
#endif
    for (int i = 0; i < 4; ++i) {
        float d = dot(n, -uLightDir[i]);
        // Fronts in the sun's shade still read (LightModel).
        float key = clamp(d * KEY_SLOPE + KEY_WRAP, 0.0, 1.0);
        float bounce = clamp(-d, 0.0, 1.0) * BOUNCE_SLOPE + BOUNCE_BASE;
        float s = i == uShadowLight ? seen : 1.0;
        light += uLightColor[i] * (key * mix(KEY_IN_SHADE, 1.0, s) * KEY_WEIGHT + bounce * BOUNCE_WEIGHT);
    }
    // Colours as authored up to 0.7, then a soft shoulder instead of a hard clip, so a
    // bright noon keeps its shapes.
    vec3 c = vColor * light;
    vec3 shoulder = 0.7 + 0.3 * (1.0 - exp(-(c - 0.7) / 0.3));
    fragColor = vec4(mix(c, shoulder, step(0.7, c)), 1.0);
}
)";

const char* kDepthVertex = LOMPAT_MESH_INPUTS R"(
void main() { gl_Position = uViewProj * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0); }
)";

const char* kDepthFragment = R"(
void main() {}
)";

// A caster pressed flat onto the ground along the light, darkening the ground it covers
// (multiplied in); nothing past the ground's edges.
const char* kGroundShadowVertex = LOMPAT_MESH_INPUTS R"(
uniform mat4 uFlatten;
out vec2 vGround;
void main() {
    vec4 w = uFlatten * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0);
    vGround = w.xz;
    gl_Position = uViewProj * w;
}
)";

const char* kGroundShadowFragment = R"(
in vec2 vGround;
uniform vec4 uGround;  // x and z least, then most
uniform vec3 uShade;
out vec4 fragColor;
void main() {
    if (vGround.x < uGround.x || vGround.y < uGround.y || vGround.x > uGround.z || vGround.y > uGround.w) discard;
    fragColor = vec4(uShade, 1.0);
}
)";

glm::mat4 localMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

// The camera's view: rows right, up and back, since the game's +z runs into the screen.
glm::mat4 viewMatrix(const glm::mat4& world) {
    Vec3 pos(world[3]);
    Vec3 r = glm::normalize(Vec3(world[0])), u = glm::normalize(Vec3(world[1])), f = glm::normalize(Vec3(world[2]));
    glm::mat4 v(1.f);
    for (int i = 0; i < 3; ++i) {
        v[i][0] = r[i];
        v[i][1] = u[i];
        v[i][2] = -f[i];
    }
    v[3][0] = -glm::dot(r, pos);
    v[3][1] = -glm::dot(u, pos);
    v[3][2] = glm::dot(f, pos);
    return v;
}

// A vertex array over new vertex and index buffers holding this geometry, left bound for
// its attributes.
void uploadGeometry(GLuint& vao, GLuint& vbo, GLuint& ebo, const void* vertices, std::size_t vertexBytes,
                    const std::vector<std::uint32_t>& indices) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

// Attribute locations first..last step once an instance (they are set from the instance buffer per draw).
void perInstance(GLuint first, GLuint last) {
    for (GLuint loc = first; loc <= last; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (auto& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteVertexArrays(1, &m.shadowVao);
        glDeleteBuffers(1, &m.shadowVbo);
        glDeleteBuffers(1, &m.shadowEbo);
    }
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
}

bool SceneRenderer::init(const MeshKit& kit, std::string& error) {
    kit_ = &kit;
    for (int mode = 0; mode < 3; ++mode) {
        const std::string fragment = "#define SHADOWS " + std::to_string(mode) + "\n" + lightModelDefines() + kLitFragment;
        if (!lit_[mode].build(kLitVertex, fragment.c_str(), error)) return false;
    }
    if (!depth_.build(kDepthVertex, kDepthFragment, error)) return false;
    if (!groundShadow_.build(kGroundShadowVertex, kGroundShadowFragment, error)) return false;
    glGenBuffers(1, &instanceVbo_);
    for (const MeshData& data : kit.meshes()) {
        GpuMesh g;
        g.data = &data;
        g.count = static_cast<GLsizei>(data.indices.size());
        uploadGeometry(g.vao, g.vbo, g.ebo, data.unique.data(), data.unique.size() * sizeof(MeshVertex), data.indices);
        floatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
        floatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        floatAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
        perInstance(3, 8);
        g.shadowCount = static_cast<GLsizei>(data.shadowIndices.size());
        uploadGeometry(g.shadowVao, g.shadowVbo, g.shadowEbo, data.shadowPositions.data(), data.shadowPositions.size() * sizeof(Vec3),
                       data.shadowIndices);
        floatAttribute(0, 3, sizeof(Vec3), 0);
        perInstance(3, 6);
        meshes_.push_back(g);
    }
    glBindVertexArray(0);
    // Small things first, then the pieces sized by colliders (the ground), then the sky:
    // what lies behind is mostly hidden by then, and its pixels are never shaded.
    auto rank = [&](std::size_t i) { return meshes_[i].data->unlit ? 2 : meshes_[i].data->fit == MeshFit::Box ? 1 : 0; };
    for (std::size_t i = 0; i < meshes_.size(); ++i) drawOrder_.push_back(i);
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    bucket_.resize(meshes_.size());
    found_.reserve(kInstanceRoom);
    sorted_.reserve(kInstanceRoom);
    foundMesh_.reserve(kInstanceRoom);
    labels_.reserve(256);
    upload_.reserve(2 * kInstanceRoom);
    viewRange_.resize(meshes_.size());
    shadowRange_.resize(meshes_.size());
    return initShadows(error);
}

bool SceneRenderer::initShadows(std::string& error) {
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, kDepthTextureType, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    drawNoColour();
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) error = "the shadow map framebuffer is incomplete";
    return ok;
}

std::size_t SceneRenderer::meshIndex(const std::string& name) {
    const MeshData* m = kit_->find(name);
    if (!m) {
        if (unknownLogged_.insert(name).second) Log::line("no mesh \"" + name + "\" in content/meshes.json; drawing a box");
        m = kit_->find("cube");
    }
    return static_cast<std::size_t>(m - kit_->meshes().data());
}

void SceneRenderer::collect(Object& o, const glm::mat4& parent, bool inCanvas) {
    if (!o.activeSelf()) return;
    const glm::mat4 world = parent * localMatrix(o.transform());
    inCanvas = inCanvas || o.get<Canvas>();
    if (!inCanvas && !o.get<RectTransform>())
        if (const auto* t = o.get<Text>(); t && t->enabled()) labels_.push_back(WorldLabel{&o, Vec3(world[3])});
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* mr = dynamic_cast<const MeshRenderer*>(c.get())) {
            std::size_t i = meshIndex(mr->mesh);
            glm::mat4 model = world;
            MeshFit fit = meshes_[i].data->fit;
            if (fit == MeshFit::Box) {
                if (auto* box = o.get<BoxCollider>()) model = glm::scale(glm::translate(world, box->center.get()), box->size.get());
            } else if (fit == MeshFit::Sphere) {
                if (auto* s = o.get<SphereCollider>()) model = glm::scale(glm::translate(world, s->center.get()), Vec3(s->radius * 2));
            }
            Vec4 hsv{mr->getFloat("_HueShift", 0.f), mr->getFloat("_Sat", 1.f), mr->getFloat("_Val", 1.f), 0.f};
            found_.push_back(Instance{model, Vec4{mr->color.r, mr->color.g, mr->color.b, mr->color.a}, hsv});
            foundMesh_.push_back(static_cast<std::uint32_t>(i));
        } else if (auto* cam = dynamic_cast<const Camera*>(c.get())) {
            if (!camera_.camera || cam->depth > camera_.camera->depth) camera_ = CameraInfo{cam, world};
        } else if (auto* light = dynamic_cast<const Light*>(c.get())) {
            if (lights_.size() < static_cast<std::size_t>(kMaxLights)) {
                Shadows s = light->shadows();
                lights_.push_back(LightInfo{glm::normalize(Vec3(world[2])), Vec3{light->color.r, light->color.g, light->color.b} * light->intensity,
                                            s == Shadows::None ? 0 : s == Shadows::Hard ? 1 : 2});
            }
        }
    }
    for (Object* child : o.children()) collect(*child, world, inCanvas);
}

// Half the size of the world's box around a mesh's box placed by `model`.
static Vec3 worldHalfSize(const glm::mat4& model, Vec3 halfSize) {
    Vec3 world(0);
    for (int axis = 0; axis < 3; ++axis) world += glm::abs(Vec3(model[axis])) * halfSize[axis];
    return world;
}

// A wide flat slab (the street's ground) can only shade what lies under it: it casts no
// shadow, which spares the shadow pass its largest fill.

static bool flatSlab(const glm::mat4& model, Vec3 halfSize) {
    const Vec3 world = worldHalfSize(model, halfSize);
    const float across = std::min(world.x, world.z);
    return across > 5.f && world.y * 10.f < across;
}

void SceneRenderer::sortBuckets() {
    for (Range& r : bucket_) r = Range{};
    for (std::uint32_t m : foundMesh_) ++bucket_[m].count;
    std::size_t first = 0;
    for (Range& r : bucket_) {
        r.first = first;
        first += r.count;
        r.count = 0;
    }
    sorted_.resize(found_.size());
    for (std::size_t k = 0; k < found_.size(); ++k) {
        Range& r = bucket_[foundMesh_[k]];
        sorted_[r.first + r.count++] = found_[k];
    }
}

void SceneRenderer::cull(const glm::mat4& viewProj, std::vector<Range>& ranges, bool casters) {
    // The six planes of the view volume (rows of the matrix added and taken away).
    const glm::mat4 t = glm::transpose(viewProj);
    Vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
    if (!casters) ground_ = Ground{};
    for (std::size_t i = 0; i < bucket_.size(); ++i) {
        ranges[i] = Range{upload_.size(), 0};
        const MeshData& m = *meshes_[i].data;
        for (std::size_t k = bucket_[i].first; k < bucket_[i].first + bucket_[i].count; ++k) {
            const Instance& inst = sorted_[k];
            if (casters && flatSlab(inst.model, m.halfSize)) continue;
            const Vec3 c(inst.model * Vec4(m.center, 1.f));
            const float r = m.radius * std::max({glm::length(Vec3(inst.model[0])), glm::length(Vec3(inst.model[1])), glm::length(Vec3(inst.model[2]))});
            bool inside = true;
            for (const Vec4& p : planes)
                if (glm::dot(Vec3(p), c) + p.w < -r) {
                    inside = false;
                    break;
                }
            if (!inside) continue;
            if (!casters && flatSlab(inst.model, m.halfSize)) noteGround(inst.model, m);
            upload_.push_back(inst);
            ++ranges[i].count;
        }
    }
}

void SceneRenderer::noteGround(const glm::mat4& model, const MeshData& m) {
    const Vec3 half = worldHalfSize(model, m.halfSize);
    const Vec3 c(model * Vec4(m.center, 1.f));
    const float area = half.x * half.z;
    if (ground_.found && area <= ground_.area) return;
    ground_ = Ground{true, c.y + half.y, Vec4{c.x - half.x, c.z - half.z, c.x + half.x, c.z + half.z}, area};
}

void SceneRenderer::drawBuckets(bool shadowPass, RenderStats& stats) {
    const std::vector<Range>& ranges = shadowPass ? shadowRange_ : viewRange_;
    for (std::size_t i : drawOrder_) {
        const Range& range = ranges[i];
        if (range.count == 0) continue;
        const GpuMesh& g = meshes_[i];
        if (shadowPass && (!g.data->castsShadow || g.shadowCount == 0)) continue;
        if (!shadowPass) glUniform1i(current_->uniform("uUnlit"), g.data->unlit ? 1 : 0);
        // The shadow pass draws the stand-in: the placement is all its shader reads.
        glBindVertexArray(shadowPass ? g.shadowVao : g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const std::size_t base = range.first * sizeof(Instance);
        for (GLuint k = 0; k < (shadowPass ? 4u : 6u); ++k)
            glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + k * sizeof(Vec4)));
        if (g.data->unlit) glDepthMask(GL_FALSE);
        glDrawElementsInstanced(GL_TRIANGLES, shadowPass ? g.shadowCount : g.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(range.count));
        const std::size_t sent = shadowPass ? g.data->shadowPositions.size() : g.data->unique.size();
        stats.vertices += static_cast<long long>(sent) * static_cast<long long>(range.count);
        if (g.data->unlit) glDepthMask(GL_TRUE);
        ++stats.drawCalls;
        ++stats.meshDraws;
        stats.instances += shadowPass ? 0 : static_cast<int>(range.count);
    }
    glBindVertexArray(0);
}

void SceneRenderer::draw(World& world, int width, int height, RenderStats& stats, GLuint target) {
    found_.clear();
    foundMesh_.clear();
    lights_.clear();
    camera_ = CameraInfo{};
    labels_.clear();
    const glm::mat4 identity(1.f);
    for (Object* root : world.sceneRoots()) collect(*root, identity, false);
    for (Object* root : world.keptRoots()) collect(*root, identity, false);
    sortBuckets();

    const Color amb = world.environment().ambientLight;
    if (!camera_.camera) {
        // Nothing looks at the world (a menu): a calm backdrop for the UI.
        glClearColor(0.13f, 0.17f, 0.30f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Without a sky mesh the backdrop is a sky that follows the ambient light.
    float bright = std::clamp(std::max({amb.r, amb.g, amb.b}) * 0.9f + 0.08f, 0.f, 1.f);
    glClearColor(0.55f * bright, 0.72f * bright, 0.95f * bright, 1.f);
    glViewport(0, 0, width, height);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    const Camera& cam = *camera_.camera;
    const float aspect = height > 0 ? float(width) / float(height) : 1.f;
    glm::mat4 proj;
    if (cam.orthographic) {
        float h = cam.orthographicSize;
        proj = glm::ortho(-h * aspect, h * aspect, -h, h, -200.f, 1000.f);
    } else {
        proj = glm::perspective(glm::radians(std::clamp(cam.fieldOfView, 1.f, 179.f)), aspect, 0.1f, 1000.f);
    }
    const glm::mat4 viewProj = proj * viewMatrix(camera_.world);
    viewProj_ = viewProj;

    // The shadow map of the first light that asks for one, around where the camera looks.
    int shadowLight = -1;
    glm::mat4 lightViewProj(1.f);
    for (std::size_t i = 0; i < lights_.size(); ++i)
        if (lights_[i].shadows) {
            shadowLight = static_cast<int>(i);
            break;
        }
    if (shadowLight >= 0) {
        // The light's box is fitted around what the camera sees of the ground (out to 60
        // units). Seen along the light, a shadow falls where its caster stands, so nothing
        // outside the box across the light can shade what the camera sees.
        const glm::mat4 inverse = glm::inverse(viewProj);
        Vec3 seen[8];
        int n = 0;
        for (float x : {-1.f, 1.f})
            for (float y : {-1.f, 1.f}) {
                Vec4 nearP = inverse * Vec4(x, y, -1, 1), farP = inverse * Vec4(x, y, 1, 1);
                Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
                Vec3 d = glm::normalize(b - a);
                float t = d.y < -0.01f ? std::min(-a.y / d.y, 60.f) : 60.f;
                seen[n++] = a;
                seen[n++] = a + d * std::max(t, 0.f);
            }
        Vec3 center(0);
        for (const Vec3& p : seen) center += p / 8.f;
        const Vec3 dir = lights_[static_cast<std::size_t>(shadowLight)].direction;
        const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
        const glm::mat4 lightView = glm::lookAt(center - dir * 80.f, center, up);
        Vec3 lo(1e9f), hi(-1e9f);
        for (const Vec3& p : seen) {
            Vec3 l(lightView * Vec4(p, 1));
            lo = glm::min(lo, l);
            hi = glm::max(hi, l);
        }
        const float margin = 0.5f;
        lightViewProj = glm::ortho(lo.x - margin, hi.x + margin, lo.y - margin, hi.y + margin, 1.f, 200.f) * lightView;
    }

    // One upload of every instance in view, then of those in the light's box.
    upload_.clear();
    cull(viewProj, viewRange_, false);
    if (shadowLight >= 0) cull(lightViewProj, shadowRange_, true);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (upload_.size() > instanceCapacity_) {
        instanceCapacity_ = std::max<std::size_t>(upload_.size() * 2, 256);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    }
    if (!upload_.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data());

    // Soft shadows over a flat street fall on its ground, pressed flat along the light:
    // a software rasterizer pays more for one shadow-map look at every pixel than for the
    // rest of the shadows, and this needs neither the map nor the look.
    const bool onGround = shadowLight >= 0 && lights_[static_cast<std::size_t>(shadowLight)].shadows == 2 && ground_.found &&
                          lights_[static_cast<std::size_t>(shadowLight)].direction.y < -0.05f;

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (shadowLight >= 0 && !onGround) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.f);
        depth_.use();
        glUniformMatrix4fv(depth_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
        drawBuckets(true, stats);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, width, height);
    }

    current_ = &lit_[shadowLight < 0 || onGround ? 0 : lights_[static_cast<std::size_t>(shadowLight)].shadows];
    const GlProgram& lit = *current_;
    lit.use();
    glUniformMatrix4fv(lit.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(lit.uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform3f(lit.uniform("uAmbient"), amb.r, amb.g, amb.b);
    // Every slot is lit: lights the scene lacks are black, so the loop runs a fixed count.
    Vec3 dirs[kMaxLights], colors[kMaxLights];
    for (int i = 0; i < kMaxLights; ++i) {
        const bool on = static_cast<std::size_t>(i) < lights_.size();
        dirs[i] = on ? lights_[static_cast<std::size_t>(i)].direction : Vec3{0, -1, 0};
        colors[i] = on ? lights_[static_cast<std::size_t>(i)].color : Vec3{0, 0, 0};
    }
    glUniform3fv(lit.uniform("uLightDir"), kMaxLights, glm::value_ptr(dirs[0]));
    glUniform3fv(lit.uniform("uLightColor"), kMaxLights, glm::value_ptr(colors[0]));
    glUniform1i(lit.uniform("uShadowLight"), shadowLight);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glUniform1i(lit.uniform("uShadowMap"), 0);
    drawBuckets(false, stats);
    if (onGround) drawGroundShadows(viewProj, static_cast<std::size_t>(shadowLight), Vec3{amb.r, amb.g, amb.b}, stats);
}

void SceneRenderer::drawGroundShadows(const glm::mat4& viewProj, std::size_t shadowLight, Vec3 ambient, RenderStats& stats) {
    // What the lit shader gives the ground (facing up) with the light and in its shade.
    const auto keyAndBounce = [](const LightInfo& l) {
        const float d = -l.direction.y;
        return std::pair{std::clamp(d * kLight.keySlope + kLight.keyWrap, 0.f, 1.f),
                         std::clamp(-d, 0.f, 1.f) * kLight.bounceSlope + kLight.bounceBase};
    };
    Vec3 lit = ambient;
    for (const LightInfo& l : lights_) {
        const auto [key, bounce] = keyAndBounce(l);
        lit += l.color * (key * kLight.keyWeight + bounce * kLight.bounceWeight);
    }
    const LightInfo& sun = lights_[shadowLight];
    const Vec3 shaded = lit - sun.color * (keyAndBounce(sun).first * kLight.keyWeight * (1.f - kLight.keyInShade));
    const Vec3 shade = glm::clamp(shaded / glm::max(lit, Vec3(1e-4f)), Vec3(0.f), Vec3(1.f));
    // Onto the plane y = h along the light: p - L (p.y - h) / L.y.
    const Vec3 L = sun.direction;
    const float h = ground_.top + 0.01f;
    glm::mat4 flatten(1.f);
    flatten[1] = Vec4(-L.x / L.y, 0.f, -L.z / L.y, 0.f);
    flatten[3] = Vec4(L.x * h / L.y, h, L.z * h / L.y, 1.f);

    groundShadow_.use();
    glUniformMatrix4fv(groundShadow_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(groundShadow_.uniform("uFlatten"), 1, GL_FALSE, glm::value_ptr(flatten));
    glUniform4fv(groundShadow_.uniform("uGround"), 1, glm::value_ptr(ground_.bounds));
    glUniform3fv(groundShadow_.uniform("uShade"), 1, glm::value_ptr(shade));
    // Multiplied in once a pixel, however many shadows overlap there (the stencil counts),
    // over the ground where it shows (the depth test, the shadow pulled a little nearer).
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -4.f);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    drawBuckets(true, stats);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace lompat
