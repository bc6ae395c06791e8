/*
 * Reads both placements of the panel from one skin section and picks the one to use. The standard
 * placement is filled first, because the NAM one starts as its copy and then replaces what its own
 * element gives.
 */
#include "panels/leveling/LevelingLayout.h"
#include "app/GuardedXml.h"

namespace panels::leveling
{
const LevelingLayout* LevelingLayouts::Choose(bool namSupported) const
{
    if (namSupported && namPlayer.valid)
        return &namPlayer;
    return standard.valid ? &standard : nullptr;
}

LevelingLayouts ReadLevelingLayouts(const juce::XmlElement* section, juce::Rectangle<int> saveButton,
                                    juce::Rectangle<float> saveSlot)
{
    LevelingLayouts layouts;
    if (section == nullptr)
        return layouts;
    auto& standard = layouts.standard;
    standard.valid = true;
    standard.panel = { 0, 0, section->getIntAttribute("width"), section->getIntAttribute("height") };
    standard.saveButton = saveButton;
    standard.saveSlot = saveSlot;
    const auto* nam = app::ChildByTag(*section, "NamPlayer", app::TagCase::ignored);
    if (nam == nullptr)
        return layouts;
    auto& wide = layouts.namPlayer;
    // The copy brings valid = true along, so a NamPlayer element without attributes still gives a
    // usable layout equal to the standard one.
    wide = standard;
    if (nam->hasAttribute("width"))
        wide.panel.setWidth(nam->getIntAttribute("width"));
    if (nam->hasAttribute("height"))
        wide.panel.setHeight(nam->getIntAttribute("height"));
    for (const auto* widget : app::ChildrenByTag(*nam, "Widget", app::TagCase::ignored))
    {
        const auto bounds = widget->getStringAttribute("bounds");
        // Empty bounds keep the copied rectangle; parsing them would give one of zero size.
        if (bounds.isEmpty())
            continue;
        const auto name = widget->getStringAttribute("name");
        if (name == "btnSave")
            wide.saveButton = juce::Rectangle<int>::fromString(bounds);
        else if (name == "slotSave")
            wide.saveSlot = juce::Rectangle<int>::fromString(bounds).toFloat();
    }
    return layouts;
}
}
