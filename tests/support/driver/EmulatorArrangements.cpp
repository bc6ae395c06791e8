#include "support/driver/EmulatorArrangements.h"
#include "emulator/VirtualKestrelBackend.h"
#include "support/driver/DriverRequests.h"

namespace driver
{
juce::String ArrangeEmulator(emulator::VirtualKestrelBackend* kestrels, const juce::StringArray& words)
{
    if (kestrels == nullptr || kestrels->DeviceCount() < 1)
        return ErrorReply("the editor runs without an emulated Kestrel");
    if (words.size() >= 4 && words[1] == "preset-name")
    {
        const int preset = words[2].getIntValue();
        const auto name = juce::StringArray(words.begin() + 3, words.size() - 3).joinIntoString(" ");
        bool stored = false;
        kestrels->Device(1).Emulator().WithState([&](emulator::DeviceState& state) {
            if (juce::isPositiveAndBelow(preset, (int) state.presets.size()))
            {
                state.presets[(size_t) preset].name = name;
                stored = true;
            }
        });
        return stored ? OkReply({ name }) : ErrorReply("no preset " + words[2]);
    }
    if (words.size() == 2 && words[1] == "preset")
    {
        int current = 0;
        kestrels->Device(1).Emulator().WithState([&](emulator::DeviceState& state) { current = state.currentPreset; });
        return OkReply({ juce::String(current) });
    }
    return ErrorReply("no emulator request " + words.joinIntoString(" "));
}
}
