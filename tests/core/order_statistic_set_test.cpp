// The order-statistic set against a sorted set: insert, erase, k-th, highest, packing and growth.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "OrderStatisticSet.h"

using core::OrderStatisticSet;

namespace {

// Every answer the set gives, checked against the sorted set it should equal.
void ExpectSame(OrderStatisticSet& set, const std::set<std::size_t>& expected,
                const std::string& where) {
    ASSERT_EQ(set.Count(), static_cast<int>(expected.size())) << where;
    int k = 1;
    for (std::size_t slot : expected)
        ASSERT_EQ(set.Kth(k++), slot) << where << ", k " << k - 1;
    std::vector<std::size_t> visited;
    set.ForEach([&](std::size_t slot) { visited.push_back(slot); });
    ASSERT_EQ(visited, std::vector<std::size_t>(expected.begin(), expected.end())) << where;
    if (!expected.empty()) {
        ASSERT_EQ(set.Highest(), *expected.rbegin()) << where;
    }
}

// Takes the slot out of both sets when it is in them, else into both.
void Toggle(OrderStatisticSet& set, std::set<std::size_t>& expected, std::size_t slot) {
    if (expected.count(slot)) {
        set.Erase(slot);
        expected.erase(slot);
    } else {
        set.Insert(slot);
        expected.insert(slot);
    }
}

}  // namespace

TEST(OrderStatisticSet, RoomIsAPowerOfTwoWordsAndSlotsComeInOrder) {
    // Two slots at a word boundary: the lower one is the first member whatever
    // the order they came in (Prim's cells, column by column).
    OrderStatisticSet set(12);
    EXPECT_EQ(set.Capacity(), 64u);
    set.Insert(6);
    set.Insert(5);
    EXPECT_EQ(set.Kth(1), 5u);
    EXPECT_EQ(set.Kth(2), 6u);
    EXPECT_EQ(OrderStatisticSet(65).Capacity(), 2u * 64);
    EXPECT_EQ(OrderStatisticSet(257).Capacity(), 8u * 64);
}

TEST(OrderStatisticSet, AgreesWithASortedSetAcrossWordAndTreeBoundaries) {
    for (std::size_t size : {1u, 63u, 64u, 65u, 200u, 4097u, 70000u}) {
        std::mt19937 engine(static_cast<std::uint32_t>(size));
        OrderStatisticSet set(size);
        std::set<std::size_t> expected;
        for (int op = 0; op < 3000; ++op) {
            // Favour the ends of words, where the counting could slip.
            std::size_t slot = engine() % size;
            if (op % 3 == 0) slot = std::min(size - 1, (slot | 63u));
            Toggle(set, expected, slot);
            ASSERT_EQ(set.Contains(slot), expected.count(slot) == 1);
            ASSERT_EQ(set.Count(), static_cast<int>(expected.size()));
            if (expected.empty()) continue;
            const int k = static_cast<int>(engine() % expected.size());
            ASSERT_EQ(set.Kth(k + 1), *std::next(expected.begin(), k))
                << "size " << size << ", op " << op;
            ASSERT_EQ(set.Highest(), *expected.rbegin()) << "size " << size << ", op " << op;
        }
        ExpectSame(set, expected, "size " + std::to_string(size));
    }
}

TEST(OrderStatisticSet, HighestStepsDownPastEmptiedWordsAndUpOnInsert) {
    OrderStatisticSet set(1024);
    for (std::size_t slot : {3u, 700u, 900u})
        set.Insert(slot);
    set.Erase(900);
    set.Erase(700);
    EXPECT_EQ(set.Highest(), 3u);
    set.Insert(64);
    EXPECT_EQ(set.Highest(), 64u);
    set.Insert(1023);
    EXPECT_EQ(set.Highest(), 1023u);
}

TEST(OrderStatisticSet, ResetHoldsAPrefixAndGrowsOnAsBefore) {
    // The growing tree's packing: the first `members` slots taken in, then the
    // set used as any other, at sizes that cross words and tree levels.
    for (auto [slots, members] : std::vector<std::pair<std::size_t, std::size_t>>{
             {256, 0}, {256, 1}, {256, 64}, {1024, 193}, {1024, 1024}, {16384, 5000}}) {
        OrderStatisticSet set(3);
        set.Insert(2);
        set.Reset(slots, members);
        EXPECT_EQ(set.Capacity(), slots);
        std::set<std::size_t> expected;
        for (std::size_t slot = 0; slot < members; ++slot)
            expected.insert(slot);
        const std::string where = std::to_string(slots) + " slots, " + std::to_string(members);
        ExpectSame(set, expected, where);
        std::mt19937 engine(static_cast<std::uint32_t>(members));
        for (int op = 0; op < 500; ++op)
            Toggle(set, expected, engine() % slots);
        ExpectSame(set, expected, where + ", after changes");
    }
}
