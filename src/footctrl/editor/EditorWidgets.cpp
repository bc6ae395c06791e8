/*
 * Turns skin entries into child components of the owner. Each Add method reads the entry's
 * properties, creates the widget, adds it to the owner and moves it into a list that owns it. The
 * raw pointers handed back stay valid as long as this object, because widgets are allocated one by
 * one and are not removed from the lists.
 */
#include "footctrl/editor/EditorWidgets.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/editor/FunctionRowsView.h"

namespace footctrl
{
namespace
{
// A widget's component ID: "fc." and its skin entry's name ("fc.btnFSConfig"), which the editor's tests find it by.
void Identify(juce::Component& widget, const juce::XmlElement& entry)
{
    widget.setComponentID("fc." + entry.getStringAttribute("name"));
}
}

EditorWidgets::EditorWidgets(juce::Component& owner, const skin::SkinManager* skin, app::UiPrompts& prompts)
    : m_owner(owner), m_skin(skin), m_prompts(prompts)
{
}

// Defined here because deleting the buttons and drop-downs needs their full types, which the
// header only forward-declares.
EditorWidgets::~EditorWidgets() = default;

LUMPaintedButton* EditorWidgets::AddButton(const juce::XmlElement& entry, const juce::String& name)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_skin, &entry, props);
    auto button = CreatePaintedButton(props);
    if (button == nullptr)
        return nullptr;
    button->setWantsKeyboardFocus(true);
    button->setHasFocusOutline(true);
    Identify(*button, entry);
    m_owner.addAndMakeVisible(*button);
    // Taken before the move below, which leaves button empty.
    auto* raw = button.get();
    m_buttons.push_back({ name, std::move(button) });
    return raw;
}

juce::Button* EditorWidgets::AddImageButton(const juce::XmlElement& entry)
{
    controls::DrawableButtonProps props;
    controls::ReadDrawableButtonProps(m_skin, &entry, props);
    auto button = CreateDrawableButton(props);
    if (button == nullptr)
        return nullptr;
    button->rightClickEnabled = false;
    button->setWantsKeyboardFocus(true);
    Identify(*button, entry);
    m_owner.addAndMakeVisible(*button);
    m_imageButtons.push_back(std::move(button));
    return m_imageButtons.back().get();
}

LUMLabelComponent* EditorWidgets::AddLabel(const juce::XmlElement& entry, bool fitted, bool visible)
{
    controls::LabelProps props;
    controls::ReadLabelProps(m_skin, &entry, props);
    auto label = controls::CreateLabel(props);
    if (fitted)
        label->ResizeToFitText();
    // A plain label lets clicks through to whatever lies beneath it. AddEntryField turns them on
    // again.
    label->setInterceptsMouseClicks(false, false);
    // Added without being shown, so that the visible argument alone decides whether the label
    // appears.
    m_owner.addChildComponent(*label);
    label->setVisible(visible);
    m_labels.push_back(std::move(label));
    return m_labels.back().get();
}

LUMLabelComponent* EditorWidgets::AddEntryField(const juce::XmlElement& entry, int maxLength,
                                                const juce::String& allowed)
{
    auto* field = AddLabel(entry, false, true);
    // AddLabel has just switched clicks off, and the double click that opens the field needs them.
    field->setInterceptsMouseClicks(true, true);
    field->setEditable(false, true, false);
    field->SetInputRestrictions(maxLength, allowed);
    Identify(*field, entry);
    return field;
}

LUMPaintedDropDown* EditorWidgets::AddDropDown(const juce::XmlElement& entry, ParamWidgetListener& listener)
{
    auto dropDown = MakeRowDropDown(m_skin, m_prompts, entry);
    dropDown->BindListener(&listener);
    Identify(*dropDown, entry);
    m_owner.addAndMakeVisible(*dropDown);
    m_dropDowns.push_back(std::move(dropDown));
    return m_dropDowns.back().get();
}

LUMPaintedButton* EditorWidgets::FindButton(const juce::String& name) const
{
    // With two buttons of the same name, the one added first is found.
    for (const auto& entry : m_buttons)
        if (entry.name == name)
            return entry.button.get();
    return nullptr;
}

LUMPaintedDropDown* EditorWidgets::FindDropDown(const LUMEffectParam& widget) const
{
    // Compares addresses, not names or parameters, so a widget that was built elsewhere gives null
    // even if it stands for the same parameter.
    for (const auto& dropDown : m_dropDowns)
        if (&widget == dropDown.get())
            return dropDown.get();
    return nullptr;
}

void EditorWidgets::AttachMenu(juce::Button* button, const std::function<void(juce::Button*)>& show)
{
    if (button == nullptr)
        return;
    // Replaces any earlier click handler. The button owns this callback, so the captured pointer
    // lasts as long as the callback does, and show is kept as a copy.
    button->onClick = [button, show] {
        show(button);
        // Disabling a JUCE button resets its pressed state. This has to follow show, which must
        // therefore return only when the menu is done.
        button->setEnabled(false);
        button->setEnabled(true);
    };
}
}
