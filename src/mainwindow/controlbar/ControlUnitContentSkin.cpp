/*
 * Builds the control bar: the constructor ties the conversation with the device to the links it is
 * given, and InitializeSkinComponents later fills the bar from the skin and puts it in its resting
 * state. The widgets belong to m_widgets, which reaches back to the bar through its wiring, while
 * replies from the device come in through the two handlers registered on m_conversation. The skin
 * section has to be walked first, because the lookups, the restacking and the first texts all find
 * their widgets by name.
 */
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "comm/engine/MidiProcessing.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "effects/ReplyValueRules.h"
#include "mainwindow/controlbar/ControlUnitContent.h"
#include "skin/DrawDashedRectangle.h"

namespace mainwindow
{
namespace
{
comm::CommContext BarCommContext(const ControlBarLinks& links)
{
    comm::CommContext context;
    context.engine = links.engine;
    context.device = links.device;
    context.prompts = links.prompts;
    context.valueRules = effects::ApplyReplyValueRules;
    return context;
}

std::unique_ptr<device::DeviceSettingsLink> SettingsLinkOf(app::KvGlobalConfiguration* settings)
{
    // Without settings the link stays null, and the constructor hands that null on to UseSettings.
    if (settings == nullptr)
        return nullptr;
    return std::make_unique<device::DeviceSettingsLink>(*settings);
}

const app::Clock& ClockOf(const ControlBarLinks& links)
{
    return links.clock != nullptr ? *links.clock : app::Clock::System();
}

BarWidgetWiring WidgetWiringOf(ControlUnitContent& bar, const ControlBarLinks& links)
{
    BarWidgetWiring wiring;
    wiring.bar = &bar;
    wiring.scale = &bar;
    wiring.params = &bar;
    wiring.clicks = &bar;
    wiring.skin = links.skin;
    wiring.commandTarget = links.commandTarget;
    return wiring;
}
}

ControlUnitContent::ControlUnitContent(const ControlBarLinks& links)
    : m_conversation(BarCommContext(links)), m_links(links), m_prompts(*links.prompts),
      m_settingsLink(SettingsLinkOf(links.settings)), m_blocks(device::CounterSupportOf(links.device), ClockOf(links)),
      m_widgets(WidgetWiringOf(*this, links))
{
    jassert(links.prompts != nullptr);
    m_conversation.UseSettings(m_settingsLink.get());
    // The conversation is given the address of a member of the bar, so m_blockQueries must stay in
    // place while the conversation may use it.
    m_conversation.SetBlockValueQueries(&m_blockQueries);
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& entry) { ShowStatusValue(entry); });
    m_conversation.Replies().getInteger.Register(
        [this](const comm::ParamValueEntry& entry) { ShowGlobalIndex(entry); });
    // One effect ID for each status slot, in slot order: slots 0 and 1 follow the two amps, 58 and
    // 59, and the last two slots share ID 1.
    const juce::uint16 statusEffects[kStatusCount] = { 58, 59, 2, 1, 1 };
    for (size_t i = 0; i < m_status.size(); ++i)
    {
        m_status[i].poll.effectId = statusEffects[i];
        m_status[i].poll.state.limit = 3000;
    }
}

ControlUnitContent::~ControlUnitContent() = default;

void ControlUnitContent::InitializeSkinComponents()
{
    m_widgets.WalkSkinSection([](const juce::String&) { return true; }, {});
    LookUpTickWidgets();
    UpdateSceneButtons();

    if (auto* arrow = FindWidget("labelSnapshotArrow"))
        if (auto* snapshot = FindWidget("btnSnapshot"))
            arrow->toBehind(snapshot);
    if (auto* led = FindWidget("ledSave"))
        if (auto* save = FindWidget("btnSave"))
        {
            // As a child of the save button the lamp is placed relative to that button's corner,
            // and moves and hides with it.
            removeChildComponent(led);
            save->addAndMakeVisible(led);
        }

    setSize(kWidth, kHeight);
    m_unscaledBounds = getBounds();
    addChildComponent(m_bubble);
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    SetCpuLoad(0.0f);
    // Text mode with an empty string blanks the label instead of describing a device.
    SetDeviceText(true, {});
    UpdateToolButtons();
    EnableControls(false);
}

void ControlUnitContent::paint(juce::Graphics& g)
{
    m_widgets.PaintBackground(g, getAlpha());
    if (m_dropOutlineShown)
        skin::DrawDashedRectangle(g, m_dropOutline.expanded(2), m_widgets.GetDropColour(), 0.5f);
}
}
