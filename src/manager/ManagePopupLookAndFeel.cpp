#include "manager/ManagePopupLookAndFeel.h"
#include "skin/SkinValues.h"

namespace manager
{
namespace
{
juce::uint8 Channel(double value)
{
    return (juce::uint8) juce::jlimit(0, 255, (int) value);
}

juce::Colour Shaded(juce::Colour c, bool highlighted, bool down)
{
    if (down)
        return juce::Colour(Channel(c.getRed() * 0.7142857), Channel(c.getGreen() * 0.7142857),
                            Channel(c.getBlue() * 0.7142857), c.getAlpha());
    if (highlighted)
    {
        const auto lift = [](juce::uint8 v) { return Channel(255.0 - (255.0 - v) * 0.8333333); };
        return juce::Colour(lift(c.getRed()), lift(c.getGreen()), lift(c.getBlue()), c.getAlpha());
    }
    return c;
}

juce::Colour AlphaTimes(juce::Colour c, double factor)
{
    return c.withAlpha((juce::uint8) juce::jmin(255, juce::roundToInt(c.getAlpha() * factor)));
}

bool EnabledWithParents(const juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}
}

PopupWindowColours ManagePopupLookAndFeel::ReadColours(const juce::XmlElement& element, const skin::SkinManager* skin)
{
    const auto colour = [&element](const char* key, juce::Colour fallback) {
        const auto text = element.getStringAttribute(key);
        return text.isNotEmpty() ? skin::GetSkinColour(text) : fallback;
    };
    const auto surface = colour("surface", juce::Colour(0xFF2C2C2C));
    const auto text = colour("text", juce::Colour(0xFFF0F0F0));
    const auto border = colour("border", juce::Colour(0xFF5A5A5A));
    const auto checkText = colour("checkText", text);

    InitializeSkin(skin);
    setColour(juce::PopupMenu::backgroundColourId, surface);
    setColour(juce::PopupMenu::textColourId, text);
    setColour(juce::PopupMenu::headerTextColourId, colour("headerText", juce::Colour(0xFFA6A6A6)));
    setColour(juce::PopupMenu::highlightedBackgroundColourId, colour("highlight", juce::Colour(0xFF4A4A4A)));
    setColour(juce::PopupMenu::highlightedTextColourId, colour("highlightedText", juce::Colour(0xFFFFFFFF)));
    SetPopupMenuBorderColour(border);

    setColour(juce::TooltipWindow::backgroundColourId, colour("tooltipBackground", juce::Colour(0xFF3C3C3C)));
    setColour(juce::TooltipWindow::outlineColourId, colour("tooltipBorder", border));
    setColour(juce::TooltipWindow::textColourId, colour("tooltipText", text));
    m_tooltipPaddingX = element.getIntAttribute("tooltipPaddingX", 0);
    m_tooltipPaddingY = element.getIntAttribute("tooltipPaddingY", 0);
    m_tooltipOffsetY = element.getIntAttribute("tooltipOffsetY", 0);

    PopupWindowColours window;
    window.editBackground = colour("editBackground", juce::Colour(0xFF0F0F0F));
    window.editText = colour("editText", text);
    window.editBorder = colour("editBorder", juce::Colour(0xFF00FFFF));
    window.editHighlight = colour("editHighlight", juce::Colour(0xFF1D5866));
    window.editColoursPresent = true;

    setColour(juce::AlertWindow::backgroundColourId, colour("alertBackground", surface));
    setColour(juce::AlertWindow::textColourId, colour("alertText", text));
    setColour(juce::AlertWindow::outlineColourId, colour("alertBorder", border));
    setColour(juce::TextButton::buttonColourId, colour("buttonFill", juce::Colour(0xFF3C3C3C)));
    setColour(juce::TextButton::textColourOffId, colour("buttonText", text));
    setColour(juce::TextButton::textColourOnId, colour("buttonText", text));
    m_buttonBorderColour = colour("buttonBorder", border);
    m_buttonFocusColour = colour("buttonFocus", juce::Colour(0xFFA6A6A6));
    window.primaryButtonFill = colour("primaryButtonFill", juce::Colour(0xFF593B3D));
    window.primaryButtonText = colour("primaryButtonText", text);

    setColour(juce::ToggleButton::textColourId, checkText);
    setColour(juce::ToggleButton::tickColourId, colour("checkTick", checkText));
    setColour(juce::ToggleButton::tickDisabledColourId, colour("checkTick", checkText).withAlpha((juce::uint8) 0x80));
    setColour(juce::TextEditor::focusedOutlineColourId, colour("buttonFocus", juce::Colour(0xFFA6A6A6)));
    m_checkFillColour = colour("checkFill", juce::Colour(0xFF1F1F1F));
    return window;
}

void ManagePopupLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button,
                                                  const juce::Colour& backgroundColour, bool highlighted, bool down)
{
    auto fill = Shaded(backgroundColour, highlighted, down);
    if (!EnabledWithParents(button))
        fill = AlphaTimes(fill, 0.5);
    const juce::Rectangle<float> area(0.5f, 0.5f, (float) juce::jmax(0, button.getWidth() - 1),
                                      (float) juce::jmax(0, button.getHeight() - 1));
    g.setColour(fill);
    g.fillRoundedRectangle(area, 4.0f);
    const bool focused = button.hasKeyboardFocus(true);
    g.setColour(focused ? m_buttonFocusColour : m_buttonBorderColour);
    g.drawRoundedRectangle(area, 4.0f, 1.0f);
}

void ManagePopupLookAndFeel::drawTickBox(juce::Graphics& g, juce::Component& component, float x, float y, float w,
                                         float h, bool ticked, bool enabled, bool highlighted, bool /*down*/)
{
    const double f = enabled ? 1.0 : 0.5;
    const juce::Rectangle<float> box(x + 1.0f, y + 1.0f, juce::jmax(0.0f, w - 2.0f), juce::jmax(0.0f, h - 2.0f));
    g.setColour(AlphaTimes(m_checkFillColour, f));
    g.fillRoundedRectangle(box, 2.0f);
    g.setColour(AlphaTimes(component.findColour(juce::ToggleButton::textColourId), f));
    g.drawRoundedRectangle(box, 2.0f, highlighted ? 1.5f : 1.0f);
    if (!ticked)
        return;
    juce::Path tick;
    tick.startNewSubPath(0.22f, 0.52f);
    tick.lineTo(0.42f, 0.72f);
    tick.lineTo(0.78f, 0.28f);
    tick.applyTransform(
        juce::AffineTransform::scale(box.getWidth(), box.getHeight()).translated(box.getX(), box.getY()));
    g.setColour(
        component.findColour(enabled ? juce::ToggleButton::tickColourId : juce::ToggleButton::tickDisabledColourId));
    g.strokePath(tick, juce::PathStrokeType(2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

juce::AlertWindow* ManagePopupLookAndFeel::createAlertWindow(const juce::String& title, const juce::String& message,
                                                             const juce::String& button1, const juce::String& button2,
                                                             const juce::String& button3,
                                                             juce::MessageBoxIconType iconType, int numButtons,
                                                             juce::Component* associatedComponent)
{
    auto* alert = LumLookAndFeel::createAlertWindow(title, message, button1, button2, button3, iconType, numButtons,
                                                    associatedComponent);
    alert->setLookAndFeel(this);
    return alert;
}
}
