/*
 * Builds the bar's widgets from the skin's "ControlUnitSkin" section and paints what lies behind
 * them. WalkSkinSection picks the entries, BuildWidget turns each into a component or into stored
 * drawing data, and AddWidget takes ownership and hooks up the listener. Components are kept by
 * name in m_widgets, while scene buttons, panels and slots have stores of their own, which paint
 * and CreateSceneButtons read. Entries are handled in the order of the skin, which matters where
 * one uses data left by another.
 */
#include "app/KvGlobalConfiguration.h"
#include "commands/NexoCommandTarget.h"
#include "comm/engine/MidiProcessing.h"
#include "controls/LUMLabelComponent.h"
#include "controls/LUMLedComponent.h"
#include "controls/LUMMeter.h"
#include "controls/LabelBuilder.h"
#include "controls/LedBuilder.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/readout/EditFieldProps.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "mainwindow/controlbar/ControlBarWidgets.h"
#include "mainwindow/controlbar/ControlUnitContent.h"
#include "paramctrl/PositionedImage.h"
#include "skin/DrawDashedRectangle.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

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
    return context;
}

std::unique_ptr<device::DeviceSettingsLink> SettingsLinkOf(app::KvGlobalConfiguration* settings)
{
    if (settings == nullptr)
        return nullptr;
    return std::make_unique<device::DeviceSettingsLink>(*settings);
}

// Null stands both for no skin and for a skin without this section; the walk then builds nothing.
const juce::XmlElement* FindBarSection(const skin::SkinManager* skin)
{
    return skin != nullptr ? skin->FindSection("ControlUnitSkin") : nullptr;
}

const app::Clock& ClockOf(const ControlBarLinks& links)
{
    return links.clock != nullptr ? *links.clock : app::Clock::System();
}

// What may be typed into one readout and how it behaves. A tooltipCommand of 0 means that the
// field gets no tooltip from a command.
struct FieldRestriction
{
    const char* name;
    int tooltipCommand;
    bool wheel;
    int maxLength;
    const char* characters; // null: the printable ASCII characters
};

// Looked up by widget name. The scene number accepts the letter s in either case beside the digits
// 0 to 8, so "S3" can be typed as well as "3".
constexpr FieldRestriction kFieldRestrictions[] = {
    { "editPresetNumber", 1122, true, 4, "0123456789" }, { "editPresetName", 1108, false, 31, nullptr },
    { "editSceneNumber", 2402, true, 3, "sS012345678" }, { "editSceneName", 2401, false, 31, nullptr },
    { "editTempo", 0, false, 3, "0123456789" },
};
}

ControlUnitContent::ControlUnitContent(const ControlBarLinks& links)
    : KvComponentComm(BarCommContext(links)), m_links(links),
      m_prompts(links.prompts != nullptr ? *links.prompts : app::UiPrompts::System()),
      m_settingsLink(SettingsLinkOf(links.settings)), m_blocks(device::CounterSupportOf(links.device), ClockOf(links))
{
    m_context.settings = m_settingsLink.get();
    // This hands over the address of a member, which has to live as long as the base class may put
    // queries in it.
    SetBlockValueQueries(&m_blockQueries);
    // One effect ID for each status slot, in slot order; the last two slots both carry ID 1.
    const juce::uint16 statusEffects[kStatusCount] = { 58, 59, 2, 1, 1 };
    for (size_t i = 0; i < m_status.size(); ++i)
    {
        m_status[i].poll.effectId = statusEffects[i];
        m_status[i].poll.state.limit = 3000;
    }
}

// Takes the bar off the lists of its widgets while they still exist, so that no change message can
// reach a bar that is being destroyed. Widgets the bar never listened to are covered too, since
// JUCE ignores the removal of a listener that is not registered.
ControlUnitContent::~ControlUnitContent()
{
    for (auto& entry : m_widgets)
        if (auto* broadcaster = dynamic_cast<juce::ChangeBroadcaster*>(entry.second.get()))
            broadcaster->removeChangeListener(this);
    for (auto& button : m_sceneButtons)
        if (button != nullptr)
            button->removeChangeListener(this);
}

void ControlUnitContent::InitializeSkinComponents()
{
    // With no prefix and a filter that accepts every name, the whole section is built.
    WalkSkinSection([](const juce::String&) { return true; }, {});

    if (auto* arrow = FindWidget("labelSnapshotArrow"))
        if (auto* snapshot = FindWidget("btnSnapshot"))
            arrow->toBehind(snapshot);
    if (auto* led = FindWidget("ledSave"))
        if (auto* save = FindWidget("btnSave"))
        {
            // From here on the lamp is a child of the save button, not of the bar, although
            // m_widgets still owns it. RemoveWidget allows for this.
            removeChildComponent(led);
            save->addAndMakeVisible(led);
        }

    setSize(kWidth, kHeight);
    m_unscaledBounds = getBounds();
    addChildComponent(m_bubble);
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    SetCpuLoad(0.0f);
    SetDeviceText(true, {});
    UpdateToolButtons();
    EnableControls(false);
}

// Builds the entries whose names pass the filter. With a prefix, only names that start with it
// count, and it is cut off first: "markII_editPresetName" is built as "editPresetName" and so
// takes the place of the standard field. With an empty prefix names are used as they stand.
void ControlUnitContent::WalkSkinSection(const NameFilter& filter, const juce::String& prefix)
{
    const auto* section = FindBarSection(m_links.skin);
    if (section == nullptr)
        return;
    for (const auto* widget : section->getChildIterator())
    {
        if (!widget->hasTagName("Widget"))
            continue;
        auto name = widget->getStringAttribute("name");
        if (prefix.isNotEmpty())
        {
            if (!name.startsWith(prefix))
                continue;
            name = name.substring(prefix.length());
        }
        if (filter(name))
            BuildWidget(*widget, name);
    }
}

// Takes over the component and files it under its name; a null component is ignored, so callers
// may pass on a failed creation. A widget of the same name is destroyed first, which means that
// pointers to it from FindWidget must be looked up again.
void ControlUnitContent::AddWidget(const juce::String& name, std::unique_ptr<juce::Component> component, bool visible)
{
    if (component == nullptr)
        return;
    RemoveWidget(name);
    // The scale is adopted before the component joins the bar and becomes visible.
    if (auto* resizable = dynamic_cast<skin::LUMResizableComponent*>(component.get()))
        resizable->AdoptScaleOf(*this);
    // Adding without showing lets a hidden widget stay hidden; setVisible then decides.
    addChildComponent(*component);
    component->setVisible(visible);
    if (auto* broadcaster = dynamic_cast<LUMEffectParam*>(component.get()))
        broadcaster->addChangeListener(this);
    m_widgets[name] = std::move(component);
}

// Unhooks the listener, detaches the component and destroys it. Names that are not in the map are
// ignored.
void ControlUnitContent::RemoveWidget(const juce::String& name)
{
    const auto found = m_widgets.find(name);
    if (found == m_widgets.end())
        return;
    if (auto* broadcaster = dynamic_cast<LUMEffectParam*>(found->second.get()))
        broadcaster->removeChangeListener(this);
    // The parent is asked of the component because it may not be the bar: "ledSave" sits inside
    // "btnSave".
    if (auto* parent = found->second->getParentComponent())
        parent->removeChildComponent(found->second.get());
    // The map holds the only ownership, so this destroys the widget.
    m_widgets.erase(found);
}

juce::Component* ControlUnitContent::FindWidget(const juce::String& name) const
{
    const auto found = m_widgets.find(name);
    return found != m_widgets.end() ? found->second.get() : nullptr;
}

// Returns null for an index outside the array and also for a button that has not been built, so
// callers have one test to make.
LUMPaintedButton* ControlUnitContent::GetSceneButton(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_sceneButtons.size()))
        return nullptr;
    return m_sceneButtons[static_cast<size_t>(index)].get();
}

// Does nothing unless the command target is of the expected type and the widget can carry a
// tooltip. An empty text leaves the present tooltip as it is.
void ControlUnitContent::SetTooltipFromCommand(juce::Component& widget, int commandId)
{
    auto* target = dynamic_cast<commands::NexoCommandTarget*>(m_links.commandTarget);
    auto* client = dynamic_cast<juce::SettableTooltipClient*>(&widget);
    if (target == nullptr || client == nullptr)
        return;
    juce::String text;
    target->GetCommandTooltip(commandId, text);
    if (text.isNotEmpty())
        client->setTooltip(text);
}

// The definition found for the name decides what is built, not anything in the XML entry. Names
// without a definition are skipped, and a creation that fails simply leaves the widget out.
void ControlUnitContent::BuildWidget(const juce::XmlElement& widget, const juce::String& name)
{
    const auto* def = FindBarWidget(name);
    if (def == nullptr)
        return;
    const bool visible = !def->hidden;
    switch (def->kind)
    {
        // The background never becomes a child component; paint draws it beneath everything else.
        case BarWidgetKind::Background: m_background = paramctrl::ApplyPositionedImage(m_links.skin, &widget); break;
        case BarWidgetKind::Image:
            AddWidget(name, paramctrl::ApplyPositionedImage(m_links.skin, &widget), visible);
            break;
        case BarWidgetKind::Ignored: break;
        case BarWidgetKind::PaintedButton:
        {
            controls::PaintedButtonProps props;
            controls::ReadPaintedButtonProps(m_links.skin, &widget, props);
            auto button = CreatePaintedButton(props);
            if (button == nullptr)
                break;
            // This button flips its own toggle state when clicked; the other painted buttons are
            // left as they were created.
            if (name == "btnFcMasking")
                button->setClickingTogglesState(true);
            if (juce::StringArray { "btnTuner", "btnSnapshot", "btnSave", "btnQuickBuild", "btnBlockInfo" }.contains(
                    name))
                SetTooltipFromCommand(*button, def->commandId);
            AddWidget(name, std::move(button), visible);
            break;
        }
        case BarWidgetKind::DrawableButton:
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(m_links.skin, &widget, props);
            auto button = CreateDrawableButton(props);
            if (button == nullptr)
                break;
            // Clicking such a button must not pull the keyboard focus to it.
            button->setWantsKeyboardFocus(false);
            button->addListener(this);
            if (name == "btnPresetUp" || name == "btnPresetDown")
                SetTooltipFromCommand(*button, def->commandId);
            AddWidget(name, std::move(button), visible);
            break;
        }
        case BarWidgetKind::Label:
        case BarWidgetKind::ClickableLabel:
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_links.skin, &widget, props);
            auto label = controls::CreateLabel(props);
            if (label == nullptr)
                break;
            // Both label kinds are built alike and differ only in whether they report clicks.
            label->notifyOnClick = def->kind == BarWidgetKind::ClickableLabel;
            if (name == "labelSnapshotArrow")
                label->setAlwaysOnTop(true);
            // The two amp labels get the same component name, but their map keys still tell them
            // apart.
            if (name == "labelInfoAmp1" || name == "labelInfoAmp2")
                label->setName("AmpInfoPopopLauncher");
            AddWidget(name, std::move(label), visible);
            break;
        }
        case BarWidgetKind::Readout: CreateFieldReadout(widget, name); break;
        case BarWidgetKind::SceneButtons: CreateSceneButtons(widget); break;
        case BarWidgetKind::BubbleStyle: ReadBubbleStyle(widget); break;
        case BarWidgetKind::DropColour: m_dropColour = skin::GetSkinColour(widget.getStringAttribute("color")); break;
        case BarWidgetKind::Led:
        {
            auto led = controls::BuildLedFromWidget(m_links.skin, &widget, name);
            if (led == nullptr)
                break;
            // A lamp starts unlit, since enabled means lit. It also lets clicks through, without
            // which the save lamp would block part of the button it lies on.
            led->setEnabled(false);
            led->setInterceptsMouseClicks(false, false);
            AddWidget(name, std::move(led), visible);
            break;
        }
        case BarWidgetKind::Meter:
        {
            controls::MeterProps props;
            controls::ReadMeterProps(&widget, props);
            // No null check is needed here because AddWidget ignores an empty pointer.
            AddWidget(name, controls::CreateMeter(props), visible);
            break;
        }
        // Panels and slots are only stored as drawing data; paint reads them by name.
        case BarWidgetKind::Panel: controls::ReadPanelProps(&widget, m_panels[name]); break;
        case BarWidgetKind::SlotPanel: controls::ReadSlotPanelProps(&widget, m_slots[name]); break;
    }
}

// Creates an editable readout and applies the row of kFieldRestrictions that matches its name. A
// name without a row keeps the behaviour it was created with.
void ControlUnitContent::CreateFieldReadout(const juce::XmlElement& widget, const juce::String& name)
{
    controls::EditFieldProps props;
    controls::ReadEditFieldProps(m_links.skin, &widget, props);
    auto readout = controls::CreateReadout(props);
    if (readout == nullptr)
        return;
    for (const auto& field : kFieldRestrictions)
    {
        if (name != field.name)
            continue;
        if (field.tooltipCommand != 0)
            SetTooltipFromCommand(*readout, field.tooltipCommand);
        readout->wheelEditing = field.wheel;
        readout->SetInputRestrictions(field.maxLength, field.characters != nullptr ? juce::String(field.characters)
                                                                                   : controls::PrintableAscii());
    }
    if (name == "editTempo")
    {
        // With digits only and a length of 3 the tempo can be typed from 0 to 999.
        readout->numericEntry.allowDecimal = false;
        readout->numericEntry.allowSign = false;
    }
    // Readouts are always shown; the hidden flag of the definition is not used for them.
    AddWidget(name, std::move(readout), true);
}

// Builds the eight scene buttons from one skin entry, in two rows of four. It can run again: old
// buttons are unhooked and replaced one by one.
void ControlUnitContent::CreateSceneButtons(const juce::XmlElement& widget)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_links.skin, &widget, props);
    // The spacing comes from the "slotSceneButton" entry, which must therefore stand earlier in
    // the skin section. If it has not been read, both steps are 0 and the buttons all lie at the
    // origin.
    const auto slot = m_slots.find("slotSceneButton");
    const int dx = slot != m_slots.end() ? slot->second.deltaX : 0;
    const int dy = slot != m_slots.end() ? slot->second.deltaY : 0;
    const auto origin = props.bounds.getPosition();
    for (int i = 0; i < 8; ++i)
    {
        auto& button = m_sceneButtons[static_cast<size_t>(i)];
        if (button != nullptr)
        {
            // The assignment further down destroys the old button, so the listener and the parent
            // have to let go of it first.
            button->removeChangeListener(this);
            removeChildComponent(button.get());
        }
        // For i = 5 the column is 5 % 4 = 1 and the row 5 / 4 = 1, which places the sixth button
        // one step right and one step down from the first.
        props.bounds.setPosition(origin.x + (i % 4) * dx, origin.y + (i / 4) * dy);
        button = CreatePaintedButton(props);
        if (button == nullptr)
            continue;
        button->setToggleable(true);
        // Scenes count from 0 in the device's state but from 1 in these names, so index 0 becomes
        // "1" and "Scene 1".
        button->SetParamName(juce::String(i + 1));
        button->SetDisplayName("Scene " + juce::String(i + 1));
        button->addChangeListener(this);
        addAndMakeVisible(*button);
    }
    // New buttons start without a toggle state, so the current scene is shown on them straight
    // away.
    UpdateSceneButtons();
}

void ControlUnitContent::ReadBubbleStyle(const juce::XmlElement& widget)
{
    // If the skin has no such typeface, the font set before stays in use.
    if (m_links.skin != nullptr)
        if (auto typeface = m_links.skin->GetTypeface(widget.getStringAttribute("font")))
            m_bubbleStyle.font = juce::Font(typeface);
    m_bubbleStyle.fontSize = static_cast<float>(widget.getDoubleAttribute("fontSize", 0.0));
    // Height and weight are set after the typeface, because assigning a new Font would discard
    // them.
    m_bubbleStyle.font.setHeight(m_bubbleStyle.fontSize);
    m_bubbleStyle.font.setBold(widget.getIntAttribute("fontBold") != 0);
    // The text is read as hexadecimal with the alpha in the top byte: "ff202020" is opaque dark
    // grey, while "202020" has an alpha of 0 and would be invisible.
    m_bubbleStyle.textColour =
        juce::Colour(static_cast<juce::uint32>(widget.getStringAttribute("fontColor").getHexValue64()));
    m_bubbleStyle.backgroundColour =
        juce::Colour(static_cast<juce::uint32>(widget.getStringAttribute("backgroundColor").getHexValue64()));
    m_bubbleStyle.popTimeMs = widget.getIntAttribute("bubblePopTime", 0);
}

// Draws from back to front: the background, the three field panels, the slots under the scene
// buttons, the single slots, and the drop outline last so that nothing painted here covers it.
// Entries the skin did not give are skipped.
void ControlUnitContent::paint(juce::Graphics& g)
{
    if (m_background != nullptr)
        m_background->draw(g, getAlpha());
    for (const char* name : { "fieldPreset", "fieldScene", "fieldInfo" })
        if (const auto found = m_panels.find(name); found != m_panels.end())
            controls::PaintSkinPanel(g, found->second);
    if (const auto found = m_slots.find("slotSceneButton"); found != m_slots.end())
    {
        // A copy is moved from cell to cell, so the stored slot keeps its origin for the next
        // paint.
        auto slot = found->second;
        const auto origin = slot.bounds.getPosition();
        for (int i = 0; i < 8; ++i)
        {
            // The same four-column grid as in CreateSceneButtons, which keeps each slot beneath
            // its button.
            slot.bounds.setPosition(origin.x + static_cast<float>((i % 4) * slot.deltaX),
                                    origin.y + static_cast<float>((i / 4) * slot.deltaY));
            controls::PaintSkinSlotPanel(g, slot);
        }
    }
    for (const char* name : { "slotSnapshot", "slotSave", "slotDivider" })
        if (const auto found = m_slots.find(name); found != m_slots.end())
            controls::PaintSkinSlotPanel(g, found->second);
    // The outline is drawn 2 pixels outside the target on each side, so 40 by 20 becomes 44 by 24.
    if (m_dropOutlineShown)
        skin::DrawDashedRectangle(g, m_dropOutline.expanded(2), m_dropColour, 0.5f);
}
}
