#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// What the editor was asked on its command line.
struct CommandLineOptions
{
    static constexpr int kDefaultVirtualKestrels = 1;
    static constexpr int kMaxVirtualKestrels = 8;

    // Number of emulated Kestrel port pairs to offer ("--virtual-kestrel [N]"); 0 when not asked for.
    int virtualKestrelCount = 0;
    // The firmware version the emulated Kestrels report ("--virtual-kestrel-firmware=MAJOR.MINOR", major 1 to 63,
    // minor 0 to 99); major 0 when not asked for: they report their own.
    int virtualKestrelFirmwareMajor = 0;
    int virtualKestrelFirmwareMinor = 0;
    // "--virtual-kestrel-factory": the emulated Kestrels start with their factory contents, forgetting what they
    // kept from earlier runs.
    bool virtualKestrelFactory = false;
    // "--virtual-kestrel" alone offers one pair; N is limited to 1..kMaxVirtualKestrels. Other arguments
    // are ignored.
    static CommandLineOptions Parse(const juce::StringArray& arguments);
};

// The arguments of a command line (argv after the program's name), each through the text door: JUCE copies them
// into its strings unchecked, and an argument ending in a cut-off UTF-8 sequence would let its readers run past it.
juce::StringArray ArgumentsFromArgv(int argc, const char* const* argv);

// The running program's arguments, read as ArgumentsFromArgv reads them.
juce::StringArray CommandLineArguments();
}
