#include "manager/TulvarManageDialog.h"
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "controls/ParamChangeCode.h"
#include "device/NexoDeviceManager.h"

namespace manager
{
namespace
{
constexpr int kTabGap = 20;
}

void TulvarManageDialog::ShowTab(commands::ManagerListener* listener, int tab)
{
    jassert(juce::MessageManager::existsAndIsCurrentThread());
    const auto& links = m_session.links;
    m_session.currentTab = juce::jlimit(0, kTabCount - 1, tab);
    m_session.listener = listener;
    m_searchBar.ShowPlaceholderFor(m_session.currentTab);
    m_cells.ForgetStates();
    m_jobs.ForgetLostDevice();
    m_tabFiller.MakeEmptyImages();
    m_tabFiller.FillTab(m_session.currentTab);
    m_titleLabel.setText(m_session.title, juce::dontSendNotification);
    m_statusLine.setBounds(m_namPanel.LayOut(m_statusLineSkinBounds));
    m_pane.PlaceSplitterForTab();
    LayOutTabStrip();
    UpdateTabButtons();
    SetControlsEnabled(true);
    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);

    auto& state = m_session.Current();
    juce::Array<const SLC_ITEM*> items;
    for (const auto* item : state.items)
        items.add(item);
    if (m_list != nullptr)
    {
        m_list->SetItems(items);
        // Changes not saved when the window last closed show again as they were.
        juce::Array<int> pending;
        state.locations.GetPendingIndices(pending);
        for (const int index : pending)
            m_cells.ShowLocation(index);
        if (m_fcBanks != nullptr)
            m_fcBanks->setToggleState(false, juce::dontSendNotification);
        m_bankView.UpdateItemMarks(false);
        m_searchBar.ClearSearch();
        device::PresetStateBlock preset;
        if (m_session.currentTab == 0 && links.device != nullptr && links.device->CurrentPreset().Get(preset))
            m_list->SelectNumber(static_cast<int>(preset.presetNumber), true);
        m_list->grabKeyboardFocus();
    }
    FillJumpTo();
    // The device worker's polls wait while the window shows: its requests have the device to themselves.
    if (links.device != nullptr)
        links.device->PollHolds().SetManagerActive(true);

    if (!m_firstShown)
    {
        m_firstShown = true;
        auto* settings = links.settings;
        if (settings != nullptr && links.language != nullptr && settings->m_promptManagerLoad)
            m_session.Present(app::UiPrompts::Icon::Plain, m_session.title, m_session.Translated(54));
    }
}

// Tabs the device lacks are skipped: the ones after them move left.
void TulvarManageDialog::LayOutTabStrip()
{
    auto* presets = m_tabs[0].get();
    int x = presets != nullptr ? presets->getRight() + kTabGap : 0;
    const bool lumen =
        m_session.links.device != nullptr && m_session.links.device->Features().SupportsFw17LargeMemory();
    const bool nam = m_session.links.device != nullptr && m_session.links.device->Features().IsNamSupported();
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
    const bool lumen =
        m_session.links.device != nullptr && m_session.links.device->Features().SupportsFw17LargeMemory();
    const bool nam = m_session.links.device != nullptr && m_session.links.device->Features().IsNamSupported();
    for (int tab = 0; tab < kTabCount; ++tab)
        if (auto* button = m_tabs[(size_t) tab].get())
        {
            button->setToggleState(tab == m_session.currentTab, juce::dontSendNotification);
            button->requestedValue = tab == m_session.currentTab;
            button->repaint();
        }
    if (m_tabs[2] != nullptr)
        m_tabs[2]->setVisible(lumen);
    if (m_tabs[3] != nullptr)
        m_tabs[3]->setVisible(nam);
    // The NAM tab's audition help needs a device with NAM models.
    if (m_help != nullptr)
        m_help->setVisible(m_session.currentTab != 3 || nam);
    if (m_autoAudition != nullptr)
        m_autoAudition->setVisible(m_session.currentTab != 3 || nam);
    // "Audition to:" the scratchpad, with its menu's arrow: the cab tabs only.
    for (juce::Component* scratchpad :
         { (juce::Component*) m_auditionLabel.get(), (juce::Component*) m_scratchpadButton.get(),
           (juce::Component*) m_scratchpadArrow.get() })
        if (scratchpad != nullptr)
            scratchpad->setVisible(m_session.IsCabTab());
    if (m_fcBanks != nullptr)
        m_fcBanks->setVisible(m_session.currentTab == 0);
}

void TulvarManageDialog::FillJumpTo()
{
    if (m_jumpTo == nullptr)
        return;
    m_jumpTo->ClearItems();
    const auto& choices = m_session.Current().jumpEntries;
    for (size_t i = 0; i < choices.size(); ++i)
        m_jumpTo->AddItemIfAbsent(juce::String(i + 1), choices[i].label, choices[i].index);
    if (!choices.empty())
        m_jumpTo->SetSelectedItemIndex(0, false);
    m_jumpTo->setVisible(!choices.empty());
    if (m_jumpLabel != nullptr)
        m_jumpLabel->setVisible(!choices.empty());
}

// Leaving a tab with pending changes discards them, after the user agreed.
void TulvarManageDialog::SwitchTab(int tab)
{
    if (tab != m_session.currentTab && m_session.Current().locations.HasPending() && m_session.links.prompts != nullptr
        && !m_session.Ask(
            "Warning: your unsaved changes will be discarded when switching tabs.\n\nDo you want to switch tabs?"))
    {
        UpdateTabButtons();
        return;
    }
    // The player agreed to drop the changes: they do not come back with the tab.
    if (tab != m_session.currentTab && m_session.links.prompts != nullptr)
    {
        auto& locations = m_session.Current().locations;
        locations.Resize(locations.GetKind(), 0);
    }
    ShowTab(m_session.listener, tab);
}

// A choice (from the menu or an arrow key) is shown first, so that the arrows step on from it; any other message
// of the list (the click that opens it) jumps to the choice it shows.
void TulvarManageDialog::JumpToShownChoice(bool chosen)
{
    if (chosen)
        m_jumpTo->SetSelectedItemIndex(m_jumpTo->GetChosenIndex(), false);
    const int shown = m_jumpTo->GetSelectedIndex();
    JumpTo(juce::isPositiveAndBelow(shown, m_jumpTo->GetItems().size()) ? m_jumpTo->GetItems()[shown]->id : 0);
}

void TulvarManageDialog::JumpTo(int locationIndex)
{
    if (m_list == nullptr || !m_list->IsValidIndex(locationIndex))
        return;
    m_session.SelectOnly(locationIndex);
    m_list->grabKeyboardFocus();
}
}
