/*
 * Reads from the skin how each of three cab resolutions is marked, and puts that mark on list
 * items. ReadCabPickerSettings fills a settings record once; ApplyPickerIcon then takes it for
 * each item, asks GetPickerIconInfo for a badge first and falls back to the icon. The resolution
 * number indexes the key names, the badges and the icons alike, so their order must stay the same.
 */
#include "paramctrl/records/CabPickerBadges.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace paramctrl
{
namespace
{
const char* const kResolutionKeys[] = { "Standard", "Velvet", "Lumen" };
}

bool ReadCabPickerSettings(const skin::SkinManager* skin, CabPickerSettings& settings)
{
    const auto* section = skin != nullptr ? skin->FindSection("CabPickerIcons") : nullptr;
    if (section == nullptr)
        return false;
    settings.iconWidth = section->getIntAttribute("iconWidth");
    for (size_t i = 0; i < settings.badges.size(); ++i)
    {
        const juce::String key(kResolutionKeys[i]);
        const auto iconName = section->getStringAttribute("icon" + key);
        // An empty icon name keeps the icon already in the settings, while the badge fields below
        // are overwritten even by empty texts. The shared pointer takes ownership of the drawable.
        if (iconName.isNotEmpty())
            settings.icons[i].reset(skin->GetDrawable(iconName, true));
        auto& badge = settings.badges[i];
        badge.letter = section->getStringAttribute("badge" + key);
        badge.colour = skin::ReadSkinHexColour(section->getStringAttribute("badge" + key + "Color"));
        badge.text = section->getStringAttribute("badge" + key + "Text");
    }
    return true;
}

bool GetPickerIconInfo(const CabPickerSettings* settings, int resolution, PickerIconInfo& info)
{
    info = PickerIconInfo();
    if (settings == nullptr || resolution < 0 || resolution > 2)
        return false;
    const auto& badge = settings->badges[(size_t) resolution];
    if (badge.letter.isEmpty())
        return false;
    info = { true, badge.letter, badge.colour, badge.text, resolution };
    return true;
}

bool ApplyPickerIcon(const CabPickerSettings* settings, SLC_ITEM* item, int resolution)
{
    if (item == nullptr)
        return false;
    PickerIconInfo info;
    if (GetPickerIconInfo(settings, resolution, info))
    {
        item->showBadge = true;
        item->badgeText = info.badgeLetter;
        item->badgeColour = info.badgeColor;
        item->badgeDescription = info.badgeText;
        item->badgeValue = info.resolution;
        // A badge wins over an icon, so an image set on the item earlier is switched off.
        item->showImage = false;
        return false;
    }
    // Guards the array index. With no icon, resolution 0 returns true, but an out-of-range 5
    // returns false and leaves the item as it was.
    const bool known = resolution >= 0 && resolution <= 2;
    const auto* icon = settings != nullptr && known ? settings->icons[(size_t) resolution].get() : nullptr;
    if (icon == nullptr)
        return resolution == 0;
    item->showImage = true;
    item->image = icon->createCopy();
    item->imageSize = settings->iconWidth;
    return false;
}
}
