// The mesh kit: every mesh name the content uses, defined as data (content/meshes.json)
// by composing primitives (box, sphere, cylinder, capsule, cone, plane) with offsets,
// turns, sizes and colours. Builds triangle lists on the CPU; the renderer uploads them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"

namespace lompat {

// One vertex of a mesh: a part's colour, or the renderer's colour times `tint` when the
// part names none.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
    float tinted;  // 1: multiply by the renderer's colour; 0: the colour as it is
};

// How a mesh takes the size of its object.
enum class MeshFit { None, Box, Sphere };

struct MeshData {
    std::string name;
    std::vector<MeshVertex> vertices;  // triangle list
    // The same triangles over shared vertices, for drawing (a smooth sphere shares each
    // vertex between six triangles), and the bounding sphere, for culling.
    std::vector<MeshVertex> unique;
    std::vector<std::uint32_t> indices;
    // What the shadow pass draws: the parts without their specks, coarser, positions only
    // (a triangle list, then shared).
    std::vector<MeshVertex> shadowVertices;
    std::vector<Vec3> shadowPositions;
    std::vector<std::uint32_t> shadowIndices;
    Vec3 center{0, 0, 0};
    Vec3 halfSize{0, 0, 0};  // of the bounding box around the centre
    float radius = 0;
    MeshFit fit = MeshFit::None;       // Box: scaled to the object's box collider
    bool unlit = false;                // sky: no light, no shadow, drawn behind everything
    bool castsShadow = true;
};

class MeshKit {
public:
    // The built-in primitives under their own names (cube, sphere, capsule, cylinder,
    // cone, plane, quad), always there.
    MeshKit();
    // Reads a kit file; false with the problem (file, JSON pointer, what was expected).
    // Meshes read before stay; a broken file adds nothing.
    bool load(const std::string& path, std::string& error);
    bool loadText(const std::string& text, const std::string& source, std::string& error);

    const MeshData* find(std::string_view name) const;
    const std::vector<MeshData>& meshes() const { return meshes_; }

private:
    void put(MeshData mesh);
    std::vector<MeshData> meshes_;
    std::unordered_map<std::string, std::size_t> index_;
};

// Primitives, each filling the box `size` centred on the origin (y up), appended to out.
enum class Shape { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad };
bool shapeFromName(std::string_view name, Shape& out);
// Coarse: fewer segments around and rings across round shapes (a shadow stand-in).
void appendShape(Shape shape, Vec3 size, const glm::mat4& place, Vec3 color, float tinted, std::vector<MeshVertex>& out, bool coarse = false);

}  // namespace lompat
