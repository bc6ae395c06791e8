#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>

namespace controls
{
class WidgetSkinReader;
}

namespace onlineui::exchange
{
// What the exchange dialog paints behind its widgets, read from its skin section: the background colour and
// art, the logo, the strip behind the tabs and the tables' column headers, the tabs' art and icons, the field
// and drop-down backgrounds and the scrollbar's track. Without a skin a plain background.
class ExchangeBackdrop
{
public:
    // The section's own keys: colours, background art and logo.
    void ReadSection(const controls::WidgetSkinReader& section);
    // A widget of the section; false when it is none of the backdrop's.
    bool ReadWidget(const juce::String& name, const controls::WidgetSkinReader& widget);

    // The current tab's front art covers its back art; the product drop-down's background shows with its button.
    void Paint(juce::Graphics& g, juce::Rectangle<int> area, bool presetsTab, bool productChoiceShown) const;

    bool HasArt(const juce::String& name) const { return m_art.count(name) != 0; }
    // Whether the named art covers point.
    bool ArtContains(const juce::String& name, juce::Point<int> point) const;
    // The colour of the window around the dialog ("dlgColor").
    juce::Colour DialogColour() const { return m_dlgColour; }

private:
    struct Art
    {
        const juce::Drawable* image = nullptr;
        juce::Rectangle<int> bounds;
    };

    juce::Colour m_backgroundColour { 0xFF1E2023 };
    const juce::Drawable* m_backgroundArt = nullptr;
    const juce::Drawable* m_logo = nullptr;
    juce::Rectangle<int> m_logoBounds;
    const juce::Drawable* m_searchHeader = nullptr;
    juce::Rectangle<int> m_searchHeaderBounds;
    juce::Colour m_dlgColour { 0xFF000000 };
    std::map<juce::String, Art> m_art;
    juce::Rectangle<int> m_scrollbarBackground;
    juce::Colour m_scrollbarColour;
};
}
