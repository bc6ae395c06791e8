#include "device/DeviceRefusalText.h"
#include "comm/wire/DeviceStatusTexts.h"

namespace device
{
juce::String DeviceRefusalText(const juce::String& operationName, juce::uint32 refusalCode)
{
    const auto what = operationName.isNotEmpty() ? "for \"" + operationName + "\"" : juce::String("to it");
    return "The Kestrel refused the data sent " + what + ": " + comm::DeviceStatusText(refusalCode) + " (status "
           + juce::String(refusalCode) + ").\n\nNothing was changed on the Kestrel. The data may be damaged: send it "
           + "again from a good copy, or choose another file.";
}
}
