/*
 * Checks how the command line becomes options, how its raw bytes become text, and how a
 * termination signal becomes a request to quit. The option tests are tables that run through
 * CommandLineOptions::Parse. The signal tests raise real signals in the test process while a
 * watcher lives, once with Poll called by hand and once with the message loop running.
 */
#include <gtest/gtest.h>
#include "app/CommandLineOptions.h"
#include "app/QuitSignalWatcher.h"
#include <csignal>

TEST(CommandLineOptions, VirtualKestrel)
{
    // A number after the option is brought into 1 to 8, so 0 gives 1 and 99 gives 8. A following
    // word that is no number leaves the count at 1, but a bad value after the equals sign gives 0.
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

TEST(CommandLineOptions, VirtualKestrelFirmware)
{
    struct Case
    {
        const char* argument;
        int major, minor;
    };
    // The major number may be 1 to 63 and the minor 0 to 99, and both must be there; otherwise
    // both stay 0. The count stays 1 in each case, so a refused firmware does not cancel the
    // device.
    const Case cases[] = {
        { "--virtual-kestrel-firmware=28.05", 28, 5 },  { "--virtual-kestrel-firmware=9.0", 9, 0 },
        { "--virtual-kestrel-firmware=63.99", 63, 99 }, { "--virtual-kestrel-firmware=64.00", 0, 0 },
        { "--virtual-kestrel-firmware=0.10", 0, 0 },    { "--virtual-kestrel-firmware=28", 0, 0 },
        { "--virtual-kestrel-firmware=28.100", 0, 0 },  { "--virtual-kestrel-firmware=-1.2", 0, 0 },
        { "--virtual-kestrel-firmware=", 0, 0 },        { "--virtual-kestrel", 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto options = app::CommandLineOptions::Parse({ "--virtual-kestrel", c.argument });
        EXPECT_EQ(options.virtualKestrelFirmwareMajor, c.major) << c.argument;
        EXPECT_EQ(options.virtualKestrelFirmwareMinor, c.minor) << c.argument;
        EXPECT_EQ(options.virtualKestrelCount, 1) << c.argument;
    }
}

TEST(CommandLineOptions, VirtualKestrelFactory)
{
    // The switch works on either side of the count option and takes no value: with "=1" it is not
    // recognized.
    const std::pair<juce::StringArray, bool> cases[] = {
        { { "--virtual-kestrel" }, false },
        { { "--virtual-kestrel", "--virtual-kestrel-factory" }, true },
        { { "--virtual-kestrel-factory", "--virtual-kestrel", "2" }, true },
        { { "--virtual-kestrel-factory=1" }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::CommandLineOptions::Parse(c.first).virtualKestrelFactory, c.second)
            << c.first.joinIntoString(" ");
}

TEST(QuitSignalWatcher, SignalBecomesOneQuitRequest)
{
    int requests = 0;
    {
        app::QuitSignalWatcher watcher([&requests] { ++requests; });
        watcher.Poll();
        EXPECT_EQ(requests, 0);
        // raise returns only after the handler has run, so the next Poll must already see the
        // signal. The second Poll shows that a signal is used up by the first.
        std::raise(SIGTERM);
        watcher.Poll();
        watcher.Poll();
        EXPECT_EQ(requests, 1);
        std::raise(SIGINT);
        watcher.Poll();
        EXPECT_EQ(requests, 2);
    }
}

// Nobody polls the running editor's watcher: the signal itself wakes the message loop, which asks to quit once.
TEST(QuitSignalWatcher, SignalWakesTheMessageLoop)
{
    int requests = 0;
    app::QuitSignalWatcher watcher([&requests] { ++requests; });
    std::raise(SIGTERM);
    // Ten seconds is only the upper bound; the loop ends as soon as the request arrives.
    const auto limit = juce::Time::getMillisecondCounter() + 10000;
    while (requests == 0 && juce::Time::getMillisecondCounter() < limit)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(requests, 1) << "the signal never reached the message loop";
    watcher.Poll();
    EXPECT_EQ(requests, 1) << "one signal asked twice";
}

TEST(CommandLineOptions, ArgumentsPassTheTextDoor)
{
    // The first and third arguments after the program name end in a cut-off UTF-8 sequence. Each
    // such sequence becomes one U+FFFD, even the two-byte rest E2 82, and the empty argument is
    // kept.
    const char* const argv[] = { "corvane", "--virtual-kestrel=\xec", "caf\xc3\xa9.syx", "cut\xe2\x82", "" };
    const auto arguments = app::ArgumentsFromArgv(5, argv);
    juce::StringArray expected;
    for (const char* text : { "--virtual-kestrel=\xef\xbf\xbd", "caf\xc3\xa9.syx", "cut\xef\xbf\xbd", "" })
        expected.add(juce::String::fromUTF8(text));
    EXPECT_EQ(arguments, expected);
    EXPECT_EQ(app::CommandLineOptions::Parse(arguments).virtualKestrelCount, 0);
    EXPECT_TRUE(app::ArgumentsFromArgv(1, argv).isEmpty()) << "the program's own name is no argument";
    EXPECT_TRUE(app::ArgumentsFromArgv(0, nullptr).isEmpty());
}
