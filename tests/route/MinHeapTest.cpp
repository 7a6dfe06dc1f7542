/*
 * Runs the search's heap side by side with std::priority_queue and demands the same top element
 * before each pop. Entries are ordered by weight and then by arrival, so no two entries of a run
 * are equal and the expected order leaves no choice. A second test checks that a cleared heap can
 * be filled again.
 */
#include <queue>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "route/search/MinHeap.h"

namespace LUM::test {
namespace {

/// Few weights, so that most order comes from the arrival, as in a search.
struct Entry {
    int weight;
    int arrival;

    bool operator<(const Entry& other) const {
        return weight != other.weight ? weight < other.weight : arrival < other.arrival;
    }
    bool operator>(const Entry& other) const { return other < *this; }
    bool operator==(const Entry& other) const { return weight == other.weight && arrival == other.arrival; }
};

TEST(MinHeap, PopsInTheOrderOfAStandardHeapUnderAnyMixOfPushesAndPops) {
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        MinHeap<Entry> heap;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> expected;
        const int steps = 1 + seed * 5;
        for (int arrival = 0; arrival < steps; ++arrival) {
            // An empty heap is pushed to without a draw, so top and pop are never called on one.
            // Otherwise about two steps in three push, which lets the heap grow to several hundred
            // entries in the longest run of 996 steps.
            const bool pushes = expected.empty() || random() % 3 != 0;
            if (pushes) {
                const Entry entry{static_cast<int>(random() % 4), arrival};
                heap.push(entry);
                expected.push(entry);
                continue;
            }
            ASSERT_EQ(heap.top(), expected.top());
            heap.pop();
            expected.pop();
        }
        // What is left is drained in step, so the order deep inside the heap is compared too.
        for (; !expected.empty(); expected.pop(), heap.pop()) ASSERT_EQ(heap.top(), expected.top());
        EXPECT_TRUE(heap.empty());
    }
}

TEST(MinHeap, StartsEmptyAfterClear) {
    MinHeap<Entry> heap;
    for (int i = 0; i < 10; ++i) heap.push({9 - i, i});
    heap.clear();
    EXPECT_TRUE(heap.empty());
    heap.push({5, 0});
    heap.push({2, 1});
    // An entry surviving the clear, such as {0, 9}, would come out ahead of {2, 1}.
    EXPECT_EQ(heap.top(), (Entry{2, 1}));
}

}  // namespace
}  // namespace LUM::test
