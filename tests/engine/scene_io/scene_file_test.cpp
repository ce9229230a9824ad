// Scene files: a broken file is refused with the file, the JSON pointer of the bad value
// and what was expected; a good one builds with its references resolved.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene_io/scene_file.h"

namespace lompat {
namespace {
namespace fs = std::filesystem;

class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec3 offset{0, 0, 0};
    Vec2 spot{0, 0};
    Color tint;
    ObjectRef target;
    const Template* prefab = nullptr;
    std::vector<ObjectRef> seats;
    std::vector<OpBinding> onClick;
    int pokes = 0;
    void POKE() { ++pokes; }
    void ADD(int n) { pokes += n; }
};

class Other : public Component {};

Registry makeRegistry() {
    Registry r;
    r.component<Probe>("Probe")
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("offset", &Probe::offset)
        .field("spot", &Probe::spot)
        .field("tint", &Probe::tint)
        .field("target", &Probe::target)
        .field("prefab", &Probe::prefab)
        .field("seats", &Probe::seats)
        .field("onClick", &Probe::onClick)
        .op("POKE", &Probe::POKE)
        .op("ADD", &Probe::ADD);
    r.component<Other>("Other");
    return r;
}

class Content {
public:
    Content() {
        static int n = 0;
        dir = fs::temp_directory_path() / ("lompat-scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::create_directories(dir / "scenes");
        write("build.json", R"({"scenes": ["main"]})");
    }
    ~Content() { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
    fs::path dir;
};

struct BrokenCase {
    const char* what;
    const char* scene;
    const char* expected;  // the message after "FILE: "
};

const BrokenCase kBroken[] = {
    {"not JSON", R"({"objects": [)", "/: expected JSON, found a syntax error at byte"},
    {"objects not a list", R"({"objects": 3})", "/objects: expected a list of objects, found the number 3"},
    {"object without a name", R"({"objects": [{"tag": "X"}]})", "/objects/0/name: expected a non-empty name, found nothing"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "/objects/0/colour: unknown key"},
    {"bad vector", R"({"objects": [{"name": "A", "position": [1, 2]}]})", "/objects/0/position: expected a vector [x, y, z], found a list"},
    {"three numbers for a 2D vector", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "spot": [1, 2, 3]}]}]})",
     "/objects/0/components/0/spot: expected a vector [x, y], found a list"},
    {"unknown component type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
     "/objects/0/components/0/type: expected a registered component type, found \"Nope\""},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "bogus": 1}]}]})",
     "/objects/0/components/0/bogus: expected a field of Probe, found unknown field \"bogus\""},
    {"string for a whole number", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "x"}]}]})",
     "/objects/0/components/0/count: expected a whole number, found a string"},
    {"fraction for a whole number", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
     "/objects/0/components/0/count: expected a whole number, found the number 1.5"},
    {"deep child field", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "flag": 1}]}]}]})",
     "/objects/0/children/0/components/0/flag: expected a boolean, found the number 1"},
    {"missing object path", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "Nowhere/X"}]}]})",
     "/objects/0/components/0/target: expected an existing object path, found \"Nowhere/X\""},
    {"missing template", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "prefab": "Ghost"}]}]})",
     "/objects/0/components/0/prefab: expected a template name, found \"Ghost\""},
    {"unregistered operation", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": [{"target": "A", "op": "Probe.NOPE"}]}]}]})",
     "/objects/0/components/0/onClick/0/op: expected a registered operation, found \"Probe.NOPE\""},
    {"operation on an object without that component",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": [{"target": "B", "op": "Probe.POKE"}]}]}, {"name": "B"}]})",
     "/objects/0/components/0/onClick/0/op: expected an operation of a component on \"B\", found Probe (not on that object)"},
    {"argument an operation cannot take",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": [{"target": "A", "op": "Probe.ADD", "arg": "two"}]}]}]})",
     "/objects/0/components/0/onClick/0/arg: expected an argument for Probe.ADD"},
    {"template path outside a template", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "./X"}]}]})",
     "/objects/0/components/0/target: expected a path from the scene root"},
};

TEST(SceneFiles, BrokenFilesAreRefusedWithPointerAndExpectation) {
    Registry reg = makeRegistry();
    for (const auto& c : kBroken) {
        Content content;
        content.write("scenes/main.json", c.scene);
        SceneLibrary lib(reg);
        std::vector<std::string> errors;
        EXPECT_FALSE(lib.load(content.dir.string(), errors)) << c.what;
        ASSERT_FALSE(errors.empty()) << c.what;
        std::string file = (content.dir / "scenes/main.json").string();
        EXPECT_EQ(errors[0].rfind(file + ": ", 0), 0u) << c.what << ": " << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.what << "\n  got: " << errors[0];
        EXPECT_FALSE(lib.hasScene("main")) << c.what << ": nothing half-loaded";
    }
}

TEST(SceneFiles, BrokenBuildListIsRefused) {
    Registry reg = makeRegistry();
    Content content;
    content.write("build.json", R"({"scenes": ["main", "main"]})");
    content.write("scenes/main.json", R"({"objects": []})");
    SceneLibrary lib(reg);
    std::vector<std::string> errors;
    EXPECT_FALSE(lib.load(content.dir.string(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("build.json: /scenes/1: expected a new scene name"), std::string::npos) << errors[0];

    Content missing;
    missing.write("build.json", R"({"scenes": ["gone"]})");
    errors.clear();
    EXPECT_FALSE(lib.load(missing.dir.string(), errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("gone.json: cannot be read"), std::string::npos) << errors[0];
}

TEST(SceneFiles, AGoodSceneBuildsWithEveryReferenceResolved) {
    Registry reg = makeRegistry();
    Content content;
    content.write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "Probe", "target": ".", "label": "shared"}]})");
    content.write("scenes/main.json", R"({
      "objects": [
        {"name": "Player", "tag": "PLAYER", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Probe", "count": 7, "speed": 2.5, "flag": true, "label": "hi", "offset": [1, 0, 0], "spot": [4, 5],
                         "tint": [1, 0, 0], "target": "Canvas/Panel", "prefab": "Bubble", "seats": ["Canvas", "Canvas/Panel"],
                         "onClick": [{"target": "Player", "op": "Probe.ADD", "arg": 2}, {"target": "Player", "op": "Probe.POKE"}]},
                        {"type": "Other", "enabled": false}]},
        {"name": "Canvas", "children": [{"name": "Panel", "active": false}]}
      ],
      "templates": [
        {"name": "Bubble", "components": [{"type": "Probe", "target": "./Inner", "prefab": "Coin"}],
         "children": [{"name": "Inner"}]}
      ]})");
    SceneLibrary lib(reg);
    std::vector<std::string> errors;
    ASSERT_TRUE(lib.load(content.dir.string(), errors)) << (errors.empty() ? "" : errors[0]);

    World world;
    world.setSceneProvider(&lib);
    world.loadSceneNow("main");
    Object* player = world.find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "PLAYER");
    EXPECT_TRUE(approxEqual(player->transform().position(), Vec3{1, 2, 3}));
    EXPECT_TRUE(approxEqual(player->transform().forward(), Vec3{1, 0, 0}));
    auto* p = player->get<Probe>();
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->spot, (Vec2{4, 5}));
    EXPECT_EQ(p->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(p->target.get(), world.find("Canvas/Panel"));
    EXPECT_FALSE(world.find("Canvas/Panel")->activeSelf());
    ASSERT_EQ(p->seats.size(), 2u);
    EXPECT_EQ(p->seats[0].get(), world.find("Canvas"));
    EXPECT_FALSE(player->get<Other>()->enabled());
    EXPECT_FALSE(player->get<Other>()->live());

    invokeAll(p->onClick);
    EXPECT_EQ(p->pokes, 3);

    ASSERT_NE(p->prefab, nullptr);
    Object& copy = world.spawn(*p->prefab, Vec3{0, 0, 5}, quatIdentity());
    auto* cp = copy.get<Probe>();
    EXPECT_EQ(cp->target.get(), copy.findChild("Inner")) << "./ paths point into the copy";
    ASSERT_NE(cp->prefab, nullptr);
    EXPECT_EQ(cp->prefab->name(), "Coin");
    Object& coin = world.spawn(*cp->prefab, Vec3{}, quatIdentity());
    EXPECT_EQ(coin.get<Probe>()->target.get(), &coin);
    EXPECT_EQ(coin.get<Probe>()->label, "shared");
}

}  // namespace
}  // namespace lompat
