#pragma once
#include "controls/list/CellStyle.h"
#include "controls/list/ListLayout.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <utility>

class ScrollableListCell;

namespace controls
{
// The fonts, colours and drawing options of a cell list and of the cells it shows, and how they are copied into a
// cell. Owners set them before filling the list; the list's own font and colour setters restyle the cells in view
// as well. Fonts given as pointers may be null, which stands for the default font.
class ListLook
{
public:
    void SetNumberFont(const juce::Font* font, juce::Colour colour, float height);
    void SetNameFonts(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                      const juce::Font* boldItalic, juce::Colour colour, juce::Colour colour2, float height);
    void SetColumnFont(const juce::Font* font, juce::Colour colour, float height);
    void SetCellColours(juce::Colour hover, juce::Colour selectedColour, juce::Colour selectedHover);
    void SetEditorColour(int colourId, juce::Colour colour);
    // The picture every cell without one of its own shows.
    void SetCellImage(const juce::Image& image);

    // The fonts cells are measured with; without a column font of their own, columns use the regular name font.
    ListFonts MeasureFonts() const;
    float ChosenColumnFontHeight() const { return useColumnFont ? columnFontHeight : nameFontHeight; }

    // Copy the look into a cell; the list's fill and its style setters share them.
    void ApplyNumberStyle(CellStyle& style) const;
    void ApplyNameStyle(ScrollableListCell& cell) const;
    void ApplyColumnStyle(CellStyle& style) const;
    void ApplyStateColours(CellStyle& style) const;
    // The name editor's colours and limits, and the cell's drawing options.
    void ApplyEditing(ScrollableListCell& cell) const;
    // The empty list's text, fitted into its area.
    void PaintEmptyText(juce::Graphics& g) const;

    juce::Font numberFont;
    float numberFontHeight = 12.0f;
    juce::Colour numberColour { 0xFF000000 }, numberColour2 { 0xFF000000 };
    juce::Font nameFonts[4];
    float nameFontHeight = 12.0f;
    juce::Colour nameColour { 0xFF000000 }, nameColour2 { 0xFF000000 };
    bool useColumnFont = false;
    juce::Font columnFont;
    float columnFontHeight = 12.0f;
    juce::Colour columnColour, columnColour2;
    // Hover, selected and selected-hover cell backgrounds.
    juce::Colour cellStateColours[3] { juce::Colour(0xFFADD8E6), juce::Colour(0xFF00008B), juce::Colour(0xFFEE82EE) };
    bool unfocusedSelectionEnabled = false;
    juce::Colour unfocusedSelectionColour;
    bool hoverOverlay = false;
    juce::Colour accentColour;
    int accentWidth = 0;
    // Every other group of this many cells is outlined; 0 for none.
    int groupSize = 0;
    juce::Colour groupOutlineColour;
    float groupOutlineCornerSize = 4.0f;
    juce::Colour dividerColour;
    int dividerWidth = 1;
    bool badgeFontEnabled = false;
    juce::Font badgeFont;
    float badgeFontHeight = 12.0f;
    int fillInset = 0;
    float fillCornerRadius = 0.0f;
    bool boldCurrentItem = true;
    bool underlineCurrentItem = true;
    bool fillBackground = false;
    juce::Colour backgroundColour { 0xFFFFFFFF };
    std::unique_ptr<juce::Drawable> listImage;
    // The name editor.
    juce::Array<std::pair<int, juce::Colour>> editorColours;
    juce::Colour editorOutlineColour;
    int nameEditMaxLength = 0;
    juce::String nameEditAllowedCharacters;
    bool keepPaintingUnderEditor = false;
    // What an empty list shows, with the words drawn in the highlight colour.
    juce::String emptyText;
    juce::Font emptyTextFont;
    juce::Colour emptyTextColour;
    int emptyTextJustification = 36;
    juce::Rectangle<int> emptyTextArea;
    juce::StringArray highlightWords;
    juce::Colour highlightColour;
};
}
