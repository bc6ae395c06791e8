/*
 * Keeps a list's styling and copies it into cells. The setters here only store values, so a cell
 * shows a change once the matching Apply method has run on it. Number, column and state colours go
 * into a CellStyle, while the name style and editing options are set on the cell itself.
 * MeasureFonts and ApplyColumnStyle choose the column font by the same rule and must change
 * together, or columns would be measured in one font and painted in another.
 */
#include "controls/list/ListLook.h"
#include "controls/list/CellLook.h"
#include "controls/list/ScrollableListCell.h"

namespace controls
{
void ListLook::SetNumberFont(const juce::Font* font, juce::Colour colour, float height)
{
    numberFont = font != nullptr ? *font : juce::Font();
    numberFontHeight = height;
    // Both slots take the colour, so a separate numberColour2 has to be set after this call.
    numberColour = numberColour2 = colour;
}

void ListLook::SetNameFonts(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                            const juce::Font* boldItalic, juce::Colour colour, juce::Colour colour2, float height)
{
    const juce::Font* given[4] = { regular, bold, italic, boldItalic };
    for (int i = 0; i < 4; ++i)
        nameFonts[i] = given[i] != nullptr ? *given[i] : juce::Font();
    nameFontHeight = height;
    nameColour = colour;
    // A second colour with all bits zero counts as unset, so names then keep the first colour.
    nameColour2 = ColourOr(colour2, colour);
}

void ListLook::SetColumnFont(const juce::Font* font, juce::Colour colour, float height)
{
    // Even a null font turns this on and selects the default font; no method here turns it off
    // again.
    useColumnFont = true;
    columnFont = font != nullptr ? *font : juce::Font();
    columnFontHeight = height;
    columnColour = columnColour2 = colour;
}

void ListLook::SetCellColours(juce::Colour hover, juce::Colour selectedColour, juce::Colour selectedHover)
{
    cellStateColours[0] = hover;
    cellStateColours[1] = selectedColour;
    cellStateColours[2] = selectedHover;
}

void ListLook::SetEditorColour(int colourId, juce::Colour colour)
{
    // Keeps one entry per colour id, so setting an id again replaces its colour instead of growing
    // the list.
    for (auto& pair : editorColours)
        if (pair.first == colourId)
        {
            pair.second = colour;
            return;
        }
    editorColours.add({ colourId, colour });
}

void ListLook::SetCellImage(const juce::Image& image)
{
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage(image);
    // This deletes the previous drawable, so no raw pointer to it may be kept across the call.
    listImage = std::move(drawable);
}

ListFonts ListLook::MeasureFonts() const
{
    ListFonts fonts;
    // The height stored beside each font overrides the size the font itself carries.
    fonts.number = numberFont.withHeight(numberFontHeight);
    fonts.name = nameFonts[0].withHeight(nameFontHeight);
    fonts.column = useColumnFont ? columnFont.withHeight(columnFontHeight) : nameFonts[0].withHeight(nameFontHeight);
    return fonts;
}

void ListLook::ApplyNumberStyle(CellStyle& style) const
{
    style.numberFont = numberFont;
    style.numberFontHeight = numberFontHeight;
    style.numberColour = numberColour;
    style.numberSelectedColour = ColourOr(numberColour2, numberColour);
}

void ListLook::ApplyNameStyle(ScrollableListCell& cell) const
{
    cell.SetNameStyle(&nameFonts[0], &nameFonts[1], &nameFonts[2], &nameFonts[3], nameColour, nameColour2, nameColour,
                      nameFontHeight);
}

void ListLook::ApplyColumnStyle(CellStyle& style) const
{
    if (useColumnFont)
    {
        style.columnFont = columnFont;
        style.columnFontHeight = columnFontHeight;
        style.columnColour = columnColour;
        style.columnSelectedColour = ColourOr(columnColour2, columnColour);
        return;
    }
    // Without a column font of their own, columns use the regular name font.
    style.columnFont = nameFonts[0];
    style.columnFontHeight = nameFontHeight;
    style.columnColour = nameColour;
    style.columnSelectedColour = ColourOr(nameColour2, nameColour);
}

void ListLook::ApplyStateColours(CellStyle& style) const
{
    style.hoverColour = cellStateColours[0];
    style.selectedColour = cellStateColours[1];
    style.selectedHoverColour = cellStateColours[2];
}

void ListLook::ApplyEditing(ScrollableListCell& cell) const
{
    // The outline colour goes first, so an entry for the same id in editorColours overrides it.
    cell.editor.setColour(juce::TextEditor::focusedOutlineColourId, editorOutlineColour);
    for (const auto& pair : editorColours)
        cell.editor.setColour(pair.first, pair.second);
    cell.underlineCurrent = underlineCurrentItem;
    cell.editor.maxLength = nameEditMaxLength;
    cell.editor.allowedCharacters = nameEditAllowedCharacters;
    cell.keepPaintingUnderEditor = keepPaintingUnderEditor;
}

void ListLook::PaintEmptyText(juce::Graphics& g) const
{
    // Plain text needs one colour and can be squeezed into the area; highlighting needs a colour
    // per word and so takes the longer path below.
    if (highlightWords.isEmpty())
    {
        g.setFont(emptyTextFont);
        g.setColour(emptyTextColour);
        g.drawFittedText(emptyText, emptyTextArea, juce::Justification(emptyTextJustification), 100);
        return;
    }
    juce::StringArray words;
    words.addTokens(emptyText, " ", "");
    juce::AttributedString text;
    text.setJustification(juce::Justification(emptyTextJustification));
    text.setWordWrap(juce::AttributedString::byWord);
    for (int i = 0; i < words.size(); ++i)
    {
        // Closing punctuation is ignored only for the lookup: with "Files" as a highlight word,
        // "Files," matches and is coloured whole, comma included. The comparison is
        // case-sensitive.
        const auto bare = words[i].trimCharactersAtEnd(".,;:!?");
        text.append(words[i], emptyTextFont, highlightWords.contains(bare) ? highlightColour : emptyTextColour);
        // Splitting removed the spaces, so they are put back between words in the normal colour.
        if (i < words.size() - 1)
            text.append(" ", emptyTextFont, emptyTextColour);
    }
    juce::TextLayout layout;
    // Only the width limits this layout: long text wraps onto more lines and is not shrunk to the
    // area's height.
    layout.createLayout(text, (float) emptyTextArea.getWidth());
    layout.draw(g, emptyTextArea.toFloat());
}
}
