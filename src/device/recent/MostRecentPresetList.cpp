#include "device/recent/MostRecentPresetList.h"

namespace device
{
void MostRecentPresetList::Add(juce::uint32 preset)
{
    entries.removeAllInstancesOf(preset);
    entries.insert(0, preset);
    if (maximumLength < 2)
        maximumLength = 1;
    entries.removeRange(maximumLength, entries.size());
}

juce::String MostRecentPresetList::ToSetting() const
{
    juce::String text;
    for (const auto preset : entries)
        text << juce::String(preset) << ",";
    return text;
}

void MostRecentPresetList::FromSetting(const juce::String& setting)
{
    entries.clearQuick();
    for (const auto& item : juce::StringArray::fromTokens(setting, ",", {}))
    {
        const auto text = item.trim();
        if (text.isEmpty() || !text.containsOnly("0123456789") || text.length() > 9)
            continue;
        entries.addIfNotAlreadyThere((juce::uint32) text.getLargeIntValue());
    }
    entries.removeRange(juce::jmax(0, maximumLength), entries.size());
}
}
