#include <gtest/gtest.h>
#include "app/CommandLineOptions.h"
#include "app/QuitSignalWatcher.h"
#include <csignal>

TEST(CommandLineOptions, VirtualKestrel)
{
    struct Case
    {
        juce::StringArray arguments;
        int count;
        int unknown;
    };
    const Case cases[] = {
        { {}, 0, 0 },
        { { "--virtual-kestrel" }, 1, 0 },
        { { "--virtual-kestrel", "3" }, 3, 0 },
        { { "--virtual-kestrel=2" }, 2, 0 },
        { { "--virtual-kestrel", "0" }, 1, 0 },
        { { "--virtual-kestrel", "99" }, 8, 0 },
        { { "--virtual-kestrel", "-2" }, 1, 1 },
        { { "--virtual-kestrel", "preset.syx" }, 1, 1 },
        { { "--virtual-kestrel=x" }, 0, 1 },
        { { "--other" }, 0, 1 },
    };
    for (const auto& c : cases)
    {
        const auto options = app::CommandLineOptions::Parse(c.arguments);
        EXPECT_EQ(options.virtualKestrelCount, c.count) << c.arguments.joinIntoString(" ");
        EXPECT_EQ(options.unknown.size(), c.unknown) << c.arguments.joinIntoString(" ");
    }
}

TEST(QuitSignalWatcher, SignalBecomesOneQuitRequest)
{
    int requests = 0;
    {
        app::QuitSignalWatcher watcher([&requests] { ++requests; });
        watcher.Poll();
        EXPECT_EQ(requests, 0);
        std::raise(SIGTERM);
        watcher.Poll();
        watcher.Poll();
        EXPECT_EQ(requests, 1);
        std::raise(SIGINT);
        watcher.Poll();
        EXPECT_EQ(requests, 2);
    }
}
