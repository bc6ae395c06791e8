/*
 * Collects the dialog's background from the skin and paints it in a fixed order. ReadSection takes
 * the section's own values, while ReadWidget is offered widgets one by one and keeps those it
 * recognises; Paint then works from the stored values alone. Images are held as plain pointers
 * that are not deleted here, so their owner must outlive the painting.
 */
#include "onlineui/exchange/ExchangeBackdrop.h"
#include "controls/WidgetSkinReader.h"

namespace onlineui::exchange
{
namespace
{
// The images painted behind the widgets, by skin name.
const char* const kArtNames[] = { "searchBackground",
                                  "filterBackground",
                                  "searchFieldsBackground",
                                  "searchSetupsBackground",
                                  "searchProductsBackground",
                                  "tabPreset",
                                  "tabPresetBack",
                                  "tabCab",
                                  "tabCabBack",
                                  "iconPresets",
                                  "iconCabs" };
}

void ExchangeBackdrop::ReadSection(const controls::WidgetSkinReader& section)
{
    section.Colour("backgroundColor", m_backgroundColour);
    section.Colour("dlgColor", m_dlgColour);
    section.Drawable("backgroundTulvarChange", m_backgroundArt);
    section.Drawable("logoTulvarChange", m_logo);
    m_logoBounds = { section.Int("logoPositionX"), section.Int("logoPositionY"), section.Int("logoWidth"),
                     section.Int("logoHeight") };
}

bool ExchangeBackdrop::ReadWidget(const juce::String& name, const controls::WidgetSkinReader& widget)
{
    // The header strip is kept apart from the named art because Paint draws it before the tabs,
    // which lie over it.
    if (name == "searchHeader")
    {
        widget.Drawable("image", m_searchHeader);
        m_searchHeaderBounds = { widget.Int("positionX"), widget.Int("positionY"), widget.Int("width"),
                                 widget.Int("height") };
        return true;
    }
    if (name == "scrollbarBackground")
    {
        widget.Rect("bounds", m_scrollbarBackground);
        widget.Colour("color", m_scrollbarColour);
        return true;
    }
    // A false result leaves the widget to the caller, and nothing has been stored for it.
    if (std::none_of(std::begin(kArtNames), std::end(kArtNames), [&](const char* each) { return name == each; }))
        return false;
    Art art;
    widget.Drawable("image", art.image);
    art.bounds = widget.BoundsOrPosition();
    // A repeated name replaces the earlier entry. The entry is stored even when its image is null:
    // HasArt and ArtContains then still answer for it, while Paint skips it.
    m_art[name] = art;
    return true;
}

bool ExchangeBackdrop::ArtContains(const juce::String& name, juce::Point<int> point) const
{
    const auto art = m_art.find(name);
    return art != m_art.end() && art->second.bounds.contains(point);
}

void ExchangeBackdrop::Paint(juce::Graphics& g, juce::Rectangle<int> area, bool presetsTab,
                             bool productChoiceShown) const
{
    g.fillAll(m_backgroundColour);
    if (m_backgroundArt != nullptr)
        m_backgroundArt->drawWithin(g, area.toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    if (m_logo != nullptr)
        m_logo->drawWithin(g, m_logoBounds.toFloat(), juce::RectanglePlacement::centred, 1.0f);
    if (m_searchHeader != nullptr)
        m_searchHeader->drawWithin(g, m_searchHeaderBounds.toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    // The order is the stacking order: both back images first, then the current tab's front image
    // over its own back. With presetsTab true, "tabPreset" is drawn and "tabCab" is left out, so
    // the cab tab shows only "tabCabBack".
    for (const char* name : { "tabPresetBack", "tabCabBack", presetsTab ? "tabPreset" : "tabCab", "iconPresets",
                              "iconCabs", "searchBackground", "filterBackground", "searchFieldsBackground",
                              "searchSetupsBackground", "searchProductsBackground" })
    {
        const auto art = m_art.find(name);
        const bool hidden = juce::String(name) == "searchProductsBackground" && !productChoiceShown;
        if (art != m_art.end() && art->second.image != nullptr && !hidden)
            art->second.image->drawWithin(g, art->second.bounds.toFloat(), juce::RectanglePlacement::stretchToFit,
                                          1.0f);
    }
    // Drawn last, over the art. Until a skin sets them, the colour is transparent and the
    // rectangle empty, so nothing appears.
    g.setColour(m_scrollbarColour);
    g.fillRect(m_scrollbarBackground);
}
}
