/*
 * Decides which NAM model the metadata panel describes and fills it. Build makes the panel once,
 * LayOut gives it room or hides it, and UpdateNamMetadataPanel, called repeatedly, takes a
 * snapshot of the selection and compares it with the last one shown. Only a changed snapshot, or
 * the stale mark LayOut leaves, leads on to GetNamMetadata and new rows. The panel stays null when
 * Build found no room, so the other methods test for it.
 */
#include "device/NexoDeviceManager.h"
#include "manager/NamMetadataRows.h"
#include "manager/ManagerNamPanel.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "naminstall/NamInfoRecords.h"
#include <cstring>

namespace manager
{
namespace
{
// Below this the skin leaves the panel no room for its rows.
constexpr int kMinimumPanelHeight = 59;
}

// Decides whether the panel is refilled. The slot's content takes part only through its size and
// the record's values are compared byte for byte, so the check stays cheap enough to run on each
// update.
bool NamSelectionInfo::operator==(const NamSelectionInfo& other) const
{
    return source == other.source && valid == other.valid && index == other.index && name == other.name
           && flags == other.flags && dataSize == other.dataSize && hasInfo == other.hasInfo
           && info.metadata == other.info.metadata
           && std::memcmp(info.values.data(), other.info.values.data(), sizeof(info.values)) == 0;
}

ManagerNamPanel::ManagerNamPanel(ManagerSession& session, ManagerBrowserPane& pane, juce::Rectangle<int> dialogBounds)
    : m_session(session), m_pane(pane), m_dialogBounds(dialogBounds)
{
}

juce::Component* ManagerNamPanel::Build(const juce::XmlElement& widget)
{
    m_namPanelHeight = widget.getIntAttribute("panelHeight");
    m_namStatusOffsetY = widget.getIntAttribute("statusBarOffsetY");
    // A widget without panelHeight reads as 0 and ends here too, which leaves the panel null; the
    // lists then keep the skin's full area on every tab.
    if (m_namPanelHeight < kMinimumPanelHeight)
        return nullptr;
    paramctrl::NamMetadataInfoProps props;
    paramctrl::NamMetadataInfo::ReadSkin(m_session.links.skin, &widget, props);
    m_namPanelSkinBounds = props.bounds;
    m_namPanel = std::make_unique<paramctrl::NamMetadataInfo>(props);
    m_namPanel->setName("namMetadataPanel");
    m_namPanel->setComponentID("manager.namMetadataPanel");
    m_namPanel->emptyText = m_session.Translated(138);
    // Added without being shown, and at the back of the window's children; LayOut decides when it
    // becomes visible.
    m_session.window.addChildComponent(*m_namPanel, 0);
    return m_namPanel.get();
}

juce::Rectangle<int> ManagerNamPanel::LayOut(juce::Rectangle<int> statusSkinBounds)
{
    const bool shown = m_namPanel != nullptr && m_session.currentTab == 3;
    const int panelTop = m_dialogBounds.getBottom() - m_namPanelHeight;
    // Starts from the skin's area each time, not the current one, so repeated layouts don't shrink
    // the list further and leaving the NAM tab restores its full height.
    auto listArea = m_pane.GetSkinListArea();
    if (shown)
        listArea.setHeight(juce::jmax(0, panelTop - listArea.getY()));
    m_pane.SetListArea(listArea);
    if (m_namPanel != nullptr)
    {
        if (shown)
            m_namPanel->setBounds(m_namPanelSkinBounds.translated(m_dialogBounds.getX(), panelTop));
        // The panel is now empty while the selection may be the same as before, so the stale mark
        // is needed to make the next update fill it again.
        m_namPanel->Clear();
        m_namPanel->setVisible(shown);
        m_namPanelStale = true;
    }
    auto status = statusSkinBounds;
    if (shown)
    {
        status.setY(panelTop + m_namStatusOffsetY);
        status.setWidth(juce::jmax(10, m_namPanel->getX() - status.getX()) - 10);
    }
    return status;
}

// Pass a freshly made record: only source and valid are set on every path, and the early return
// leaves the other fields as they came.
void ManagerNamPanel::GetSelectedNamMetadata(int index, NamSelectionInfo& selection) const
{
    selection.source = NamSelectionInfo::Source::Device;
    selection.valid = false;
    if (index < 0 || m_session.list == nullptr)
        return;
    const auto& state = m_session.Current();
    selection.valid = true;
    selection.index = index;
    const auto* item = m_session.list->ItemAt(index);
    selection.name = item != nullptr ? item->name.trim() : juce::String();
    if (const auto* location = state.locations.Get(index))
    {
        selection.flags = state.locations.ReadFlags(index);
        selection.dataSize = location->data.getSize();
    }
    // The device's record is looked up only for a named slot that is not cleared and holds no
    // content here, since loaded content takes precedence in GetNamMetadata.
    if (selection.name != managerjobs::kEmptyName && selection.dataSize == 0
        && (selection.flags & managerjobs::LOCATION_CLEARED) == 0 && m_session.links.device != nullptr)
        selection.hasInfo = m_session.links.device->Nam().GetNamModelInfo(index, selection.info);
}

bool ManagerNamPanel::GetNamMetadata(const NamSelectionInfo& selection, LUM_NAM::NAM_METADATA& metadata)
{
    // The entry id was stored as an int to share the index field; casting it back gives the same
    // id.
    if (selection.source == NamSelectionInfo::Source::Browser)
        return m_pane.GetBrowser() != nullptr
               && ReadNamMetadata(m_pane.GetBrowser()->FindEntry(static_cast<juce::uint32>(selection.index)), metadata);
    if (selection.name == managerjobs::kEmptyName)
        return false;
    const auto* location = m_session.Current().locations.Get(selection.index);
    if (location == nullptr || location->data.isEmpty())
    {
        if (selection.hasInfo)
            metadata = LUM_NAM::MetadataOf(selection.info);
        return selection.hasInfo;
    }
    return NamMetadataOfSyx(location->data, metadata);
}

void ManagerNamPanel::UpdateNamMetadataPanel()
{
    if (m_namPanel == nullptr || !m_namPanel->isVisible() || m_session.list == nullptr)
        return;
    NamSelectionInfo selection;
    const auto selected = m_session.list->GetSelectedIndices();
    auto* browser = m_pane.GetBrowser();
    const auto browserIds = browser != nullptr ? browser->SelectedEntryIds() : std::vector<juce::uint32>();
    // A single slot in the device list wins over the browser. With none or several slots selected,
    // one selected browser row is described instead; otherwise the record stays invalid and the
    // panel is cleared.
    if (selected.size() == 1 && selected.getFirst() < m_session.tabStates[3].locations.GetCount())
        GetSelectedNamMetadata(selected.getFirst(), selection);
    else if (browserIds.size() == 1)
    {
        const auto* entry = browser->FindEntry(browserIds.front());
        selection.source = NamSelectionInfo::Source::Browser;
        selection.valid = entry != nullptr;
        selection.index = static_cast<int>(browserIds.front());
        selection.name = entry != nullptr ? entry->name : juce::String();
        selection.dataSize = entry != nullptr ? entry->data.getSize() : 0;
    }
    if (!m_namPanelStale && selection == m_lastNamSelection)
        return;
    // Remembered before the metadata is read, so a selection without any clears the panel once and
    // is not read again until it changes or a layout marks the panel stale.
    m_namPanelStale = false;
    m_lastNamSelection = selection;
    LUM_NAM::NAM_METADATA metadata;
    if (!selection.valid || !GetNamMetadata(selection, metadata))
    {
        m_namPanel->Clear();
        return;
    }
    const auto rows = BuildNamMetadataRows(metadata, selection.name);
    m_namPanel->column1Labels = rows.labels1;
    m_namPanel->column1Values = rows.values1;
    m_namPanel->column2Labels = rows.labels2;
    m_namPanel->column2Values = rows.values2;
    m_namPanel->repaint();
}
}
