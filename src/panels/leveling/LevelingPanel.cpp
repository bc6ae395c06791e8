/*
 * Shows the output levels and turns the user's changes into device requests. The constructor
 * registers the reply handlers and reads the skin once; Fill then picks a layout and rebuilds the
 * controls for the device at hand. A change enters through ParamValueChanged or ParamActed and
 * leaves through SendChange, while a reply finds its control through FindControl and updates it in
 * place. The panel sends no polls itself: the visit does that, using the controls, block set and
 * time stamps kept here.
 */
#include "panels/leveling/LevelingPanel.h"
#include "app/GuardedXml.h"
#include "app/AppCommandIds.h"
#include "appui/PanelCommContext.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/LedBuilder.h"
#include "controls/ParamChangeCode.h"
#include "controls/ParamUnitText.h"
#include "controls/knobs/KnobMaths.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "effects/EffectManager.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include "skin/SkinManager.h"

namespace panels::leveling
{
namespace
{
constexpr int kSavePresetCommand = app::cmd::kSavePreset;
constexpr int kControlsTop = 28;
const juce::Colour kBackground { 0xFF2A2A2A };

const app::Clock& LevelingClockOf(const LevelingLinks& links)
{
    return links.clock != nullptr ? *links.clock : app::Clock::System();
}

// The units a value text names, in the order they are looked for.
juce::uint32 UnitOfText(const juce::String& text)
{
    // The first match wins, so where one unit's text is part of another's, the order of this list
    // decides.
    for (const juce::uint32 unit : { 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 10u, 14u })
        if (text.contains(ParamUnitText(unit)))
            return unit;
    return 0;
}
}

LevelingPanel::LevelingPanel(const LevelingLinks& links)
    : m_conversation(appui::CommContextOf(links)), m_links(links),
      m_blocks(device::CounterSupportOf(links.device), LevelingClockOf(links))
{
    m_conversation.SetBlockValueQueries(&m_blockQueries);
    // The three value replies carry the same entry type, so one handler serves them all.
    const auto update = [this](const comm::ParamValueEntry& entry) { UpdateFromReply(entry); };
    m_conversation.Replies().value.Register(update);
    m_conversation.Replies().readValue.Register(update);
    m_conversation.Replies().getInteger.Register(update);
    m_conversation.Replies().modifierOf.Register(
        [this](juce::uint32 effectId, juce::uint32 paramId, juce::uint32 value) {
            ShowModifierState(effectId, paramId, value);
        });
    // The skin comes first because the bounds set next are taken from the layouts it fills;
    // without a skin section they are empty.
    ReadSkin();
    setBounds(m_layouts.standard.panel);
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
}

LevelingPanel::~LevelingPanel()
{
    // The controls go while the panel is still whole, then the lamp ahead of the button that is
    // its parent.
    Empty();
    m_saveLamp.reset();
    m_saveButton.reset();
    m_conversation.CancelPending();
}

void LevelingPanel::ReadSkin()
{
    const auto* skin = m_links.skin;
    const auto* section = skin != nullptr ? skin->FindSection("LevelingPanel") : nullptr;
    if (section == nullptr)
        return;
    // Widgets are taken in the section's order, and the lamp is attached to a button that already
    // exists. btnSave therefore has to precede ledSave, or the lamp gets no parent and stays
    // unseen.
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "btnSave")
        {
            controls::PaintedButtonProps props;
            controls::ReadPaintedButtonProps(skin, widget, props);
            auto button = CreatePaintedButton(props);
            if (button == nullptr)
                continue;
            m_saveButton = std::move(button);
            if (m_links.commandTooltip)
                if (const auto tooltip = m_links.commandTooltip(kSavePresetCommand); tooltip.isNotEmpty())
                    m_saveButton->setTooltip(tooltip);
            m_saveButton->BindListener(this);
            m_saveButton->setComponentID("leveling.save");
            addAndMakeVisible(*m_saveButton);
        }
        else if (name == "ledSave")
        {
            m_saveLamp = controls::BuildLedFromWidget(skin, widget, name);
            if (m_saveLamp == nullptr)
                continue;
            // The lamp starts dark until the visit lights it. It lets the mouse through, so a
            // click on it reaches the Save button below.
            m_saveLamp->setEnabled(false);
            m_saveLamp->setInterceptsMouseClicks(false, false);
            m_saveLamp->setComponentID("leveling.lamp");
            if (m_saveButton != nullptr)
                m_saveButton->addAndMakeVisible(*m_saveLamp);
        }
        else if (name == "slotSave")
            controls::ReadSlotPanelProps(widget, m_saveSlot);
    }
    // Runs after the loop because the standard layout takes over the bounds of the button and slot
    // just built. Without a button its rectangle is empty.
    m_layouts = ReadLevelingLayouts(
        section, m_saveButton != nullptr ? m_saveButton->getBounds() : juce::Rectangle<int>(), m_saveSlot.bounds);
}

void LevelingPanel::Fill(juce::uint8 deviceModel)
{
    m_conversation.GetCodec().model = deviceModel;
    m_pollTimes.values = 0;
    m_pollTimes.meters = 0;
    // Cleared before BuildControls, which adds the blocks of the new controls again through
    // AddControl.
    m_blocks.Clear();
    // Without a device the standard layout is used.
    const bool nam = m_links.device != nullptr && m_links.device->Features().IsNamSupported();
    if (const auto* layout = m_layouts.Choose(nam))
        ApplyLayout(*layout);
    setWantsKeyboardFocus(true);
    setVisible(true);
    // Comes after ApplyLayout, since AddControl offsets the controls by the panel's position.
    BuildControls();
}

void LevelingPanel::ApplyLayout(const LevelingLayout& layout)
{
    setBounds(layout.panel);
    // Painting reads the slot's bounds from m_saveSlot, so they must follow the layout; its other
    // properties stay as the skin gave them.
    m_saveSlot.bounds = layout.saveSlot;
    if (m_saveButton != nullptr)
        m_saveButton->setBounds(layout.saveButton);
    repaint();
}

void LevelingPanel::BuildControls()
{
    // Emptying comes ahead of the early returns, so when something needed is absent the panel
    // shows no controls rather than those of the previous fill.
    Empty();
    if (m_links.layouts == nullptr || m_links.controls == nullptr)
        return;
    const auto* variant = effects::EffectLayoutManager::FindVariant(
        m_links.layouts->FindEffectLayout(kestrel::kBlockTypeOutput1), "LevelingPanel");
    // The name is compared again so that a variant of another name is not used for this panel.
    if (variant == nullptr || !variant->name.equalsIgnoreCase("LevelingPanel"))
        return;
    effects::FirmwareVersion firmware;
    if (m_links.device != nullptr)
        firmware = effects::FirmwareVersion::FromDevice(m_links.device->Identity().firmware.major,
                                                        m_links.device->Identity().firmware.minor);
    const effects::EffectPage* page = nullptr;
    // The first page that suits the firmware wins, and later ones are not looked at. Its controls
    // are then tested one by one, since a fitting page may hold entries for other firmware.
    for (const auto& candidate : variant->pages)
        if (candidate->AppliesTo(firmware))
        {
            page = candidate.get();
            break;
        }
    if (page == nullptr)
        return;
    // Raised before use, so the first component gets 1; JUCE reads 0 as having no explicit order.
    int focusOrder = 0;
    for (const auto& entry : page->controls)
        if (entry != nullptr && entry->AppliesTo(firmware))
            AddControl(m_links.controls->CreateParameterCtrl(kestrel::kEffectIdOutput1, entry.get(), nullptr, false),
                       focusOrder);
}

void LevelingPanel::AddControl(std::unique_ptr<LUMEffectParam> control, int& focusOrder)
{
    if (control == nullptr)
        return;
    // Effect id 0 stands for no block here and stays out of the set the polls consult.
    if (control->effectId != 0)
        m_blocks.Add(control->effectId);
    control->BindListener(this);
    // A control need not be a component. One that isn't gets no place on screen but is still kept
    // and found by FindControl.
    if (auto* component = dynamic_cast<juce::Component*>(control.get()))
    {
        component->setExplicitFocusOrder(++focusOrder);
        if (control->paramId != kNoParam)
            component->setComponentID("leveling.param." + juce::String(control->effectId) + "."
                                      + juce::String(control->paramId));
        // Moves the control from its layout position below the top strip: with the panel at (0,
        // 0), a control at (10, 40) lands at (10, 68).
        component->setTopLeftPosition(component->getPosition() + juce::Point<int>(getX(), getY() + kControlsTop));
        if (auto* knob = dynamic_cast<LUMRotaryKnob*>(control.get()))
            knob->disableMarker = false;
        addAndMakeVisible(component);
    }
    // The vector owns the control and the component tree merely points to it. The move comes last
    // because the code above still uses the pointer.
    m_controls.push_back(std::move(control));
}

void LevelingPanel::Empty()
{
    for (auto& control : m_controls)
    {
        // The listener is detached first, so a change reported while the value editor closes
        // cannot reach SendChange.
        control->BindListener(nullptr);
        control->CloseValueEditor();
        // The child must leave the panel before clear() deletes it, as the panel doesn't own its
        // children.
        if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            removeChildComponent(component);
    }
    m_controls.clear();
}

void LevelingPanel::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(kBackground);
    controls::PaintSkinSlotPanel(g, m_saveSlot);
}

bool LevelingPanel::keyPressed(const juce::KeyPress& key)
{
    const auto character = juce::CharacterFunctions::toLowerCase(key.getTextCharacter());
    // The key code is compared too, because with the command key held the text character may not
    // be an 's'. Returning false below leaves the key to other handlers.
    const bool commandS = key.getModifiers().isCommandDown() && (character == 's' || key.getKeyCode() == 'S');
    if (!commandS || m_links.commandTarget == nullptr)
        return false;
    PerformCommand(kSavePresetCommand);
    return true;
}

void LevelingPanel::PerformCommand(int commandId)
{
    if (m_links.commandTarget == nullptr)
        return;
    juce::ApplicationCommandTarget::InvocationInfo info(commandId);
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    m_links.commandTarget->perform(info);
}

void LevelingPanel::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value)
{
    // Save button and controls share this listener and are told apart by address.
    if (&widget == m_saveButton.get())
        PerformCommand(kSavePresetCommand);
    else
        SendChange(widget, ValueChanged, value);
}

void LevelingPanel::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    // Other actions of the Save button are dropped, since its click arrives as a value change.
    if (&widget != m_saveButton.get())
        SendChange(widget, action, {});
}

void LevelingPanel::SendChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value)
{
    // A label has no parameter to set, so nothing is sent for it. The same holds for a change that
    // yields no request.
    if (control.paramId == kNoParam)
        return;
    const auto request = RequestForControlChange(control, code, value, m_links.effects);
    if (request)
        m_conversation.SetParameter({ control.effectId, control.paramId, request->command, request->value },
                                    request->coalesce, nullptr);
}

LUMEffectParam* LevelingPanel::FindControl(juce::uint32 effectId, juce::uint32 paramId) const
{
    for (const auto& control : m_controls)
    {
        if (control->effectId != effectId)
            continue;
        if (control->paramId == paramId)
            return control.get();
        // A control that sets two parameters answers for the second through its companion, which
        // the caller gets but doesn't own. Without a companion the search goes on.
        if (control->secondaryParamId == paramId && control->SetsTwoParams())
            if (auto* companion = control->GetCompanionParam())
                return companion;
    }
    return nullptr;
}

void LevelingPanel::UpdateFromReply(const comm::ParamValueEntry& entry)
{
    auto* control = FindControl(entry.effectId, entry.parameterId);
    // A reply may name a parameter that has no control here, for instance after a rebuild; it is
    // ignored.
    if (control == nullptr)
        return;
    // The old value must be saved before the next line overwrites it.
    control->storedSecondary = control->storedValue;
    control->storedValue = static_cast<juce::uint16>(entry.integerValue);
    control->valueRequest.Clear();
    control->valueText = entry.text;
    control->SetUnit(UnitOfText(entry.text));
    if (auto* knob = dynamic_cast<LUMRotaryKnob*>(control))
    {
        // A knob in the user's hand isn't moved by replies, which would pull it back to an older
        // value. With a modifier enabled it follows them regardless.
        const bool inUse = knob->dragging || knob->holdPosition != 0;
        if (knob->modifierEnabled != 0 || !inUse)
        {
            // Maps the fraction onto the knob's travel: with angles from -2 to 2, a value of 0.75
            // gives -2 + 0.75 * 4 = 1.
            const float position =
                knob->minAngle + controls::ClampFraction(entry.value) * (knob->maxAngle - knob->minAngle);
            if (!(position == knob->GetAngle()))
            {
                knob->SetAngle(position);
                knob->repaint();
            }
        }
        knob->SetValueText(entry.text);
    }
    else if (auto* meter = dynamic_cast<paramctrl::KvMeterCtrl*>(control))
    {
        // The meter of an output that the preset lacks shows zero whatever the device reports. The
        // cells start at -1, so this also holds until the visit first sets them.
        const bool absent = (entry.effectId == kestrel::kEffectIdOutput1 && m_output1Cell < 0)
                            || (entry.effectId == kestrel::kEffectIdOutput2 && m_output2Cell < 0);
        meter->SetLevel({}, absent ? 0.0f : entry.value);
    }
}

void LevelingPanel::ShowModifierState(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 value)
{
    auto* control = FindControl(effectId, paramId);
    if (control == nullptr)
        return;
    // Reduced to 0 or 1, so that replies of 5 and then 9 don't count as a change and the control
    // is told just when the state flips.
    const juce::uint8 enabled = value != 0 ? 1 : 0;
    if (control->modifierEnabled != enabled)
    {
        control->modifierEnabled = enabled;
        control->OnModifierEnabledChanged();
    }
    // Cleared even when the state is unchanged, because the question has been answered either way.
    control->modifierRequest.Clear();
}
}
