/*
 * Lets the user pick several presets and hands the picked rows to the device as one batch. Begin
 * stores the request and shows the picker at once when the names are complete; otherwise it sets
 * m_waitingForNames, and a later change message from the device shows it. Device and picker both
 * report to changeListenerCallback, which tells them apart by address. A row's position in
 * m_presetNames is also the preset number passed to StartBatch, so the order of the names must not
 * change.
 */
#include "device/undo/ParamBatchSetter.h"
#include "app/StringHelpers.h"

namespace device
{
ParamBatchSetter::ParamBatchSetter(BatchSetterDevice* device, PresetPicker* picker, int presetDisplayOffset,
                                   ColourGroupOf colourGroupOf)
    : m_device(device), m_picker(picker), m_presetDisplayOffset(presetDisplayOffset),
      m_colourGroupOf(std::move(colourGroupOf))
{
    if (m_device != nullptr)
        m_device->Changes().addChangeListener(this);
}

ParamBatchSetter::~ParamBatchSetter()
{
    if (m_device != nullptr)
        m_device->Changes().removeChangeListener(this);
    // Detached before Close, so a change message from the closing picker cannot reach an object
    // that is being destroyed.
    if (m_picker != nullptr)
        m_picker->removeChangeListener(this);
    if (m_pickerOpen && m_picker != nullptr)
    {
        m_pickerOpen = false;
        m_picker->Close();
    }
}

void ParamBatchSetter::FillNames()
{
    m_presetNames = m_device != nullptr ? m_device->GetPresetNames() : juce::StringArray();
}

void ParamBatchSetter::Begin(const comm::ParamSetRequest& request, juce::int32 channel)
{
    m_request = request;
    m_channel = channel;
    FillNames();
    // Names count as complete only when their number equals the preset count; without a device the
    // picker opens with an empty list.
    if (m_device == nullptr || m_presetNames.size() == m_device->GetPresetCount())
    {
        run(false);
        return;
    }
    m_waitingForNames = true;
    // A refresh that is already running is not started twice; the flag set above makes its end
    // show the picker.
    if (!m_device->IsPresetNameRefreshRunning() && m_device->IsVersionKnown())
        m_device->StartPresetNameRefresh();
}

void ParamBatchSetter::run(bool refresh)
{
    juce::uint32 current = 0;
    if (m_device != nullptr)
    {
        if (refresh)
            FillNames();
        if (!m_device->GetCurrentPresetNumber(current))
            current = 0;
    }
    juce::StringArray labels;
    // The display offset goes into the labels only; item.index stays zero-based.
    app::FillNumberedList(m_presetDisplayOffset, m_presetNames.size(), {}, " ", labels);
    std::vector<PresetPickerItem> items;
    items.reserve((size_t) m_presetNames.size());
    for (int i = 0; i < m_presetNames.size(); ++i)
    {
        PresetPickerItem item;
        item.index = i;
        item.label = labels[i];
        item.name = m_presetNames[i].trim();
        if (m_colourGroupOf)
        {
            item.coloured = true;
            item.colourGroup = m_colourGroupOf(item.name);
        }
        items.push_back(item);
    }
    if (m_picker == nullptr)
        return;
    m_picker->Show(this, items, (int) current, {});
    m_picker->SetMultipleSelection(true);
    m_pickerOpen = true;
}

void ParamBatchSetter::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_device != nullptr && source == &m_device->Changes())
    {
        // The device broadcasts other changes too, so both the status and the flag must match.
        if (m_device->GetOperationStatus() == BatchSetterDevice::kPresetNamesRefreshedStatus && m_waitingForNames)
        {
            m_waitingForNames = false;
            run(true);
        }
        return;
    }
    if (m_picker == nullptr || source != m_picker)
        return;
    if (m_picker->GetState() == PresetPicker::Accepted && m_device != nullptr && !m_device->IsBatchRunning())
    {
        juce::Array<juce::uint32> presets;
        for (const int row : m_picker->GetSelectedItems())
            if (row >= 0)
                presets.add((juce::uint32) row);
        m_device->StartBatch(presets, m_channel, m_request);
    }
    if (m_pickerOpen)
    {
        // Cleared before Close, so a nested callback does not close the picker a second time.
        m_pickerOpen = false;
        m_picker->Close();
    }
}
}
