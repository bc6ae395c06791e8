/*
 * Looks up a layout document in the archive, parses it and lets it through only if its header fits
 * this program. The check returns a reason as text, and an empty reason means success, which
 * decides between handing over the document and showing a warning.
 */
#include "effects/layouts/LayoutHeaderCheck.h"
#include "app/GuardedXml.h"
#include "effects/layouts/LayoutText.h"
#include "effects/layouts/LayoutXml.h"

namespace effects
{
juce::String CheckLayoutHeader(const juce::XmlElement& root)
{
    if (root.getStringAttribute("name") != "Corvane")
        return "Invalid application name.";
    if (ReadLenientInt(root.getStringAttribute("version")) != 1)
        return "Invalid application version.";
    // Every Device child has to pass, and the first that fails decides the reason. A document
    // without a Device child passes.
    for (const auto* device : root.getChildIterator())
    {
        if (!HasTag(*device, "Device"))
            continue;
        // A missing model reads as 0 and is therefore refused.
        if (ReadLenientInt(device->getStringAttribute("model")) != 16)
            return "Invalid firmware model.";
        if (!device->hasAttribute("majorVersion") || ReadLenientInt(device->getStringAttribute("majorVersion")) != 3)
            return "Invalid firmware version.";
    }
    return {};
}

std::unique_ptr<juce::XmlElement> ValidateLayoutXmlHeader(const LayoutArchive& archive, const juce::String& entryName,
                                                          app::UiPrompts& prompts)
{
    const auto entry = archive.find(entryName);
    if (entry == archive.end())
        return nullptr;
    auto root = app::ParseXml(entry->second);
    if (root == nullptr)
        return nullptr;
    const auto reason = CheckLayoutHeader(*root);
    if (reason.isEmpty())
        return root;
    // Names the entry, so the user can tell which of several files was refused.
    prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                        "There was an error while trying to load the effect layouts: " + entryName + ": " + reason);
    return nullptr;
}
}
