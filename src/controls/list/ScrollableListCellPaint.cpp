/*
 * Paints one cell from its item, state flags, style and inner areas, changing none of them.
 * ResolveLook gathers the inputs from which ResolveCellLook picks the colours. paint then draws
 * from back to front: fill, overlay, accent bar, number, badge, name, columns, drop line and
 * image. A cell without a list is still painted, with fallback values for the list's settings.
 */
#include "controls/list/CellLook.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "controls/list/ScrollableListCell.h"

using namespace controls;

namespace
{
void FillShape(juce::Graphics& g, juce::Rectangle<int> r, juce::Colour colour, float corner)
{
    g.setColour(colour);
    if (corner > 0.0f)
        g.fillRoundedRectangle(r.toFloat(), corner);
    else
        g.fillRect(r);
}

void FillBox(juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, float corner)
{
    g.setColour(colour);
    // Leaves one pixel free on each side: an area of 60 by 20 gets a box of 58 by 18.
    g.fillRoundedRectangle(area.reduced(1).toFloat(), corner); // reduced() stops at an empty size
}
}

// Without a list there is no hover overlay and the cell never counts as unfocused.
controls::CellLook ScrollableListCell::ResolveLook(const LumScrollableListCtrl* list) const
{
    CellLookInputs in;
    in.selected = selected;
    in.hovered = hovered;
    in.dragOver = dragOver;
    in.blank = IsBlank();
    in.hoverOverlay = list != nullptr && list->look.hoverOverlay;
    in.listUnfocused = list != nullptr && list->look.unfocusedSelectionEnabled && !list->HasFocus();
    in.unfocusedSelectionColour = list != nullptr ? list->look.unfocusedSelectionColour : juce::Colour();
    in.hoverColour = style.hoverColour;
    in.selectedColour = style.selectedColour;
    in.selectedHoverColour = style.selectedHoverColour;
    in.numberColour = style.numberColour;
    in.numberSelectedColour = style.numberSelectedColour;
    in.nameColour = style.nameColour;
    in.nameSelectedColour = style.nameSelectedColour;
    in.nameHoverColour = style.nameHoverColour;
    in.itemHasBackground = item.hasBackground;
    in.itemBackground = item.backgroundColour;
    in.itemHasNumberColour = item.hasNumberColour;
    in.itemNumberColour = item.numberColour;
    return ResolveCellLook(in);
}

void ScrollableListCell::paint(juce::Graphics& g)
{
    const bool editing = editor.isBeingEdited();
    // The editor then fills the whole cell, so anything drawn here would lie beneath it.
    if (editing && !keepPaintingUnderEditor)
        return;
    const auto* list = FindList();
    const auto s = ResolveLook(list);
    const auto W = getWidth();
    const auto H = getHeight();

    // The inset is at least 1. A cell 100 wide with an inset of 3 is filled from x 3 over a width
    // of 94; one narrower than both insets gets an empty fill, not a negative width.
    const auto inset = (list != nullptr && list->look.fillInset >= 1) ? list->look.fillInset : 1;
    const auto corner = list != nullptr ? list->look.fillCornerRadius : 0.0f;
    const juce::Rectangle<int> fill(inset, 0, juce::jmax(W - 2 * inset, 0), H);
    FillShape(g, fill, s.background, corner);
    if (!s.overlay.isTransparent())
        FillShape(g, fill, s.overlay, corner);

    // A colour with all bits zero, such as a default juce::Colour, or a width of 0 turns the bar
    // off.
    if (list != nullptr && s.focusedSelectedLook && list->look.accentColour.getARGB() != 0
        && list->look.accentWidth > 0)
    {
        g.setColour(list->look.accentColour);
        g.fillRect(inset, 0, list->look.accentWidth, H);
    }

    g.setFont(style.numberFont.withHeight(style.numberFontHeight));
    if (item.hasNumberBox)
        FillBox(g, numberArea, item.numberBoxColour, item.numberBoxCorner);
    g.setColour(s.number);
    g.drawText(item.numberText, numberArea, juce::Justification(item.numberJustification), true);

    if (item.showBadge)
        PaintBadge(g, list);

    // The current item is bold unless the list turns that off. If it is italic too, the index is 1
    // + 2 = 3, the bold italic slot filled by SetNameStyle.
    const bool bold = item.bold || (current && (list == nullptr || list->look.boldCurrentItem));
    auto nameFont = style.nameFonts[(bold ? 1 : 0) + (item.italic ? 2 : 0)].withHeight(style.nameFontHeight);
    if (current && underlineCurrent)
        nameFont.setUnderline(true);
    if (item.hasNameBox)
        FillBox(g, nameArea, item.nameBoxColour, item.nameBoxCorner);
    // While the name is edited the editor shows it, so it is not drawn a second time below.
    if (!editing)
    {
        g.setFont(nameFont);
        g.setColour(s.name);
        g.drawText(item.name, nameArea, juce::Justification(item.nameJustification), true);
    }

    PaintColumns(g, s.focusedSelectedLook);

    // Position 1 draws the line at the top and 2 at the bottom; other positions draw none. It lies
    // one pixel inside the edge so that its full thickness stays within the cell.
    if (dragOver && !IsBlank() && W != 0 && (dropPosition == 1 || dropPosition == 2))
    {
        const auto y = dropPosition == 1 ? 1.0f : (float) H - 1.0f;
        g.setColour(juce::Colour(0xFF000000));
        g.drawLine(0.0f, y, (float) W, y, 1.0f);
    }

    if (item.showImage && item.image != nullptr)
    {
        const auto side = item.imageSize;
        // Centred in the item's own area width, counted from the cell's left edge: a width of 30
        // and a side of 16 give x = 15 - 8 = 7. An image larger than its space starts at 0.
        const auto x = juce::jmax(item.imageAreaWidth / 2 - side / 2, 0);
        const auto y = juce::jmax(H / 2 - side / 2, 0);
        item.image->drawWithin(g, juce::Rectangle<int>(x, y, side, side).toFloat(),
                               juce::RectanglePlacement::stretchToFit, getAlpha());
    }
}

void ScrollableListCell::PaintBadge(juce::Graphics& g, const LumScrollableListCtrl* list) const
{
    const auto numberAtHeight = style.numberFont.withHeight(style.numberFontHeight);
    // Without a badge font from the list, the number's font is used at three quarters of its
    // height, so 16 becomes 12.
    const auto font = (list != nullptr && list->look.badgeFontEnabled)
                          ? list->look.badgeFont.withHeight(list->look.badgeFontHeight)
                          : style.numberFont.withHeight(0.75f * style.numberFontHeight);
    // This is the baseline of a number centred in the cell, so the smaller badge text stands on
    // the same line. With a cell 24 high, a font height of 16 and an ascent of 12 it is 12 + 4 =
    // 16.
    const auto baseline =
        juce::roundToInt(numberAtHeight.getAscent() + ((float) getHeight() - style.numberFontHeight) * 0.5f);
    // Without a badge area the text is centred on the image area: at x 0 and 30 wide, a text 10
    // wide starts at 0 - 5 + 15 = 10.
    const auto x = !badgeArea.isEmpty()
                       ? badgeArea.getX()
                       : imageArea.getX() - CeilTextWidth(font, item.badgeText) / 2 + imageArea.getWidth() / 2;
    g.setFont(font);
    g.setColour(item.badgeColour);
    g.drawSingleLineText(item.badgeText, x, baseline);
}

void ScrollableListCell::PaintColumns(juce::Graphics& g, bool focusedSelectedLook) const
{
    const auto font = style.columnFont.withHeight(style.columnFontHeight);
    g.setFont(font);
    // Stops at the shorter of the two, as a column added by SetColumnEntry has no area until the
    // next layout.
    for (int j = 0; j < (int) item.columns.size() && j < columnAreas.size(); ++j)
    {
        const auto& col = item.columns[(size_t) j];
        const auto a = columnAreas[j];
        // Icons and text are aligned together as one block, never wider than the area. For an area
        // at x 100, 80 wide, a content of 50 starts at 100, at 115 when centred and at 130 when
        // right-aligned.
        const auto content = juce::jmin(ColumnContentWidth(col, font, getHeight()), a.getWidth());
        auto x0 = a.getX();
        if ((col.justification & juce::Justification::horizontallyCentred) != 0)
            x0 = a.getX() + (a.getWidth() - content) / 2;
        else if ((col.justification & juce::Justification::right) != 0)
            x0 = a.getX() + a.getWidth() - content;
        const auto end = x0 + content;
        auto x = x0;
        if (!col.icons.empty())
        {
            const auto size = ColumnIconSize(col, font.getHeight(), getHeight());
            const auto y = a.getY() + a.getHeight() / 2 - size / 2;
            for (size_t i = 0; i < col.icons.size(); ++i)
            {
                const auto span = ColumnIconSpan(col, i, size);
                // An icon that would cross the end is left out whole, not cut. x moves on even for
                // a null icon, so a missing one keeps its place.
                if (col.icons[i] != nullptr && x + span <= end)
                    col.icons[i]->drawWithin(g, juce::Rectangle<int>(x, y, span, size).toFloat(),
                                             juce::RectanglePlacement::centred, getAlpha());
                x += span + col.gap;
            }
        }
        if (col.text.isEmpty())
            continue;
        // The focused selected look overrides even a colour the column sets itself.
        g.setColour(focusedSelectedLook ? style.columnSelectedColour
                                        : (col.hasColour ? col.colour : style.columnColour));
        // The text gets what the icons leave, down to a width of 0. It is drawn from the left
        // because the block is already aligned.
        const auto start = juce::jmin(col.icons.empty() ? x0 : x, end);
        g.drawText(col.text, juce::Rectangle<int>(start, a.getY(), juce::jmax(end - start, 0), a.getHeight()),
                   juce::Justification::centredLeft, true);
    }
}
