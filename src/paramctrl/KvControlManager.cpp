/*
 * Works out the entries of a parameter's drop-down. It gathers the parameter's definition, the
 * block's channel and the device's features into a ValueListInputs, from which BuildValueList
 * makes the list. Other parameters' values and cab names are passed as callbacks, so they are
 * looked up only when asked for. The caller's arrays are touched only after success.
 */
#include "paramctrl/KvControlManager.h"

#include "device/KvDeviceManager.h"
#include "effects/EffectManager.h"
#include "paramctrl/values/ValueListRules.h"

namespace paramctrl
{
bool KvControlManager::GetValueList(juce::uint16 effectId, juce::uint16 paramId, juce::StringArray& labels,
                                    juce::StringArray& texts, juce::Array<int>& values, juce::Array<bool>&)
{
    auto* effectManager = Services().effects;
    auto* deviceManager = Services().device;
    if (effectManager == nullptr || deviceManager == nullptr)
        return false;

    ValueListDefinition definition;
    const auto paramDef = effectManager->FindParamDef(effectId, paramId);
    if (paramDef != nullptr)
    {
        const auto info = paramDef->GetInfo();
        definition.minimum = info.minimum;
        definition.maximum = info.maximum;
        definition.scale = info.third;
        definition.texts = paramDef->GetValueTexts();
    }

    int channel = 0;
    // Without a known channel, the block's values are read from channel 0.
    if (!deviceManager->GetBlockChannel(effectId, channel))
        channel = 0;

    ValueListInputs inputs;
    inputs.effectId = effectId;
    inputs.paramId = paramId;
    // Points at the local definition, so the inputs must not outlive this call; null tells that
    // the parameter has no definition.
    inputs.definition = paramDef != nullptr ? &definition : nullptr;
    inputs.channelValue = [effectManager, effectId, channel](juce::uint16 otherParam) {
        effects::ChannelParamValue value;
        // A value that cannot be found reads as 0, the same as a stored 0.
        if (!effectManager->GetChannelValue(effectId, otherParam, (std::uint32_t) channel, value))
            return 0;
        return (int) value.integerValue;
    };
    // For another kind of device these fields and the cabNames callback keep their defaults.
    if (auto* kestrel = dynamic_cast<device::KvDeviceManager*>(deviceManager))
    {
        inputs.kestrelDevice = true;
        inputs.userCabBank3 = kestrel->IsUserCabBank(3);
        inputs.cabNames = [kestrel](int bank) {
            juce::StringArray names;
            juce::Array<juce::uint32> types;
            juce::Array<juce::uint16> locations;
            if (bank >= 0)
                kestrel->GetCabNames((juce::uint32) bank, names, types, locations);
            return names;
        };
    }
    inputs.largeMemory = deviceManager->Features().SupportsFw17LargeMemory();
    inputs.namSlotCount = deviceManager->Features().GetNamSlotCount();
    inputs.namAvailable = deviceManager->Nam().IsNamAvailable();

    ValueList list;
    if (!BuildValueList(inputs, list))
        return false;
    // Appended, so entries the caller already has stay in front.
    labels.addArray(list.labels);
    texts.addArray(list.texts);
    values.addArray(list.values);
    return true;
}
}
