/*
 * Implements one row of the scene manager: a scene button, a name, a menu arrow, and a bypass
 * button and channel box per column. Clicks send messages to the device, and the widgets' bypass
 * and channel states follow from the replies registered in the constructor. SetColumnBlock binds a
 * column to a block, after which UpdateFromDevice fills its channel items and polls its values. It
 * has to be called repeatedly, since it also drives the conversation's transactions.
 */
#include "setlists/scenes/SceneControl.h"
#include "app/AppCommandIds.h"
#include "app/Clock.h"
#include "appui/ClipboardText.h"
#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "setlists/scenes/SceneMessageEncoding.h"

namespace setlists
{
namespace
{
const juce::String kPrintableAscii = [] {
    juce::String text;
    for (juce::juce_wchar c = 0x20; c <= 0x7E; ++c)
        text += juce::String::charToString(c);
    return text;
}();
}

SceneControl::SceneControl(const SceneRowLinks& links, const SceneRowSkin& look, std::uint32_t scene)
    : m_conversation(appui::CommContextOf(links)), m_links(links), m_look(look), m_scene(scene)
{
    jassert(scene < kSceneCount);
    // The handlers capture this and touch the widgets, which BuildWidgets creates further down, so
    // no reply may be delivered before the constructor is done.
    m_conversation.Replies().sceneChannelOf.Register(
        [this](juce::uint32 effectId, juce::uint32 channel) { ShowChannel(effectId, channel); });
    m_conversation.Replies().sceneBypassOf.Register(
        [this](juce::uint32 effectId, juce::uint32 state) { ShowBypass(effectId, state); });
    m_conversation.Replies().modifierOf.Register(
        [this](juce::uint32 effectId, juce::uint32, juce::uint32 state) { ShowModifier(effectId, state); });
    setSize(m_look.width, m_look.height);
    BuildWidgets();
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
}

SceneControl::~SceneControl()
{
    // The device holds a plain pointer to this listener, so the row must leave the list before it
    // is destroyed.
    if (m_links.device != nullptr)
        m_links.device->removeChangeListener(this);
}

void SceneControl::BuildWidgets()
{
    // Scenes count from 0 inside and from 1 on screen: scene 0 shows "1".
    m_sceneButton = std::make_unique<juce::TextButton>(juce::String(m_scene + 1));
    m_sceneButton->setBounds(m_look.Of("btnScene"));
    m_sceneButton->setWantsKeyboardFocus(false);
    m_sceneButton->setColour(juce::TextButton::buttonOnColourId, m_look.currentSceneColour);
    // The highlight is put back to what SetCurrentScene last set, so a click alone does not mark
    // the scene as current. The command ids of the scenes must be consecutive, because the scene
    // number is added to the first one.
    m_sceneButton->onClick = [this] {
        m_sceneButton->setToggleState(m_isCurrent, juce::dontSendNotification);
        if (m_links.performCommand)
            m_links.performCommand(app::cmd::kChooseScene1 + static_cast<int>(m_scene < kSceneCount ? m_scene : 0));
    };
    addAndMakeVisible(*m_sceneButton);

    m_arrow = std::make_unique<MenuArrow>();
    m_arrow->colour = m_look.arrowColour;
    m_arrow->setBounds(m_look.Of("labelSceneArrow"));
    m_arrow->onClick = [this] { ShowSceneMenu(); };
    addAndMakeVisible(*m_arrow);

    m_name = std::make_unique<juce::Label>("labelName");
    m_name->setComponentID("scenes.name." + juce::String(m_scene));
    m_name->setBounds(m_look.Of("labelName"));
    // A double click starts editing, a single click does not, and losing the focus keeps the typed
    // text instead of discarding it.
    m_name->setEditable(false, true, false);
    m_name->setFont(m_look.name.font);
    m_name->setColour(juce::Label::textColourId, m_look.name.colour);
    m_name->setColour(juce::Label::backgroundWhenEditingColourId, m_look.nameEditBackground);
    m_name->setColour(juce::Label::textWhenEditingColourId, m_look.nameEditText);
    // The label makes a new editor for each edit, so the length and character limits have to be
    // applied every time one opens.
    m_name->onEditorShow = [this] {
        if (auto* editor = m_name->getCurrentTextEditor())
        {
            appui::GuardTextInput(*editor, kTypedSceneNameLength, kPrintableAscii);
            // The name being typed stays where the name was shown, not at the top of its row.
            editor->setJustification(m_name->getJustificationType());
        }
    };
    m_name->onTextChange = [this] { NameEdited(); };
    addAndMakeVisible(*m_name);

    for (size_t c = 0; c < kSceneColumnCount; ++c)
    {
        auto bypass = std::make_unique<juce::TextButton>("Bypass");
        bypass->setBounds(m_look.Of("btnBypass" + juce::String(c + 1)));
        bypass->setWantsKeyboardFocus(false);
        bypass->setColour(juce::TextButton::buttonOnColourId, m_look.bypassOnColour);
        // Stays disabled until SetColumnBlock binds a block that accepts bypass messages.
        bypass->setEnabled(false);
        // Lets this row's mouseUp see the button's mouse events, which is how a right click
        // reaches the modifier editor.
        bypass->addMouseListener(this, false);
        // The button is first set to the last known bypass value, then the change is requested. It
        // turns over only when ShowBypass takes a reply, so a click that sends nothing leaves no
        // false state behind.
        bypass->onClick = [this, c] {
            m_bypassButtons[c]->setToggleState(m_columns[c].bypass.value != 0, juce::dontSendNotification);
            ToggleBypass(static_cast<int>(c));
        };
        addAndMakeVisible(*bypass);
        m_bypassButtons[c] = std::move(bypass);

        auto channel = std::make_unique<juce::ComboBox>("ddChannel" + juce::String(c + 1));
        channel->setBounds(m_look.Of("ddChannel" + juce::String(c + 1)));
        channel->setWantsKeyboardFocus(false);
        channel->onChange = [this, c] {
            // Item ids are the channel plus 1, because 0 means that nothing is selected: id 3
            // sends channel 2.
            const int id = m_channelBoxes[c]->getSelectedId();
            if (id > 0)
                SendChannel(m_scene, m_columns[c].effectId, static_cast<std::uint32_t>(id - 1));
        };
        addAndMakeVisible(*channel);
        m_channelBoxes[c] = std::move(channel);
    }
}

void SceneControl::SetCurrentScene(bool isCurrent)
{
    m_isCurrent = isCurrent;
    m_sceneButton->setToggleState(isCurrent, juce::dontSendNotification);
}

void SceneControl::paint(juce::Graphics& g)
{
    // Numbering starts at 0, so the second, fourth and further even rows on screen get the fill.
    if (m_scene % 2 == 1)
        g.fillAll(m_look.oddRowColour);
}

void SceneControl::Send(const SceneMessage& message)
{
    juce::MidiMessage encoded;
    // A message that cannot be encoded is dropped without notice to the caller.
    if (EncodeSceneMessage(m_conversation.GetCodec(), message, encoded))
        m_conversation.SendMessage(encoded);
}

void SceneControl::SendBypass(std::uint32_t scene, std::uint32_t effectId, std::uint32_t state)
{
    // SetColumnBlock disables the button by the same test; this one also covers other callers.
    if (IsBypassRefused(m_conversation.GetCodec().model, effectId))
        return;
    Send(BypassMessage(Row(), scene, effectId, state));
}

void SceneControl::SendChannel(std::uint32_t scene, std::uint32_t effectId, std::uint32_t channel)
{
    Send(ChannelMessage(Row(), scene, effectId, channel));
}

void SceneControl::ToggleBypass(int column)
{
    jassert(static_cast<size_t>(column) < m_columns.size());
    const auto& bound = m_columns[static_cast<size_t>(column)];
    // While a modifier controls the bypass, the click ends in a message and nothing is sent. The
    // value comes from the latest ShowModifier reply.
    if (bound.modifier.value != 0)
    {
        if (m_links.prompts != nullptr)
            m_links.prompts->ShowMessage(
                app::UiPrompts::Icon::Info, "Scene Manager",
                "This block's Bypass parameter is currently controlled by a modifier. Scene bypass states will "
                "have no effect until this modifier is removed.",
                this);
        return;
    }
    // Sends the opposite of the last known value: 0 asks for 1, and any other value asks for 0.
    SendBypass(m_scene, bound.effectId, bound.bypass.value == 0 ? 1u : 0u);
}

void SceneControl::mouseUp(const juce::MouseEvent& e)
{
    // Plain releases are left to the buttons' onClick. The row's own mouse events arrive here too,
    // which is why the component is compared with each button.
    if (!e.mods.isPopupMenu())
        return;
    for (size_t c = 0; c < kSceneColumnCount; ++c)
        if (e.eventComponent == m_bypassButtons[c].get())
            EditBypassModifier(static_cast<int>(c));
}

void SceneControl::EditBypassModifier(int column)
{
    jassert(static_cast<size_t>(column) < m_columns.size());
    const auto& bound = m_columns[static_cast<size_t>(column)];
    // Blocks without a bypass parameter have nothing to attach a modifier to.
    if (bound.bypassParameter == kNoBypassParameter || !m_links.editModifier)
        return;
    const auto effectId = static_cast<std::uint16_t>(bound.effectId);
    m_links.editModifier(effectId, static_cast<std::uint16_t>(bound.bypassParameter),
                         panelkit::EditModifierTitle(effectId, {}));
}

void SceneControl::SetColumnBlock(int column, std::uint32_t effectId)
{
    jassert(static_cast<size_t>(column) < m_columns.size());
    auto& bound = m_columns[static_cast<size_t>(column)];
    bound.effectId = effectId;
    bound.bypassParameter = BypassParameterOf(effectId);
    // A count of 0 marks the channel box as unfilled, so FillChannelItems builds it for the new
    // block on a later update.
    bound.channelCount = 0;
    // Clearing the pending flags keeps a query still open for the previous block from holding back
    // those for the new one.
    bound.bypass.pending = false;
    bound.modifier.pending = false;
    bound.channel.pending = false;
    // Refused blocks (controllers, mixers, analyzers, feedback sends, MIDI) keep a disabled bypass button:
    // their clicks would send nothing.
    m_bypassButtons[static_cast<size_t>(column)]->setEnabled(
        effectId != 0 && !IsBypassRefused(m_conversation.GetCodec().model, effectId));
    auto& box = *m_channelBoxes[static_cast<size_t>(column)];
    box.clear(juce::dontSendNotification);
}

void SceneControl::FillChannelItems(int column)
{
    jassert(static_cast<size_t>(column) < m_columns.size());
    auto& bound = m_columns[static_cast<size_t>(column)];
    // Runs on each update but does its work once per binding, because a nonzero count stops it.
    if (bound.effectId == 0 || bound.channelCount != 0 || m_links.device == nullptr)
        return;
    device::BlockStateRecord state;
    // When the preset has no state for the block yet, the count stays 0 and the next update tries
    // again.
    if (!m_links.device->CurrentPreset().GetBlockState(static_cast<juce::uint16>(bound.effectId), state)
        || state.ChannelCount() == 0)
        return;
    // At most four items, A to D: a block reporting 6 channels gets 4, one with 2 gets A and B.
    bound.channelCount = juce::jmin(4u, state.ChannelCount());
    // Clearing the box drops its selection, so the channel is made free to be asked for again.
    bound.channel.pending = false;
    auto& box = *m_channelBoxes[static_cast<size_t>(column)];
    box.clear(juce::dontSendNotification);
    for (std::uint32_t i = 0; i < bound.channelCount; ++i)
        box.addItem(juce::String::charToString(static_cast<juce::juce_wchar>('A' + i)), static_cast<int>(i + 1));
}

void SceneControl::Poll(SceneColumn& column, juce::uint32 nowMs)
{
    // Each value has its own pending state, so a late answer to one query does not hold up the
    // other two. Marking comes before sending, so a reply handled during the send would not be
    // overwritten by the mark.
    if (!column.channel.IsPending(nowMs))
    {
        column.channel.MarkRequested(nowMs);
        Send(ChannelQuery(m_scene, column.effectId));
    }
    if (!column.bypass.IsPending(nowMs))
    {
        column.bypass.MarkRequested(nowMs);
        Send(BypassQuery(m_scene, column.effectId));
    }
    if (column.bypassParameter != kNoBypassParameter && !column.modifier.IsPending(nowMs))
    {
        column.modifier.MarkRequested(nowMs);
        Send(ModifierQuery(column.effectId, column.bypassParameter));
    }
}

void SceneControl::UpdateFromDevice(bool presetShown, juce::uint32 nowMs, juce::uint32 pollIntervalMs)
{
    // A hidden row, or one whose preset is not shown, stops filling and polling, but its
    // transactions below are still processed.
    if (presetShown && isVisible())
    {
        for (int c = 0; c < kSceneColumnCount; ++c)
            FillChannelItems(c);
        // An interval of 0 turns polling off. Otherwise more than the interval must have passed:
        // with 500, a difference of 500 still waits and 501 polls.
        if (pollIntervalMs != 0 && nowMs - m_lastPollMs > pollIntervalMs)
        {
            m_lastPollMs = nowMs;
            for (auto& column : m_columns)
                if (column.effectId != 0)
                    Poll(column, nowMs);
        }
    }
    m_conversation.PollTransactions();
}

void SceneControl::ShowChannel(juce::uint32 effectId, juce::uint32 channel)
{
    // The loop goes on after a match, because several columns may show the same block.
    for (size_t c = 0; c < kSceneColumnCount; ++c)
        if (m_columns[c].effectId == effectId)
        {
            m_columns[c].channel.TakeReply(static_cast<std::int32_t>(channel));
            // Without a notification, onChange does not run and the reported channel is not sent
            // back to the device.
            m_channelBoxes[c]->setSelectedId(static_cast<int>(channel) + 1, juce::dontSendNotification);
        }
}

void SceneControl::ShowBypass(juce::uint32 effectId, juce::uint32 state)
{
    for (size_t c = 0; c < kSceneColumnCount; ++c)
        if (m_columns[c].effectId == effectId)
        {
            // The stored value is what ToggleBypass inverts on the next click, so it has to change
            // along with the button.
            m_columns[c].bypass.TakeReply(static_cast<std::int32_t>(state));
            m_bypassButtons[c]->setToggleState(state != 0, juce::dontSendNotification);
        }
}

void SceneControl::ShowModifier(juce::uint32 effectId, juce::uint32 state)
{
    for (size_t c = 0; c < kSceneColumnCount; ++c)
        if (m_columns[c].effectId == effectId)
        {
            // A nonzero state makes ToggleBypass refuse clicks from now on; the tooltip shows the
            // same state.
            m_columns[c].modifier.TakeReply(static_cast<std::int32_t>(state));
            m_bypassButtons[c]->setTooltip(state != 0 ? "Bypass - Modifier Enabled" : "Bypass - Modifier Disabled");
        }
}

void SceneControl::ShowName(const juce::String& name)
{
    // An update during editing is skipped, so it cannot replace the text being typed.
    if (m_name->isBeingEdited())
        return;
    // A notification here would run NameEdited and write the shown name back to the device.
    m_name->setText(name, juce::dontSendNotification);
}

void SceneControl::NameEdited()
{
    if (m_links.device != nullptr)
        m_links.device->SetSceneName(m_scene, m_name->getText().trim());
}

void SceneControl::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_links.device == nullptr || source != m_links.device)
        return;
    // The scene menu is blocked while the status reports a started copy or swap of scenes; the
    // next change message with another status enables the arrow again.
    const auto status = m_links.device->Operations().CurrentStatus(nullptr, nullptr);
    m_arrow->setEnabled(status != kCopySceneStartedStatus && status != kSwapScenesStartedStatus);
}
}
