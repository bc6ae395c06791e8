/*
 * Checks that Running gives null with no container, the first container while it lives, even once
 * a second exists, and null again after both are destroyed.
 */
#include <gtest/gtest.h>
#include "app/SingletonContainer.h"

TEST(SingletonContainer, RunningWhileAlive)
{
    EXPECT_EQ(app::SingletonContainer::Running(), nullptr);
    {
        app::SingletonContainer container;
        EXPECT_EQ(app::SingletonContainer::Running(), &container);
        EXPECT_EQ(app::SingletonContainer::Running(), &container);
        app::SingletonContainer second;
        EXPECT_EQ(app::SingletonContainer::Running(), &container) << "one container per process";
    }
    EXPECT_EQ(app::SingletonContainer::Running(), nullptr);
}
