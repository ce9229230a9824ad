// The record store: one instance of each record type, at its app-start values until set.
#include "engine/core/record_store.h"

#include <gtest/gtest.h>

#include <string>

namespace lompat {
namespace {

struct Counter {
    int n = 3;
};
struct Label {
    std::string text = "start";
};

TEST(RecordStore, EachTypeHasOneInstanceAtItsStartValues) {
    RecordStore store;
    Counter& c = store.get<Counter>();
    EXPECT_EQ(c.n, 3);
    c.n = 9;
    EXPECT_EQ(&store.get<Counter>(), &c);
    EXPECT_EQ(store.get<Label>().text, "start");
    EXPECT_EQ(store.get<Counter>().n, 9);
}

TEST(RecordStore, FreshPutsARecordBackInPlace) {
    RecordStore store;
    Label& l = store.get<Label>();
    l.text = "changed";
    EXPECT_EQ(&store.fresh<Label>(), &l);
    EXPECT_EQ(l.text, "start");
}

TEST(RecordStore, TwoStoresShareNothing) {
    RecordStore a, b;
    a.get<Counter>().n = 1;
    EXPECT_EQ(b.get<Counter>().n, 3);
    EXPECT_NE(&a.get<Counter>(), &b.get<Counter>());
}

}  // namespace
}  // namespace lompat
