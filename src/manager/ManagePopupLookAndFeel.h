#pragma once
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace manager
{
// The colours "PopupColours" gives the manager window itself: its rename editor and its alerts' primary button.
struct PopupWindowColours
{
    bool editColoursPresent = false;
    juce::Colour editBackground { 0xFF0F0F0F };
    juce::Colour editText { 0xFFF0F0F0 };
    juce::Colour editBorder { 0xFF00FFFF };
    juce::Colour editHighlight { 0xFF1D5866 };
    juce::Colour primaryButtonFill { 0xFF593B3D };
    juce::Colour primaryButtonText { 0xFFF0F0F0 };
};

// The manager window's look for its menus, the tooltip window while it is shown and its alerts: the editor's
// look with the colours of the skin's "PopupColours", rounded text buttons and tick boxes.
class ManagePopupLookAndFeel : public skin::LumLookAndFeel
{
public:
    // Reads the editor's app-wide sections from skin (may be null), then the element's keys; a missing or empty
    // key keeps its default. Returns the colours meant for the window.
    PopupWindowColours ReadColours(const juce::XmlElement& popupColours, const skin::SkinManager* skin);

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool highlighted,
                              bool down) override;
    void drawTickBox(juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked, bool enabled,
                     bool highlighted, bool down) override;
    // The alerts it makes are drawn in this look too (JUCE draws a made alert in the application's look).
    juce::AlertWindow* createAlertWindow(const juce::String& title, const juce::String& message,
                                         const juce::String& button1, const juce::String& button2,
                                         const juce::String& button3, juce::MessageBoxIconType iconType, int numButtons,
                                         juce::Component* associatedComponent) override;

    juce::Colour GetButtonBorderColour() const { return m_buttonBorderColour; }
    juce::Colour GetButtonFocusColour() const { return m_buttonFocusColour; }
    juce::Colour GetCheckFillColour() const { return m_checkFillColour; }

private:
    juce::Colour m_buttonBorderColour { 0xFF5A5A5A };
    juce::Colour m_buttonFocusColour { 0xFFA6A6A6 };
    juce::Colour m_checkFillColour { 0xFF1F1F1F };
};
}
