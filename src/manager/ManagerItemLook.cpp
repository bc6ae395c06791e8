/*
 * Builds and decorates the rows of the manager's lists. MakeManagerItem assembles a device-list
 * row from its entry, adding the colour mark and, depending on the tab, the cab badge or the NAM
 * columns through the helpers below it. DecorateNamBrowserRow uses the same column helper, so NAM
 * rows look alike in both lists.
 */
#include "manager/ManagerItemLook.h"
#include "picker/PickerColorStore.h"
#include "picker/PickerItemLook.h"
#include "picker/PickerListBuilder.h"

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
        // Both cab tabs, 1 and 2, share one kind, so a name has the same colour on either.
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
    // The mark is set even without a colour: 0 is fully transparent in ARGB, so the number box
    // exists but does not show.
    SetColourMark(item, true, colour);
    if (tab == kCabTab)
        SetCabBadge(item, entry.cabResolution, look.cabBadges);
    if (tab == kNamTab)
        AddNamColumns(item, entry.gearType, entry.hasModel, look.namIcons);
    return item;
}

void AddNamColumns(SLC_ITEM& item, const juce::String& gearType, bool hasModel, const paramctrl::CellIconSet& icons)
{
    SLC_COLUMN type;
    SLC_COLUMN gear;
    paramctrl::GetNamTypeIcon(gearType, hasModel, icons, type, gear);
    // Both columns are appended even without a model, in this order, which keeps the columns of
    // all NAM rows aligned.
    item.columns.push_back(type);
    item.columns.push_back(gear);
}

void DecorateNamBrowserRow(BROWSER_DATA& record, SLC_ITEM& row, const paramctrl::CellIconSet& icons)
{
    if (record.kind != BrowserKindNam && record.kind != BrowserKindNamSyx)
        return;
    bool hasModel = false;
    const auto gearType = filebrowser::GetItemData(record, &hasModel);
    AddNamColumns(row, gearType, hasModel, icons);
}

void SetCabBadge(SLC_ITEM& item, int resolution, const paramctrl::CabPickerSettings* badges)
{
    paramctrl::PickerIconInfo badge;
    // A negative resolution means no badge and skips the lookup, while 0 is a real resolution.
    // Each field below is written in both cases, so an item used again sheds its old badge.
    item.showBadge = resolution >= 0 && paramctrl::GetPickerIconInfo(badges, resolution, badge);
    item.badgeText = item.showBadge ? badge.badgeLetter : juce::String();
    item.badgeColour = item.showBadge ? badge.badgeColor : juce::Colour();
    item.badgeDescription = item.showBadge ? badge.badgeText : juce::String();
    item.badgeValue = item.showBadge ? badge.resolution : -1;
}

void SetColourMark(SLC_ITEM& item, bool hasColour, juce::uint32 colour)
{
    item.hasNumberBox = hasColour;
    item.numberBoxColour = juce::Colour(colour);
}

void SetBankStripe(SLC_ITEM& item, int position, int stripedBankSize, juce::Colour stripe)
{
    // The background is cleared first, so an item that moves out of a striped bank loses its
    // stripe.
    item.hasBackground = false;
    item.backgroundColour = {};
    if (picker::InStripedBank(position, stripedBankSize))
        picker::SetStripe(item, stripe);
}

juce::String SelectionMessage(int selectedCount)
{
    if (selectedCount <= 0)
        return "Nothing selected";
    return juce::String(selectedCount) + (selectedCount == 1 ? " item selected" : " items selected");
}
}
