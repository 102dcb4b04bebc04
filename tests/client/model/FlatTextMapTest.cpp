#include "client/model/FlatPointerMap.h"
#include "client/model/FlatTextMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

struct Item {
    int value = 0;
};

using Map = platform::model::FlatTextMap<Item>;

std::unique_ptr<Item> item(int value) { return std::make_unique<Item>(Item{value}); }

TEST(FlatTextMap, InsertFindTakeAndRefuseDuplicates) {
    Map map;
    EXPECT_EQ(map.find(QStringLiteral("a")), nullptr);
    EXPECT_EQ(map.take(QStringLiteral("a")), nullptr);
    Item* a = map.insert(QStringLiteral("a"), item(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(map.insert(QStringLiteral("a"), item(2)), nullptr);
    EXPECT_EQ(map.insert(QStringLiteral("b"), nullptr), nullptr);
    EXPECT_EQ(map.find(QStringLiteral("a")), a);
    EXPECT_EQ(map.find(QStringLiteral("a"))->value, 1);
    EXPECT_EQ(map.size(), 1);
    const std::unique_ptr<Item> taken = map.take(QStringLiteral("a"));
    EXPECT_EQ(taken.get(), a);
    EXPECT_TRUE(map.empty());
}

// Random inserts and removals, checked against a reference map; objects
// keep their addresses while the table grows and entries shift.
TEST(FlatTextMap, MatchesAReferenceMapUnderRandomChanges) {
    Map map;
    std::map<QString, Item*> reference;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pickKey(0, 599);
    for (int step = 0; step < 20000; ++step) {
        const QString key = QStringLiteral("k") + QString::number(pickKey(random));
        if (random() % 3 == 0) {
            const std::unique_ptr<Item> taken = map.take(key);
            const auto it = reference.find(key);
            ASSERT_EQ(taken.get(), it == reference.end() ? nullptr : it->second) << step;
            if (it != reference.end()) reference.erase(it);
        } else {
            Item* stored = map.insert(key, item(step));
            const bool fresh = reference.find(key) == reference.end();
            ASSERT_EQ(stored != nullptr, fresh) << step;
            if (fresh) reference.emplace(key, stored);
        }
        ASSERT_EQ(map.size(), qsizetype(reference.size()));
    }
    for (const auto& [key, stored] : reference) EXPECT_EQ(map.find(key), stored);
    int visited = 0;
    map.forEach([&](const QString& key, Item* stored) {
        EXPECT_EQ(reference.at(key), stored);
        ++visited;
    });
    EXPECT_EQ(visited, int(reference.size()));
    EXPECT_EQ(map.takeAll().size(), reference.size());
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(QStringLiteral("k1")), nullptr);
}

}  // namespace

// The address-keyed map under random changes, against a reference map:
// replacing a value, removing present and absent keys, and entries that
// shift back into gaps.
TEST(FlatPointerMap, MatchesAReferenceMapUnderRandomChanges) {
    std::vector<Item> objects(600);
    platform::model::FlatPointerMap<Item, int> map;
    std::map<const Item*, int> reference;
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> pick(0, objects.size() - 1);
    EXPECT_EQ(map.value(nullptr, -1), -1);
    map.insert(nullptr, 5);
    EXPECT_EQ(map.size(), 0u);
    for (int step = 0; step < 20000; ++step) {
        const Item* key = &objects[pick(random)];
        if (random() % 3 == 0) {
            ASSERT_EQ(map.remove(key), reference.erase(key) == 1) << step;
        } else {
            map.insert(key, step);
            reference[key] = step;
        }
        ASSERT_EQ(map.size(), reference.size());
    }
    for (const Item& object : objects) {
        const auto it = reference.find(&object);
        EXPECT_EQ(map.value(&object, -1), it == reference.end() ? -1 : it->second);
    }
    map.clear();
    EXPECT_EQ(map.value(&objects[0], -1), -1);
}
