/*
 * Builds and paints the panel and turns its buttons and keys into one of two outcomes. Clicks,
 * Return and Escape all end in Okay or Cancel, which either leave the modal loop or tell the
 * listener, depending on runsModally at that moment. SetButtons also settles what Escape does,
 * since keyPressed looks at whether a secondary button exists.
 */
#include "transfer/pkTextPanel.h"
#include "transfer/pkSheet.h"

namespace transfer
{
// The skin pointer is kept and read again on each paint, so a skin passed here must outlive the
// panel.
pkTextPanel::pkTextPanel(const skin::SkinManager* skin) : m_skin(skin)
{
    setName("textPanel");
    setComponentID("transfer.textPanel");
    setOpaque(false);
    setWantsKeyboardFocus(true);
    setBounds(229, 8, kWidth, kHeight);
}

void pkTextPanel::SetHeading(const juce::String& text)
{
    m_heading = text;
    repaint();
}

void pkTextPanel::AddLine(const juce::String& text, juce::Colour colour)
{
    m_lines.push_back({ text, colour, kLineY });
    repaint();
}

void pkTextPanel::SetNotes(const juce::String& text, juce::Rectangle<int> bounds)
{
    // Later calls reuse the same editor and change only its bounds and text, so the styling below
    // is applied once.
    if (m_notes == nullptr)
    {
        m_notes = std::make_unique<juce::TextEditor>("notes");
        m_notes->setComponentID("transfer.textPanel.notes");
        m_notes->setMultiLine(true, true);
        m_notes->setReadOnly(true);
        m_notes->setCaretVisible(false);
        m_notes->setScrollbarsShown(true);
        m_notes->setWantsKeyboardFocus(false);
        m_notes->setIndents(14, 10);
        const auto font = SheetSkinFont(m_skin, false, 15.2f);
        m_notes->setFont(font);
        m_notes->setLineSpacing(juce::jmax(1.0f, 18.0f / font.getHeight()));
        m_notes->setColour(juce::TextEditor::backgroundColourId, juce::Colour(0xff0c0c0c));
        m_notes->setColour(juce::TextEditor::textColourId, juce::Colour(0xffd2d2d2));
        m_notes->setColour(juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
        m_notes->setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
        m_notes->setColour(juce::TextEditor::highlightColourId, juce::Colour(0xff444444));
        m_notes->setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
        m_notes->getProperties().set("pkFieldRadius", 3);
        addAndMakeVisible(*m_notes);
    }
    m_notes->setBounds(bounds);
    // The false keeps the editor from sending a text-change message for text set by the program.
    m_notes->setText(text, false);
}

void pkTextPanel::SetButtons(const juce::String& primary, const juce::String& secondary, bool gray)
{
    m_primary = CreateSheetButton(m_skin, gray ? "btnPrimaryGray" : "btnPrimary", primary);
    if (m_primary != nullptr)
    {
        m_primary->setComponentID("transfer.textPanel.primary");
        m_primary->onClick = [this] { Okay(); };
        addAndMakeVisible(*m_primary);
    }
    // Dropped before the label is checked, so going from two buttons to one leaves no old
    // secondary button, and Escape means OK again.
    m_secondary.reset();
    if (secondary.isEmpty())
    {
        PlaceButtonFace(m_primary.get(), 265, 456);
        return;
    }
    m_secondary = CreateSheetButton(m_skin, "btnCancel", secondary);
    if (m_secondary != nullptr)
    {
        m_secondary->setComponentID("transfer.textPanel.secondary");
        m_secondary->onClick = [this] { Cancel(); };
        addAndMakeVisible(*m_secondary);
    }
    PlaceButtonFace(m_secondary.get(), 218, 456);
    PlaceButtonFace(m_primary.get(), 312, 456);
}

// The panel covers the main page as the backup panel does: the page's section lines drawn on the window's background
// would otherwise show beside the notes.
void pkTextPanel::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff1a1a1a));
    g.setColour(juce::Colour(0xffd2d2d2));
    g.setFont(SheetSkinFont(m_skin, true, 21.1f));
    g.drawText(m_heading, 25, 20, 560, 22, juce::Justification::centredLeft, false);
    g.setFont(SheetSkinFont(m_skin, false, 16.4f));
    for (const auto& line : m_lines)
    {
        g.setColour(line.colour);
        g.drawText(line.text, 25, line.y, 560, 22, juce::Justification::centredLeft, false);
    }
}

// Outside a modal loop and without a listener the call does nothing.
void pkTextPanel::Okay()
{
    if (runsModally)
        exitModalState(1);
    else if (m_listener != nullptr)
        m_listener->panelOkay(this);
}

void pkTextPanel::Cancel()
{
    if (runsModally)
        exitModalState(0);
    else if (m_listener != nullptr)
        m_listener->panelCancel(this);
}

bool pkTextPanel::keyPressed(const juce::KeyPress& key)
{
    // Both keys are reported as used; any other key returns false and so can go on to the parent
    // component.
    if (key.isKeyCode(juce::KeyPress::returnKey))
        Okay();
    else if (key.isKeyCode(juce::KeyPress::escapeKey))
        m_secondary != nullptr ? Cancel() : Okay();
    else
        return false;
    return true;
}
}
