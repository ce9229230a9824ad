// Scene files: a broken file is refused with the file, the JSON pointer of the bad value
// and what was expected; a good one builds with its references resolved.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_file.h"

namespace lompat {
namespace {
namespace fs = std::filesystem;

// The tests write small content folders to disk, read them through a SceneLibrary and check either
// the refusal messages or the objects a World builds. Probe carries one field for each kind of
// value a scene can set, plus two operations, and makeRegistry ties them to the names the JSON
// uses. Content owns the temporary folder. SceneLibrary's load reads the whole folder at once,
// while open followed by prepare or findTemplate reads a file when it is needed. A World gets its
// scenes from the library, which must be set as its provider before a scene is loaded.
class Probe : public Component {
public:
    // The starting values differ from those the good scene writes, such as 0 against 7 and false
    // against true, so a field the loader skipped would show.
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec3 offset{0, 0, 0};
    Vec2 spot{0, 0};
    Color tint;
    ObjectRef target;
    // Probe does not own the template; it only points at it, and a test dereferences it to spawn a
    // copy.
    const Template* prefab = nullptr;
    std::vector<ObjectRef> seats;
    std::vector<OpBinding> onClick;
    // Not registered as a field, so a scene cannot set it and only the two operations change it.
    int pokes = 0;
    void POKE() { ++pokes; }
    void ADD(int n) { pokes += n; }
};

// A second registered type with no fields or operations, used where a test needs a component
// beside Probe, such as a disabled one or one that shifts Probe to index 1.
class Other : public Component {};

// The strings are the names scene files must use and the ones the messages quote, so renaming one
// here breaks the expected texts below. Each test creates the registry before its library, so the
// registry is destroyed after it.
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

// One content folder on disk for as long as the object lives. Don't copy it: the copy's destructor
// would delete the folder that the first one still uses.
class Content {
public:
    Content() {
        // The counter separates folders within one process, and the process id separates test
        // processes running at the same time.
        static int n = 0;
        dir = fs::temp_directory_path() / ("lompat-scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::create_directories(dir / "scenes");
        // A default build list with the single scene main; tests that need another list write
        // build.json again, which replaces this one.
        write("build.json", R"({"scenes": ["main"]})");
    }
    ~Content() { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) {
        // Parent folders are made on demand, so a test can write templates/Coin.json without
        // creating templates first.
        fs::create_directories((dir / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // library reads it.
        std::ofstream(dir / rel) << text;
    }
    fs::path dir;
};

// The expected text is looked for inside the message, so it may stop before the message ends.
// Whether it mentions a suggestion matters too: the test demands that the real message agrees.
struct BrokenCase {
    const char* what;
    const char* scene;
    const char* expected;  // the message after "FILE: "
};

// Each message gives the JSON pointer, counting list items from 0, then the object's path and
// component in brackets: flag on child B of A is /objects/0/children/0/components/0/flag (A/B:
// Probe). In the syntax error the text is 13 characters long, so the unexpected end is at column
// 14.
const BrokenCase kBroken[] = {
    {"not JSON", R"({"objects": [)", "/: expected JSON, found a syntax error at line 1, column 14 (unexpected end of input"},
    {"objects not a list", R"({"objects": 3})", "/objects: expected a list of objects, found the number 3"},
    {"object without a name", R"({"objects": [{"tag": "X"}]})", "/objects/0/name: expected a non-empty name, found nothing"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "/objects/0/colour (A): unknown key"},
    {"bad vector", R"({"objects": [{"name": "A", "position": [1, 2]}]})", "/objects/0/position (A): expected a vector [x, y, z], found a list"},
    {"three numbers for a 2D vector", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "spot": [1, 2, 3]}]}]})",
     "/objects/0/components/0/spot (A: Probe): expected a vector [x, y], found a list"},
    {"unknown component type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
     "/objects/0/components/0/type (A: Nope): expected a registered component type, found \"Nope\""},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "bogus": 1}]}]})",
     "/objects/0/components/0/bogus (A: Probe): expected a field of Probe, found unknown field \"bogus\""},
    {"string for a whole number", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "x"}]}]})",
     "/objects/0/components/0/count (A: Probe): expected a whole number, found a string"},
    {"fraction for a whole number", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
     "/objects/0/components/0/count (A: Probe): expected a whole number, found the number 1.5"},
    {"deep child field", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "flag": 1}]}]}]})",
     "/objects/0/children/0/components/0/flag (A/B: Probe): expected a boolean, found the number 1"},
    {"missing object path", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "Nowhere/X"}]}]})",
     "/objects/0/components/0/target (A: Probe): expected an existing object path, found \"Nowhere/X\""},
    {"missing template", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "prefab": "Ghost"}]}]})",
     "/objects/0/components/0/prefab (A: Probe): expected a template name, found \"Ghost\""},
    {"unregistered operation", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": [{"target": "A", "op": "Probe.NOPE"}]}]}]})",
     "/objects/0/components/0/onClick/0/op (A: Probe): expected a registered operation, found \"Probe.NOPE\" (did you mean Probe.POKE?)"},
    {"operation on an object without that component",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": [{"target": "B", "op": "Probe.POKE"}]}]}, {"name": "B"}]})",
     "/objects/0/components/0/onClick/0/op (A: Probe): expected an operation of a component on \"B\", found Probe (not on that object)"},
    {"argument an operation cannot take",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": [{"target": "A", "op": "Probe.ADD", "arg": "two"}]}]}]})",
     "/objects/0/components/0/onClick/0/arg (A: Probe): expected an argument for Probe.ADD"},
    {"template path outside a template", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "./X"}]}]})",
     "/objects/0/components/0/target (A: Probe): expected a path from the scene root"},
    {"misspelt component type", R"({"objects": [{"name": "A", "components": [{"type": "prob"}]}]})",
     "/objects/0/components/0/type (A: prob): expected a registered component type, found \"prob\" (did you mean Probe?)"},
    {"misspelt field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
     "/objects/0/components/0/lable (A: Probe): expected a field of Probe, found unknown field \"lable\" (did you mean label?)"},
    {"misspelt path, deep in a later object", R"({"objects": [{"name": "A"}, {"name": "Canvas", "children": [{"name": "PanelWin",
        "components": [{"type": "Other"}, {"type": "Probe", "target": "Canvas/PanelWn"}]}]}]})",
     "/objects/1/children/0/components/1/target (Canvas/PanelWin: Probe): expected an existing object path, found \"Canvas/PanelWn\" (did you mean Canvas/PanelWin?)"},
    {"misspelt template", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "prefab": "Buble"}]}],
        "templates": [{"name": "Bubble"}]})",
     "/objects/0/components/0/prefab (A: Probe): expected a template name, found \"Buble\" (did you mean Bubble?)"},
    {"nothing near enough to suggest", R"({"objects": [{"name": "A", "components": [{"type": "Zebra"}]}]})",
     "/objects/0/components/0/type (A: Zebra): expected a registered component type, found \"Zebra\""},
    {"inside a scene's template", R"({"templates": [{"name": "Bubble", "children": [{"name": "Inner",
        "components": [{"type": "Probe", "target": "./Iner"}]}]}]})",
     "/templates/0/children/0/components/0/target (template Bubble/Inner: Probe): expected an existing object path, found \"./Iner\" (did you mean ./Inner?)"},
};

TEST(SceneFiles, BrokenFilesAreRefusedWithPointerAndExpectation) {
    Registry reg = makeRegistry();
    for (const auto& c : kBroken) {
        // Each case gets its own folder and library, and the folder is deleted at the end of the
        // turn.
        Content content;
        content.write("scenes/main.json", c.scene);
        SceneLibrary lib(reg);
        std::vector<std::string> errors;
        EXPECT_FALSE(lib.load(content.dir.string(), errors)) << c.what;
        ASSERT_FALSE(errors.empty()) << c.what;
        std::string file = (content.dir / "scenes/main.json").string();
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the file's path.
        EXPECT_EQ(errors[0].rfind(file + ": ", 0), 0u) << c.what << ": " << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.what << "\n  got: " << errors[0];
        // Checked both ways: a case such as Zebra, whose expected text has no suggestion, fails if
        // the message offers one.
        const bool suggests = std::string_view(c.expected).find("did you mean") != std::string_view::npos;
        EXPECT_EQ(errors[0].find("did you mean") != std::string::npos, suggests) << c.what << ": " << errors[0];
        EXPECT_FALSE(lib.hasScene("main")) << c.what << ": nothing half-loaded";
    }
}

// Children nested `levels` deep under one root object.
std::string nestedScene(int levels) {
    // Each turn opens one object and its children list, and the second loop closes them in the
    // same number. With 2 levels the chain is N, N, Leaf, so the leaf sits exactly that many
    // levels below the root object.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

// A tree deeper than the reader takes is refused with its place, however deep it goes: a
// file of half a megabyte 20,000 levels deep once ran the reader out of stack.
TEST(SceneFiles, ObjectsNestedTooDeepAreRefused) {
    Registry reg = makeRegistry();
    // 64 is the deepest tree accepted and 65 the shallowest refused, which pins the limit from
    // both sides.
    for (int levels : {64, 65, 20000}) {
        SCOPED_TRACE(levels);
        Content content;
        content.write("scenes/main.json", nestedScene(levels));
        SceneLibrary lib(reg);
        std::vector<std::string> errors;
        const bool loaded = lib.load(content.dir.string(), errors);
        EXPECT_EQ(loaded, levels <= 64);
        if (levels <= 64) continue;
        // One message for the whole tree, not one for each level past the limit.
        ASSERT_EQ(errors.size(), 1u);
        // Only the first 300 characters are printed on failure, as a message about a very deep
        // tree could be huge.
        EXPECT_NE(errors[0].find("objects nested more than 64 levels deep"), std::string::npos) << errors[0].substr(0, 300);
    }
}

// Every miss is reported, but only the first ones of a file look for the nearest name: with
// thousands of misses among thousands of objects, looking for each took over a minute.
TEST(SceneFiles, OnlyTheFirstMissesOfAFileGetASuggestion) {
    Registry reg = makeRegistry();
    constexpr int kObjects = 300;
    std::string text = R"({"objects": [)";
    // The trailing comma is valid because the Tray object always follows.
    for (int i = 0; i < kObjects; ++i) text += R"({"name": "Seat)" + std::to_string(i) + R"("}, )";
    text += R"({"name": "Tray", "components": [{"type": "Probe", "seats": [)";
    // Every seat is one letter off an object that exists, so each of the 300 references misses
    // while having an obvious nearest name.
    for (int i = 0; i < kObjects; ++i) text += (i ? ", \"Seet" : "\"Seet") + std::to_string(i) + "\"";
    text += "]}]}]}";
    Content content;
    content.write("scenes/main.json", text);
    SceneLibrary lib(reg);
    std::vector<std::string> errors;
    EXPECT_FALSE(lib.load(content.dir.string(), errors));
    ASSERT_EQ(errors.size(), static_cast<std::size_t>(kObjects));
    int suggested = 0;
    // The comparison adds 1 for a message with a suggestion and 0 otherwise.
    for (const std::string& e : errors) suggested += e.find("did you mean Seat") != std::string::npos;
    // The first 20 misses get a suggestion; the other 280 are reported without one.
    EXPECT_EQ(suggested, 20);
    EXPECT_NE(errors[0].find("found \"Seet0\" (did you mean Seat0?)"), std::string::npos) << errors[0];
    // The last miss is past that count, yet its message still names the value that was not found.
    EXPECT_NE(errors.back().find("found \"Seet299\""), std::string::npos) << errors.back();
}

TEST(SceneFiles, BrokenBuildListIsRefused) {
    Registry reg = makeRegistry();
    Content content;
    // The second main is the repeated one, so the pointer in the message ends in index 1.
    content.write("build.json", R"({"scenes": ["main", "main"]})");
    content.write("scenes/main.json", R"({"objects": []})");
    SceneLibrary lib(reg);
    std::vector<std::string> errors;
    EXPECT_FALSE(lib.load(content.dir.string(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("build.json: /scenes/1: expected a new scene name"), std::string::npos) << errors[0];

    // A second folder whose build list names a scene that has no file. The same library loads it,
    // so a refused load must not stop a later one.
    Content missing;
    missing.write("build.json", R"({"scenes": ["gone"]})");
    // Emptied so that the checks below can only match messages from the second load.
    errors.clear();
    EXPECT_FALSE(lib.load(missing.dir.string(), errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("gone.json: cannot be read"), std::string::npos) << errors[0];
}

// A template file that is refused is reported once, with the template's own object path,
// and not again by each scene that spawns it.
TEST(SceneFiles, ABrokenTemplateIsReportedOnce) {
    Registry reg = makeRegistry();
    Content content;
    content.write("build.json", R"({"scenes": ["main", "second"]})");
    content.write("templates/Coin.json", R"({"name": "Coin", "children": [{"name": "Shine", "components": [{"type": "Probe", "count": "many"}]}]})");
    // Both scenes use the same text and name Coin, so a template reported again by its users would
    // give three messages instead of one.
    const char* user = R"({"objects": [{"name": "Spawner", "components": [{"type": "Probe", "prefab": "Coin"}]}]})";
    content.write("scenes/main.json", user);
    content.write("scenes/second.json", user);
    SceneLibrary lib(reg);
    std::vector<std::string> errors;
    EXPECT_FALSE(lib.load(content.dir.string(), errors));
    ASSERT_EQ(errors.size(), 1u) << errors.back();
    // Compared whole, since the path inside the template starts at Coin itself and not at an
    // object of a scene.
    EXPECT_EQ(errors[0], (content.dir / "templates/Coin.json").string() +
                             ": /children/0/components/0/count (Coin/Shine: Probe): expected a whole number, found a string");

    // A name no file has is still refused where it is used.
    content.write("templates/Coin.json", R"({"name": "Coin"})");
    // Coin is mended and main still uses it correctly, so the one message left must come from the
    // misspelt name in this scene. It also shows that load reads the files again instead of
    // keeping the earlier refusal.
    content.write("scenes/second.json", R"({"objects": [{"name": "Spawner", "components": [{"type": "Probe", "prefab": "Coins"}]}]})");
    errors.clear();
    EXPECT_FALSE(lib.load(content.dir.string(), errors));
    ASSERT_EQ(errors.size(), 1u) << errors.back();
    EXPECT_NE(errors[0].find("second.json: /objects/0/components/0/prefab (Spawner: Probe): expected a template name, found \"Coins\" (did you mean Coin?)"),
              std::string::npos) << errors[0];
}

TEST(SceneFiles, AGoodSceneBuildsWithEveryReferenceResolved) {
    Registry reg = makeRegistry();
    Content content;
    content.write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "Probe", "target": ".", "label": "shared"}]})");
    // Player comes first but refers to Canvas and its child, which are listed after it, so
    // references can only be resolved once all the scene's objects are known. The scene also
    // covers a template of its own, Bubble, which names the shared Coin.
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
    // The condition keeps the failure message from reading errors[0] when the list is empty.
    ASSERT_TRUE(lib.load(content.dir.string(), errors)) << (errors.empty() ? "" : errors[0]);

    World world;
    // The world is declared after the library, so it is destroyed first and its provider outlives
    // it.
    world.setSceneProvider(&lib);
    world.loadSceneNow("main");
    Object* player = world.find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "PLAYER");
    EXPECT_TRUE(approxEqual(player->transform().position(), Vec3{1, 2, 3}));
    // A quarter turn about y leaves the object facing along x.
    EXPECT_TRUE(approxEqual(player->transform().forward(), Vec3{1, 0, 0}));
    auto* p = player->get<Probe>();
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->spot, (Vec2{4, 5}));
    // The scene gives three numbers, and the missing alpha becomes 1.
    EXPECT_EQ(p->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(p->target.get(), world.find("Canvas/Panel"));
    // The panel is switched off in the scene, yet a path still finds it; references to inactive
    // objects depend on that.
    EXPECT_FALSE(world.find("Canvas/Panel")->activeSelf());
    ASSERT_EQ(p->seats.size(), 2u);
    EXPECT_EQ(p->seats[0].get(), world.find("Canvas"));
    EXPECT_FALSE(player->get<Other>()->enabled());
    EXPECT_FALSE(player->get<Other>()->live());

    // The two bindings run ADD with 2 and then POKE, so pokes becomes 2 + 1 = 3.
    invokeAll(p->onClick);
    EXPECT_EQ(p->pokes, 3);

    ASSERT_NE(p->prefab, nullptr);
    Object& copy = world.spawn(*p->prefab, Vec3{0, 0, 5}, quatIdentity());
    auto* cp = copy.get<Probe>();
    // The path must be resolved for each copy: if it were bound once for the template, all copies
    // would share one target.
    EXPECT_EQ(cp->target.get(), copy.findChild("Inner")) << "./ paths point into the copy";
    ASSERT_NE(cp->prefab, nullptr);
    EXPECT_EQ(cp->prefab->name(), "Coin");
    // Coin's target is a single dot, which stands for the root of the copy, so the spawned object
    // refers to itself.
    Object& coin = world.spawn(*cp->prefab, Vec3{}, quatIdentity());
    EXPECT_EQ(coin.get<Probe>()->target.get(), &coin);
    EXPECT_EQ(coin.get<Probe>()->label, "shared");
}

}  // namespace
}  // namespace lompat

namespace lompat {
namespace {

// Play opens the content and reads a scene, with the shared templates it names, only when
// it is first loaded; a file nothing has needed yet is not read at all.
TEST(SceneFiles, OpenReadsOnlyWhatTheFirstSceneNeeds) {
    Registry reg = makeRegistry();
    Content content;
    content.write("build.json", R"({"scenes": ["main", "second"]})");
    // Coin names Shine in turn, so main needs both of them although it mentions only Coin. Gem and
    // the second scene are both broken, and would cause an error if they were read too early.
    content.write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "Probe", "prefab": "Shine"}]})");
    content.write("templates/Shine.json", R"({"name": "Shine", "components": [{"type": "Probe", "label": "shine"}]})");
    content.write("templates/Gem.json", R"({"name": "Gem", "components": [{"type": "Probe", "count": "many"}]})");
    content.write("scenes/main.json", R"({"objects": [{"name": "Spawner", "components": [{"type": "Probe", "prefab": "Coin"}]}]})");
    content.write("scenes/second.json", R"({"objects": [], "lights": []})");
    SceneLibrary lib(reg);
    std::vector<std::string> errors;
    // Opening takes the folder without reporting the broken files; prepare then reads main and
    // what it names.
    ASSERT_TRUE(lib.open(content.dir.string(), errors));
    ASSERT_TRUE(lib.prepare("main", errors)) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(errors.empty()) << "the broken Gem and second are not read for main";
    // A scene in the build list counts as present until reading it fails; after the failed prepare
    // below, the same question gives false.
    EXPECT_TRUE(lib.hasScene("second")) << "not read yet";

    // Mended after the start: a later read sees the file as it is then.
    content.write("templates/Gem.json", R"({"name": "Gem", "components": [{"type": "Probe", "count": 3}]})");
    // Asking for the template is what makes the library read its file, and by now the file holds a
    // whole number.
    const Template* gem = lib.findTemplate("Gem", nullptr);
    ASSERT_NE(gem, nullptr);
    World world;
    world.setSceneProvider(&lib);
    world.loadSceneNow("main");
    EXPECT_EQ(world.spawn(*gem, Vec3{}, quatIdentity()).get<Probe>()->count, 3);
    // Templates named by the ones the scene names came with it.
    const Template* coin = world.find("Spawner")->get<Probe>()->prefab;
    ASSERT_NE(coin, nullptr);
    Object& copy = world.spawn(*coin, Vec3{}, quatIdentity());
    ASSERT_NE(copy.get<Probe>()->prefab, nullptr);
    // Shine was never asked for by name in this test, so the pointer can only have been filled by
    // following Coin.
    EXPECT_EQ(copy.get<Probe>()->prefab->name(), "Shine");

    // The unknown key is at the top of the file, so the pointer is just /lights and no object is
    // named.
    EXPECT_FALSE(lib.prepare("second", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], (content.dir / "scenes/second.json").string() + ": /lights: unknown key (expected objects or templates)");
    EXPECT_FALSE(lib.hasScene("second"));

    // The full check still reads everything at once.
    errors.clear();
    // Gem has already been read in its mended form, so an error here proves that load goes back to
    // the file.
    content.write("templates/Gem.json", R"({"name": "Gem", "components": [{"type": "Probe", "count": "many"}]})");
    EXPECT_FALSE(lib.load(content.dir.string(), errors));
    // Template problems come before scene problems in the list, and the two checks below rely on
    // that order.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("templates/Gem.json: /components/0/count (Gem: Probe): expected"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("scenes/second.json: /lights"), std::string::npos) << errors[1];
}

// A scene refused when first loaded is one console line, and the world stays where it was;
// a shared template refused when first spawned is its own lines, and no copy.
TEST(SceneFiles, ASceneRefusedWhenFirstLoadedKeepsTheCurrentOne) {
    Registry reg = makeRegistry();
    Content content;
    content.write("build.json", R"({"scenes": ["main", "second"]})");
    content.write("templates/Gem.json", R"({"name": "Gem", "components": [{"type": "Probe", "count": "many"}]})");
    content.write("scenes/main.json", R"({"objects": [{"name": "Spawner"}]})");
    // Two faults in one component, so the console line has to shorten the list.
    content.write("scenes/second.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": true, "speed": "x"}]}]})");
    SceneLibrary lib(reg);
    std::vector<std::string> errors;
    ASSERT_TRUE(lib.open(content.dir.string(), errors));
    World world;
    world.setSceneProvider(&lib);
    world.loadSceneNow("main");
    // Kept to show that a refused scene does not count as a load.
    const auto loads = world.sceneLoads();
    // The log is shared by everything in the process, so it is emptied before its lines are
    // counted.
    Log::clear();
    // Unlike loadSceneNow, this only asks for the scene; the frame that follows is where the
    // change would happen.
    world.loadScene("second");
    world.frame(1.0 / 60);
    EXPECT_EQ(world.activeScene().name, "main");
    EXPECT_NE(world.find("Spawner"), nullptr);
    EXPECT_EQ(world.sceneLoads(), loads);
    ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
    // The line quotes the first problem in full and counts the rest: count and speed are both
    // wrong, so 1 more remains.
    EXPECT_EQ(Log::lines()[0], "scene 'second' cannot be loaded: " + (content.dir / "scenes/second.json").string() +
                                   ": /objects/0/components/0/count (A: Probe): expected a whole number, found a boolean (and 1 more problems)");
    // Asked again, it is refused at once, with the same one line.
    world.loadScene("second");
    world.frame(1.0 / 60);
    EXPECT_EQ(world.activeScene().name, "main");
    ASSERT_EQ(Log::lines().size(), 2u);
    EXPECT_EQ(Log::lines()[1], Log::lines()[0]);
    // A name outside the build list is no scene file, as before: an empty scene and a line.
    world.loadSceneNow("elsewhere");
    EXPECT_EQ(world.activeScene().name, "elsewhere");
    EXPECT_EQ(Log::lines().back(), "scene 'elsewhere' has no scene file");

    Log::clear();
    // A template that cannot be read gives a null pointer, so callers must check before spawning,
    // and the reason goes to the log.
    EXPECT_EQ(lib.findTemplate("Gem", nullptr), nullptr);
    ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
    EXPECT_NE(Log::lines()[0].find("templates/Gem.json: /components/0/count (Gem: Probe): expected"), std::string::npos) << Log::lines()[0];
    // The library remembers the refusal: the second request also gives null but adds no line.
    EXPECT_EQ(lib.findTemplate("Gem", nullptr), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u) << "reported once";
}

}  // namespace
}  // namespace lompat
