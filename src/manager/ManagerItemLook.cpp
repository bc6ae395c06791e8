#include "manager/ManagerItemLook.h"
#include "picker/PickerColorStore.h"

namespace manager
{
namespace
{
constexpr int kMaxNameLength = 31;
const juce::String kPrintableAscii { " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "~!@#$%^&*()_+-=`{}|[]\\\";:<>?./'," };
constexpr int kCabTab = 1;
constexpr int kNamTab = 3;
}

int ColourKindOfTab(int tab)
{
    switch (tab)
    {
        case 0: return 0;
        case kNamTab: return 60;
        default: return 11;
    }
}

SLC_ITEM MakeManagerItem(const managerjobs::ManagerEntry& entry, int tab, const ManagerItemLook& look)
{
    SLC_ITEM item;
    item.numberText = entry.numberText;
    item.name = entry.name;
    item.number = entry.location;
    item.dragEnabled = true;
    item.renamable = true;
    item.hasEditLimits = true;
    item.maxNameLength = kMaxNameLength;
    item.allowedNameCharacters = kPrintableAscii;
    const auto colour =
        look.colours != nullptr ? picker::LookupColour(*look.colours, ColourKindOfTab(tab), entry.name) : 0u;
    item.hasNumberBox = true;
    item.numberBoxColour = juce::Colour(colour);
    if (tab == kCabTab && entry.cabResolution >= 0)
    {
        paramctrl::PickerIconInfo badge;
        if (paramctrl::GetPickerIconInfo(look.cabBadges, entry.cabResolution, badge))
        {
            item.showBadge = true;
            item.badgeText = badge.badgeLetter;
            item.badgeColour = badge.badgeColor;
            item.badgeDescription = badge.badgeText;
            item.badgeValue = badge.resolution;
        }
    }
    if (tab == kNamTab)
    {
        SLC_COLUMN type;
        SLC_COLUMN icons;
        paramctrl::GetNamTypeIcon(entry.gearType, entry.hasModel, look.namIcons, type, icons);
        item.columns.push_back(type);
        item.columns.push_back(icons);
    }
    return item;
}

juce::String SelectionMessage(int selectedCount)
{
    if (selectedCount <= 0)
        return "Nothing selected";
    return juce::String(selectedCount) + (selectedCount == 1 ? " item selected" : " items selected");
}
}
