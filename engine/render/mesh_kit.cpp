// Primitive shapes and the kit file reader.
#include "engine/render/mesh_kit.h"

#include <array>
#include <cmath>
#include <map>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

namespace lompat {

namespace {

// Builds triangle lists on the CPU from a few primitive shapes. appendShape picks a generator,
// which hands points around the origin to a Sink, and the Sink places them and appends them to the
// caller's list. MeshKit fills itself from the constructor's primitives and from JSON kits. Both
// ways end in put, where share derives the indexed form, the bounds and the shadow positions
// before the mesh is stored under its name.
constexpr int kSegments = 8;  // around a round shape: low-poly, still reads as round
constexpr int kRings = 6;     // pole to pole on a sphere
// The shadow stand-in's: a shadow's outline, blurred over a few texels, needs less.
constexpr int kCoarseSegments = 6;
// A capsule gives rings / 2 to each end, so 2 is the least that still closes it; with 1 both ends
// would be left out.
constexpr int kCoarseRings = 2;

// Keeps references to the matrix and the output list, so it must not outlive the call that made
// it.
struct Sink {
    const glm::mat4& place;
    Vec3 color;
    float tinted;
    std::vector<MeshVertex>& out;
    int segments = kSegments;

    void vertex(Vec3 p, Vec3 n) const {
        Vec3 wp = Vec3(place * glm::vec4(p, 1.f));
        // Right for turns and even scaling. Part sizes are already in the points, so the kit's
        // matrices only turn and shift.
        Vec3 wn = glm::normalize(glm::mat3(place) * n);
        out.push_back(MeshVertex{wp, wn, color, tinted});
    }
    void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc) const {
        vertex(a, na);
        vertex(b, nb);
        vertex(c, nc);
    }
    void flatTriangle(Vec3 a, Vec3 b, Vec3 c) const {
        Vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        n = len > 1e-9f ? n / len : Vec3{0, 1, 0};
        triangle(a, b, c, n, n, n);
    }
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) const {
        triangle(a, b, c, n, n, n);
        triangle(a, c, d, n, n, n);
    }
};

void box(const Sink& s, Vec3 h) {
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            Vec3 n = axes[axis] * sign;
            // Cycling through the axes gives each face its two edge directions: for axis 1 (y), u
            // is z and v is x. Multiplying by h then makes du and dv half edges, and c the middle
            // of the face.
            Vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            Vec3 c = n * h;
            Vec3 du = u * h, dv = v * h;
            s.quad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, n);
        }
}

// The gradient of the ellipsoid's equation, which stands at right angles to the surface. p must be
// relative to the ellipsoid's own centre, and no radius may be zero.
Vec3 ellipsoidNormal(Vec3 p, Vec3 r) { return glm::normalize(p / (r * r)); }

// A band of an ellipsoid between two latitudes (radians from the top), shifted up or down.
void ellipsoidBand(const Sink& s, Vec3 r, float lat0, float lat1, int rings, float shift) {
    // Latitude 0 is the top pole, pi / 2 the equator and pi the bottom pole. At a pole all
    // longitudes meet, so one triangle of each pair there shrinks to practically nothing.
    auto at = [&](float lat, float lon) { return Vec3{std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon)} * r; };
    for (int i = 0; i < rings; ++i) {
        // A whole sphere with 6 rings goes down in steps of pi / 6, or 30 degrees.
        float a0 = lat0 + (lat1 - lat0) * float(i) / float(rings);
        float a1 = lat0 + (lat1 - lat0) * float(i + 1) / float(rings);
        for (int j = 0; j < s.segments; ++j) {
            float b0 = 2 * std::numbers::pi_v<float> * float(j) / s.segments;
            float b1 = 2 * std::numbers::pi_v<float> * float(j + 1) / s.segments;
            Vec3 p00 = at(a0, b0), p01 = at(a0, b1), p10 = at(a1, b0), p11 = at(a1, b1);
            Vec3 up{0, shift, 0};
            auto n = [&](Vec3 p) { return ellipsoidNormal(p, r); };
            // The shift is added to the positions only; normals taken from shifted points would
            // lean wrongly, as the centre would no longer be the origin.
            s.triangle(p00 + up, p10 + up, p11 + up, n(p00), n(p10), n(p11));
            s.triangle(p00 + up, p11 + up, p01 + up, n(p00), n(p11), n(p01));
        }
    }
}

void tube(const Sink& s, Vec3 r, float y0, float y1) {
    for (int j = 0; j < s.segments; ++j) {
        float b0 = 2 * std::numbers::pi_v<float> * float(j) / s.segments;
        float b1 = 2 * std::numbers::pi_v<float> * float(j + 1) / s.segments;
        Vec3 n0{std::cos(b0), 0, std::sin(b0)}, n1{std::cos(b1), 0, std::sin(b1)};
        Vec3 p0 = n0 * r, p1 = n1 * r;
        // The same gradient as in ellipsoidNormal: p0 is n0 * r, so p0 / (r * r) comes down to n0
        // / r. On an elliptical tube this differs from the plain outward direction n0.
        Vec3 m0 = glm::normalize(n0 / r), m1 = glm::normalize(n1 / r);
        m0.y = m1.y = 0;
        s.triangle({p0.x, y0, p0.z}, {p0.x, y1, p0.z}, {p1.x, y1, p1.z}, m0, m0, m1);
        s.triangle({p0.x, y0, p0.z}, {p1.x, y1, p1.z}, {p1.x, y0, p1.z}, m0, m1, m1);
    }
}

// A fan of triangles around the centre point. facing (1 or -1) sets the normal only; the corners
// run the same way round for both.
void disc(const Sink& s, Vec3 r, float y, float facing) {
    Vec3 n{0, facing, 0};
    for (int j = 0; j < s.segments; ++j) {
        float b0 = 2 * std::numbers::pi_v<float> * float(j) / s.segments;
        float b1 = 2 * std::numbers::pi_v<float> * float(j + 1) / s.segments;
        Vec3 p0 = Vec3{std::cos(b0), 0, std::sin(b0)} * r, p1 = Vec3{std::cos(b1), 0, std::sin(b1)} * r;
        s.triangle({0, y, 0}, {p0.x, y, p0.z}, {p1.x, y, p1.z}, n, n, n);
    }
}

void cone(const Sink& s, Vec3 h) {
    Vec3 r{h.x, 1, h.z};
    for (int j = 0; j < s.segments; ++j) {
        float b0 = 2 * std::numbers::pi_v<float> * float(j) / s.segments;
        float b1 = 2 * std::numbers::pi_v<float> * float(j + 1) / s.segments;
        // The tip has no single normal, so each side triangle gets its own copy of the tip with
        // the normal of the segment's middle.
        float bm = (b0 + b1) / 2;
        Vec3 p0 = Vec3{std::cos(b0), 0, std::sin(b0)} * r, p1 = Vec3{std::cos(b1), 0, std::sin(b1)} * r;
        p0.y = p1.y = -h.y;
        Vec3 tip{0, h.y, 0};
        // Side normal: outwards, leaning up by the slope.
        auto side = [&](float b) {
            Vec3 out{std::cos(b) / std::max(h.x, 1e-4f), 0, std::sin(b) / std::max(h.z, 1e-4f)};
            // The wall closes in over the full height 2 * h.y, which gives the upward part. With h
            // = 0.5 on every axis and b = 0, out is (2, 1, 0), about (0.89, 0.45, 0) once
            // normalised. The lower bounds keep a flat cone from dividing by zero.
            out.y = 1.f / std::max(2 * h.y, 1e-4f);
            return glm::normalize(out);
        };
        s.triangle(p0, tip, p1, side(b0), side(bm), side(b1));
    }
    disc(s, r * Vec3{1, 0, 1} + Vec3{0, 1, 0}, -h.y, -1);
}

}  // namespace

// The match is exact, including case, and out is left alone when no name fits.
bool shapeFromName(std::string_view name, Shape& out) {
    static const std::pair<std::string_view, Shape> names[] = {
        {"box", Shape::Box},         {"sphere", Shape::Sphere}, {"cylinder", Shape::Cylinder}, {"capsule", Shape::Capsule},
        {"cone", Shape::Cone},       {"plane", Shape::Plane},   {"quad", Shape::Quad},
    };
    for (auto& [n, s] : names)
        if (n == name) return out = s, true;
    return false;
}

void appendShape(Shape shape, Vec3 size, const glm::mat4& place, Vec3 color, float tinted, std::vector<MeshVertex>& out, bool coarse) {
    // Coarse affects round shapes only. A sphere takes 8 * 6 * 2 = 96 triangles in full and 6 * 2
    // * 2 = 24 when coarse.
    Sink s{place, color, tinted, out, coarse ? kCoarseSegments : kSegments};
    const int rings = coarse ? kCoarseRings : kRings;
    // The generators work with half sizes, measured from the centre.
    Vec3 h = size * 0.5f;
    switch (shape) {
        case Shape::Box: box(s, h); break;
        case Shape::Sphere: ellipsoidBand(s, h, 0, std::numbers::pi_v<float>, rings, 0); break;
        case Shape::Cylinder:
            tube(s, h, -h.y, h.y);
            disc(s, h, h.y, 1);
            disc(s, h, -h.y, -1);
            break;
        case Shape::Capsule: {
            // Round ends as tall as the capsule is wide, the middle straight.
            float cap = std::min(std::min(h.x, h.z), h.y);
            Vec3 r{h.x, cap, h.z};
            // For size {1, 2, 1}, cap and half are both 0.5: the domes cover y from 0.5 to 1 and
            // from -1 to -0.5, with the tube between them. A capsule no taller than its narrower
            // side gets cap = h.y and half = 0, so the two domes meet and no tube is needed.
            float half = h.y - cap;
            ellipsoidBand(s, r, 0, std::numbers::pi_v<float> / 2, rings / 2, half);
            ellipsoidBand(s, r, std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>, rings / 2, -half);
            if (half > 0) tube(s, h, -half, half);
            break;
        }
        case Shape::Cone: cone(s, h); break;
        // Plane takes no notice of size.y, and Quad below takes none of size.z.
        case Shape::Plane: s.quad({-h.x, 0, -h.z}, {-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, 0, -h.z}, {0, 1, 0}); break;
        case Shape::Quad: s.quad({-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, -1}); break;
    }
}

MeshKit::MeshKit() {
    const glm::mat4 id(1.f);
    auto primitive = [&](const char* name, Shape shape, Vec3 size, MeshFit fit) {
        MeshData m;
        m.name = name;
        m.fit = fit;
        // White with tinted at 1 leaves the colour wholly to the renderer.
        appendShape(shape, size, id, Vec3{1, 1, 1}, 1.f, m.vertices);
        appendShape(shape, size, id, Vec3{1, 1, 1}, 1.f, m.shadowVertices, true);
        put(std::move(m));
    };
    primitive("cube", Shape::Box, {1, 1, 1}, MeshFit::Box);
    primitive("sphere", Shape::Sphere, {1, 1, 1}, MeshFit::Sphere);
    primitive("capsule", Shape::Capsule, {1, 2, 1}, MeshFit::None);
    primitive("cylinder", Shape::Cylinder, {1, 2, 1}, MeshFit::None);
    primitive("cone", Shape::Cone, {1, 1, 1}, MeshFit::None);
    primitive("plane", Shape::Plane, {10, 0, 10}, MeshFit::None);
    primitive("quad", Shape::Quad, {1, 1, 0}, MeshFit::None);
}

namespace {

// Clears what it derives before filling it, and reads only vertices and shadowVertices, so those
// two must be complete when it runs.
void share(MeshData& m) {
    std::map<std::array<float, 10>, std::uint32_t> seen;
    m.unique.clear();
    m.indices.clear();
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const MeshVertex& v : m.vertices) {
        // Vertices merge only when all ten floats are equal. A box goes from 36 vertices to 24,
        // not 8, because each corner needs a normal for each of its three faces.
        const std::array<float, 10> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                                        v.normal.z, v.color.x, v.color.y, v.color.z, v.tinted};
        // The number offered is the next free place in unique; for a vertex seen before, it is
        // dropped and the earlier index stays.
        auto [it, fresh] = seen.try_emplace(key, static_cast<std::uint32_t>(m.unique.size()));
        if (fresh) m.unique.push_back(v);
        m.indices.push_back(it->second);
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // Without vertices lo and hi still hold their extreme start values, so the bounds are set to
    // zero instead.
    m.center = m.vertices.empty() ? Vec3(0) : (lo + hi) * 0.5f;
    m.halfSize = m.vertices.empty() ? Vec3(0) : (hi - lo) * 0.5f;
    m.radius = 0;
    // Measured from the box's centre to the farthest vertex; the built-in cube gets about 0.866,
    // half its diagonal.
    for (const MeshVertex& v : m.unique) m.radius = std::max(m.radius, glm::length(v.position - m.center));
    // The stand-in needs positions only, so it shares every vertex at one place.
    std::map<std::array<float, 3>, std::uint32_t> at;
    m.shadowPositions.clear();
    m.shadowIndices.clear();
    for (const MeshVertex& v : m.shadowVertices) {
        // With normals and colours left out of the key, the cube's 36 shadow vertices come down to
        // 8 positions.
        auto [it, fresh] = at.try_emplace(std::array<float, 3>{v.position.x, v.position.y, v.position.z}, static_cast<std::uint32_t>(m.shadowPositions.size()));
        if (fresh) m.shadowPositions.push_back(v.position);
        m.shadowIndices.push_back(it->second);
    }
}

}  // namespace

void MeshKit::put(MeshData mesh) {
    share(mesh);
    auto it = index_.find(mesh.name);
    if (it != index_.end()) {
        // Replacing in place keeps every index in index_ valid, and lets a kit redefine a built-in
        // such as cube.
        meshes_[it->second] = std::move(mesh);
        return;
    }
    // The count before push_back is the place the new mesh will take.
    index_.emplace(mesh.name, meshes_.size());
    meshes_.push_back(std::move(mesh));
}

const MeshData* MeshKit::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    // The pointer leads into meshes_, so a later load that adds meshes can leave it dangling; look
    // the mesh up again after loading.
    return it == index_.end() ? nullptr : &meshes_[it->second];
}

bool MeshKit::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadText(text.str(), path, error);
}

bool MeshKit::loadText(const std::string& text, const std::string& source, std::string& error) {
    using nlohmann::json;
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // tested below.
    json doc = json::parse(text, nullptr, false);
    // Returns false so that a caller can report the problem and leave in one statement.
    auto bad = [&](const std::string& pointer, const std::string& expected) {
        error = source + ": " + pointer + ": expected " + expected;
        return false;
    };
    if (doc.is_discarded()) return bad("", "a JSON document");
    if (!doc.is_object() || !doc.contains("meshes") || !doc["meshes"].is_object()) return bad("/meshes", "an object of meshes by name");
    // Fills out number by number, so a failed call may leave it half changed; the callers below
    // give up in that case.
    auto vec3 = [](const json& j, Vec3& out) {
        if (!j.is_array() || j.size() != 3) return false;
        for (std::size_t i = 0; i < 3; ++i) {
            if (!j[i].is_number()) return false;
            out[static_cast<int>(i)] = j[i].get<float>();
        }
        return true;
    };
    // Meshes wait here until the whole kit has passed, since an early return must leave the stored
    // ones untouched.
    std::vector<MeshData> read;
    struct Part {
        Shape shape;
        Vec3 size;
        glm::mat4 place;
    };
    std::vector<Part> parts;
    for (auto& [name, def] : doc["meshes"].items()) {
        const std::string at = "/meshes/" + name;
        if (!def.is_object()) return bad(at, "an object");
        MeshData m;
        m.name = name;
        if (def.contains("fit")) {
            const json& f = def["fit"];
            if (f == "box") m.fit = MeshFit::Box;
            else if (f == "sphere") m.fit = MeshFit::Sphere;
            else if (f != "none") return bad(at + "/fit", "\"box\", \"sphere\" or \"none\"");
        }
        if (def.contains("unlit")) {
            if (!def["unlit"].is_boolean()) return bad(at + "/unlit", "true or false");
            m.unlit = def["unlit"].get<bool>();
        }
        // Only the default: an unlit mesh casts no shadow unless its "shadow" key says so, which
        // is why that key is read afterwards.
        m.castsShadow = !m.unlit;
        if (def.contains("shadow")) {
            if (!def["shadow"].is_boolean()) return bad(at + "/shadow", "true or false");
            m.castsShadow = def["shadow"].get<bool>();
        }
        // Refusing an empty list also means that the extent worked out below has vertices to
        // measure.
        if (!def.contains("parts") || !def["parts"].is_array() || def["parts"].empty()) return bad(at + "/parts", "a list of parts");
        for (std::size_t i = 0; i < def["parts"].size(); ++i) {
            const json& p = def["parts"][i];
            const std::string pat = at + "/parts/" + std::to_string(i);
            if (!p.is_object()) return bad(pat, "an object");
            Shape shape;
            if (!p.contains("shape") || !p["shape"].is_string() || !shapeFromName(p["shape"].get<std::string>(), shape))
                return bad(pat + "/shape", "box, sphere, cylinder, capsule, cone, plane or quad");
            Vec3 size{1, 1, 1}, offset{0, 0, 0}, turn{0, 0, 0}, color{1, 1, 1};
            float tinted = 1.f;
            if (p.contains("size") && !vec3(p["size"], size)) return bad(pat + "/size", "[x, y, z]");
            if (p.contains("offset") && !vec3(p["offset"], offset)) return bad(pat + "/offset", "[x, y, z]");
            if (p.contains("turn") && !vec3(p["turn"], turn)) return bad(pat + "/turn", "[x, y, z] in degrees");
            if (p.contains("color")) {
                if (!vec3(p["color"], color)) return bad(pat + "/color", "[r, g, b]");
                // A part's own colour shuts out the renderer's.
                tinted = 0.f;
            }
            if (p.contains("shade")) {
                if (!p["shade"].is_number() || p.contains("color")) return bad(pat + "/shade", "a number, on a part without a colour");
                // tinted stays 1 here, so a shade of 0.5 gives the renderer's colour at half
                // strength. Together with "color" it would have nothing to scale, hence the
                // refusal above.
                color = Vec3(p["shade"].get<float>());
            }
            // The turn applies first and the shift second, so offset is measured along the mesh's
            // axes whatever the part's turn.
            glm::mat4 place = glm::translate(glm::mat4(1.f), offset) * glm::mat4_cast(fromEuler(turn));
            appendShape(shape, size, place, color, tinted, m.vertices);
            // Kept for a second pass, because which parts count as specks is known only once the
            // whole mesh has been measured.
            parts.push_back(Part{shape, size, place});
        }
        // The shadow stand-in: every part but the specks (eyes, buttons), coarser.
        Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (const MeshVertex& v : m.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        const Vec3 extent = hi - lo;
        // A twentieth of the longest side: in a mesh 2 units tall, parts whose largest size is
        // below 0.1 cast no shadow. The size compared is the part's own, before its turn.
        const float speck = 0.05f * std::max({extent.x, extent.y, extent.z});
        for (const Part& part : parts)
            if (std::max({part.size.x, part.size.y, part.size.z}) >= speck) appendShape(part.shape, part.size, part.place, Vec3(1), 1.f, m.shadowVertices, true);
        // The list is shared by all meshes of the kit, so without this the next mesh's shadow
        // would include these parts.
        parts.clear();
        read.push_back(std::move(m));
    }
    for (auto& m : read) put(std::move(m));
    return true;
}

}  // namespace lompat
