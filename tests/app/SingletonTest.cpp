/*
 * Checks that a SingletonHolder builds its object on the first getInstance, gives that same object
 * to later callers and threads, and gives null after deleteInstance. The helper types record
 * events in static members, so the results outlive the objects and are shared by the whole
 * process. The container test covers what Running reports over a container's lifetime.
 */
#include <gtest/gtest.h>
#include "app/Singleton.h"
#include "app/SingletonContainer.h"
#include <array>
#include <thread>
#include <vector>

namespace
{
// The counts are never reset, so the exact values expected below need this type to stay with one
// test.
struct Counted
{
    static inline int constructed = 0;
    static inline int destroyed = 0;
    Counted() { ++constructed; }
    ~Counted() { ++destroyed; }
};

struct ReEntrant;
// The constructor below reaches the holder through this pointer, so it must be set before the
// first getInstance.
app::SingletonHolder<ReEntrant>* reEntrantHolder = nullptr;

struct ReEntrant
{
    ReEntrant() { seenFromInside = reEntrantHolder->getInstance(); }
    // Starts non-null, so the null expected later can only come from the nested getInstance call.
    static inline ReEntrant* seenFromInside = reinterpret_cast<ReEntrant*>(1);
};
}

TEST(SingletonHolder, CreatesOnceAndNeverAgain)
{
    app::SingletonHolder<Counted> holder;
    EXPECT_EQ(holder.getInstanceWithoutCreating(), nullptr);
    auto* first = holder.getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(holder.getInstance(), first);
    EXPECT_EQ(Counted::constructed, 1);

    holder.deleteInstance();
    EXPECT_EQ(Counted::destroyed, 1);
    EXPECT_EQ(holder.getInstance(), nullptr) << "no second instance after deletion";
    EXPECT_EQ(Counted::constructed, 1);
    holder.deleteInstance();
    EXPECT_EQ(Counted::destroyed, 1);
}

TEST(SingletonHolder, ReEntrantCreationGivesNull)
{
    app::SingletonHolder<ReEntrant> holder;
    reEntrantHolder = &holder;
    auto* instance = holder.getInstance();
    EXPECT_NE(instance, nullptr);
    EXPECT_EQ(ReEntrant::seenFromInside, nullptr);
    holder.deleteInstance();
}

TEST(SingletonContainer, RunningWhileAlive)
{
    EXPECT_EQ(app::SingletonContainer::Running(), nullptr);
    {
        app::SingletonContainer container;
        EXPECT_EQ(app::SingletonContainer::Running(), &container);
        app::SingletonContainer second;
        EXPECT_EQ(app::SingletonContainer::Running(), &container) << "one container per process";
    }
    EXPECT_EQ(app::SingletonContainer::Running(), nullptr);
}

namespace
{
struct Shared
{
    static inline std::atomic<int> constructed { 0 };
    Shared() { ++constructed; }
    int value = 42;
};
}

TEST(SingletonConcurrency, ThreadsShareOneInstance)
{
    app::SingletonHolder<Shared> holder;
    constexpr int kThreads = 8;
    std::vector<std::thread> threads;
    std::array<Shared*, kThreads> seen {};
    std::atomic<bool> go { false };
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds the threads until go is set, so that they reach getInstance at nearly the same
            // moment.
            while (!go.load())
                std::this_thread::yield();
            // Each thread writes only its own slot, so the array needs no lock, and it is compared
            // only after the joins.
            seen[static_cast<size_t>(i)] = holder.getInstance();
            EXPECT_EQ(seen[static_cast<size_t>(i)]->value, 42);
        });
    go = true;
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(Shared::constructed.load(), 1);
    for (auto* instance : seen)
        EXPECT_EQ(instance, seen[0]);
    holder.deleteInstance();
}
