/*
 * Builds the location picker once and fills it anew for each save. ShowPresetLocations and
 * ShowCabLocations turn the device's names into picker items, and ShowLocations displays them and
 * frees them. Both set m_pickingFor before showing, because OnPickerChoice uses it to decide
 * whether the picked number is a preset index or a cab location. The two Show functions use
 * m_device unchecked, relying on the null check in the methods that send to the device.
 */
#include "app/GlobalConfiguration.h"
#include "app/StringHelpers.h"
#include "app/UiPrompts.h"
#include "device/KvDeviceManager.h"
#include "onlineui/exchange/KvTulvarChangeDlg.h"
#include "picker/PickerWindow.h"

namespace onlineui::exchange
{
namespace
{
// Compared exactly with the names the device returns, so it has to match them in case and
// brackets.
constexpr const char* kEmptyLocation = "<EMPTY>";
const juce::Colour kEmptyLocationText { 0xFF666666 };
const char* const kNoUserCabLocations = "The Kestrel's user cab locations are not known yet. Nothing was stored.\n"
                                        "Save again once the cab names have been read.";
}

void KvTulvarChangeDlg::BuildLocationPicker(const ExchangeLinks& links)
{
    // Affects only the number texts; the items' own numbers stay zero-based.
    if (links.settings != nullptr)
        m_firstPresetNumber = links.settings->m_presetDisplayOffset;
    // Without a picker the two Show functions return at once, so a save to the device then stores
    // nothing.
    if (links.skin == nullptr)
        return;
    m_hasCabIcons = paramctrl::ReadCabPickerSettings(links.skin, m_cabIcons);
    m_locationPicker =
        std::make_unique<PickerWindow>(getWidth(), getHeight(), "PickerWindowTulvarChange", links.skin, Prompts());
    if (links.clock != nullptr)
        m_locationPicker->SetClock(*links.clock);
    m_locationPicker->SetConfiguration(links.settings);
    m_locationPicker->setAlwaysOnTop(true);
    // Added as a hidden child; it appears only when ShowLocations calls Show.
    addChildComponent(*m_locationPicker);
}

void KvTulvarChangeDlg::ShowPresetLocations()
{
    if (m_locationPicker == nullptr)
        return;
    juce::StringArray names, numbers;
    m_device->GetPresetNames(names, true);
    app::FillNumberedList(m_firstPresetNumber, names.size(), {}, "  ", numbers);
    device::PresetStateBlock current;
    // Falls back to the first location when the current preset cannot be read.
    const int currentNumber = m_device->CurrentPreset().Get(current) ? static_cast<int>(current.presetNumber) : 0;
    juce::Array<SLC_ITEM*> items;
    for (int i = 0; i < names.size(); ++i)
    {
        // Raw allocations that ShowLocations releases, so each path after this loop has to go
        // through it.
        auto* item = new SLC_ITEM();
        item->number = i;
        item->numberText = numbers[i];
        item->name = names[i];
        items.add(item);
    }
    m_pickingFor = ItemKind::preset;
    ShowLocations(items, {}, currentNumber, true);
}

void KvTulvarChangeDlg::ShowCabLocations()
{
    if (m_locationPicker == nullptr)
        return;
    juce::Array<juce::uint32> userBanks;
    m_device->GetCabBanks(true, false, false, userBanks);
    juce::StringArray names, numbers;
    juce::Array<juce::uint32> types;
    juce::Array<juce::uint16> locations;
    juce::Array<PICKER_BANK> banks;
    for (int k = 1; k <= userBanks.size(); ++k)
    {
        // The lists run on across the banks, with index i meaning the same cab in each of them,
        // while count is this bank's share. Two banks of 2 and 3 cabs give the entries "User 1"
        // with 2 and "User 2" with 3, with number prefixes "U1." and "U2.".
        const int count = m_device->GetCabNames(userBanks[k - 1], names, types, locations);
        app::FillNumberedList(1, count, "U" + juce::String(k) + ".", "  ", numbers);
        banks.add({ "User " + juce::String(k), count });
    }
    // Also guarantees that a first entry exists for locations[0] below, where the picker opens.
    if (names.isEmpty())
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Tulvar-Change", kNoUserCabLocations, this);
        return;
    }
    juce::Array<SLC_ITEM*> items;
    for (int i = 0; i < names.size() && i < numbers.size(); ++i)
    {
        auto* item = new SLC_ITEM();
        // The device's location value rather than the list index, since OnPickerChoice splits the
        // picked number into bank and slot with CabLocationOf.
        item->number = locations[i];
        item->numberText = numbers[i];
        item->name = names[i];
        // An empty slot is still listed as a place to store to, but greyed and without an icon.
        if (item->name == kEmptyLocation)
        {
            item->hasNumberColour = item->hasNameColour = true;
            item->numberColour = item->nameColour = kEmptyLocationText;
        }
        else
            paramctrl::ApplyPickerIcon(m_hasCabIcons ? &m_cabIcons : nullptr, item, static_cast<int>(types[i]));
        items.add(item);
    }
    m_pickingFor = ItemKind::cab;
    ShowLocations(items, banks, locations[0], false);
}

void KvTulvarChangeDlg::ShowLocations(juce::Array<SLC_ITEM*> items, juce::Array<PICKER_BANK> banks, int current,
                                      bool quickJump)
{
    // The array is passed by value, but its pointers are shared with the caller. Show has to come
    // before the items are cleared, and the caller must not use them after this call.
    m_locationPicker->Show(this, items, banks, current, quickJump, {});
    PickerWindow::ClearPickerItems(items, banks);
    m_locationPicker->SetExtraButtonsVisible(true);
    m_locationPicker->ShowManageButton(false);
    m_locationPicker->ShowRefreshButton(false);
    m_locationPicker->HidePushpin();
    m_locationPicker->toFront(true);
    Trace().Announce("choose a location for " + SentItemName());
}
}
