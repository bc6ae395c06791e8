/*
 * Draws a tone's description with its link rows beneath and turns clicks on either into opened
 * links, and also builds and paints the tag chips. Pointer moves and releases pass through
 * UpdateHover, whose hoverLink and hoverRow then decide the cursor, the highlight, the tooltip and
 * what a click opens. At most one of the two is set at a time, and -1 means none.
 */
#include "t3b/AssetPage.h"
#include "t3b/Colours.h"

namespace t3b
{
void AssetPage::DescriptionBox::UpdateHover(juce::Point<float> p)
{
    const int link = text.LinkAt(p);
    int row = -1;
    const int top = RowsTop();
    // Without the p.y test, the cast would truncate a point just above the rows to row 0. Rows are
    // 26 px high: with the rows starting at 76, a point at y 130 gives 54 / 26, so row 2. Only the
    // icon and label react, hence the label's width plus the 28 px it is indented.
    if (link == -1 && !rows.empty() && p.y >= (float) top)
    {
        const int r = (int) ((p.y - (float) top) / 26.0f);
        if (r < (int) rows.size() && p.x <= rows[(size_t) r].layout.Width() + 28.0f)
            row = r;
    }
    if (link == hoverLink && row == hoverRow)
        return;
    hoverLink = link;
    hoverRow = row;
    setMouseCursor(link >= 0 || row >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    repaint();
}

// A line or row counts as shown as soon as its top lies inside the box, even if its lower part is
// cut off. At height 100 with 24 px lines the tops 0, 24, 48, 72 and 96 qualify, so five lines.
juce::StringArray AssetPage::DescriptionBox::ShownLines() const
{
    juce::StringArray shown;
    for (int line = 0; line < text.LineCount() && (float) line * text.LineHeight() < (float) getHeight(); ++line)
        shown.add(text.LineText(line));
    for (size_t row = 0; row < rows.size() && RowsTop() + 26 * (int) row < getHeight(); ++row)
        shown.add(rows[row].label);
    return shown;
}

void AssetPage::DescriptionBox::mouseMove(const juce::MouseEvent& e)
{
    UpdateHover(e.position);
}

void AssetPage::DescriptionBox::mouseExit(const juce::MouseEvent&)
{
    hoverLink = hoverRow = -1;
    setMouseCursor(juce::MouseCursor::NormalCursor);
    repaint();
}

void AssetPage::DescriptionBox::mouseUp(const juce::MouseEvent& e)
{
    // Hover is refreshed at the release point first, so the click acts on what lies there now and
    // not on the last move.
    UpdateHover(e.position);
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    if (hoverLink >= 0)
    {
        const auto& links = text.Links();
        OpenLink(launcher,
                 hoverLink < (int) links.size() ? links[(size_t) hoverLink].Text(text.GetText()) : juce::String());
    }
    else if (hoverRow >= 0)
        OpenLink(launcher, rows[(size_t) hoverRow].url);
}

juce::String AssetPage::DescriptionBox::getTooltip()
{
    return hoverRow >= 0 && hoverRow < (int) rows.size() ? rows[(size_t) hoverRow].url : juce::String();
}

void AssetPage::DescriptionBox::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    text.Draw(g, {}, hoverLink);
    const int top = RowsTop();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        const int y = top + 26 * (int) i;
        DrawIcon(g, row.icon, { 0.0f, (float) y + 4.0f, 18.0f, 18.0f }, colours::textSecondary);
        if ((int) i != hoverRow)
        {
            row.layout.Draw(g, { 28.0f, (float) y });
            continue;
        }
        // The stored layout was made with its own colour, so the hovered row is laid out again in
        // the accent colour, limited to the box's width and underlined.
        TextBlock hovered;
        TextBlock::Options options;
        options.font = UiFont(Plain, 15.0f);
        options.colour = colours::accentHover;
        options.maxWidth = (float) (w - 28);
        options.lineHeight = 26.0f;
        options.singleLine = true;
        hovered.Layout(row.label, options);
        hovered.Draw(g, { 28.0f, (float) y });
        g.setColour(colours::accentHover);
        g.fillRect(28.0f, (float) y + 22.0f, juce::jmin((float) (w - 28), hovered.Width()), 1.0f);
    }
    // Painted last so that it covers text and rows: the bottom 56 px fade to black while a
    // collapsed box holds more than it can show.
    if (!expanded && ContentHeight() > kCollapsedDescription)
    {
        g.setGradientFill(juce::ColourGradient(juce::Colours::transparentBlack, 0.0f, (float) (h - 56),
                                               juce::Colours::black, 0.0f, (float) h, false));
        g.fillRect(0, h - 56, w, 56);
    }
}

AssetPage::TagChip::TagChip(const TagChipText& tag) : juce::Button(tag.tag), m_shown(tag.shown)
{
    setTitle("Search tag " + tag.shown);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    TextBlock::Options options;
    options.font = UiFont(Plain, 13.0f);
    options.colour = juce::Colour(0xFF5C6266);
    options.singleLine = true;
    // Both colours are laid out once here, so painting only has to pick one. The normal layout
    // sets the chip's width.
    m_normalLayout.Layout(tag.shown, options);
    options.colour = juce::Colour(0xFFC5CACD);
    m_hoverLayout.Layout(tag.shown, options);
    setSize(TagChipWidth(m_normalLayout.Width()), 22);
}

void AssetPage::TagChip::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const int w = getWidth();
    const int h = getHeight();
    const juce::Rectangle<float> r(0.5f, 0.5f, (float) juce::jmax(w - 1, 0), (float) juce::jmax(h - 1, 0));
    g.setColour(juce::Colour(0xFF16181B));
    g.fillRoundedRectangle(r, 4.0f);
    g.setColour(highlighted || down || hasKeyboardFocus(false) ? juce::Colour(0xFF3A4044) : juce::Colour(0xFF25292C));
    g.drawRoundedRectangle(r, 4.0f, 1.0f);
    juce::Graphics::ScopedSaveState state(g);
    // Text is kept 6 px from either side, so an 80 px chip shows 68 px of it.
    g.reduceClipRegion(6, 0, juce::jmax(w - 12, 0), juce::jmax(h, 0));
    (highlighted || down ? m_hoverLayout : m_normalLayout).Draw(g, { 6.0f, 1.0f });
}
}
