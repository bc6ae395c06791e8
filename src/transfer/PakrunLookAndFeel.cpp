/*
 * Turns the skin's XML sections into fonts, colours, drawables and sizes, then uses them for the
 * title bar, typeface lookup and window shadows, and supplies the shared check mark. LoadSkin
 * reads two sections itself and hands the other four to the private readers, which fill members or
 * set JUCE colour ids. The drawing overrides work from those members and do not go back to the
 * skin. LoadSkin therefore has to run before a window asks for its title bar buttons, because
 * without a loaded close image the stock JUCE button is made.
 */
#include "transfer/PakrunLookAndFeel.h"
#include "app/GuardedXml.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"
#include "transfer/pkTitleBarButton.h"
#include <cmath>

namespace transfer
{
namespace
{
// Plain hexadecimal ARGB; an absent key reads as 00000000.
juce::Colour HexColour(const juce::XmlElement& section, const char* key)
{
    // Alpha is the top byte, so a visible colour needs all eight digits: "ffff8000" is opaque
    // orange, while "ff8000" reads as 00ff8000, which is fully transparent.
    return juce::Colour(static_cast<juce::uint32>(section.getStringAttribute(key).getHexValue32()));
}

float FloatOf(const juce::XmlElement& section, const char* key)
{
    return static_cast<float>(section.getDoubleAttribute(key, 0.0));
}
}

// The manager is kept as a plain pointer and not owned. It is used only while LoadSkin runs, so it
// must still be alive at that call; null is accepted and makes LoadSkin do nothing.
PakrunLookAndFeel::PakrunLookAndFeel(const skin::SkinManager* skin) : m_skin(skin)
{
    setUsingNativeAlertWindows(true);
}

// Uses m_skin without a null test, so call it only from the section readers, which LoadSkin
// reaches after its own test.
void PakrunLookAndFeel::ReadFont(const juce::String& typefaceName, float height, juce::Font& font) const
{
    if (auto typeface = m_skin->GetTypeface(typefaceName))
        font = juce::Font(typeface).withHeight(height);
}

void PakrunLookAndFeel::LoadSkin()
{
    const auto* root = m_skin != nullptr ? m_skin->GetRoot() : nullptr;
    // Leaving here also skips the setColour calls at the end, so without a skin the JUCE V2
    // colours stay in force.
    if (root == nullptr)
        return;
    if (const auto* fonts = m_skin->FindSection("FontsSkin"))
    {
        m_regular = m_skin->GetTypeface(fonts->getStringAttribute("regular"));
        m_medium = m_skin->GetTypeface(fonts->getStringAttribute("medium"));
        m_bold = m_skin->GetTypeface(fonts->getStringAttribute("bold"));
    }
    // These start values hold when "ControlsSkin" or one of its two colour attributes is absent;
    // the setColour calls below run in either case.
    juce::Colour fieldColour { 0xff0c0c0c }, fieldText { 0xffd2d2d2 };
    if (const auto* controls = m_skin->FindSection("ControlsSkin"))
    {
        if (const auto* chevron = m_skin->GetDrawable(controls->getStringAttribute("chevron"), false))
        {
            // The skin's drawable is const, so each state gets its own copy to recolour. Only
            // parts in exactly 0xff1d1d1d change: to a mid grey at rest and a lighter grey under
            // the mouse.
            m_chevron = chevron->createCopy();
            m_chevron->replaceColour(juce::Colour(0xff1d1d1d), juce::Colour(0xff6a6a6a));
            m_chevronOver = chevron->createCopy();
            m_chevronOver->replaceColour(juce::Colour(0xff1d1d1d), juce::Colour(0xff9a9a9a));
        }
        // The test for the attribute keeps the default of 839; reading an absent one directly
        // would give 0 and pull the tooltip limit to the window's left edge.
        if (controls->hasAttribute("tooltipMaxRight"))
            m_tooltipMaxRight = controls->getIntAttribute("tooltipMaxRight");
        if (controls->hasAttribute("fieldColor"))
            fieldColour = skin::GetSkinColour(controls->getStringAttribute("fieldColor"));
        if (controls->hasAttribute("fieldTextColor"))
            fieldText = skin::GetSkinColour(controls->getStringAttribute("fieldTextColor"));
    }
    // The menu, menu bar and alert sections are read only from a loaded skin, while the title bar
    // section needs no more than a root.
    if (m_skin->IsLoaded())
    {
        if (const auto* menu = m_skin->FindSection("PopupMenuSkin"))
            ReadPopupMenuSkin(*menu);
        if (const auto* bar = m_skin->FindSection("MenuBarSkin"))
            ReadMenuBarSkin(*bar);
        if (const auto* alert = m_skin->FindSection("AlertWindowSkin"))
            ReadAlertWindowSkin(*alert);
    }
    if (const auto* title = m_skin->FindSection("TitlebarSkin"))
        ReadTitlebarSkin(*title);

    setColour(juce::TextEditor::backgroundColourId, fieldColour);
    setColour(juce::TextEditor::textColourId, fieldText);
    // Transparent outlines leave the text field with its background fill alone, focused or not.
    setColour(juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    setColour(juce::ProgressBar::backgroundColourId, fieldColour);
    setColour(juce::ProgressBar::foregroundColourId, juce::Colour(0xff7e90f9));
    setColour(juce::ToggleButton::textColourId, fieldText);
    setColour(juce::ComboBox::textColourId, juce::Colours::white);
    setColour(juce::ScrollBar::thumbColourId, juce::Colour(0xff444444));
}

void PakrunLookAndFeel::ReadPopupMenuSkin(const juce::XmlElement& section)
{
    // The alpha of 0xfe keeps this colour just short of opaque. JUCE makes a menu window opaque
    // when its background colour is, and the rounded corners could then not show what lies behind.
    // drawPopupMenuBackground puts the alpha back to full for the fill.
    setColour(juce::PopupMenu::backgroundColourId,
              HexColour(section, "menuBackgroundColor").withAlpha(static_cast<juce::uint8>(0xfe)));
    m_menuBorderColour = HexColour(section, "menuBorderColor");
    setColour(juce::PopupMenu::headerTextColourId, HexColour(section, "fontHeaderColor"));
    setColour(juce::PopupMenu::textColourId, HexColour(section, "fontColor"));
    setColour(juce::PopupMenu::highlightedBackgroundColourId, HexColour(section, "itemHighlightedColor"));
    setColour(juce::PopupMenu::highlightedTextColourId, HexColour(section, "fontHighlightedColor"));
    // Skin font sizes are used as they stand; the kFontScale factor applies only to sizes passed
    // through ScaledHeight.
    m_popupMenuFontSize = FloatOf(section, "fontSize");
    ReadFont(section.getStringAttribute("font"), m_popupMenuFontSize, m_popupMenuFont);
}

void PakrunLookAndFeel::ReadMenuBarSkin(const juce::XmlElement& section)
{
    m_menuBarText = HexColour(section, "topLevelTextColor");
    m_menuBarTextSelected = HexColour(section, "topLevelTextColorSelected");
    ReadFont(section.getStringAttribute("font"), FloatOf(section, "fontSize"), m_menuBarFont);
    m_menuBarArea = { section.getIntAttribute("positionX"), section.getIntAttribute("positionY"),
                      section.getIntAttribute("width"), section.getIntAttribute("height") };
}

void PakrunLookAndFeel::ReadAlertWindowSkin(const juce::XmlElement& section)
{
    setColour(juce::AlertWindow::backgroundColourId, HexColour(section, "backgroundColor"));
    setColour(juce::AlertWindow::textColourId, HexColour(section, "fontColor"));
    setColour(juce::AlertWindow::outlineColourId, HexColour(section, "borderColor"));
    m_alertFontSize = FloatOf(section, "fontSize");
    ReadFont(section.getStringAttribute("font"), m_alertFontSize, m_alertFont);
    m_alertMessageFontSize = FloatOf(section, "msgFontSize");
    ReadFont(section.getStringAttribute("msgFont"), m_alertMessageFontSize, m_alertMessageFont);
}

void PakrunLookAndFeel::ReadTitlebarSkin(const juce::XmlElement& section)
{
    if (section.getStringAttribute("color").isNotEmpty())
        m_titleBarColour = skin::GetSkinColour(section.getStringAttribute("color"));
    m_titleBarHeight = section.getIntAttribute("height");
    // The tag matches in either case but the name must match exactly. Widgets with other names are
    // skipped, and of two with the same name the later one overwrites what it sets.
    for (const auto* widget : app::ChildrenByTag(section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "titleText")
        {
            if (auto typeface = m_skin->GetTypeface(widget->getStringAttribute("font")))
                m_titleFont = juce::Font(typeface);
            m_titleColourActive = HexColour(*widget, "fontColorActive");
            m_titleColourInactive = HexColour(*widget, "fontColorInactive");
            // The height is set after the typeface because assigning a new font above would
            // discard it. It also applies when the typeface was not found, so the old face still
            // gets the skin's size.
            m_titleFont.setHeight(FloatOf(*widget, "fontSize"));
        }
        else if (name == "closeButton")
        {
            m_closeTooltip = widget->getStringAttribute("toolTip");
            // The x value is an offset from the title bar's right edge, so a button inside the bar
            // needs a negative one; see positionDocumentWindowButtons.
            m_closePosition = { widget->getIntAttribute("positionX"), widget->getIntAttribute("positionY") };
            if (const auto* image = m_skin->GetDrawable(widget->getStringAttribute("image"), false))
                m_closeImage = image->createCopy();
            // Passing the member as the fallback keeps its current value when the attribute is
            // absent.
            m_closeWidth = widget->getIntAttribute("width", m_closeWidth);
            m_closeHeight = widget->getIntAttribute("height", m_closeHeight);
            m_closeOpacityNormal =
                static_cast<float>(widget->getDoubleAttribute("opacityNormal", m_closeOpacityNormal));
            m_closeOpacityOver = static_cast<float>(widget->getDoubleAttribute("opacityOver", m_closeOpacityOver));
            m_closeOpacityDown = static_cast<float>(widget->getDoubleAttribute("opacityDown", m_closeOpacityDown));
        }
    }
}

float PakrunLookAndFeel::ScaledHeight(float designSize)
{
    // Rounds in tenths: 13 * 1.172 = 15.236, times 10 is 152.36, rounded to 152, giving 15.2.
    return std::round(designSize * kFontScale * 10.0f) / 10.0f;
}

juce::Font PakrunLookAndFeel::GetScaledFont(int weight, float designSize) const
{
    // Every weight other than kMediumWeight takes the regular typeface. If the chosen one is null,
    // as before LoadSkin, JUCE's default font is returned at the same height.
    const auto typeface = weight == kMediumWeight ? m_medium : m_regular;
    const auto height = ScaledHeight(designSize);
    return typeface != nullptr ? juce::Font(typeface).withHeight(height) : juce::Font(height);
}

juce::Typeface::Ptr PakrunLookAndFeel::getTypefaceForFont(const juce::Font& font)
{
    // Only JUCE's default sans-serif name is redirected to the skin, so fonts naming another
    // typeface resolve as usual. "Bold" must stand as a whole word: "Bold Italic" gets the bold
    // face, "Semibold" the regular one. A null skin typeface falls through to the base class.
    if (font.getTypefaceName() == juce::Font::getDefaultSansSerifFontName())
    {
        const bool bold = font.getTypefaceStyle().containsWholeWordIgnoreCase("Bold");
        if (auto typeface = bold ? m_bold : m_regular)
            return typeface;
    }
    return juce::LookAndFeel_V2::getTypefaceForFont(font);
}

std::unique_ptr<juce::DropShadower> PakrunLookAndFeel::createDropShadowerForComponent(juce::Component& component)
{
    // Null means no shadow. A tooltip window is not a TopLevelWindow, so without this test it
    // would get the large shadow at the end, which is meant for whatever is left, such as popup
    // menus.
    if (dynamic_cast<juce::TooltipWindow*>(&component) != nullptr)
        return nullptr;
    if (dynamic_cast<juce::TopLevelWindow*>(&component) != nullptr)
        return std::make_unique<juce::DropShadower>(
            juce::DropShadow(juce::Colours::black.withAlpha(0.4f), 10, { 0, 2 }));
    return std::make_unique<juce::DropShadower>(juce::DropShadow(
        juce::Colour(static_cast<juce::uint8>(0), 0, 0, static_cast<juce::uint8>(0x99)), 24, { 0, 8 }));
}

void PakrunLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int,
                                                   int, const juce::Image*, bool)
{
    g.fillAll(m_titleBarColour);
    g.setColour(m_titleColourActive);
    g.setFont(m_titleFont);
    // The title is centred over the full bar width, not in the space between the buttons, and a
    // name too long for the bar ends in an ellipsis.
    g.drawText(window.getName(), 0, 0, w, h, juce::Justification::centred, true);
}

// The caller takes ownership of the returned button. Minimise and maximise requests go to the base
// class.
juce::Button* PakrunLookAndFeel::createDocumentWindowButton(int buttonType)
{
    if (buttonType == juce::DocumentWindow::closeButton && m_closeImage != nullptr)
        return new pkTitleBarButton(m_closeTooltip, *m_closeImage, m_closeOpacityNormal, m_closeOpacityOver,
                                    m_closeOpacityDown);
    return juce::LookAndFeel_V2::createDocumentWindowButton(buttonType);
}

void PakrunLookAndFeel::positionDocumentWindowButtons(juce::DocumentWindow&, int, int, int titleBarW, int,
                                                      juce::Button*, juce::Button*, juce::Button* closeButton, bool)
{
    // Counted from the right edge: with a bar 800 wide and a skin x of -30, the button starts at
    // 770. Only the close button is placed.
    if (closeButton != nullptr)
        closeButton->setBounds(titleBarW + m_closePosition.x, m_closePosition.y, m_closeWidth, m_closeHeight);
}

void DrawTickMark(juce::Graphics& g, juce::Colour colour, juce::Point<float> centre)
{
    juce::Path tick;
    // An upright L with strokes 2 px thick: a stem 10 px tall and a foot 6 px wide running left
    // from its lower end.
    tick.startNewSubPath(1.0f, -5.0f);
    tick.lineTo(3.0f, -5.0f);
    tick.lineTo(3.0f, 5.0f);
    tick.lineTo(-3.0f, 5.0f);
    tick.lineTo(-3.0f, 3.0f);
    tick.lineTo(1.0f, 3.0f);
    tick.closeSubPath();
    const float c = 0.7071f;
    // 0.7071 is both the sine and cosine of 45 degrees, so this turns the L clockwise without
    // resizing it and then moves it to the point. The corner (3, 5) lands about 1.4 px left of the
    // point and 5.7 px below it.
    tick.applyTransform(juce::AffineTransform(c, -c, centre.x, c, c, centre.y));
    g.setColour(colour);
    g.fillPath(tick);
}
}
