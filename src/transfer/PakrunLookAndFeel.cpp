#include "transfer/PakrunLookAndFeel.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"
#include <cmath>

namespace transfer
{
namespace
{
// The first element with the tag (any case) under the skin's root.
const juce::XmlElement* LookSection(const skin::SkinManager* skin, const char* tag)
{
    const auto* root = skin != nullptr ? skin->GetRoot() : nullptr;
    if (root == nullptr)
        return nullptr;
    for (const auto* child : root->getChildIterator())
        if (child->getTagName().equalsIgnoreCase(tag))
            return child;
    return nullptr;
}

void ReadLookColour(const juce::XmlElement* section, const char* name, juce::Colour& colour)
{
    if (section != nullptr && section->hasAttribute(name))
        colour = skin::GetSkinColour(section->getStringAttribute(name));
}
}

PakrunLookAndFeel::PakrunLookAndFeel(const skin::SkinManager* skin) : m_skin(skin) {}

void PakrunLookAndFeel::LoadSkin()
{
    if (const auto* fonts = LookSection(m_skin, "FontsSkin"))
    {
        m_regular = m_skin->GetTypeface(fonts->getStringAttribute("regular"));
        m_medium = m_skin->GetTypeface(fonts->getStringAttribute("medium"));
        m_bold = m_skin->GetTypeface(fonts->getStringAttribute("bold"));
    }
    const auto* title = LookSection(m_skin, "TitlebarSkin");
    ReadLookColour(title, "gradientTop", m_titleTop);
    ReadLookColour(title, "gradientBtm", m_titleBottom);
    ReadLookColour(title, "fontColor", m_titleText);
    const auto* controls = LookSection(m_skin, "ControlsSkin");
    ReadLookColour(controls, "fieldColor", m_fieldColour);
    ReadLookColour(controls, "fieldTextColor", m_fieldText);
    const auto* menu = LookSection(m_skin, "PopupMenuSkin");
    ReadLookColour(menu, "menuBackgroundColor", m_menuBackground);
    ReadLookColour(menu, "fontColor", m_menuText);
    ReadLookColour(menu, "highlightColor", m_menuHighlight);
    ReadLookColour(menu, "headerColor", m_menuHeader);

    setColour(juce::PopupMenu::backgroundColourId, m_menuBackground);
    setColour(juce::PopupMenu::textColourId, m_menuText);
    setColour(juce::PopupMenu::highlightedBackgroundColourId, m_menuHighlight);
    setColour(juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    setColour(juce::PopupMenu::headerTextColourId, m_menuHeader);
    setColour(juce::TextEditor::backgroundColourId, m_fieldColour);
    setColour(juce::TextEditor::textColourId, m_fieldText);
    setColour(juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    setColour(juce::ProgressBar::backgroundColourId, m_fieldColour);
    setColour(juce::ProgressBar::foregroundColourId, juce::Colour(0xff7e90f9));
    setColour(juce::TooltipWindow::backgroundColourId, m_menuBackground);
    setColour(juce::TooltipWindow::textColourId, m_menuText);
    setColour(juce::ToggleButton::textColourId, m_fieldText);
}

float PakrunLookAndFeel::ScaledHeight(float designSize)
{
    return std::round(designSize * kFontScale * 10.0f) / 10.0f;
}

juce::Font PakrunLookAndFeel::GetScaledFont(int weight, float designSize) const
{
    const auto typeface = weight == kMediumWeight ? m_medium : m_regular;
    const auto height = ScaledHeight(designSize);
    return typeface != nullptr ? juce::Font(typeface).withHeight(height) : juce::Font(height);
}

juce::Typeface::Ptr PakrunLookAndFeel::getTypefaceForFont(const juce::Font& font)
{
    if (font.getTypefaceName() == juce::Font::getDefaultSansSerifFontName())
    {
        const bool bold = font.getTypefaceStyle().containsWholeWordIgnoreCase("Bold");
        if (auto typeface = bold ? m_bold : m_regular)
            return typeface;
    }
    return juce::LookAndFeel_V4::getTypefaceForFont(font);
}

void PakrunLookAndFeel::drawProgressBar(juce::Graphics& g, juce::ProgressBar& bar, int width, int height,
                                        double progress, const juce::String& textToShow)
{
    juce::LookAndFeel_V4::drawProgressBar(g, bar, width, height, progress, {});
    if (textToShow.isEmpty())
        return;
    g.setColour(juce::Colours::white);
    g.setFont(GetScaledFont(0, 13.0f));
    g.drawText(textToShow, 0, 0, width, height, juce::Justification::centred, false);
}

void PakrunLookAndFeel::fillTextEditorBackground(juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    const float radius = static_cast<float>(editor.getProperties().getWithDefault("pkFieldRadius", 0.0));
    g.setColour(editor.findColour(juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), radius);
}

void PakrunLookAndFeel::drawTextEditorOutline(juce::Graphics&, int, int, juce::TextEditor&) {}

void PakrunLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const bool enabled = button.isEnabled() && button.isShowing();
    if (!button.isEnabled())
        g.beginTransparencyLayer(0.35f);
    drawTickBox(g, button, 0.0f, static_cast<float>((button.getHeight() - 14) / 2), 14.0f, 14.0f,
                button.getToggleState(), enabled, highlighted, down);
    g.setColour(button.findColour(juce::ToggleButton::textColourId));
    g.setFont(GetScaledFont(0, 14.0f));
    g.drawText(button.getButtonText(), 22, 0, button.getWidth() - 22, button.getHeight(),
               juce::Justification::centredLeft, true);
    if (!button.isEnabled())
        g.endTransparencyLayer();
}

void PakrunLookAndFeel::drawPopupMenuSectionHeader(juce::Graphics& g, const juce::Rectangle<int>& area,
                                                   const juce::String& sectionName)
{
    g.setFont(GetScaledFont(kMediumWeight, 10.0f));
    g.setColour(findColour(juce::PopupMenu::headerTextColourId));
    g.drawFittedText(sectionName, area.getX() + 12, area.getY(), juce::jmax(area.getWidth() - 12, 12) - 12,
                     area.getHeight(), juce::Justification::centredLeft, 1);
}

juce::Font PakrunLookAndFeel::getPopupMenuFont()
{
    return GetScaledFont(0, 13.0f);
}

juce::Rectangle<int> PakrunLookAndFeel::getTooltipBounds(const juce::String& tipText, juce::Point<int> screenPos,
                                                         juce::Rectangle<int> parentArea)
{
    const int width = static_cast<int>(std::ceil(GetScaledFont(0, 12.0f).getStringWidthFloat(tipText))) + 16;
    const int height = 22;
    juce::Rectangle<int> box(screenPos.x, screenPos.y + 20, width, height);
    return box.constrainedWithin(parentArea);
}

void PakrunLookAndFeel::drawTooltip(juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setColour(findColour(juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), 3.0f);
    g.setColour(findColour(juce::TooltipWindow::textColourId));
    g.setFont(GetScaledFont(0, 12.0f));
    g.drawText(text, 8, 0, width - 16, height, juce::Justification::centredLeft, true);
}

void PakrunLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int,
                                                   int, const juce::Image*, bool)
{
    g.setGradientFill(juce::ColourGradient(m_titleTop, 0.0f, 0.0f, m_titleBottom, 0.0f, static_cast<float>(h), false));
    g.fillAll();
    g.setColour(m_titleText);
    g.setFont(GetScaledFont(kMediumWeight, 13.0f));
    g.drawText(window.getName(), 0, 0, w, h, juce::Justification::centred, true);
}
}
