/*
 * Builds the layout area's widgets from skin entries and turns clicks and typed text into calls on
 * the Actions callbacks. Build takes one entry at a time and picks the widget by its name; a
 * widget whose entry has not come stays null, which the later methods test for. Layouts count from
 * 0 to 8 in the code and from 1 to 9 on screen. State comes back through Refresh and ShowEzMode,
 * which set the widgets without notifications, so showing a layout does not request one. The
 * layout buttons are owned here, the other widgets are plain pointers.
 */
#include "footctrl/editor/LayoutArea.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/readout/ReadoutText.h"

namespace footctrl
{
namespace
{
constexpr int kLayoutButtonStep = 29;
constexpr int kLayoutButtonsPerRow = 4;
constexpr int kLayoutNumberLength = 3;

const char* const kLayoutAreaButtonNames[] = { "btnEZMode", "btnDevices", "btnCsMidi", "btnFSConfig" };
const char* const kLayoutAreaLabelNames[] = { "labelTitle", "labelShowEdits" };
const char* const kShowEditsNames[] = { "btnShowEdits1", "btnShowEdits2", "btnShowEdits3", "btnShowEdits4" };

// The 95 printable ASCII characters, space to tilde.
juce::String PrintableCharacters()
{
    juce::String characters;
    for (juce::juce_wchar c = ' '; c <= '~'; ++c)
        characters += juce::String::charToString(c);
    return characters;
}

// N is deduced from the table passed in, so a name added to a table is matched without changing a
// count.
template <size_t N>
bool IsLayoutAreaName(const juce::String& name, const char* const (&names)[N])
{
    for (const auto* candidate : names)
        if (name == candidate)
            return true;
    return false;
}
}

LayoutArea::LayoutArea(EditorWidgets& widgets, Actions actions) : m_widgets(widgets), m_actions(std::move(actions)) {}

LayoutArea::~LayoutArea() = default;

void LayoutArea::Build(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_field);
    else if (name == "fieldLayoutName")
        controls::ReadPanelProps(&entry, m_nameField);
    else if (IsLayoutAreaName(name, kLayoutAreaLabelNames))
        m_widgets.AddLabel(entry, name == "labelTitle", true);
    else if (name == "editLayoutNumber")
    {
        m_layoutNumber = m_widgets.AddEntryField(entry, kLayoutNumberLength, "123456789");
        // The typed number becomes an index: "9" asks for layout 8. No range is checked here, so
        // an emptied field reads as 0 and passes -1, and "12" passes 11.
        m_layoutNumber->onTextChange = [this] { m_actions.changeLayout(m_layoutNumber->getText().getIntValue() - 1); };
    }
    else if (name == "editLayoutName")
    {
        // At most 31 characters can be typed, one fewer than the 32 parameters a layout name takes
        // up.
        m_layoutName = m_widgets.AddEntryField(entry, fcparam::kLayoutNameLength - 1, PrintableCharacters());
        m_layoutName->onTextChange = [this] { m_actions.sendLayoutName(m_layoutName->getText()); };
    }
    else if (name == "labelEzMode")
    {
        m_ezModeLabel = m_widgets.AddLabel(entry, false, false);
        m_ezModeLabel->setComponentID("fc.labelEzMode");
    }
    else if (name == "labelEzModeHelp")
        m_ezModeHelp = m_widgets.AddLabel(entry, false, false);
    else if (IsLayoutAreaName(name, kShowEditsNames))
    {
        if (auto* button = m_widgets.AddButton(entry, name))
        {
            // The button flips its own state on a click; the callback is not told which of the
            // four buttons it was or its new state.
            button->setClickingTogglesState(true);
            button->onClick = [this] { m_actions.toggleShowEdits(); };
        }
    }
    else if (name == "btnShowEditsHelp")
    {
        m_showEditsHelp = m_widgets.AddImageButton(entry);
        if (m_showEditsHelp != nullptr)
            m_showEditsHelp->onClick = [this] { m_actions.showEditsHelp(); };
    }
    else if (IsLayoutAreaName(name, kLayoutAreaButtonNames))
    {
        auto* button = m_widgets.AddButton(entry, name);
        // Of the four names in the table only this one gets a click handler here.
        if (button != nullptr && name == "btnEZMode")
            button->onClick = [this] { m_actions.toggleEzMode(); };
    }
    else if (name == "btnLayout")
        CreateLayoutButtons(entry);
    else if (name == "btnEditMenu")
    {
        m_editMenu = m_widgets.AddImageButton(entry);
        EditorWidgets::AttachMenu(m_editMenu, m_actions.showLayoutMenu);
    }
    else if (name == "btnLayoutUp" || name == "btnLayoutDown")
    {
        const int step = name == "btnLayoutUp" ? 1 : -1;
        auto* button = m_widgets.AddImageButton(entry);
        // The target is worked out at the click, not when the button is built, so it follows the
        // layout shown by then. The ends are kept by Refresh, which disables the button on the
        // first or last layout.
        if (button != nullptr)
            button->onClick = [this, step] { m_actions.changeLayout(m_actions.currentLayout() + step); };
        (step > 0 ? m_nextLayout : m_previousLayout) = button;
    }
    else if (name == "btnLayoutMenu")
    {
        m_chooser = m_widgets.AddImageButton(entry);
        EditorWidgets::AttachMenu(m_chooser, m_actions.showLayoutChooser);
    }
    else if (name == "btnLayoutMaster")
        CreateMasterLayoutButton(entry);
}

void LayoutArea::CreateLayoutButtons(const juce::XmlElement& entry)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_widgets.Skin(), &entry, props);
    if (!props.valid)
        return;
    // One skin entry serves eight buttons, indices 0 to 7; the ninth slot is left to
    // CreateMasterLayoutButton.
    for (int i = 0; i < fcparam::kLayoutCount - 1; ++i)
    {
        auto button = CreatePaintedButton(props);
        // Index 5 lands in row 1, column 1: 29 pixels right of and 29 below the entry's position.
        const int row = i / kLayoutButtonsPerRow;
        const int column = i % kLayoutButtonsPerRow;
        button->setTopLeftPosition(props.bounds.getX() + kLayoutButtonStep * column,
                                   props.bounds.getY() + kLayoutButtonStep * row);
        button->setButtonText(juce::String(i + 1));
        button->SetParamName(juce::String(i + 1));
        button->setComponentID("fc.layout." + juce::String(i + 1));
        button->setWantsKeyboardFocus(true);
        button->setHasFocusOutline(true);
        button->onClick = [this, i] { m_actions.changeLayout(i); };
        m_widgets.Owner().addAndMakeVisible(*button);
        // The array owns the button, while the owner component only has it as a child. Moving the
        // pointer comes last because the lines above still use it.
        m_layoutButtons[static_cast<size_t>(i)] = std::move(button);
    }
}

void LayoutArea::CreateMasterLayoutButton(const juce::XmlElement& entry)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_widgets.Skin(), &entry, props);
    if (auto button = CreatePaintedButton(props))
    {
        button->setWantsKeyboardFocus(true);
        button->setHasFocusOutline(true);
        button->onClick = [this] { m_actions.changeLayout(fcparam::kLayoutCount - 1); };
        button->setComponentID("fc.btnLayoutMaster");
        m_widgets.Owner().addAndMakeVisible(*button);
        // Slot 8 is the Master Layout, so Refresh and GetLayoutButton treat it like the numbered
        // buttons.
        m_layoutButtons[fcparam::kLayoutCount - 1] = std::move(button);
    }
}

void LayoutArea::Paint(juce::Graphics& g) const
{
    // The background goes first, as a panel painted later covers it where they overlap.
    controls::PaintSkinPanel(g, m_field);
    controls::PaintSkinPanel(g, m_nameField);
}

void LayoutArea::Refresh(int layout, const juce::String& name)
{
    for (int i = 0; i < fcparam::kLayoutCount; ++i)
        if (auto* button = m_layoutButtons[static_cast<size_t>(i)].get())
            button->setToggleState(i == layout, juce::dontSendNotification);
    if (m_nextLayout != nullptr)
        m_nextLayout->setEnabled(layout < fcparam::kLayoutCount - 1);
    if (m_previousLayout != nullptr)
        m_previousLayout->setEnabled(layout > 0);
    // The device's replies come several times a second, and setting a label's text closes its editor: a field the
    // player is typing in keeps the typing until Return.
    const auto show = [](LUMLabelComponent* field, const juce::String& text) {
        // The silent set also keeps onTextChange from sending the shown number or name back as if
        // it had been typed.
        if (field != nullptr && !field->isBeingEdited())
            field->setText(text, juce::dontSendNotification);
    };
    show(m_layoutNumber, juce::String(layout + 1));
    show(m_layoutName, name);
}

void LayoutArea::ShowEzMode(bool ez, const juce::String& label)
{
    if (m_ezModeLabel != nullptr)
        m_ezModeLabel->setText(ez ? label : juce::String(), juce::dontSendNotification);
    for (auto* ezLabel : { m_ezModeLabel, m_ezModeHelp })
        if (ezLabel != nullptr)
            ezLabel->setVisible(ez);
}

// Changes only the text in the open editor; changeLayout is not called from here. The result says
// whether the wheel was over the field being edited, not whether the number moved.
bool LayoutArea::StepTypedLayout(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    auto* typing = m_layoutNumber != nullptr ? m_layoutNumber->getCurrentTextEditor() : nullptr;
    // The event may start in the text editor or in the label around it, so both count as being
    // over the field.
    if (typing == nullptr || (e.originalComponent != typing && e.originalComponent != m_layoutNumber))
        return false;
    controls::NumericEntry layouts;
    layouts.rangeCheck = true;
    layouts.allowDecimal = false;
    layouts.clamp = true;
    layouts.minimum = 1.0f;
    layouts.maximum = static_cast<float>(fcparam::kLayoutCount);
    juce::String stepped;
    // A purely horizontal move has a deltaY of 0 and steps nothing, yet still returns true.
    if (wheel.deltaY != 0.0f && controls::WheelSteppedText(typing->getText(), layouts, wheel.deltaY > 0.0f, stepped))
        typing->setText(stepped, true);
    return true;
}

LUMPaintedButton* LayoutArea::GetLayoutButton(int layout) const
{
    // An index outside 0 to 8 gives null, as does a layout whose button has not been built.
    return layout >= 0 && layout < fcparam::kLayoutCount ? m_layoutButtons[static_cast<size_t>(layout)].get() : nullptr;
}
}
