// Every field the game registers as stored saves under its registered key, with its
// registered type, and a save reads back when the next app run loads the store.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/math/number_text.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "game/ads/admob_full_setting.h"
#include "game/platformer/player_control_fps.h"
#include "game/register.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"

namespace lompat {
namespace {

struct StoredCase {
    const char* field;  // "Owner.member" as registered
    std::function<void(PrefStore&)> save;
};

#define SAVE_CASE(Owner, member) \
    StoredCase { #Owner "." #member, [](PrefStore& p) { LOMPAT_SAVE(p, Owner::shared, member); } }

const StoredCase kCases[] = {
    SAVE_CASE(PlayerInventory, UANG),
    SAVE_CASE(PlayerInventory, stokBAKSO1),
    SAVE_CASE(PlayerInventory, stokBAKSO2),
    SAVE_CASE(PlayerInventory, stokBAKSO3),
    SAVE_CASE(PlayerInventory, stokBAKSO4),
    SAVE_CASE(PlayerInventory, stokBAKSO5),
    SAVE_CASE(PlayerInventory, stokBAKSO6),
    SAVE_CASE(PlayerInventory, stokTOGE),
    SAVE_CASE(PlayerInventory, stokBIHUN),
    SAVE_CASE(PlayerInventory, stokMIE),
    SAVE_CASE(PlayerInventory, stokPANGSIT),
    SAVE_CASE(PlayerInventory, BAKSOSUDAHLEVELBERAPA),
    SAVE_CASE(PlayerInventory, KECEPATANMASAKLEVELBERAPA),
    SAVE_CASE(PlayerInventory, MEJALEVELBERAPA),
    SAVE_CASE(PlayerInventory, skinPLAYER),
    SAVE_CASE(PlayerInventory, maksimalSKINPLAYER),
    SAVE_CASE(PlayerControlFps, save_skill1),
    SAVE_CASE(PlayerControlFps, save_skill2),
    SAVE_CASE(PlayerControlFps, save_skill3),
    SAVE_CASE(PlayerControlFps, save_skill4),
    SAVE_CASE(PlayerControlFps, save_skill5),
    SAVE_CASE(PlayerSave, highscoresave),
    SAVE_CASE(PlayerSave, MAINBERAPALAMA),
    SAVE_CASE(PlayerSave, LEVELBERAPASEKARANG),
    SAVE_CASE(PlayerSave, selectlevel),
    SAVE_CASE(PlayerSave, duit),
    SAVE_CASE(PlayerSave, INImodeBERAPA),
    SAVE_CASE(ADMOBFULLSETTING, detik_bermain),
    SAVE_CASE(ADMOBFULLSETTING, menit_bermain),
    SAVE_CASE(ADMOBFULLSETTING, npaValue),
    SAVE_CASE(ADMOBFULLSETTING, SAVE_SUDAH_RATE),
    SAVE_CASE(ADMOBFULLSETTING, SAVE_Tanggal),
    SAVE_CASE(ADMOBFULLSETTING, SAVE_Tanggal_string),
};

// A value no field starts with, different for each field.
PrefStore::Value markOf(FieldType type, int n) {
    if (type == FieldType::Int) return 7000 + n;
    if (type == FieldType::Float) return 0.5f + static_cast<float>(n);
    return "mark " + numberText(n);
}

void put(const SharedField& f, const PrefStore::Value& v) {
    if (f.type == FieldType::Int) *static_cast<int*>(f.address) = std::get<int>(v);
    else if (f.type == FieldType::Float) *static_cast<float*>(f.address) = std::get<float>(v);
    else *static_cast<std::string*>(f.address) = std::get<std::string>(v);
}

PrefStore::Value get(const SharedField& f) {
    if (f.type == FieldType::Int) return *static_cast<int*>(f.address);
    if (f.type == FieldType::Float) return *static_cast<float*>(f.address);
    return *static_cast<std::string*>(f.address);
}

struct GameRegistry {
    Registry registry;
    GameRegistry() {
        registerGame(registry);
        registry.resetRecords();
    }
    ~GameRegistry() { registry.resetRecords(); }
};

TEST(StoredFields, TheTableNamesEveryRegisteredStoredField) {
    GameRegistry g;
    std::set<std::string> registered, listed;
    for (const auto& [name, f] : g.registry.sharedFields())
        if (!f.storeKey.empty()) registered.insert(name);
    for (const StoredCase& c : kCases) listed.insert(c.field);
    EXPECT_EQ(listed, registered);
    EXPECT_EQ(listed.size(), std::size(kCases));  // no field twice
}

TEST(StoredFields, EachSaveWritesItsRegisteredKeyWithItsTypeAndReadsBack) {
    GameRegistry g;
    int n = 0;
    for (const StoredCase& c : kCases) {
        SCOPED_TRACE(c.field);
        const SharedField* f = g.registry.sharedField(c.field);
        ASSERT_NE(f, nullptr);
        ASSERT_FALSE(f->storeKey.empty());
        const PrefStore::Value mark = markOf(f->type, ++n);
        put(*f, mark);
        PrefStore store;
        c.save(store);
        // Exactly one entry, under the registered key, holding the field's type and value.
        ASSERT_EQ(store.entries().size(), 1u);
        EXPECT_EQ(store.find(f->storeKey), mark);
        // The next app run reads it back into the field.
        g.registry.resetRecords();
        EXPECT_NE(get(*f), mark);
        g.registry.resetRecords(store);
        EXPECT_EQ(get(*f), mark);
        g.registry.resetRecords();
    }
}

// The shop and the skill counters name a skill by the number in their scene's text; the
// key they build is the one the skill's field is stored under.
TEST(StoredFields, SkillKeysFromSceneTextAreTheFieldsKeys) {
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(PlayerControlFps::skillStockKey(numberText(n)), PlayerControlFps::skillStock(n).key()) << n;
    }
    EXPECT_EQ(PlayerControlFps::skillStock(3).key(), "save_skill3");
}

}  // namespace
}  // namespace lompat
