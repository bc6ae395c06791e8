// A command line of arbitrary bytes, its arguments split at zero bytes, through the program's argument door and
// its options parser: every argument comes out as valid text and every option within its range.
#include "app/CommandLineOptions.h"
#include "support/FuzzCommandLine.h"
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzsupport::FuzzCommandLine commandLine(data, size);
    const auto arguments = app::ArgumentsFromArgv(commandLine.argc(), commandLine.argv());
    if (arguments.size() != commandLine.argc() - 1)
        std::abort();
    for (const auto& argument : arguments)
    {
        const auto* utf8 = argument.toRawUTF8();
        if (!juce::CharPointer_UTF8::isValidString(utf8, static_cast<int>(std::strlen(utf8))))
            std::abort();
    }
    const auto options = app::CommandLineOptions::Parse(arguments);
    if (options.virtualKestrelCount < 0 || options.virtualKestrelCount > app::CommandLineOptions::kMaxVirtualKestrels
        || options.virtualKestrelFirmwareMajor < 0 || options.virtualKestrelFirmwareMajor > 63
        || options.virtualKestrelFirmwareMinor < 0 || options.virtualKestrelFirmwareMinor > 99
        || (options.virtualKestrelFirmwareMajor == 0 && options.virtualKestrelFirmwareMinor != 0))
        std::abort();
    return 0;
}
