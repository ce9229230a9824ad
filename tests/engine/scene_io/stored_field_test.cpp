// Stored fields: the key is the member's name for the registration, the saves and the loads,
// and each write keeps the field's own type.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"

namespace lompat {
namespace {

struct Purse {
    int coins = 3;
    float minutes = 1.5f;
    std::string day = "monday";
};

TEST(StoredField, SaveWritesTheMembersNameWithItsType) {
    Purse purse{41, 2.25f, "friday"};
    PrefStore store;
    LOMPAT_SAVE(store, purse, coins);
    LOMPAT_SAVE(store, purse, minutes);
    LOMPAT_SAVE(store, purse, day);
    EXPECT_EQ(store.find("coins"), PrefStore::Value(41));
    EXPECT_EQ(store.find("minutes"), PrefStore::Value(2.25f));
    EXPECT_EQ(store.find("day"), PrefStore::Value(std::string("friday")));
    EXPECT_EQ(store.entries().size(), 3u);
}

TEST(StoredField, LoadReadsTheKeyAndAnAbsentKeyKeepsTheValue) {
    PrefStore store;
    store.setInt("coins", 9);
    Purse purse;
    LOMPAT_LOAD(store, purse, coins);
    LOMPAT_LOAD(store, purse, minutes);
    EXPECT_EQ(purse.coins, 9);
    EXPECT_FLOAT_EQ(purse.minutes, 1.5f);
    EXPECT_EQ(storedFieldValue(store, LOMPAT_STORE_FIELD(Purse, day), "none"), "none");
    EXPECT_EQ(storedFieldValue(store, LOMPAT_STORE_FIELD(Purse, coins), -1), 9);
}

TEST(StoredField, SavingAValueLeavesTheFieldAlone) {
    Purse purse;
    PrefStore store;
    saveFieldValue(store, LOMPAT_STORE_FIELD(Purse, minutes), 7);  // an int literal is written as the field's float
    EXPECT_EQ(store.find("minutes"), PrefStore::Value(7.f));
    EXPECT_FLOAT_EQ(purse.minutes, 1.5f);
}

TEST(StoredField, OneKeyStringPerNameForTheWholeProgram) {
    // Registration and every save share the string: a save made every frame builds no key.
    EXPECT_EQ(&LOMPAT_STORE_FIELD(Purse, coins).key(), &storeKey<"coins">());
    EXPECT_EQ(LOMPAT_STORE_FIELD(Purse, coins).key(), "coins");
}

Purse registeredPurse;

TEST(StoredField, TheRegistrationUsesTheSameKeyAsTheSave) {
    Registry registry;
    registry.record("Purse", registeredPurse).LOMPAT_STORED(Purse, coins).LOMPAT_STORED(Purse, day);
    const SharedField* coins = registry.sharedField("Purse.coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->storeKey, LOMPAT_STORE_FIELD(Purse, coins).key());
    EXPECT_EQ(coins->type, FieldType::Int);

    registeredPurse.coins = 123;
    registeredPurse.day = "sunday";
    PrefStore store;
    LOMPAT_SAVE(store, registeredPurse, coins);
    LOMPAT_SAVE(store, registeredPurse, day);
    registry.resetRecords(store);  // back to the defaults, then the stored values
    EXPECT_EQ(registeredPurse.coins, 123);
    EXPECT_EQ(registeredPurse.day, "sunday");
    EXPECT_FLOAT_EQ(registeredPurse.minutes, 1.5f);
    registry.resetRecords();
}

}  // namespace
}  // namespace lompat
