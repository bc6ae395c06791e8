/*
 * Connects the batch setter to the shared picker window and to the device manager. The picker
 * route fills the window, passes its change messages on while showing and translates its result
 * into the setter's states. The device link answers from the device manager, starts the batch and
 * then waits on the manager's change messages; once the batch operation no longer runs, it turns
 * the recorded failures into one warning.
 */
#include "blockeditor/multiset/BatchLinks.h"
#include "device/NexoDeviceManager.h"
#include "device/worker/PresetCount.h"
#include "picker/PickerWindow.h"

namespace blockeditor::multiset
{
PickerPresetRoute::~PickerPresetRoute()
{
    m_window.removeChangeListener(this);
}

void PickerPresetRoute::Show(juce::ChangeListener* listener, const std::vector<device::PresetPickerItem>& items,
                             int current, const juce::String& text)
{
    // Drops the listener of an earlier opening, so only the latest caller hears of the choice.
    removeAllChangeListeners();
    if (listener != nullptr)
        addChangeListener(listener);
    juce::Array<SLC_ITEM*> cells;
    juce::Array<PICKER_BANK> banks;
    for (const auto& item : items)
    {
        auto* cell = new SLC_ITEM();
        cell->number = item.index;
        cell->numberText = item.label;
        cell->name = item.name;
        cells.add(cell);
    }
    m_window.Show(this, cells, banks, current, false, text);
    // juce::Array does not delete what its pointers refer to, so the cells go to ClearPickerItems
    // once the window has been given them.
    PickerWindow::ClearPickerItems(cells, banks);
    m_window.ShowManageButton(false);
    m_window.ShowRefreshButton(false);
    // Set last, so on a first opening a change message sent while the window is being filled is
    // not relayed.
    m_showing = true;
}

void PickerPresetRoute::SetMultipleSelection(bool multiple)
{
    if (auto* list = m_window.GetControls().GetList())
        list->options.multipleSelection = multiple;
}

void PickerPresetRoute::Close()
{
    // The window is shared: without an opening of its own, the route leaves it alone.
    if (!m_showing)
        return;
    // Cleared before the window closes, so a message caused by the closing is not relayed.
    m_showing = false;
    m_window.removeChangeListener(this);
    m_window.Close();
}

int PickerPresetRoute::GetState() const
{
    // Only the returned result matters here; Refresh and Manage are no decision and count as still
    // showing.
    juce::Array<int> ignored;
    switch (m_window.GetSelectedItems(ignored))
    {
        case PickerAccepted: return Accepted;
        case PickerCancelled: return Cancelled;
        case PickerUndecided:
        case PickerRefresh:
        case PickerManage: return Showing;
    }
    return Showing;
}

juce::Array<int> PickerPresetRoute::GetSelectedItems() const
{
    juce::Array<int> selected;
    m_window.GetSelectedItems(selected);
    return selected;
}

void PickerPresetRoute::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == &m_window && m_showing)
        sendSynchronousChangeMessage();
}

DeviceBatchLink::DeviceBatchLink(device::NexoDeviceManager& device, app::UiPrompts& prompts, int presetDisplayOffset)
    : m_device(device), m_prompts(prompts), m_presetDisplayOffset(presetDisplayOffset)
{
    m_device.addChangeListener(this);
}

DeviceBatchLink::~DeviceBatchLink()
{
    m_device.removeChangeListener(this);
}

juce::ChangeBroadcaster& DeviceBatchLink::Changes()
{
    return m_device;
}

juce::StringArray DeviceBatchLink::GetPresetNames() const
{
    juce::StringArray names;
    m_device.GetPresetNames(names, true);
    return names;
}

int DeviceBatchLink::GetPresetCount() const
{
    // A copy, because its model is replaced by the manager's model id before the count is taken.
    auto facts = m_device.Identity().firmware;
    facts.model = m_device.GetModelId();
    return static_cast<int>(device::NameJobPresetCount(facts, m_device.Identity().deviceInfo.MemorySize()));
}

bool DeviceBatchLink::GetCurrentPresetNumber(juce::uint32& preset) const
{
    device::PresetStateBlock block;
    if (!m_device.CurrentPreset().Get(block))
        return false;
    preset = block.presetNumber;
    return true;
}

juce::uint32 DeviceBatchLink::GetOperationStatus() const
{
    return m_device.Operations().CurrentStatus(nullptr, nullptr);
}

bool DeviceBatchLink::IsVersionKnown() const
{
    return m_device.Identity().versionKnown && m_device.IsDeviceOnline();
}

bool DeviceBatchLink::IsPresetNameRefreshRunning() const
{
    return m_device.Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES);
}

void DeviceBatchLink::StartPresetNameRefresh()
{
    m_device.Operations().Start(&m_device.Operations().Get(device::OP_REFRESH_PRESET_NAMES));
}

bool DeviceBatchLink::IsBatchRunning() const
{
    return m_device.Operations().IsRunning(device::OP_BATCH_SET_PARAMETER);
}

void DeviceBatchLink::StartBatch(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                                 const comm::ParamSetRequest& request)
{
    // If StartBatchSet returns false, no end is awaited and no report follows.
    m_batchStarted = m_device.StartBatchSet(presets, channel, request);
}

void DeviceBatchLink::changeListenerCallback(juce::ChangeBroadcaster*)
{
    // The status word may have moved on by the time the change message arrives: the batch has ended once its
    // operation no longer runs.
    if (!m_batchStarted || m_device.Operations().IsRunning(device::OP_BATCH_SET_PARAMETER))
        return;
    // Cleared before the message is shown, so a further change message does not report the same
    // batch twice.
    m_batchStarted = false;
    const auto outcome = m_device.GetBatchSetOutcome();
    // A null outcome counts as no failures, which gives an empty text and no message.
    const auto text = BatchFailureText(outcome != nullptr ? outcome->GetFailures() : juce::Array<juce::uint32>(),
                                       m_presetDisplayOffset);
    if (text.isNotEmpty())
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", text);
}

// Preset numbers are shifted for display: 0 and 11 with an offset of 1 give lines for 001 and 012.
// The final trim drops the last line break.
juce::String BatchFailureText(const juce::Array<juce::uint32>& failed, int presetDisplayOffset)
{
    juce::String text;
    for (const auto preset : failed)
        text << juce::String::formatted("Unable to set the value in preset %03d.\n",
                                        static_cast<int>(preset) + presetDisplayOffset);
    return text.trimEnd();
}
}
