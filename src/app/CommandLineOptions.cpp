/*
 * Reads the virtual Kestrel options from the program's arguments. CommandLineArguments turns
 * JUCE's stored argv into text, and Parse walks such a list from left to right, so a later option
 * overrides an earlier one. Unknown arguments and malformed values are passed over without an
 * error.
 */
#include "app/CommandLineOptions.h"
#include "app/Utf8Text.h"
#include <cstring>

namespace juce
{
// The program's arguments as JUCE's start-up keeps them.
extern int juce_argc;
extern const char* const* juce_argv;
}

namespace app
{
namespace
{
bool IsCount(const juce::String& text)
{
    // Six digits at most keep getIntValue well inside an int.
    return text.isNotEmpty() && text.length() <= 6 && text.containsOnly("0123456789");
}
}

CommandLineOptions CommandLineOptions::Parse(const juce::StringArray& arguments)
{
    CommandLineOptions options;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        if (argument == "--virtual-kestrel")
        {
            options.virtualKestrelCount = kDefaultVirtualKestrels;
            // Past the end of the list the index gives an empty string, which is no count. A count
            // that is used is also stepped over; 0 becomes 1.
            if (IsCount(arguments[i + 1]))
                options.virtualKestrelCount = juce::jlimit(1, kMaxVirtualKestrels, arguments[++i].getIntValue());
        }
        else if (argument == "--virtual-kestrel-factory")
            options.virtualKestrelFactory = true;
        else if (argument.startsWith("--virtual-kestrel-firmware="))
        {
            const auto value = argument.fromFirstOccurrenceOf("=", false, false);
            const auto major = value.upToFirstOccurrenceOf(".", false, false);
            const auto minor = value.fromFirstOccurrenceOf(".", false, false);
            // "12.5" gives 12 and 5, while "12" has no minor part and is ignored. Taking 1 off
            // limits major to 1 to 63, as 0 turns negative.
            if (IsCount(major) && IsCount(minor) && major.length() <= 2 && minor.length() <= 2
                && juce::isPositiveAndBelow(major.getIntValue() - 1, 63))
            {
                options.virtualKestrelFirmwareMajor = major.getIntValue();
                options.virtualKestrelFirmwareMinor = minor.getIntValue();
            }
        }
        else if (argument.startsWith("--virtual-kestrel="))
        {
            const auto value = argument.fromFirstOccurrenceOf("=", false, false);
            if (IsCount(value))
                options.virtualKestrelCount = juce::jlimit(1, kMaxVirtualKestrels, value.getIntValue());
        }
    }
    return options;
}

juce::StringArray ArgumentsFromArgv(int argc, const char* const* argv)
{
    juce::StringArray arguments;
    // Starts at 1 to leave out the program's name.
    for (int i = 1; i < argc && argv != nullptr; ++i)
        if (argv[i] != nullptr)
            arguments.add(TextFromUtf8(argv[i], std::strlen(argv[i])));
    return arguments;
}

juce::StringArray CommandLineArguments()
{
    return ArgumentsFromArgv(juce::juce_argc, juce::juce_argv);
}
}
