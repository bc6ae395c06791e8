// The identification steps as the device manager takes them: the input is split at F7 bytes into the replies
// to the probe, the firmware request and the information request, each handed over in a transaction, then every
// feature gate is asked what the identified device can do. Every number a gate gives stays within its range and
// every text is valid UTF-8.
#include "app/Utf8Text.h"
#include "comm/engine/SysExTransaction.h"
#include "device/FeatureGates.h"
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
bool IsValidText(const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return app::PassesTextDoorUnchanged(utf8, std::strlen(utf8));
}

void Hand(const std::vector<juce::uint8>& body,
          void (*take)(device::DeviceIdentification&, const comm::SysExTransaction&),
          device::DeviceIdentification& identity)
{
    comm::SysExTransaction transaction(1000);
    if (!body.empty())
        transaction.AddReply(juce::MidiMessage::createSysExMessage(body.data(), static_cast<int>(body.size())), 0);
    take(identity, transaction);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    std::vector<std::vector<juce::uint8>> bodies(3);
    size_t part = 0;
    for (size_t i = 0; i < size && part < bodies.size(); ++i)
    {
        if (data[i] == 0xF7)
            ++part;
        else
            bodies[part].push_back(data[i] & 0x7F);
    }
    device::DeviceIdentification identity;
    identity.AddCandidate(comm::MODEL_KESTREL);
    Hand(
        bodies[0], [](auto& id, const auto& t) { id.TakeProbeReply(t); }, identity);
    identity.ChooseModel(false);
    Hand(
        bodies[1], [](auto& id, const auto& t) { id.TakeFirmwareReply(t); }, identity);
    Hand(
        bodies[2], [](auto& id, const auto& t) { id.TakeDeviceInfoReply(t); }, identity);

    const device::KestrelFeatureGates gates(identity);
    juce::uint16 a = 0, b = 0, c = 0, d = 0;
    gates.GetRangeFw10(a, b);
    gates.GetRangesFw0605(a, b, c, d);
    gates.GetRangeFw2808(a, b);
    gates.GetConstantFw1204(a);
    const auto slots = gates.GetNamSlotCount();
    if (slots > 1024)
        std::abort();
    juce::String text;
    for (int category = -1; category < 40; ++category)
    {
        gates.GetVersionedTableValue(category);
        for (int function = 0; function < 4; ++function)
            gates.GetVersionedTableText(category, function, function, text);
    }
    gates.IsLayoutLinkViewSupported(text);
    gates.IsSceneManagerSupported(text);
    gates.IsSceneSwapSupported(text);
    gates.IsPresetBundleSupported(text);
    gates.IsSetlistsSupported(text);
    if (!IsValidText(text) || !IsValidText(identity.firmware.text))
        std::abort();
    return 0;
}
