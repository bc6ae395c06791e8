#include <gtest/gtest.h>
#include "app/CommandLineOptions.h"
#include "app/QuitSignalWatcher.h"
#include <csignal>

TEST(CommandLineOptions, VirtualKestrel)
{
    const std::pair<juce::StringArray, int> cases[] = {
        { {}, 0 },
        { { "--virtual-kestrel" }, 1 },
        { { "--virtual-kestrel", "3" }, 3 },
        { { "--virtual-kestrel=2" }, 2 },
        { { "--virtual-kestrel", "0" }, 1 },
        { { "--virtual-kestrel", "99" }, 8 },
        { { "--virtual-kestrel", "-2" }, 1 },
        { { "--virtual-kestrel", "preset.syx" }, 1 },
        { { "preset.syx", "--virtual-kestrel" }, 1 },
        { { "--virtual-kestrel=x" }, 0 },
        { { "--other" }, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::CommandLineOptions::Parse(c.first).virtualKestrelCount, c.second) << c.first.joinIntoString(" ");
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
