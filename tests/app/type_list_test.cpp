// `lompat types`: the listing reads names, kinds and defaults from the registry.
#include "app/type_list.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene_io/registry.h"

namespace lompat {
namespace {

// Checks the text printed for a small hand-built registry, from the full listing down to single
// fields. Lamp has one field for each kind of value under test, and its member initialisers are
// the defaults the description must show. Every test builds its own registry through lampRegistry,
// then compares what listTypes or describeType wrote to string streams.
class Lamp : public Component {
public:
    int bulbs = 3;
    float glow = 0.25f;
    std::string label = "hall";
    Vec3 offset{1, 2, 3};
    ObjectRef target;
    // Left empty, so its default is shown as a pair of quotes, while the unset target above reads
    // "none".
    std::vector<OpBinding> onClick;
    void SWITCH() {}
    void DIM(float) {}
};

struct LampRecord {
    int lit = 7;
    std::string owner = "keeper";
};

class Plain : public Component {};

Registry lampRegistry() {
    Registry r;
    r.component<Lamp>("Lamp")
        .LOMPAT_FIELD(Lamp, bulbs)
        .LOMPAT_FIELD(Lamp, glow)
        .LOMPAT_FIELD(Lamp, label)
        .LOMPAT_FIELD(Lamp, offset)
        .LOMPAT_FIELD(Lamp, target)
        .LOMPAT_FIELD(Lamp, onClick)
        .op("SWITCH", &Lamp::SWITCH)
        .op("DIM", &Lamp::DIM);
    // Registered under the component's own name, which is how these fields reach Lamp's
    // description. The listing still counts two component types, not three. The stored field shows
    // its name in the last column, the plain one a dash.
    r.record<LampRecord>("Lamp").LOMPAT_STORED(LampRecord, lit).LOMPAT_FIELD(LampRecord, owner);
    r.component<Plain>("Plain");
    return r;
}

TEST(TypeList, ListsEveryTypeAndOneTypesFieldsOperationsAndSharedFields) {
    const Registry r = lampRegistry();
    std::ostringstream all;
    listTypes(r, all);
    EXPECT_EQ(all.str(),
              "2 component types ('lompat types TYPE' for one's fields and operations):\n"
              "  Lamp   6 fields  2 operations\n"
              "  Plain  0 fields  0 operations\n");

    struct Case {
        const char* type;
        const char* line;  // one whole line of the description
    } cases[] = {
        {"Lamp", "Lamp: 6 fields, 2 operations"},
        {"Lamp", "  field    kind                                   default"},
        {"Lamp", "  bulbs    a whole number                         3"},
        {"Lamp", "  glow     a number                               0.25"},
        {"Lamp", "  label    a string                               \"hall\""},
        {"Lamp", "  offset   a vector [x, y, z]                     1 2 3"},
        {"Lamp", "  target   an object path                         none"},
        {"Lamp", "  onClick  a list of operations {\"target\", \"op\"}  \"\""},
        {"Lamp", "  SWITCH     none"},
        {"Lamp", "  DIM        a number"},
        {"Lamp", "  lit           a whole number  7                lit"},
        {"Lamp", "  owner         a string        \"keeper\"         -"},
        {"Plain", "Plain: 0 fields, 0 operations"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        ASSERT_TRUE(describeType(r, c.type, out, err)) << c.type;
        // The added newlines make the match cover a whole line: the leading one lets the first
        // line of output match too, and a line with extra trailing text fails.
        EXPECT_NE(("\n" + out.str()).find("\n" + std::string(c.line) + "\n"), std::string::npos) << c.line << "\n" << out.str();
        EXPECT_EQ(err.str(), "");
    }
    std::ostringstream plain, err;
    describeType(r, "Plain", plain, err);
    // Compares the full text, since the loop above would miss surplus lines such as an empty
    // heading.
    EXPECT_EQ(plain.str(), "Plain: 0 fields, 0 operations\n") << "no empty sections";
}

TEST(TypeList, AnUnknownTypeSuggestsTheNearestName) {
    const Registry r = lampRegistry();
    // Swapped letters and a difference in case both lead to Lamp; Teapot is too far from either
    // name, so the hint is dropped.
    struct Case {
        const char* type;
        const char* message;
    } cases[] = {
        {"Lmap", "lompat: no component type Lmap (did you mean Lamp?); 'lompat types' lists them\n"},
        {"lamp", "lompat: no component type lamp (did you mean Lamp?); 'lompat types' lists them\n"},
        {"Teapot", "lompat: no component type Teapot; 'lompat types' lists them\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_FALSE(describeType(r, c.type, out, err));
        EXPECT_EQ(err.str(), c.message);
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace lompat
