/*
 * Reads the skin's look sections into library colour ids and into the look-and-feel's own members,
 * which the drawing code uses later. InitializeSkin stores the skin first, because the loaders
 * read through m_skin, and then runs a loader for each section it finds. A section that is missing
 * leaves its colours and members as they were. Inside a loader, a LookValueReader bound to the
 * skin and one XML element turns attributes into colours, sizes, fonts and pictures.
 */
#include "skin/lookandfeel/LookValueReaders.h"
#include "app/GuardedXml.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
// Gives null unless the skin reports itself loaded, so callers need one null test for both a skin
// that isn't ready and a missing section.
const juce::XmlElement* LumLookAndFeel::SectionWhenLoaded(const char* name) const
{
    return (m_skin != nullptr && m_skin->IsLoaded()) ? m_skin->FindSection(name) : nullptr;
}

// The pointer is kept without ownership and used again later, for instance when a typeface is
// looked up, so the skin has to outlive its use here. Passing null drops the pointer but leaves
// the looks already loaded in place. The same holds for a second skin that lacks a section: the
// values of the first one stay.
void LumLookAndFeel::InitializeSkin(const SkinManager* skin)
{
    m_skin = skin;
    if (m_skin == nullptr || m_skin->GetRoot() == nullptr)
        return;

    if (auto* section = SectionWhenLoaded("PopupMenuSkin"))
        LoadPopupMenuSkin(*section);
    // Both menu bars go through one loader and differ only in the section name and the record that
    // is filled.
    LoadMenuBarSkin("MenuBarSkin", m_mainMenuBar);
    LoadMenuBarSkin("TM-MenuBarSkin", m_managerMenuBar);
    if (auto* section = SectionWhenLoaded("AlertWindowSkin"))
        LoadAlertWindowSkin(*section);
    LoadTitlebarSkin();
    // The tooltip, scrollbar and table header sections are looked up directly, so they depend on
    // the section being there and not on IsLoaded.
    if (auto* section = m_skin->FindSection("TooltipSkin"))
        LoadTooltipSkin(*section);
    if (auto* section = m_skin->FindSection("ScrollbarSkin"))
        LoadScrollbarSkin(*section);
    if (auto* section = m_skin->FindSection("TableHeaderSkin"))
        LoadTableHeaderSkin(*section);
    if (auto* section = SectionWhenLoaded("GenericDialog"))
        LoadGenericDialog(*section);
    if (auto* section = SectionWhenLoaded("StandardWidgetSkin"))
        LoadStandardWidgetSkin(*section);
}

void LumLookAndFeel::LoadPopupMenuSkin(const juce::XmlElement& section)
{
    const LookValueReader read(*m_skin, section);
    read.SetColour(*this, juce::PopupMenu::backgroundColourId, "menuBackgroundColor");
    m_popupMenuBorderColour = read.Colour("menuBorderColor");
    read.SetColour(*this, juce::PopupMenu::headerTextColourId, "fontHeaderColor");
    read.SetColour(*this, juce::PopupMenu::textColourId, "fontColor");
    read.SetColour(*this, juce::PopupMenu::highlightedBackgroundColourId, "itemHighlightedColor");
    read.SetColour(*this, juce::PopupMenu::highlightedTextColourId, "fontHighlightedColor");
    // This sets the same colour id as fontHeaderColor above, so the order of the two calls decides
    // which attribute has the last word.
    read.SetColour(*this, juce::PopupMenu::headerTextColourId, "headerTextColour");
    // The size has to be read before the font, which takes its height from it in the next
    // statement.
    m_popupMenuFontSize = read.Size("fontSize");
    m_popupMenuFont = read.Font("font", m_popupMenuFont).withHeight(m_popupMenuFontSize);
}

void LumLookAndFeel::LoadAlertWindowSkin(const juce::XmlElement& section)
{
    const LookValueReader read(*m_skin, section);
    read.SetColour(*this, juce::AlertWindow::backgroundColourId, "backgroundColor");
    read.SetColour(*this, juce::AlertWindow::textColourId, "fontColor");
    read.SetColour(*this, juce::AlertWindow::outlineColourId, "borderColor");
    m_alertFontSize = read.Size("fontSize");
    m_alertFont = read.Font("font", m_alertFont).withHeight(m_alertFontSize);
    m_alertMessageFontSize = read.Size("msgFontSize");
    m_alertMessageFont = read.Font("msgFont", m_alertMessageFont).withHeight(m_alertMessageFontSize);
}

void LumLookAndFeel::LoadTooltipSkin(const juce::XmlElement& section)
{
    const LookValueReader read(*m_skin, section);
    read.SetColour(*this, juce::TooltipWindow::backgroundColourId, "backgroundColor");
    read.SetColour(*this, juce::TooltipWindow::outlineColourId, "outlineColor");
    read.SetColour(*this, juce::TooltipWindow::textColourId, "textColor");
    // The height is that of a default juce::Font; no size attribute is read for tooltips.
    m_tooltipFont = read.Font("font", m_tooltipFont).withHeight(juce::Font().getHeight());
}

void LumLookAndFeel::LoadScrollbarSkin(const juce::XmlElement& section)
{
    const LookValueReader read(*m_skin, section);
    read.SetColour(*this, juce::ScrollBar::backgroundColourId, "backgroundColor");
    read.SetColour(*this, juce::ScrollBar::thumbColourId, "thumbColor");
    read.SetColour(*this, juce::ScrollBar::trackColourId, "trackColor");
}

void LumLookAndFeel::LoadTableHeaderSkin(const juce::XmlElement& section)
{
    const LookValueReader read(*m_skin, section);
    m_tableHeaderGradientTop = read.Colour("gradientTop");
    m_tableHeaderGradientBottom = read.Colour("gradientBtm");
    // Unlike the menu and alert fonts, this one isn't given its height here. The size is kept
    // beside it in m_tableHeaderFontSize.
    m_tableHeaderFont = read.Font("font", m_tableHeaderFont);
    m_tableHeaderFontColour = read.Colour("fontColor");
    m_tableHeaderFontSize = read.Size("fontSize");
    m_tableHeaderDividerColour = read.Colour("columnDividerColor");
    m_tableHeaderDividerWidth = read.Integer("columnDividerWidth");
}

void LumLookAndFeel::LoadGenericDialog(const juce::XmlElement& section)
{
    auto& look = m_dialogIcons;
    const LookValueReader read(*m_skin, section);
    look.stopIcon = read.ImageOrKeep("iconStop", look.stopIcon);
    look.stopIconSmall = read.ImageOrKeep("iconStopSmall", look.stopIconSmall);
    look.questionIcon = read.ImageOrKeep("iconQuestion", look.questionIcon);
    look.questionIconSmall = read.ImageOrKeep("iconQuestionSmall", look.questionIconSmall);
    look.warningIcon = read.ImageOrKeep("iconWarning", look.warningIcon);
    look.warningIconSmall = read.ImageOrKeep("iconWarningSmall", look.warningIconSmall);
    // Picture and bounds change together and only when the attribute is given, so logoBounds
    // always describes the logo in place.
    if (read.Text("imageLogo").isNotEmpty())
    {
        look.logo = read.Image("imageLogo");
        look.logoBounds = look.logo.getBounds();
    }
    look.backgroundColour = read.Colour("backgroundColor");
    look.imageYOffset = read.Integer("yOffsetImage");
    look.textFontSize = read.Size("textFontSize");
    look.textFont = read.Font("textFont", look.textFont).withHeight(look.textFontSize);
    look.textColour = read.Colour("textFontColor");

    // The tag matches in any letter case, but the name must be exactly "okButton". Were there
    // several such widgets, the values of the last would stand.
    for (auto* widget : app::ChildrenByTag(section, "Widget", app::TagCase::ignored))
    {
        if (widget->getStringAttribute("name") != "okButton")
            continue;
        const LookValueReader button(*m_skin, *widget);
        // The same pairing as for the logo: the bounds follow the picture, and an empty attribute
        // leaves both alone.
        if (button.Text("imageUp").isNotEmpty())
        {
            look.okButtonUp = button.Image("imageUp");
            look.okButtonBounds = look.okButtonUp.getBounds();
        }
        look.okButtonDown = button.ImageOrKeep("imageDown", look.okButtonDown);
        look.okLabelFontSize = button.Size("labelFontSize");
        look.okLabelFont = button.Font("labelFont", look.okLabelFont).withHeight(look.okLabelFontSize);
        look.okLabelColour = button.Colour("labelFontColor");
        look.okLabelColourOver = button.Colour("labelFontColorOver");
        look.okLabelColourDown = button.Colour("labelFontColorDown");
        look.okLabelColourActive = button.Colour("labelFontColorActive");
        // The text lists x, y, width and height: "4 2 60 18" gives a 60 by 18 rectangle at (4, 2).
        // Empty text gives an empty rectangle at the origin.
        look.okLabelTextRect = juce::Rectangle<int>::fromString(button.Text("labelTextRect"));
        look.okLabelJustification = button.Integer("labelTextJustify");
    }
    // Set last, once the whole section has been read. InitializeSkin doesn't clear it when a later
    // skin has no such section.
    look.loaded = true;
}
}
