/*
 * Fills the import table from the bundle and its rows, and turns a click on a row into a choice
 * made in the shared picker. returnKeyPressed notes the row and shows the destinations for its
 * kind; the answer arrives later through changeListenerCallback, which writes it into the bundle,
 * starts a name refresh or closes the picker. m_pickRow links the two halves, and m_pickerOpen
 * decides whether a finished refresh shows the list again. Row 0 is the preset; the other rows
 * point by index into the bundle's cab or NAM entries.
 */
#include "bundleui/BundleModel.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/GlobalConfiguration.h"
#include "app/OperationStatusCodes.h"
#include "app/StringHelpers.h"
#include "device/KvDeviceManager.h"
#include "effects/CabLocation.h"
#include "effects/EffectManager.h"
#include "paramctrl/records/CabPickerBadges.h"
#include "picker/PickerWindow.h"

namespace bundleui
{
namespace
{
// These two ids together find the parameter whose value texts are the preset names, which lets
// CellText turn a location into a name.
constexpr juce::uint32 kPresetNamesEffect = kestrel::kEffectIdGlobal;
constexpr juce::uint32 kPresetNamesParam = 65535;
constexpr juce::uint32 kAllCabBanks = 0xFFFFFFFFu;
constexpr int kPresetCategory = 0;
constexpr int kCabinetCategory = 11;
constexpr int kNamCategory = 60;
const juce::Colour kEmptyItemColour { 0xFF666666 };

// A slot without a name and one that already carries the placeholder come out alike, so callers
// compare with kEmptySlotName only.
juce::String NamNameOrEmpty(const device::NamModelInfo& info)
{
    const auto name = info.Name();
    return name.isEmpty() || name == bundle::kEmptySlotName ? juce::String(bundle::kEmptySlotName) : name;
}

// The array owns the new item; the returned pointer only lets the caller add to it, as
// ShowCabPicker does with an icon. id is the destination the item stands for: a preset index, a
// CabDestination value or a NAM slot.
SLC_ITEM* NewItem(juce::OwnedArray<SLC_ITEM>& items, int id, const juce::String& numberText, const juce::String& name,
                  bool greyed)
{
    auto* item = items.add(new SLC_ITEM());
    item->number = id;
    item->numberText = numberText;
    item->name = name;
    if (greyed)
    {
        item->hasNameColour = true;
        item->nameColour = kEmptyItemColour;
        item->hasNumberColour = true;
        item->numberColour = kEmptyItemColour;
    }
    return item;
}

// Does nothing while the device is not identified or the same operation still runs, so repeated
// refresh requests do not start it twice.
void StartIfIdle(device::NexoDeviceManager& device, int operation, juce::uint32 argument)
{
    if (!device.Identity().identified || device.Operations().IsRunning(operation))
        return;
    auto& op = device.Operations().Get(operation);
    device.Operations().Start(&op);
    op.m_argumentA = argument;
}
}

// The offset is for display only; stored locations stay without it. With an offset of 1, location
// 41 shows as 42.
int BundleModel::PresetOffset() const
{
    return settings != nullptr ? settings->m_presetDisplayOffset : 0;
}

// Row 0 is the preset and never has a cab. A cabIndex outside the list also gives null, which
// NamOf takes as the sign that the row may be a NAM entry.
const bundle::BUNDLE_CAB_DATA* BundleModel::CabOf(int row) const
{
    if (row < 1 || row >= rows.size())
        return nullptr;
    const auto index = rows.getReference(row).cabIndex;
    return juce::isPositiveAndBelow(index, bundle.cabs.size()) ? bundle.cabs[index] : nullptr;
}

// The cab entry wins, so for one row at most one of CabOf and NamOf is not null.
const bundle::BUNDLE_NAM_DATA* BundleModel::NamOf(int row) const
{
    if (row < 1 || row >= rows.size() || CabOf(row) != nullptr)
        return nullptr;
    const auto index = rows.getReference(row).namIndex;
    return juce::isPositiveAndBelow(index, bundle.nams.size()) ? bundle.nams[index] : nullptr;
}

// Each call reads the bundle, the rows and the device afresh, so a new destination or a refreshed
// name shows at the next repaint with no stored text to update.
juce::String BundleModel::CellText(int row, int columnId) const
{
    if (!juce::isPositiveAndBelow(row, rows.size()))
        return {};
    const auto* cab = CabOf(row);
    const auto* nam = NamOf(row);
    // Asked of the row and not of its entry, so a row whose entry is not found still shows a kind.
    const bool namRow = row > 0 && bundle::IsNamRow(rows.getReference(row));
    switch (columnId)
    {
        case kItemColumn:
            // The numbers count from 1 and include the preset: row 0 reads "  1 Preset" and row 1
            // "  2 IR" or "  2 NAM".
            return juce::String::formatted("%3d", row + 1) + (row == 0 ? " Preset" : namRow ? " NAM" : " IR");
        case kNameColumn:
            return row == 0 ? bundle.name.trim() : cab != nullptr ? cab->name : nam != nullptr ? nam->name : "";
        case kSaveToColumn:
        {
            if (row == 0)
            {
                // The names are fetched only for their count, which ListNumberText takes along
                // with the number.
                juce::StringArray presets;
                if (device != nullptr)
                    device->GetPresetNames(presets, false);
                return app::ListNumberText(PresetOffset() + bundle.location, presets.size());
            }
            if (cab != nullptr)
            {
                juce::String text;
                effects::FormatCabLocation(static_cast<std::uint32_t>(cab->bank),
                                           static_cast<std::uint32_t>(cab->number), text);
                return text;
            }
            // Slots are stored from 0 and shown from 1, so slot 4 reads 005.
            return nam != nullptr ? juce::String::formatted("%03d", nam->slot + 1) : "";
        }
        case kContentsColumn:
        {
            if (row == 0)
            {
                juce::String name;
                if (effects != nullptr)
                    if (const auto names = effects->FindParamDef(kPresetNamesEffect, kPresetNamesParam))
                        names->GetValueText(bundle.location, name);
                return name;
            }
            // Only a KvDeviceManager can tell what a cab bank holds. A null device fails the cast
            // too. A cab row that does not get in here ends blank below, because nam is null for
            // it.
            if (const auto* kestrel = dynamic_cast<const device::KvDeviceManager*>(device); kestrel != nullptr && cab)
            {
                juce::String name;
                juce::uint32 type = 0;
                kestrel->GetCabBankInfo(static_cast<juce::uint32>(cab->bank), cab->number, name, type);
                return name;
            }
            // A slot whose info cannot be read leaves the cell blank, while a readable slot
            // without a name shows the placeholder.
            device::NamModelInfo info;
            if (device != nullptr && nam != nullptr && device->Nam().GetNamModelInfo(nam->slot, info))
                return NamNameOrEmpty(info);
            return {};
        }
        default: return {};
    }
}

// destination uses the numbering of the row's picker: a preset index for row 0, a CabDestination
// value for a cab, a slot counted from 0 for a NAM model.
void BundleModel::SetDestination(int row, int destination)
{
    bundle::SetDestination(bundle, rows, row, destination);
}

// row counts from 0, so an odd index is an even line to the user: index 1, the second line, takes
// rowColorEven.
void BundleModel::paintRowBackground(juce::Graphics& g, int row, int, int, bool selected)
{
    g.fillAll(selected ? rowColorSelected : (row % 2 != 0 ? rowColorEven : rowColorOdd));
}

void BundleModel::paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    if (columnId != kPickColumn)
    {
        g.setFont(font);
        g.setColour(fontColor);
        g.drawText(CellText(row, columnId), 0, 0, width, height, juce::Justification::centredLeft, true);
        return;
    }
    const bool picked = juce::isPositiveAndBelow(row, rows.size()) && rows.getReference(row).picked;
    // The box fits the word and not the column: a text width of 31.2 rounds up to 32 and gives a
    // box 40 wide.
    const int w = static_cast<int>(std::ceil(g.getCurrentFont().getStringWidthFloat("PICK"))) + 8;
    g.setColour(picked ? pickClrUnlockBg : pickClrLockBg);
    g.fillRoundedRectangle(1.0f, 2.0f, static_cast<float>(w), static_cast<float>(height - 4), 2.0f);
    g.setFont(font);
    g.setColour(picked ? pickClrUnlockName : pickClrLockName);
    g.drawText("PICK", 0, 0, w, height, juce::Justification::centred, true);
}

// One click is enough on PICK only; in the other columns it takes a double click or the return
// key.
void BundleModel::cellClicked(int row, int columnId, const juce::MouseEvent&)
{
    if (columnId == kPickColumn)
        returnKeyPressed(row);
}

void BundleModel::cellDoubleClicked(int row, int, const juce::MouseEvent&)
{
    returnKeyPressed(row);
}

void BundleModel::returnKeyPressed(int row)
{
    // Stored before the checks, because OnPickerAnswer and StartRefresh work on this row after the
    // call has long returned. A row with neither a cab nor a NAM entry opens nothing.
    m_pickRow = row;
    if (picker == nullptr || device == nullptr)
        return;
    if (row == 0)
        ShowPresetPicker();
    else if (const auto* cab = CabOf(row))
        ShowCabPicker(*cab);
    else if (const auto* nam = NamOf(row))
        ShowNamPicker(*nam);
}

void BundleModel::ShowPresetPicker()
{
    juce::StringArray names;
    device->GetPresetNames(names, true);
    juce::StringArray numbers;
    // The shown numbers start at the display offset while the ids start at 0: with an offset of 1,
    // the item with id 0 is number 1.
    app::FillNumberedList(PresetOffset(), names.size(), {}, "  ", numbers);
    juce::OwnedArray<SLC_ITEM> items;
    for (int i = 0; i < names.size(); ++i)
    {
        const auto name = names[i].trim();
        NewItem(items, i, numbers[i], name, name == bundle::kEmptySlotName);
    }
    // Only the low 16 bits of the location are passed as the current item, so 0x10005 gives item
    // 5.
    ShowItems(items, {}, bundle.location & 0xFFFF, kPresetCategory);
}

void BundleModel::ShowCabPicker(const bundle::BUNDLE_CAB_DATA& cab)
{
    const auto* kestrel = dynamic_cast<const device::KvDeviceManager*>(device);
    if (kestrel == nullptr)
        return;
    // The IR's own data decides which banks are asked for: exactly one of the first two flags of
    // GetCabBanks is set.
    const bool full = bundle::IsFullResolutionCab(cab.data);
    juce::Array<juce::uint32> banks;
    kestrel->GetCabBanks(!full, full, false, banks);
    // The current place must be in the same numbering as the item ids below. Banks 2, 3 and 6 go
    // through CabDestination, bank 5 gives 4096 plus the number (number 7 gives 4103), and any
    // other bank gives -1.
    const int current = cab.bank == 2 || cab.bank == 3 || cab.bank == 6 ? bundle::CabDestination(cab.bank, cab.number)
                        : cab.bank == 5                                 ? 4096 + cab.number
                                                                        : -1;
    juce::OwnedArray<SLC_ITEM> items;
    juce::Array<PICKER_BANK> bankNames;
    for (const auto bank : banks)
    {
        juce::String longName, shortName;
        kestrel->GetCabBankName(bank, false, longName);
        kestrel->GetCabBankName(bank, true, shortName);
        bankNames.add({ longName, 1024 });
        juce::StringArray names;
        juce::Array<juce::uint32> types;
        juce::Array<juce::uint16> locations;
        kestrel->GetCabNames(bank, names, types, locations);
        juce::StringArray numbers;
        app::FillNumberedList(1, names.size(), shortName + ".", "  ", numbers);
        for (int i = 0; i < names.size(); ++i)
        {
            // The id is built from the position counted from 0, although the number shown beside
            // it starts at 1.
            const int id = bundle::CabDestination(static_cast<int>(bank), i);
            const auto name = names[i].trim();
            // Empty places are greyed, except the one this cab is set to go to, which keeps its
            // normal colours.
            auto* item = NewItem(items, id, numbers[i], name, name == bundle::kEmptySlotName && id != current);
            // types runs parallel to names, so the same index gives the kind of the IR; empty
            // places get no icon.
            if (name.isNotEmpty() && name != bundle::kEmptySlotName)
                paramctrl::ApplyPickerIcon(cabIcons, item, static_cast<int>(types[i]));
        }
    }
    // The mask turns a current of -1 into 65535.
    ShowItems(items, bankNames, current & 0xFFFF, kCabinetCategory);
}

void BundleModel::ShowNamPicker(const bundle::BUNDLE_NAM_DATA& nam)
{
    juce::Array<device::NamModelInfo> slots;
    device->Nam().GetNamModelList(slots);
    juce::StringArray numbers;
    app::FillNumberedList(1, slots.size(), {}, "  ", numbers);
    juce::OwnedArray<SLC_ITEM> items;
    for (int i = 0; i < slots.size(); ++i)
    {
        // Unnamed slots become the placeholder first, so one comparison greys both sorts of empty
        // slot; the slot this model is set to go to stays ungreyed.
        const auto name = NamNameOrEmpty(slots.getReference(i));
        NewItem(items, i, numbers[i], name, name == bundle::kEmptySlotName && i != nam.slot);
    }
    ShowItems(items, {}, nam.slot, kNamCategory);
}

void BundleModel::ShowItems(juce::OwnedArray<SLC_ITEM>& items, const juce::Array<PICKER_BANK>& banks, int current,
                            int category)
{
    // These pointers hold only until the calling method returns, since its OwnedArray then deletes
    // the items. Show has to take what it needs from them during the call.
    juce::Array<SLC_ITEM*> shown;
    for (auto* item : items)
        shown.add(item);
    picker->Show(this, shown, banks, current, false, {});
    m_pickerOpen = true;
    picker->ShowManageButton(false);
    picker->SetExtraButtonsVisible(true);
    picker->ShowRefreshButton(true);
    picker->HidePushpin();
    picker->SetColorAssignment(true, category);
    picker->toFront(true);
}

void BundleModel::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The picker and the device both report here, and the address of the source tells them apart;
    // messages from others are ignored.
    if (picker != nullptr && source == picker)
    {
        OnPickerAnswer();
        return;
    }
    if (device == nullptr || source != device)
        return;
    const auto status = device->Operations().CurrentStatus(nullptr, nullptr);
    // Only a picker that is open (and asked for the refresh) opens again with the new names.
    const bool refreshed = status == app::kStatusRefreshPresetNamesEnd || status == app::kStatusRefreshCabNamesEnd
                           || status == app::kStatusRefreshNamModelsEnd;
    if (picker != nullptr && refreshed && m_pickerOpen)
    {
        // The item list is filled once for each Show and does not follow the device, so the picker
        // is closed and built again for the remembered row.
        picker->Close();
        returnKeyPressed(m_pickRow);
    }
}

void BundleModel::OnPickerAnswer()
{
    juce::Array<int> selected;
    const auto state = picker->GetSelectedItems(selected);
    // No choice yet: the picker stays open and this object goes on listening.
    if (state == PickerUndecided)
        return;
    // A refresh leaves the picker open and the listener in place; changeListenerCallback shows the
    // list again once the device reports the end.
    if (state == PickerRefresh)
        StartRefresh();
    else
    {
        // Accepting with nothing selected chooses nothing: it closes like Cancel.
        if (state == PickerAccepted && !selected.isEmpty())
            SetDestination(m_pickRow, selected.getFirst());
        // The listener goes first, so a change message caused by closing cannot come back here as
        // a second answer.
        picker->removeChangeListener(this);
        picker->Close();
    }
    // Read from the picker instead of assumed, since it is right for both branches: after a
    // refresh request the open picker must still count as open, or the new names would not be
    // shown.
    m_pickerOpen = picker->isVisible();
}

void BundleModel::StartRefresh()
{
    if (device == nullptr)
        return;
    // Only the names of the kind listed in the picker are fetched again, chosen by the remembered
    // row.
    if (m_pickRow == 0)
        StartIfIdle(*device, device::OP_REFRESH_PRESET_NAMES, 0);
    else if (juce::isPositiveAndBelow(m_pickRow, rows.size()) && bundle::IsNamRow(rows.getReference(m_pickRow)))
    {
        // The NAM refresh does not go through StartIfIdle, so the check for an identified device
        // is repeated here.
        if (device->Identity().identified)
            device->Nam().RefreshNamModels();
    }
    else
        StartIfIdle(*device, device::OP_REFRESH_CAB_NAMES, kAllCabBanks);
}
}
