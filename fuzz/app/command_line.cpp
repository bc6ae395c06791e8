// A command line of arbitrary bytes, its arguments split at zero bytes, through the program's argument door and
// its options parser: every argument comes out as valid text and every option within its range.
#include "app/CommandLineOptions.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> parts { "corvane" };
    parts.emplace_back();
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back().push_back(static_cast<char>(data[i]));
    }
    std::vector<const char*> argv;
    for (const auto& part : parts)
        argv.push_back(part.c_str());
    const auto arguments = app::ArgumentsFromArgv(static_cast<int>(argv.size()), argv.data());
    if (arguments.size() != static_cast<int>(argv.size()) - 1)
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
