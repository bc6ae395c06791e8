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
    // "--virtual-kestrel" alone offers one pair; N is limited to 1..kMaxVirtualKestrels. Other arguments
    // are ignored.
    static CommandLineOptions Parse(const juce::StringArray& arguments);
};
}
