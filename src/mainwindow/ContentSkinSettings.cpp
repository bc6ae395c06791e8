/*
 * Applies two skin sections: one fills the bubble settings, the other rewrites the user's colour
 * groups in place. If a section is missing, its target is left untouched.
 */
#include "mainwindow/ContentSkinSettings.h"
#include "skin/SkinWidgets.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace mainwindow
{
void ReadBubbleSettings(const skin::SkinManager& skin, BubbleSettings& settings)
{
    const auto* section = skin.FindSection("PauseModeBubbleMsgSkin");
    if (section == nullptr)
        return;
    // A font name that yields no typeface keeps the font already in the settings.
    if (auto typeface = skin.GetTypeface(section->getStringAttribute("font")))
        settings.font = juce::Font(typeface);
    if (section->getStringAttribute("fontBold").getIntValue() != 0)
        settings.font.setBold(true);
    settings.fontSize = static_cast<float>(section->getDoubleAttribute("fontSize"));
    settings.textColour = skin::GetSkinColour(section->getStringAttribute("fontColor")).getARGB();
    settings.backgroundColour = skin::GetSkinColour(section->getStringAttribute("backgroundColor")).getARGB();
    settings.popTimeMs = section->getIntAttribute("bubblePopTime");
}

void MigrateFilterColours(const skin::SkinManager& skin, app::ColorAssignments& assignments)
{
    const auto* section = skin.FindSection("ColorFilterMenu");
    if (section == nullptr)
        return;
    for (const auto* widget : skin::WidgetsOf(*section))
    {
        const auto previousText = widget->getStringAttribute("previousColor");
        if (previousText.isEmpty())
            continue;
        // The old colour is read as plain hexadecimal ARGB, so "FF00FF00" matches a group whose id
        // is 0xFF00FF00.
        const auto previous = static_cast<juce::uint32>(previousText.getHexValue64());
        const auto current = skin::GetSkinColour(widget->getStringAttribute("color")).getARGB();
        for (auto& set : assignments.sets)
            for (auto& group : set.groups)
                if (group.id == previous)
                {
                    // Changes at most one group per set for each widget. Widgets apply in order,
                    // so a group moved from A to B moves on to C if a later widget names B as its
                    // previous colour.
                    group.id = current;
                    break;
                }
    }
}
}
