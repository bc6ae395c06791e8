/*
 * Shows one of two faces: the link, or a note above a selectable address. The constructor builds
 * the children for both and sizes the component to the link. A click runs OpenPage, and if the
 * launcher is null or reports failure, ShowAddressToCopy swaps the faces, resizes the component
 * and tells the owner through onGrown. The swap goes one way, as nothing here brings the link
 * back.
 */
#include "mainwindow/AboutUpdateLink.h"
#include "app/Launcher.h"

namespace mainwindow
{
namespace
{
// Room above and below the link's text (the button itself adds as much to its width).
constexpr int kLinkMargin = 6;
// Room at the sides of the address, which is shown whole.
constexpr int kAddressMargin = 12;
}

AboutUpdateLink::AboutUpdateLink(const juce::String& address, const AboutLinkTexts& texts, const juce::Font& font,
                                 std::optional<juce::Colour> colour, app::Launcher* launcher)
    : m_page(address), m_launcher(launcher)
{
    const auto& linkText = texts.link;
    // The page opens through the launcher, never through the shell.
    m_link.setButtonText(linkText);
    m_link.setComponentID("aboutLink");
    m_link.setFont(font, false, juce::Justification::centred);
    m_link.onClick = [this] { OpenPage(); };
    // The width of 1 is provisional: changeWidthToFitText replaces it and keeps the height, which
    // must therefore be set first. A font 15 high gives 21.
    m_link.setSize(1, static_cast<int>(std::ceil(font.getHeight())) + kLinkMargin);
    m_link.changeWidthToFitText();
    m_link.setVisible(linkText.isNotEmpty());
    addChildComponent(m_link);

    m_note.setComponentID("aboutNoBrowser");
    m_note.setText(texts.noBrowserNote, juce::dontSendNotification);
    m_note.setFont(font);
    m_note.setJustificationType(juce::Justification::centred);
    m_note.setBorderSize({});
    addChildComponent(m_note);

    m_address.setComponentID("aboutAddress");
    m_address.setReadOnly(true);
    m_address.setCaretVisible(false);
    // Return and Escape still close the dialog while the address holds the keyboard focus.
    m_address.setEscapeAndReturnKeysConsumed(false);
    m_address.setJustification(juce::Justification::centred);
    m_address.setFont(font);
    m_address.setText(address, false);
    addChildComponent(m_address);

    if (colour.has_value())
    {
        m_link.setColour(juce::HyperlinkButton::textColourId, *colour);
        m_note.setColour(juce::Label::textColourId, *colour);
    }
    // Comes after the link has its final size, since this calls resized, which centres the link by
    // that size.
    setSize(m_link.getWidth(), m_link.getHeight());
    setVisible(m_link.isVisible());
}

void AboutUpdateLink::OpenPage()
{
    if (m_launcher != nullptr && m_launcher->OpenUrl(m_page))
        return;
    ShowAddressToCopy();
}

void AboutUpdateLink::ShowAddressToCopy()
{
    m_link.setVisible(false);
    m_note.setVisible(true);
    m_address.setVisible(true);
    const auto font = m_note.getFont();
    const auto noteLines = juce::StringArray::fromLines(m_note.getText());
    float noteWidth = 0.0f;
    for (const auto& line : noteLines)
        noteWidth = juce::jmax(noteWidth, font.getStringWidthFloat(line));
    const int lineHeight = static_cast<int>(std::ceil(font.getHeight()));
    const int width = juce::jmax(static_cast<int>(std::ceil(noteWidth)),
                                 static_cast<int>(std::ceil(font.getStringWidthFloat(m_page))) + 2 * kAddressMargin);
    // With a font 15 high and a two-line note this is 30 + 15 + 12 = 57, which resized splits into
    // 30 for the note and 27 for the address.
    setSize(width, lineHeight * noteLines.size() + lineHeight + kLinkMargin * 2);
    // The field has to be visible by now to take the focus; with its text selected, the copy
    // shortcut takes the whole address.
    m_address.grabKeyboardFocus();
    m_address.selectAll();
    if (onGrown)
        onGrown();
}

void AboutUpdateLink::resized()
{
    auto area = getLocalBounds();
    // The link keeps its own size and is only centred. While the component is still link-sized,
    // the strip below can use up the whole height and leave the note none, but both are hidden
    // then.
    m_link.setBounds(area.withSizeKeepingCentre(m_link.getWidth(), m_link.getHeight()));
    const int lineHeight = static_cast<int>(std::ceil(m_note.getFont().getHeight()));
    m_address.setBounds(area.removeFromBottom(lineHeight + kLinkMargin * 2));
    m_note.setBounds(area);
}
}
