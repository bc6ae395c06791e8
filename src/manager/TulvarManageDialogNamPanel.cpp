#include "device/NexoDeviceManager.h"
#include "manager/NamMetadataRows.h"
#include "manager/TulvarManageDialog.h"
#include "naminstall/NamInfoRecords.h"
#include <cstring>

namespace manager
{
namespace
{
// Below this the skin leaves the panel no room for its rows.
constexpr int kMinimumPanelHeight = 59;
}

bool NamSelectionInfo::operator==(const NamSelectionInfo& other) const
{
    return source == other.source && valid == other.valid && index == other.index && name == other.name
           && flags == other.flags && dataSize == other.dataSize && hasInfo == other.hasInfo
           && info.metadata == other.info.metadata
           && std::memcmp(info.values.data(), other.info.values.data(), sizeof(info.values)) == 0;
}

void TulvarManageDialog::BuildNamPanel(const juce::XmlElement& widget)
{
    m_namPanelHeight = widget.getIntAttribute("panelHeight");
    m_namStatusOffsetY = widget.getIntAttribute("statusBarOffsetY");
    if (m_namPanelHeight < kMinimumPanelHeight)
        return;
    paramctrl::NamMetadataInfoProps props;
    paramctrl::NamMetadataInfo::ReadSkin(m_links.skin, &widget, props);
    m_namPanelSkinBounds = props.bounds;
    m_namPanel = std::make_unique<paramctrl::NamMetadataInfo>(props);
    m_namPanel->setName("namMetadataPanel");
    m_widgets["namMetadataPanel"] = m_namPanel.get();
    addChildComponent(*m_namPanel, 0);
}

void TulvarManageDialog::LayOutNamPanel()
{
    const bool shown = m_namPanel != nullptr && m_currentTab == 3;
    const int dialogBottom = kDialogY + kDialogHeight;
    const int panelTop = dialogBottom - m_namPanelHeight;
    m_listArea = m_skinListArea;
    if (shown)
        m_listArea.setHeight(juce::jmax(0, panelTop - m_skinListArea.getY()));
    if (m_splitter != nullptr)
    {
        m_splitter->setBounds(m_splitter->getX(), m_listArea.getY(), m_splitter->getWidth(), m_listArea.getHeight());
        m_splitter->windowBounds = m_splitter->windowBounds.withY(m_listArea.getY()).withHeight(m_listArea.getHeight());
    }
    else if (m_list != nullptr)
        m_list->setBounds(m_listArea);
    if (m_namPanel != nullptr)
    {
        if (shown)
            m_namPanel->setBounds(m_namPanelSkinBounds.translated(kDialogX, panelTop));
        m_namPanel->Clear();
        m_namPanel->setVisible(shown);
        m_namPanelStale = true;
    }
    auto status = m_statusLineSkinBounds;
    if (shown)
    {
        status.setY(panelTop + m_namStatusOffsetY);
        status.setWidth(juce::jmax(10, m_namPanel->getX() - status.getX()) - 10);
    }
    m_statusLine.setBounds(status);
}

void TulvarManageDialog::GetSelectedNamMetadata(int index, NamSelectionInfo& selection) const
{
    selection.source = NamSelectionInfo::Source::Device;
    selection.valid = false;
    if (index < 0 || m_list == nullptr)
        return;
    const auto& state = m_tabStates[(size_t) m_currentTab];
    selection.valid = true;
    selection.index = index;
    const auto* item = m_list->ItemAt(index);
    selection.name = item != nullptr ? item->name.trim() : juce::String();
    if (const auto* location = state.locations.Get(index))
    {
        selection.flags = state.locations.ReadFlags(index);
        selection.dataSize = location->data.getSize();
    }
    if (selection.name != managerjobs::kEmptyName && selection.dataSize == 0
        && (selection.flags & managerjobs::LOCATION_CLEARED) == 0 && m_links.device != nullptr)
        selection.hasInfo = m_links.device->Nam().GetNamModelInfo(index, selection.info);
}

bool TulvarManageDialog::GetNamMetadata(const NamSelectionInfo& selection, LUM_NAM::NAM_METADATA& metadata)
{
    if (selection.source == NamSelectionInfo::Source::Browser)
        return m_browser != nullptr
               && ReadNamMetadata(m_browser->FindEntry(static_cast<juce::uint32>(selection.index)), metadata);
    if (selection.name == managerjobs::kEmptyName)
        return false;
    const auto* location = m_tabStates[(size_t) m_currentTab].locations.Get(selection.index);
    if (location == nullptr || location->data.isEmpty())
    {
        if (selection.hasInfo)
            metadata = LUM_NAM::MetadataOf(selection.info);
        return selection.hasInfo;
    }
    return NamMetadataOfSyx(location->data, metadata);
}

void TulvarManageDialog::UpdateNamMetadataPanel()
{
    if (m_namPanel == nullptr || !m_namPanel->isVisible() || m_list == nullptr)
        return;
    NamSelectionInfo selection;
    const auto selected = m_list->GetSelectedIndices();
    const auto browserIds = m_browser != nullptr ? m_browser->SelectedEntryIds() : std::vector<juce::uint32>();
    if (selected.size() == 1 && selected.getFirst() < m_tabStates[3].locations.GetCount())
        GetSelectedNamMetadata(selected.getFirst(), selection);
    else if (browserIds.size() == 1)
    {
        const auto* entry = m_browser->FindEntry(browserIds.front());
        selection.source = NamSelectionInfo::Source::Browser;
        selection.valid = entry != nullptr;
        selection.index = static_cast<int>(browserIds.front());
        selection.name = entry != nullptr ? entry->name : juce::String();
        selection.dataSize = entry != nullptr ? entry->data.getSize() : 0;
    }
    if (!m_namPanelStale && selection == m_lastNamSelection)
        return;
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
