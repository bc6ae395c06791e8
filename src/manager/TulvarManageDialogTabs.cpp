#include "manager/TulvarManageDialog.h"
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "commands/CommandArithmetic.h"
#include "controls/ParamChangeCode.h"
#include "device/KvDeviceManager.h"
#include "manager/ManagerItemLook.h"

namespace manager
{
namespace
{
constexpr int kTabGap = 20;
constexpr int kRefreshPresetNames = 0;
constexpr int kRefreshCabNames = 1;
constexpr int kRefreshLumenCabNames = 2;
constexpr int kRefreshNamModels = 4;
}

void TulvarManageDialog::ShowTab(commands::ManagerListener* listener, int tab)
{
    jassert(juce::MessageManager::existsAndIsCurrentThread());
    m_currentTab = juce::jlimit(0, kTabCount - 1, tab);
    m_listener = listener;
    m_search.setTextToShowWhenEmpty(m_placeholderTexts[m_currentTab == 3 ? 2 : (m_currentTab == 0 ? 0 : 1)],
                                    m_placeholderColour);
    m_pendingCells.clear();
    m_savedCells.clear();
    MakeEmptyImages();
    FillTab(m_currentTab);
    LayOutNamPanel();
    PlaceSplitterForTab();
    LayOutTabStrip();
    UpdateTabButtons();
    SetControlsEnabled(true);
    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);

    auto& state = m_tabStates[(size_t) m_currentTab];
    juce::Array<const SLC_ITEM*> items;
    for (const auto* item : state.items)
        items.add(item);
    if (m_list != nullptr)
    {
        m_list->SetItems(items);
        if (m_fcBanks != nullptr)
            m_fcBanks->setToggleState(false, juce::dontSendNotification);
        UpdateItemMarks(false);
        m_search.setText({}, juce::dontSendNotification);
        Search({});
        UpdateSearchClearButton();
        device::PresetStateBlock preset;
        if (m_currentTab == 0 && m_links.device != nullptr && m_links.device->CurrentPreset().Get(preset))
            m_list->SelectNumber(static_cast<int>(preset.presetNumber), true);
        m_list->grabKeyboardFocus();
    }
    FillJumpTo();
    // The device worker's polls wait while the window shows: its requests have the device to themselves.
    if (m_links.device != nullptr)
        m_links.device->PollHolds().SetManagerActive(true);

    if (!m_firstShown)
    {
        m_firstShown = true;
        auto* settings = m_links.settings;
        if (settings != nullptr && m_links.language != nullptr && settings->m_promptManagerLoad
            && m_links.prompts != nullptr)
            m_links.prompts->ShowMessage(
                app::UiPrompts::Icon::Info, m_title,
                Translated(54, "This tool allows you to to cut/copy/paste, drag-and-drop, swap, import/export, clear, "
                               "rename, audition and more.\n\nMaking backups with Pakrun is recommended before "
                               "working with critical data."),
                this, app::UiPrompts::Primary::First);
    }
}

void TulvarManageDialog::FillTab(int tab)
{
    auto& state = m_tabStates[(size_t) tab];
    state.entries.clear();
    state.jumpEntries.clear();
    switch (tab)
    {
        case 0: FillPresetTab(state); break;
        case 1:
        case 2: FillCabTab(state, tab == 2); break;
        default: FillNamTab(state); break;
    }
    m_titleLabel.setText(m_title, juce::dontSendNotification);
    MakeItems(state, tab);
    state.locations.Resize(static_cast<juce::uint32>(tab), static_cast<int>(state.entries.size()));
    for (int i = 0; i < static_cast<int>(state.entries.size()); ++i)
        ListLocation(state, i);
}

void TulvarManageDialog::ListLocation(ManageDialogState& state, int index)
{
    auto* location = state.locations.Get(index);
    const auto* item = state.items[index];
    if (location == nullptr || item == nullptr || index >= static_cast<int>(state.entries.size()))
        return;
    location->Empty();
    location->name = state.entries[(size_t) index].name.trim();
    location->hasColour = item->hasNumberBox;
    location->colour = item->numberBoxColour.getARGB();
    location->cabResolution = state.entries[(size_t) index].cabResolution;
}

void TulvarManageDialog::FillPresetTab(ManageDialogState& state)
{
    m_title = Translated(98, "Manage Presets");
    if (m_links.device == nullptr)
        return;
    juce::StringArray names;
    m_links.device->GetPresetNames(names, false);
    const auto& firmware = m_links.device->Identity().firmware;
    const int expected = commands::PresetCountFor(m_links.device->GetModelId(), firmware.major, firmware.minor,
                                                  m_links.device->Identity().deviceInfo.MemorySize());
    if (names.size() != expected && m_listener != nullptr && !state.refreshAsked)
    {
        state.refreshAsked = true;
        m_listener->RequestManagerRefresh(kRefreshPresetNames);
    }
    const int offset = m_links.settings != nullptr ? m_links.settings->m_presetDisplayOffset : 0;
    state.entries = managerjobs::BuildPresetEntries(names, offset);
}

void TulvarManageDialog::FillCabTab(ManageDialogState& state, bool lumen)
{
    m_title = Translated(99, "Manage Cabs");
    auto* device = dynamic_cast<device::KvDeviceManager*>(m_links.device);
    if (device == nullptr)
        return;
    // The device model reads the cab names only on request; a tab opened before that asks for them once.
    if (!device->AreCabNamesAvailable() && m_listener != nullptr && !state.refreshAsked)
    {
        state.refreshAsked = true;
        m_listener->RequestManagerRefresh(lumen ? kRefreshLumenCabNames : kRefreshCabNames);
    }
    juce::Array<juce::uint32> banks;
    device->GetCabBanks(!lumen, lumen, false, banks);
    std::vector<managerjobs::CabBankNames> names;
    for (const auto bank : banks)
    {
        managerjobs::CabBankNames bankNames;
        bankNames.bank = bank;
        juce::Array<juce::uint16> locations;
        device->GetCabNames(bank, bankNames.names, bankNames.types, locations);
        names.push_back(bankNames);
    }
    state.entries = managerjobs::BuildCabEntries(names, lumen);
    if (!lumen)
        state.jumpEntries = managerjobs::CabJumpEntries(static_cast<int>(names.size()));
}

void TulvarManageDialog::FillNamTab(ManageDialogState& state)
{
    m_title = "Manage NAM";
    if (m_links.device == nullptr)
        return;
    juce::Array<device::NamModelInfo> models;
    m_links.device->Nam().GetNamModelList(models);
    if (static_cast<juce::uint32>(models.size()) != m_links.device->Features().GetNamSlotCount()
        && m_listener != nullptr && !state.refreshAsked)
    {
        state.refreshAsked = true;
        m_listener->RequestManagerRefresh(kRefreshNamModels);
    }
    state.entries = managerjobs::BuildNamEntries(models);
}

// The list's items, decorated as the tab shows them.
void TulvarManageDialog::MakeItems(ManageDialogState& state, int tab)
{
    state.items.clear();
    ManagerItemLook look;
    look.colours = m_links.settings != nullptr ? &m_links.settings->m_colorAssignments : nullptr;
    look.cabBadges = m_hasCabBadges ? &m_cabBadges : nullptr;
    look.namIcons = m_namIcons;
    for (const auto& entry : state.entries)
        state.items.add(new SLC_ITEM(MakeManagerItem(entry, tab, look)));
}

// Tabs the device lacks are skipped: the ones after them move left.
void TulvarManageDialog::LayOutTabStrip()
{
    auto* presets = m_tabs[0].get();
    int x = presets != nullptr ? presets->getRight() + kTabGap : 0;
    const bool lumen = m_links.device != nullptr && m_links.device->Features().SupportsFw17LargeMemory();
    const bool nam = m_links.device != nullptr && m_links.device->Features().IsNamSupported();
    const auto place = [&x](LUMPaintedButton* tab) {
        if (tab == nullptr)
            return;
        tab->setTopLeftPosition(x, tab->getY());
        x += tab->getWidth() + kTabGap;
    };
    place(m_tabs[1].get());
    if (lumen)
        place(m_tabs[2].get());
    if (nam)
        place(m_tabs[3].get());
}

void TulvarManageDialog::UpdateTabButtons()
{
    const bool lumen = m_links.device != nullptr && m_links.device->Features().SupportsFw17LargeMemory();
    const bool nam = m_links.device != nullptr && m_links.device->Features().IsNamSupported();
    for (int tab = 0; tab < kTabCount; ++tab)
        if (auto* button = m_tabs[(size_t) tab].get())
        {
            button->setToggleState(tab == m_currentTab, juce::dontSendNotification);
            button->requestedValue = tab == m_currentTab;
            button->repaint();
        }
    if (m_tabs[2] != nullptr)
        m_tabs[2]->setVisible(lumen);
    if (m_tabs[3] != nullptr)
        m_tabs[3]->setVisible(nam);
    // The NAM tab's audition help needs a device with NAM models.
    if (m_help != nullptr)
        m_help->setVisible(m_currentTab != 3 || nam);
    if (m_autoAudition != nullptr)
        m_autoAudition->setVisible(m_currentTab != 3 || nam);
    if (m_scratchpadButton != nullptr)
        m_scratchpadButton->setVisible(m_currentTab == 1 || m_currentTab == 2);
    if (m_fcBanks != nullptr)
        m_fcBanks->setVisible(m_currentTab == 0);
}

void TulvarManageDialog::FillJumpTo()
{
    if (m_jumpTo == nullptr)
        return;
    m_jumpTo->ClearItems();
    const auto& choices = m_tabStates[(size_t) m_currentTab].jumpEntries;
    for (size_t i = 0; i < choices.size(); ++i)
        m_jumpTo->AddItemIfAbsent(juce::String(i + 1), choices[i].label, choices[i].index);
    if (!choices.empty())
        m_jumpTo->SetSelectedItemIndex(0, false);
    m_jumpTo->setVisible(!choices.empty());
}

// Leaving a tab with pending changes discards them, after the user agreed.
void TulvarManageDialog::SwitchTab(int tab)
{
    if (tab != m_currentTab && m_tabStates[(size_t) m_currentTab].locations.HasPending() && m_links.prompts != nullptr
        && !m_links.prompts->AskOkCancel(
            app::UiPrompts::Icon::Warning, m_title,
            "Warning: your unsaved changes will be discarded when switching tabs.\n\nDo you want to switch tabs?", "OK",
            "Cancel", this, app::UiPrompts::Primary::First))
    {
        UpdateTabButtons();
        return;
    }
    ShowTab(m_listener, tab);
}

// A choice (from the menu or an arrow key) is shown first, so that the arrows step on from it; any other message
// of the list (the click that opens it) jumps to the choice it shows.
void TulvarManageDialog::JumpToShownChoice()
{
    if (m_jumpTo->GetChangeCode() == ValueChanged)
        m_jumpTo->SetSelectedItemIndex(m_jumpTo->GetChosenIndex(), false);
    const int shown = m_jumpTo->GetSelectedIndex();
    JumpTo(juce::isPositiveAndBelow(shown, m_jumpTo->GetItems().size()) ? m_jumpTo->GetItems()[shown]->id : 0);
}

void TulvarManageDialog::JumpTo(int locationIndex)
{
    if (m_list == nullptr || !m_list->IsValidIndex(locationIndex))
        return;
    SelectOnly(locationIndex);
    m_list->grabKeyboardFocus();
}

void TulvarManageDialog::SelectOnly(int index)
{
    m_list->SetCellSelected(index, true, true, false);
    m_list->EnsureIndexVisible(index);
}
}
