#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <optional>

namespace app
{
class Launcher;
}

namespace mainwindow
{
// What the link says, in the player's language.
struct AboutLinkTexts
{
    juce::String link; // the link's text, the address already in it
    juce::String noBrowserNote; // above the address to copy, where no browser opened the page
};

// The About box's "For updates please visit ..." link to the product page. A click opens the page through the
// launcher; where no web browser opens it, the link gives way to a note saying so and the address in a read-only
// field the player can select and copy into a browser by hand.
class AboutUpdateLink : public juce::Component
{
public:
    // colour: the text's colour, the look's own when absent. Sized to the link's text.
    AboutUpdateLink(const juce::String& address, const AboutLinkTexts& texts, const juce::Font& font,
                    std::optional<juce::Colour> colour, app::Launcher* launcher);

    juce::HyperlinkButton& Link() { return m_link; }
    // True once a click found no browser to open the page.
    bool ShowsAddressToCopy() const { return m_address.isVisible(); }

    // Called after the component has grown to show the address to copy, for its owner to lay out around it.
    std::function<void()> onGrown;

    void resized() override;

private:
    void OpenPage();
    void ShowAddressToCopy();

    juce::String m_page;
    app::Launcher* m_launcher;
    juce::HyperlinkButton m_link;
    juce::Label m_note;
    juce::TextEditor m_address;
};
}
