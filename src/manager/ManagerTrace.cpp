#include "manager/ManagerTrace.h"
#include "app/TraceLine.h"

namespace manager
{
void AnnounceManager(const juce::String& line)
{
    app::AnnounceTrace("Manager", line);
}

juce::String StatusLineText(const juce::String& message, const juce::String& number, const juce::String& name,
                            const juce::String& description)
{
    if (message.isNotEmpty())
        return message;
    juce::StringArray parts;
    for (const auto& part : { number, name, description })
        if (part.isNotEmpty())
            parts.add(part);
    return parts.joinIntoString(" ");
}
}
