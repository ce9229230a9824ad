// The mesh kit: every mesh the content names has a model, primitives fill their boxes,
// and a broken kit file is refused with where and what.
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/mesh_kit.h"

namespace lompat {
namespace {
namespace fs = std::filesystem;

// These tests load mesh kits through MeshKit, either from the content folder's meshes.json or from
// inline JSON, and inspect the MeshData that find returns by name. The walk here gathers every
// mesh name an object tree uses, and the first test looks each one up in the real kit. The others
// check geometry that can be worked out by hand: box extents, part transforms, shadow outlines.
// Refusal comes back as a false result plus an error string, so each load passes one in and prints
// it when the load was meant to succeed.
void meshNames(const nlohmann::json& o, std::set<std::string>& out) {
    // A missing key gives an empty array, so an object with neither components nor children ends
    // the recursion.
    for (const auto& c : o.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "MeshRenderer") out.insert(c.value("mesh", "cube"));
    for (const auto& child : o.value("children", nlohmann::json::array())) meshNames(child, out);
}

TEST(MeshKit, EveryMeshNamedByContentHasAModel) {
    MeshKit kit;
    std::string error;
    ASSERT_TRUE(kit.load(std::string(LOMPAT_CONTENT_DIR) + "/meshes.json", error)) << error;
    std::set<std::string> names;
    // Only files directly inside the two folders are visited, and a file that is not valid JSON
    // throws out of parse and fails the test.
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::directory_iterator(fs::path(LOMPAT_CONTENT_DIR) / folder)) {
            std::ifstream in(entry.path());
            nlohmann::json doc = nlohmann::json::parse(in);
            for (const char* list : {"objects", "templates"})
                for (const auto& o : doc.value(list, nlohmann::json::array())) meshNames(o, names);
            // A scene holds its objects in lists, while a template file is itself one object with
            // a name, so the document is walked as the root.
            if (doc.contains("name")) meshNames(doc, names);
        }
    // With an empty set the loop below would pass without checking anything, so a wrong folder or
    // key must fail here.
    ASSERT_GT(names.size(), 20u);
    for (const auto& name : names) {
        const MeshData* m = kit.find(name);
        ASSERT_NE(m, nullptr) << name;
        // A box, the plainest model, takes 6 faces of 2 triangles of 3 vertices, which is 36.
        EXPECT_GE(m->vertices.size(), 36u) << name;
        EXPECT_EQ(m->vertices.size() % 3, 0u) << name;
    }
}

TEST(MeshKit, PrimitivesFillTheirBox) {
    // Three different lengths, so a shape that mixes up its axes cannot pass.
    const Vec3 size{2, 1, 0.5f};
    for (const char* name : {"box", "sphere", "cylinder", "capsule", "cone"}) {
        Shape shape;
        ASSERT_TRUE(shapeFromName(name, shape));
        std::vector<MeshVertex> v;
        appendShape(shape, size, glm::mat4(1.f), Vec3{1, 1, 1}, 1, v);
        // The bounds start inside out, so the first vertex sets both of them.
        Vec3 lo(1e9f), hi(-1e9f);
        for (const auto& p : v) {
            lo = glm::min(lo, p.position);
            hi = glm::max(hi, p.position);
            EXPECT_NEAR(glm::length(p.normal), 1.f, 1e-3f) << name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis] - lo[axis], size[axis], 0.02f) << name << " axis " << axis;
            // Opposite faces cancel when the shape is centred: for x, 1 and -1 give a length of 2
            // and a sum of 0.
            EXPECT_NEAR(hi[axis] + lo[axis], 0.f, 0.02f) << name << " axis " << axis;
        }
    }
}

TEST(MeshKit, PartsTakeOffsetTurnColourAndTint) {
    MeshKit kit;
    std::string error;
    ASSERT_TRUE(kit.loadText(R"({"meshes": {"m": {"parts": [
        {"shape": "box", "size": [2, 1, 1], "offset": [0, 5, 0], "turn": [0, 90, 0], "color": [1, 0, 0]},
        {"shape": "box", "shade": 0.5}]}}})", "k.json", error)) << error;
    const MeshData* m = kit.find("m");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->vertices.size(), 72u);
    // The box is 2 long in x, so its half length of 1 shows up in z only if the turn was applied;
    // unturned, z would stop at 0.5.
    float zMax = 0;
    // Parts are appended in the order listed, so the first 36 vertices are the coloured box and
    // the next 36 the shaded one.
    for (std::size_t i = 0; i < 36; ++i) {
        // The offset puts the centre at 5 and half the height is 0.5, so y runs from 4.5 to 5.5.
        EXPECT_NEAR(m->vertices[i].position.y, 5.f, 0.51f);
        zMax = std::max(zMax, std::abs(m->vertices[i].position.z));
        EXPECT_EQ(m->vertices[i].tinted, 0.f);
        EXPECT_EQ(m->vertices[i].color, (Vec3{1, 0, 0}));
    }
    EXPECT_NEAR(zMax, 1.f, 1e-4f);  // turned a quarter: the long side runs along z
    // Vertex 40 lies in the second part, which has a shade and no colour: it stays tintable, and
    // the shade fills all three channels.
    EXPECT_EQ(m->vertices[40].tinted, 1.f);
    EXPECT_EQ(m->vertices[40].color, Vec3(0.5f));
    ASSERT_NE(kit.find("cube"), nullptr);  // the primitives stay
}

// The shadow pass draws a stand-in: the same outline from coarser parts, specks (an eye)
// left out, one vertex per place since it needs no normals or colours.
TEST(MeshKit, ShadowStandInKeepsTheOutlineWithFewerVertices) {
    MeshKit kit;
    std::string error;
    ASSERT_TRUE(kit.loadText(R"({"meshes": {"m": {"parts": [
        {"shape": "capsule", "size": [0.2, 0.84, 0.22], "offset": [0, 0.42, 0]},
        {"shape": "sphere", "size": [0.34, 0.36, 0.34], "offset": [0, 1.55, 0]},
        {"shape": "box", "size": [0.05, 0.07, 0.03], "offset": [0, 1.57, 0.4], "color": [0, 0, 0]}]}}})", "k.json", error)) << error;
    const MeshData* m = kit.find("m");
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(m->shadowIndices.empty());
    EXPECT_EQ(m->shadowIndices.size() % 3, 0u);
    // Asserted rather than expected, because an index past the end would make the outline checks
    // below meaningless.
    for (std::uint32_t i : m->shadowIndices) ASSERT_LT(i, m->shadowPositions.size());
    EXPECT_LT(m->shadowPositions.size() * 2, m->unique.size());
    EXPECT_LT(m->shadowIndices.size(), m->indices.size());
    Vec3 lo(1e9f), hi(-1e9f);
    for (const Vec3& p : m->shadowPositions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // The capsule is centred at 0.42 and is 0.84 tall, so its foot is at 0; the sphere's top is
    // 1.55 + 0.18 = 1.73.
    EXPECT_NEAR(lo.y, 0.f, 1e-4f);  // from the capsule's foot to the sphere's top
    EXPECT_NEAR(hi.y, 1.73f, 1e-4f);
    // The sphere's half width is 0.17, and coarser facets may cut up to 15% off it, down to about
    // 0.145.
    EXPECT_GT(hi.x, 0.17f * 0.85f);  // round parts stay round enough across
    EXPECT_LT(hi.z, 0.2f);           // the eye, out in front, casts nothing
    // A box shares its eight corners.
    ASSERT_TRUE(kit.loadText(R"({"meshes": {"b": {"parts": [{"shape": "box", "size": [1, 2, 3]}]}}})", "k.json", error)) << error;
    // Positions are shared between faces here, but the 12 triangles still need 36 indices.
    EXPECT_EQ(kit.find("b")->shadowPositions.size(), 8u);
    EXPECT_EQ(kit.find("b")->shadowIndices.size(), 36u);
    // The primitives have theirs.
    EXPECT_EQ(kit.find("cube")->shadowPositions.size(), 8u);
    EXPECT_FALSE(kit.find("sphere")->shadowIndices.empty());
}

// The crowd's people, most of the shadow pass, send less than half their vertices there.
TEST(MeshKit, PeopleCastShadowsFromLighterStandIns) {
    MeshKit kit;
    std::string error;
    ASSERT_TRUE(kit.load(std::string(LOMPAT_CONTENT_DIR) + "/meshes.json", error)) << error;
    for (const char* name : {"person1", "person1_clothes", "gerobak"}) {
        const MeshData* m = kit.find(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_LT(m->shadowPositions.size() * 2, m->unique.size()) << name;
        EXPECT_FALSE(m->shadowIndices.empty()) << name;
    }
}

TEST(MeshKit, BrokenKitsAreRefusedWithWhereAndWhat) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"{", "k.json: : expected a JSON document"},
        {R"({"meshes": []})", "/meshes: expected an object"},
        {R"({"meshes": {"m": {"parts": []}}})", "/meshes/m/parts: expected a list of parts"},
        {R"({"meshes": {"m": {"parts": [{"shape": "torus"}]}}})", "/meshes/m/parts/0/shape: expected box, sphere"},
        {R"({"meshes": {"m": {"parts": [{"shape": "box", "size": [1, 2]}]}}})", "/meshes/m/parts/0/size: expected [x, y, z]"},
        {R"({"meshes": {"m": {"fit": "cone", "parts": [{"shape": "box"}]}}})", "/meshes/m/fit: expected"},
        {R"({"meshes": {"m": {"parts": [{"shape": "box", "color": [1, 0, 0], "shade": 2}]}}})", "/meshes/m/parts/0/shade"},
    };
    // A new kit for each case, so no model or message carries over from the one before.
    for (const auto& c : cases) {
        MeshKit kit;
        std::string error;
        EXPECT_FALSE(kit.loadText(c.text, "k.json", error)) << c.text;
        // Matched as a fragment, so a case may give only the pointer and the start of the message.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(kit.find("m"), nullptr) << c.text;
    }
}

}  // namespace
}  // namespace lompat
