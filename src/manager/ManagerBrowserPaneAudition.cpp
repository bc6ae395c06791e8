/*
 * Auditions browser entries on the device in two steps. A selection change or a double click only
 * stores an entry's id and raises a pending flag; ServeAuditionRequest later picks that up and
 * sends the entry by the shown tab's route, as a NAM model, a preset or a cab. A newer request
 * replaces an unserved one, so quick moves through the list send just the last choice.
 * Auto-Audition and the scratchpad number are set here too and mirrored on the window's buttons.
 */
#include "app/KvGlobalConfiguration.h"
#include "commands/ManagerPanel.h"
#include "device/KvDeviceManager.h"
#include "filebrowser/BrowserData.h"
#include "manager/ManagerBrowserPane.h"
#include "manager/NamMetadataRows.h"
#include "managerjobs/ScratchpadCommands.h"
#include "naminstall/NamInfoRecords.h"
#include "nam/NamModel.h"
#include <memory>

namespace manager
{
namespace
{
constexpr juce::uint8 kEditBuffer = 127;
}

void ManagerBrowserPane::SetAutoAudition(bool on)
{
    if (m_browser == nullptr)
        return;
    // A request to switch on is refused when the tab cannot audition, so the button below shows
    // the resulting state and not the one asked for.
    m_browser->autoAudition = on && CanAudition();
    // Switching off also drops a waiting request, even one that came from a double click.
    if (!m_browser->autoAudition)
        m_auditionPending = false;
    if (m_autoAuditionButton != nullptr)
    {
        // No notification is sent, so showing the state does not count as another click on the
        // button.
        m_autoAuditionButton->setToggleState(m_browser->autoAudition, juce::dontSendNotification);
        m_autoAuditionButton->requestedValue = m_browser->autoAudition;
        m_autoAuditionButton->repaint();
    }
}

void ManagerBrowserPane::SetScratchpadIndex(int index)
{
    // Out-of-range values are clamped: -1 becomes 0 and 16 becomes 15. The label adds one, so
    // index 0 reads "Scratchpad 1".
    const int scratchpad = juce::jlimit(0, managerjobs::kScratchpadCount - 1, index);
    if (m_browser != nullptr)
        m_browser->scratchpadIndex = scratchpad;
    if (m_session.links.settings != nullptr)
        m_session.links.settings->m_browserScratchpad = scratchpad;
    const auto label = juce::String::formatted(" Scratchpad %d", scratchpad + 1);
    if (m_scratchpadButton != nullptr && m_scratchpadButton->getButtonText() != label)
    {
        m_scratchpadButton->setButtonText(label);
        m_scratchpadButton->UpdateNameLabel();
    }
}

// The sixteen scratchpads under the scratchpad button; the choice runs its command, which the command target
// hands back to SetScratchpadIndex.
void ManagerBrowserPane::ShowScratchpadMenu()
{
    if (m_scratchpadButton == nullptr || !m_scratchpadButton->isEnabled() || m_session.links.prompts == nullptr)
        return;
    juce::PopupMenu menu;
    // Item ids start at 1 because a JUCE popup menu reports 0 when it is dismissed; the choice is
    // turned back into a zero-based index below.
    for (int k = 1; k <= managerjobs::kScratchpadCount; ++k)
        menu.addItem(k, juce::String::formatted(" Scratchpad %d", k));
    menu.setLookAndFeel(m_session.menuLook);
    const int chosen = m_session.links.prompts->ShowMenu(menu, m_scratchpadButton);
    if (chosen >= 1 && m_session.listener != nullptr)
        m_session.listener->PerformManagerButtonCommand(managerjobs::CommandOfScratchpad(chosen - 1));
}

bool ManagerBrowserPane::CanAudition() const
{
    // Tabs 0 to 2 qualify even with no device connected; ServeAuditionRequest checks for the
    // device itself.
    if (m_session.currentTab >= 0 && m_session.currentTab <= 2)
        return true;
    return m_session.currentTab == 3 && m_session.links.device != nullptr
           && m_session.links.device->Nam().IsNamAvailable();
}

bool ManagerBrowserPane::BrowserSelectionChanged()
{
    m_auditionPending = false;
    if (m_browser == nullptr)
        return false;
    const auto ids = m_browser->SelectedEntryIds();
    if (ids.empty() || !m_browser->autoAudition)
        return false;
    // The id is kept rather than a pointer, as the entry may leave the list before the request is
    // served.
    m_auditionEntryId = ids.front();
    m_auditionPending = true;
    return true;
}

void ManagerBrowserPane::AuditionRequested()
{
    m_auditionPending = false;
    if (m_browser == nullptr || !CanAudition())
        return;
    const auto ids = m_browser->SelectedEntryIds();
    if (ids.empty())
        return;
    m_auditionEntryId = ids.front();
    m_auditionPending = true;
}

void ManagerBrowserPane::ServeAuditionRequest()
{
    // These early returns leave the flag raised, so the request waits for a later call instead of
    // being lost.
    if (!m_auditionPending || m_browser == nullptr || m_session.links.device == nullptr || !CanAudition())
        return;
    auto* device = m_session.links.device;
    // A running NAM transfer finishes before the next model goes.
    if (m_session.currentTab == 3 && device->Nam().IsDownloadRunning())
        return;
    // Lowered before any sending, so an entry that is missing or cannot be converted is tried once
    // and not at every heartbeat.
    m_auditionPending = false;
    // Messages are deferred for the rest of this call; the setter restores the former value on
    // every return path.
    const juce::ScopedValueSetter<bool> fromHeartbeat(m_session.deferMessages, true);
    const auto* entry = m_browser->FindEntry(m_auditionEntryId);
    if (entry == nullptr)
        return;
    if (m_session.currentTab == 3)
    {
        // The scratch pad's entry of the NAM player block and its metadata describe the model sent.
        LUM_NAM::NAM_METADATA metadata {};
        bool sent = false;
        if (entry->kind == BrowserKindNam)
        {
            auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
            if (filebrowser::ReadRecordModel(*entry, *model))
            {
                sent = device->Nam().UploadNamModel(*model);
                metadata = model->metadata;
            }
            else
                m_import.WarnNotNamModel(entry->path);
        }
        else if (entry->kind == BrowserKindNamSyx)
            sent = device->Nam().UploadNamModelFromData(entry->data) && NamMetadataOfSyx(entry->data, metadata);
        // For a syx entry this also requires that its metadata could be read, so the scratchpad
        // info is never overwritten with blank metadata.
        if (sent)
            device->Nam().SetNamScratchpadInfo(LUM_NAM::InfoOf(metadata));
        return;
    }
    juce::MemoryBlock data;
    m_import.ConvertFileToLocationData(*entry, data);
    if (data.isEmpty())
        return;
    if (m_session.currentTab == 0)
    {
        device->PastePreset(kEditBuffer, kEditBuffer, data);
        return;
    }
    // Cab import goes through KvDeviceManager; with another kind of device manager the request
    // ends here without a message.
    auto* cabs = dynamic_cast<device::KvDeviceManager*>(device);
    if (cabs == nullptr)
        return;
    juce::Array<juce::uint32> banks;
    cabs->GetCabBanks(false, false, true, banks);
    if (!banks.isEmpty())
        cabs->ImportUserCab(banks.getFirst(), m_browser->scratchpadIndex, data);
}
}
