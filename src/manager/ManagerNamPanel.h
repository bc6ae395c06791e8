#pragma once
#include "device/DeviceRecords.h"
#include "manager/ManagerBrowserPane.h"
#include "nam/NamModel.h"
#include "paramctrl/nam/NamMetadataInfo.h"

namespace manager
{
// What the NAM metadata panel describes: one device slot of the NAM tab or one browser row.
struct NamSelectionInfo
{
    enum class Source
    {
        Device,
        Browser,
    };
    Source source = Source::Device;
    bool valid = false;
    // The slot's list index, or the browser entry's id.
    int index = -1;
    juce::String name;
    juce::uint32 flags = 0;
    size_t dataSize = 0;
    // The device's record of the slot, when it has one.
    bool hasInfo = false;
    device::NamModelInfo info;

    bool operator==(const NamSelectionInfo& other) const;
    bool operator!=(const NamSelectionInfo& other) const { return !(*this == other); }
};

// The NAM tab's metadata panel under the lists, made when the skin gives it room (its "panelHeight"): it describes
// the single selected slot, else the single selected browser row. Message thread only.
class ManagerNamPanel
{
public:
    // dialogBounds: the dialog rectangle in the window, whose bottom the panel sits on.
    ManagerNamPanel(ManagerSession& session, ManagerBrowserPane& pane, juce::Rectangle<int> dialogBounds);

    // Made from the skin's widget as a hidden child of the window; the named widget, or null without room for it.
    juce::Component* Build(const juce::XmlElement& widget);
    const paramctrl::NamMetadataInfo* GetNamPanel() const { return m_namPanel.get(); }
    // Shown under the lists on the NAM tab, the lists' area made room for it; answers where the status line goes,
    // given where the skin puts it.
    juce::Rectangle<int> LayOut(juce::Rectangle<int> statusSkinBounds);
    // The heartbeat calls it while the window shows; it refills the panel only when the selection changed.
    void UpdateNamMetadataPanel();
    // The record of the slot at that list index of the current tab; invalid for a negative index.
    void GetSelectedNamMetadata(int index, NamSelectionInfo& selection) const;
    // The model metadata of what the record names: the slot's own data when it holds one, else the device's
    // record of the slot; the browser row's file. False when there is none.
    bool GetNamMetadata(const NamSelectionInfo& selection, LUM_NAM::NAM_METADATA& metadata);

private:
    ManagerSession& m_session;
    ManagerBrowserPane& m_pane;
    juce::Rectangle<int> m_dialogBounds;
    std::unique_ptr<paramctrl::NamMetadataInfo> m_namPanel;
    juce::Rectangle<int> m_namPanelSkinBounds;
    int m_namPanelHeight = 0;
    int m_namStatusOffsetY = 0;
    NamSelectionInfo m_lastNamSelection;
    bool m_namPanelStale = true;
};
}
