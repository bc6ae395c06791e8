/*
 * Gives the library's stock widgets the skin's colours and paints the background of buttons.
 * LoadStandardWidgetSkin walks a table of attribute names and colour ids, then reads the values
 * that have no library id of their own. Widgets pick up the table's colours through the
 * look-and-feel's colour ids. The icon size goes to the alert drawing, and the outline colour to
 * drawButtonBackground.
 */
#include "skin/lookandfeel/LookValueReaders.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
namespace
{
// One row of the table below. An attribute that colours several widgets has one row for each of
// them, and the id is a plain int because the ids come from the enums of many unrelated library
// classes.
struct StandardColourTarget
{
    const char* attribute;
    int colourId;
};

// Each attribute of "StandardWidgetSkin" with the library colour ids it sets, so that every window built from
// the library's own widgets (buttons, edit fields, lists, file choosers, text viewers) takes the skin's colours.
const StandardColourTarget kStandardColourTargets[] = {
    { "windowBackgroundColor", juce::ResizableWindow::backgroundColourId },
    { "windowBackgroundColor", juce::TreeView::backgroundColourId },
    { "windowTextColor", juce::DocumentWindow::textColourId },
    { "windowTextColor", juce::FileChooserDialogBox::titleTextColourId },
    { "windowTextColor", juce::GroupComponent::textColourId },
    { "buttonColor", juce::TextButton::buttonColourId },
    { "buttonColor", juce::ComboBox::buttonColourId },
    { "buttonOnColor", juce::TextButton::buttonOnColourId },
    { "buttonTextColor", juce::TextButton::textColourOffId },
    { "buttonTextColor", juce::ComboBox::arrowColourId },
    { "buttonTextOnColor", juce::TextButton::textColourOnId },
    { "editBackgroundColor", juce::TextEditor::backgroundColourId },
    { "editBackgroundColor", juce::ComboBox::backgroundColourId },
    { "editBackgroundColor", juce::FileBrowserComponent::currentPathBoxBackgroundColourId },
    { "editBackgroundColor", juce::FileBrowserComponent::filenameBoxBackgroundColourId },
    { "editTextColor", juce::TextEditor::textColourId },
    { "editTextColor", juce::ComboBox::textColourId },
    { "editTextColor", juce::FileBrowserComponent::currentPathBoxTextColourId },
    { "editTextColor", juce::FileBrowserComponent::currentPathBoxArrowColourId },
    { "editTextColor", juce::FileBrowserComponent::filenameBoxTextColourId },
    { "editOutlineColor", juce::TextEditor::outlineColourId },
    { "editOutlineColor", juce::ComboBox::outlineColourId },
    { "editFocusedOutlineColor", juce::TextEditor::focusedOutlineColourId },
    { "editFocusedOutlineColor", juce::ComboBox::focusedOutlineColourId },
    { "highlightColor", juce::TextEditor::highlightColourId },
    { "highlightColor", juce::DirectoryContentsDisplayComponent::highlightColourId },
    { "highlightColor", juce::TreeView::selectedItemBackgroundColourId },
    { "highlightedTextColor", juce::TextEditor::highlightedTextColourId },
    { "highlightedTextColor", juce::DirectoryContentsDisplayComponent::highlightedTextColourId },
    { "caretColor", juce::CaretComponent::caretColourId },
    { "labelTextColor", juce::Label::textColourId },
    { "labelTextColor", juce::Label::textWhenEditingColourId },
    { "labelTextColor", juce::ToggleButton::textColourId },
    { "listBackgroundColor", juce::ListBox::backgroundColourId },
    { "listTextColor", juce::ListBox::textColourId },
    { "listTextColor", juce::DirectoryContentsDisplayComponent::textColourId },
    { "listTextColor", juce::TreeView::linesColourId },
    { "listOutlineColor", juce::ListBox::outlineColourId },
    { "tickColor", juce::ToggleButton::tickColourId },
    { "progressBackgroundColor", juce::ProgressBar::backgroundColourId },
    { "progressForegroundColor", juce::ProgressBar::foregroundColourId },
    { "linkColor", juce::HyperlinkButton::textColourId },
    { "groupOutlineColor", juce::GroupComponent::outlineColourId },
};
}

void LumLookAndFeel::LoadStandardWidgetSkin(const juce::XmlElement& section)
{
    const LookValueReader read(*m_skin, section);
    // An absent or empty attribute is passed over, so its ids keep the colour they had instead of
    // taking whatever an empty text would be read as.
    for (const auto& target : kStandardColourTargets)
        if (read.Text(target.attribute).isNotEmpty())
            read.SetColour(*this, target.colourId, target.attribute);
    // The disabled tick has no attribute of its own and is derived from the normal one at half its
    // alpha: 200 becomes 100. A fully transparent result, alpha 0, leaves the disabled colour
    // unchanged.
    const auto tick = read.Colour("tickColor");
    if (!tick.isTransparent())
        setColour(juce::ToggleButton::tickDisabledColourId, tick.withMultipliedAlpha(0.5f));
    // A negative size counts as 0. With 0 the icon box is empty, so alerts show no picture, though
    // their text still starts to the right of the icon column.
    m_alertIconSize = juce::jmax(0, read.Integer("alertIconSize"));
    // A transparent colour here turns button outlines off altogether.
    m_buttonOutlineColour = read.Colour("buttonOutlineColor");
}

// The states are tested in order of rank, so at most one adjustment applies: a disabled button is
// only faded, even under the mouse, and a pressed one is darkened and not also brightened.
void LumLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                          bool isMouseOverButton, bool isButtonDown)
{
    constexpr float kCornerSize = 4.0f;
    auto colour = backgroundColour;
    if (!button.isEnabled())
        colour = colour.withMultipliedAlpha(0.5f);
    else if (isButtonDown)
        colour = colour.darker(0.25f);
    else if (isMouseOverButton)
        colour = colour.brighter(0.15f);
    // The half pixel puts the centre of the 1 px outline on pixel centres, which keeps it sharp
    // and inside the button. A 100 by 30 button gives an area from 0.5 to 99.5 across and 0.5 to
    // 29.5 down.
    const auto area = button.getLocalBounds().toFloat().reduced(0.5f);
    g.setColour(colour);
    g.fillRoundedRectangle(area, kCornerSize);
    // The colour tested is the one passed in, before any state adjustment. A button without a face
    // gets no outline, and the early return also leaves out the focus colour, so keyboard focus
    // isn't marked in either case.
    if (backgroundColour.isTransparent() || m_buttonOutlineColour.isTransparent())
        return;
    // The argument false asks about the button itself and leaves focus held by a child component
    // out of account.
    g.setColour(button.hasKeyboardFocus(false) ? findColour(juce::TextEditor::focusedOutlineColourId)
                                               : m_buttonOutlineColour);
    g.drawRoundedRectangle(area, kCornerSize, 1.0f);
}
}
