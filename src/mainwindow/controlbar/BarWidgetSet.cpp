/*
 * Turns the entries of the skin's bar section into live components and into the layers painted
 * under them. WalkSkinSection hands each accepted entry to BuildWidget, which finds its definition
 * by name and, by kind, creates a component or stores a drawable, a colour, a style, a panel or a
 * slot. Named components go through AddWidget into m_widgets, which owns them while the bar is
 * only their parent; scene buttons live in an array of their own. Walks add up: a later one
 * replaces the names it builds and leaves the others. The scene buttons take their spacing from a
 * slot stored earlier, so entry order matters.
 */
#include "mainwindow/controlbar/BarWidgetSet.h"
#include "app/GuardedXml.h"
#include "commands/NexoCommandTarget.h"
#include "controls/LUMLabelComponent.h"
#include "controls/LUMLedComponent.h"
#include "controls/LUMMeter.h"
#include "controls/LabelBuilder.h"
#include "controls/LedBuilder.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/readout/EditFieldProps.h"
#include "controls/readout/KestrelReadout.h"
#include "mainwindow/controlbar/ControlBarWidgets.h"
#include "paramctrl/PositionedImage.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace mainwindow
{
namespace
{
// A null skin gives a null section, which WalkSkinSection treats as nothing to build.
const juce::XmlElement* FindBarSection(const skin::SkinManager* skin)
{
    return skin != nullptr ? skin->FindSection("ControlUnitSkin") : nullptr;
}

struct FieldRestriction
{
    const char* name;
    int tooltipCommand;
    bool wheel;
    int maxLength;
    const char* characters; // null: the printable ASCII characters
};

// Keyed by skin name. A tooltipCommand of 0 means that no tooltip is fetched. The scene number
// takes an optional S and the digits 0 to 8 in three characters, enough for "S08".
constexpr FieldRestriction kFieldRestrictions[] = {
    { "editPresetNumber", 1122, true, 4, "0123456789" }, { "editPresetName", 1108, false, 31, nullptr },
    { "editSceneNumber", 2402, true, 3, "sS012345678" }, { "editSceneName", 2401, false, 31, nullptr },
    { "editTempo", 0, false, 3, "0123456789" },
};
}

// Defined here, where LUMPaintedButton is a complete type: the header only forward-declares it,
// and the unique_ptr array must be able to delete it.
BarWidgetSet::~BarWidgetSet() = default;

// The filter and the definition table both see the name without its prefix. With the prefix "x.",
// an entry "x.editTempo" is built as "editTempo" and takes the place of a widget built under that
// name before.
void BarWidgetSet::WalkSkinSection(const NameFilter& filter, const juce::String& prefix)
{
    const auto* section = FindBarSection(m_wiring.skin);
    if (section == nullptr)
        return;
    for (const auto* widget : section->getChildIterator())
    {
        if (!app::HasTag(*widget, "Widget", app::TagCase::ignored))
            continue;
        auto name = widget->getStringAttribute("name");
        if (prefix.isNotEmpty())
        {
            // A prefixed walk passes over the entries without the prefix; a walk with an empty
            // prefix takes names whole.
            if (!name.startsWith(prefix))
                continue;
            name = name.substring(prefix.length());
        }
        if (filter(name))
            BuildWidget(*widget, name);
    }
}

void BarWidgetSet::AddWidget(const juce::String& name, std::unique_ptr<juce::Component> component, bool visible)
{
    // A builder that gave nothing leaves an earlier widget of the same name in place, because this
    // return comes before the removal.
    if (component == nullptr)
        return;
    // Detaches and destroys the earlier widget first, so the bar never holds two children for one
    // name.
    RemoveWidget(name);
    if (auto* resizable = dynamic_cast<skin::LUMResizableComponent*>(component.get()))
        resizable->AdoptScaleOf(*m_wiring.scale);
    component->setComponentID("bar." + name);
    // addChildComponent leaves visibility alone, so the next call alone decides whether the widget
    // shows.
    m_wiring.bar->addChildComponent(*component);
    component->setVisible(visible);
    if (auto* param = dynamic_cast<LUMEffectParam*>(component.get()))
        param->BindListener(m_wiring.params);
    // Moving the unique_ptr does not move the component, so the bar's child pointer stays valid.
    m_widgets[name] = std::move(component);
}

// Erasing destroys the component, so it leaves its parent first. Pointers that FindWidget gave out
// for this name dangle afterwards. An unknown name does nothing.
void BarWidgetSet::RemoveWidget(const juce::String& name)
{
    const auto found = m_widgets.find(name);
    if (found == m_widgets.end())
        return;
    if (auto* parent = found->second->getParentComponent())
        parent->removeChildComponent(found->second.get());
    m_widgets.erase(found);
}

// The pointer is borrowed and lasts until the name is removed or built again. Scene buttons are
// not found here; GetSceneButton gives those.
juce::Component* BarWidgetSet::FindWidget(const juce::String& name) const
{
    const auto found = m_widgets.find(name);
    return found != m_widgets.end() ? found->second.get() : nullptr;
}

// Null for an index out of range and also for a button that was not created.
LUMPaintedButton* BarWidgetSet::GetSceneButton(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_sceneButtons.size()))
        return nullptr;
    return m_sceneButtons[static_cast<size_t>(index)].get();
}

int BarWidgetSet::SceneButtonIndexOf(const LUMEffectParam& widget) const
{
    for (size_t i = 0; i < m_sceneButtons.size(); ++i)
        if (m_sceneButtons[i] != nullptr && &widget == static_cast<const LUMEffectParam*>(m_sceneButtons[i].get()))
            return static_cast<int>(i);
    return -1;
}

// Compares addresses entry by entry. The map holds plain components, so each is cast first; one
// that is no LUMEffectParam casts to null and cannot match.
juce::String BarWidgetSet::NameOf(const LUMEffectParam& widget) const
{
    for (const auto& entry : m_widgets)
        if (&widget == dynamic_cast<const LUMEffectParam*>(entry.second.get()))
            return entry.first;
    return {};
}

// The first panel with an area replaces the empty start and later ones widen it, gaps included:
// panels spanning x 10 to 60 and 100 to 150 give 10 to 150. Unknown names and empty panels are
// passed over.
juce::Rectangle<float> BarWidgetSet::PanelArea(std::initializer_list<const char*> names) const
{
    juce::Rectangle<float> area;
    for (const char* name : names)
        if (const auto found = m_panels.find(name); found != m_panels.end() && !found->second.bounds.isEmpty())
            area = area.isEmpty() ? found->second.bounds : area.getUnion(found->second.bounds);
    return area;
}

// Does nothing when the target or the widget is of another type. An empty command text leaves the
// widget's present tooltip as it was.
void BarWidgetSet::SetTooltipFromCommand(juce::Component& widget, int commandId)
{
    auto* target = dynamic_cast<commands::NexoCommandTarget*>(m_wiring.commandTarget);
    auto* client = dynamic_cast<juce::SettableTooltipClient*>(&widget);
    if (target == nullptr || client == nullptr)
        return;
    juce::String text;
    target->GetCommandTooltip(commandId, text);
    if (text.isNotEmpty())
        client->setTooltip(text);
}

// The name selects the definition, and its kind selects the branch; a name without a definition is
// dropped silently. Branches that make a component end in AddWidget, except the scene buttons,
// which are parented directly.
void BarWidgetSet::BuildWidget(const juce::XmlElement& widget, const juce::String& name)
{
    const auto* def = FindBarWidget(name);
    if (def == nullptr)
        return;
    const bool visible = !def->hidden;
    switch (def->kind)
    {
        // Kept as a drawable rather than a child, since PaintBackground draws it with the alpha it
        // is given.
        case BarWidgetKind::Background: m_background = paramctrl::ApplyPositionedImage(m_wiring.skin, &widget); break;
        case BarWidgetKind::Image:
            AddWidget(name, paramctrl::ApplyPositionedImage(m_wiring.skin, &widget), visible);
            break;
        case BarWidgetKind::Ignored: break;
        case BarWidgetKind::PaintedButton:
        {
            controls::PaintedButtonProps props;
            controls::ReadPaintedButtonProps(m_wiring.skin, &widget, props);
            auto button = CreatePaintedButton(props);
            if (button == nullptr)
                break;
            // This button flips its own toggle state on each click.
            if (name == "btnFcMasking")
                button->setClickingTogglesState(true);
            // Only these take their command's tooltip; other painted buttons get none here even
            // where their definition has a command.
            if (juce::StringArray { "btnTuner", "btnSnapshot", "btnSave", "btnQuickBuild", "btnBlockInfo" }.contains(
                    name))
                SetTooltipFromCommand(*button, def->commandId);
            AddWidget(name, std::move(button), visible);
            break;
        }
        case BarWidgetKind::DrawableButton:
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(m_wiring.skin, &widget, props);
            auto button = CreateDrawableButton(props);
            if (button == nullptr)
                break;
            button->setWantsKeyboardFocus(false);
            // Clicks reach the wiring through the JUCE listener, besides whatever AddWidget binds.
            button->addListener(m_wiring.clicks);
            if (name == "btnPresetUp" || name == "btnPresetDown")
                SetTooltipFromCommand(*button, def->commandId);
            AddWidget(name, std::move(button), visible);
            break;
        }
        case BarWidgetKind::Label:
        case BarWidgetKind::ClickableLabel:
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_wiring.skin, &widget, props);
            auto label = controls::CreateLabel(props);
            if (label == nullptr)
                break;
            label->notifyOnClick = def->kind == BarWidgetKind::ClickableLabel;
            if (name == "labelSnapshotArrow")
                label->setAlwaysOnTop(true);
            // Both labels share this component name; their component IDs, "bar.labelInfoAmp1" and
            // "bar.labelInfoAmp2", still tell them apart.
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
            auto led = controls::BuildLedFromWidget(m_wiring.skin, &widget, name);
            if (led == nullptr)
                break;
            led->setEnabled(false);
            // The lamp only displays, so mouse clicks pass through it to what lies beneath.
            led->setInterceptsMouseClicks(false, false);
            AddWidget(name, std::move(led), visible);
            break;
        }
        case BarWidgetKind::Meter:
        {
            controls::MeterProps props;
            controls::ReadMeterProps(&widget, props);
            AddWidget(name, controls::CreateMeter(props), visible);
            break;
        }
        // The first walk creates the map entry; a later walk reads into the same one.
        case BarWidgetKind::Panel: controls::ReadPanelProps(&widget, m_panels[name]); break;
        case BarWidgetKind::SlotPanel: controls::ReadSlotPanelProps(&widget, m_slots[name]); break;
    }
}

void BarWidgetSet::CreateFieldReadout(const juce::XmlElement& widget, const juce::String& name)
{
    controls::EditFieldProps props;
    controls::ReadEditFieldProps(m_wiring.skin, &widget, props);
    auto readout = controls::CreateReadout(props);
    if (readout == nullptr)
        return;
    // Applies the row whose name matches; a field without a row would keep the readout's own input
    // rules.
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
    // Tempo is typed as a whole number without sign; with the three-digit limit above, 999 is the
    // largest entry.
    if (name == "editTempo")
    {
        readout->numericEntry.allowDecimal = false;
        readout->numericEntry.allowSign = false;
    }
    AddWidget(name, std::move(readout), true);
}

// One skin entry makes all eight buttons, in two rows of four. With deltas of 40 and 30, index 5
// falls in column 1 of row 1 and sits 40 right of and 30 below the first.
void BarWidgetSet::CreateSceneButtons(const juce::XmlElement& widget)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_wiring.skin, &widget, props);
    // The slot entry must have been read before this one. Without it both deltas are 0 and all the
    // buttons share one position.
    const auto slot = m_slots.find("slotSceneButton");
    const int dx = slot != m_slots.end() ? slot->second.deltaX : 0;
    const int dy = slot != m_slots.end() ? slot->second.deltaY : 0;
    // Saved before the loop, because the loop moves props.bounds for each button.
    const auto origin = props.bounds.getPosition();
    for (int i = 0; i < kSceneButtons; ++i)
    {
        auto& button = m_sceneButtons[static_cast<size_t>(i)];
        // On a rebuild the old button leaves the bar here, before the assignment below destroys
        // it.
        if (button != nullptr)
            m_wiring.bar->removeChildComponent(button.get());
        props.bounds.setPosition(origin.x + (i % 4) * dx, origin.y + (i / 4) * dy);
        button = CreatePaintedButton(props);
        if (button == nullptr)
            continue;
        button->setToggleable(true);
        // Parameter and display names count from 1, while the component ID counts from 0: the
        // first button is "1", "Scene 1" and "bar.scene.0".
        button->SetParamName(juce::String(i + 1));
        button->SetDisplayName("Scene " + juce::String(i + 1));
        button->setComponentID("bar.scene." + juce::String(i));
        button->BindListener(m_wiring.params);
        m_wiring.bar->addAndMakeVisible(*button);
    }
}

void BarWidgetSet::ReadBubbleStyle(const juce::XmlElement& widget)
{
    // Without a skin or a typeface the present font stays. The font must be chosen before its
    // height and weight are set, since assigning a new one would discard both.
    if (m_wiring.skin != nullptr)
        if (auto typeface = m_wiring.skin->GetTypeface(widget.getStringAttribute("font")))
            m_bubbleStyle.font = juce::Font(typeface);
    m_bubbleStyle.fontSize = static_cast<float>(widget.getDoubleAttribute("fontSize", 0.0));
    m_bubbleStyle.font.setHeight(m_bubbleStyle.fontSize);
    m_bubbleStyle.font.setBold(widget.getIntAttribute("fontBold") != 0);
    // The text is hexadecimal ARGB: "FF102030" is opaque with red 10, green 20 and blue 30. All
    // eight digits are needed, as "102030" would have an alpha of 0.
    m_bubbleStyle.textColour =
        juce::Colour(static_cast<juce::uint32>(widget.getStringAttribute("fontColor").getHexValue64()));
    m_bubbleStyle.backgroundColour =
        juce::Colour(static_cast<juce::uint32>(widget.getStringAttribute("backgroundColor").getHexValue64()));
    m_bubbleStyle.popTimeMs = widget.getIntAttribute("bubblePopTime", 0);
}

// Drawing order is stacking order: the image lies lowest, then the field panels, then the slots.
// Names the skin did not supply are left out.
void BarWidgetSet::PaintBackground(juce::Graphics& g, float alpha) const
{
    if (m_background != nullptr)
        m_background->draw(g, alpha);
    for (const char* name : { "fieldPreset", "fieldScene", "fieldInfo" })
        if (const auto found = m_panels.find(name); found != m_panels.end())
            controls::PaintSkinPanel(g, found->second);
    if (const auto found = m_slots.find("slotSceneButton"); found != m_slots.end())
    {
        // Works on a copy, so the stored slot keeps the position of the first cell.
        auto slot = found->second;
        const auto origin = slot.bounds.getPosition();
        for (int i = 0; i < 8; ++i)
        {
            // The same four-column grid as in CreateSceneButtons, so a slot moves with its button;
            // the two must change together.
            slot.bounds.setPosition(origin.x + static_cast<float>((i % 4) * slot.deltaX),
                                    origin.y + static_cast<float>((i / 4) * slot.deltaY));
            controls::PaintSkinSlotPanel(g, slot);
        }
    }
    for (const char* name : { "slotSnapshot", "slotSave", "slotDivider" })
        if (const auto found = m_slots.find(name); found != m_slots.end())
            controls::PaintSkinSlotPanel(g, found->second);
}
}
