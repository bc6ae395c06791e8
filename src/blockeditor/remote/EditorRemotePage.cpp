/*
 * Builds the remote panel on demand, places it in the editor and fills the visible tab with
 * values. The panel reports tab changes back through OnPageChanged, which leads to the same
 * ShowTabValues that ShowPanel ends with. Each fill asks the device for new values and meanwhile
 * shows those the effect model holds. The Sequencer page has no panel here and is passed to the
 * opener callback.
 */
#include "blockeditor/remote/EditorRemotePage.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/remote/RemotePageEditor.h"
#include "blockeditor/requests/BindingReads.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectNames.h"

namespace blockeditor
{
namespace
{
constexpr int kPanelMargin = 8;
}

EditorRemotePage::EditorRemotePage(RemotePageEditor& editor) : m_editor(editor) {}

bool EditorRemotePage::IsRemotePage() const
{
    // The page is recognized by its exact name, so a renamed page would no longer get its panel.
    return m_editor.GetEffectId() == kestrel::kEffectIdGlobal && m_editor.GetPage() != nullptr
           && m_editor.GetPage()->name == "MIDI/Remote";
}

bool EditorRemotePage::IsSequencerPage() const
{
    return m_editor.GetEffectId() == kestrel::kEffectIdControllers && m_editor.GetPage() != nullptr
           && m_editor.GetPage()->name == "Sequencer";
}

void EditorRemotePage::ShowPanel()
{
    if (!IsRemotePage())
        return;
    // The panel is built once and kept until DropPanel; showing it again only places it anew and
    // refreshes its values.
    if (m_panel == nullptr)
    {
        m_panel = std::make_unique<MidiRemotePanel>(m_editor.GetServices().controls, m_editor.Attachments());
        const char* names[] = { "Bypass", "Channel", "External", "Looper", "Other", "Mapping" };
        for (int i = 0; i < RemotePageCount; ++i)
            m_panel->AddPage(i, names[i]);
        // Without a device the model is 0 and the availability test answers false for every block.
        auto* device = m_editor.GetServices().device;
        const int model = device != nullptr ? device->GetModelId() : 0;
        m_panel->BuildRemoteControls(CollectRemoteBlocks(
            model, [device](int id) { return device != nullptr && device->EffectIds().IsAvailable(id); },
            [](int id) {
                juce::String name;
                effects::GetEffectName(static_cast<std::uint32_t>(id), name);
                return name;
            }));
    }
    // Inside the page's frame, below the header's divider, as the other pages' controls are.
    m_panel->setBounds(m_editor.PageField().reduced(kPanelMargin));
    // Registered only after the tabs were added, so the tab selection made while building the
    // panel reaches no listener. That is why ShowTabValues is called directly below.
    m_panel->addListener(this);
    m_editor.EditorComponent().addAndMakeVisible(*m_panel);
    ShowTabValues();
}

void EditorRemotePage::OpenSequencer(const paramctrl::KvPageLayout& layout) const
{
    if (IsSequencerPage() && m_openSequencer)
        m_openSequencer(*m_editor.GetPage(), layout);
}

void EditorRemotePage::DropPanel()
{
    if (m_panel == nullptr)
        return;
    // Taken out of the editor before it is destroyed; from then on TabControls returns its empty
    // list.
    m_editor.EditorComponent().removeChildComponent(m_panel.get());
    m_panel.reset();
}

const juce::Array<LUMEffectParam*>& EditorRemotePage::TabControls() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const juce::Array<LUMEffectParam*> none;
    return m_panel != nullptr ? m_panel->GetControlList(m_panel->getCurrentTabIndex()) : none;
}

void EditorRemotePage::ShowTabValues()
{
    const auto channel = static_cast<std::uint32_t>(m_editor.CurrentChannelOf(kestrel::kEffectIdGlobal));
    const auto* effectModel = m_editor.GetServices().effects;
    for (auto* control : TabControls())
    {
        if (control->paramId == 0xFFFF)
            continue;
        // Asked as the parameter poll asks: a controller choice by its index, which names it without a
        // definition the editor reads.
        requests::SendRead(m_editor.Requests(), requests::ReadsOf(*control, kestrel::kEffectIdGlobal).value);
        // The read request has already gone out, so a control with no stored value is skipped here
        // but still gets its answer later.
        effects::ChannelParamValue stored;
        if (effectModel == nullptr
            || !effectModel->GetChannelValue(kestrel::kEffectIdGlobal, control->paramId, channel, stored))
            continue;
        comm::ParamValueEntry entry;
        entry.effectId = kestrel::kEffectIdGlobal;
        entry.parameterId = control->paramId;
        entry.text = stored.valueText;
        entry.value = stored.value;
        entry.integerValue = stored.integerValue;
        m_editor.UpdateControlsFromValue(control, entry);
    }
}

// The panel calls this after the switch, so TabControls already returns the new tab's controls.
void EditorRemotePage::OnPageChanged()
{
    // Values still waiting to be merged belong to the page left: they go out now.
    m_editor.FlushCoalescing();
    ShowTabValues();
}
}
