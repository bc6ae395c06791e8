#pragma once
#include "skin/lookandfeel/LumLookAndFeel.h"
#include "t3kview/Tone3000View.h"
#include "t3kview/WindowRules.h"

namespace app
{
class GlobalConfiguration;
}

// The window of the TONE3000 browser: shows the view scaled to its size at the view's proportions, remembers
// its place in "TONE3000_WINDOW_STATE". Closing only hides it.
class Tone3000Window : public juce::DocumentWindow
{
public:
    class ScaledContent;
    class ScaleConstrainer;
    class GripResizer;

    // settings may be null: then nothing is restored or stored. buildTitleButton makes the skin's title-bar image
    // buttons; without it, or without the skin's "netbookButton", the window has no normal-size button.
    Tone3000Window(const juce::String& appName, const Tone3000View::Links& links, app::GlobalConfiguration* settings,
                   const skin::LumLookAndFeel::ImageButtonBuilder& buildTitleButton = {});
    ~Tone3000Window() override;

    Tone3000View& GetView() { return m_view; }
    // The title bar's normal-size button, null when the skin has none.
    juce::Button* GetNormalSizeButton() { return m_netbookButton.get(); }
    // Gives the view its design size again, the window staying where it is as far as the screen allows.
    void RestoreNormalSize();
    bool IsPlaced() const { return m_placed; }

    // Places the window on its first showing, shows it with the view focused and starts the first search.
    void ShowNear(juce::Component& host);
    // Hides the window; when it held the keyboard, the host's window (ShowNear's) takes it back, as the window the
    // player came from.
    void HideToHost();

    void resized() override;
    void closeButtonPressed() override;
    void maximiseButtonPressed() override;

private:
    void CreateNetbookButton(const skin::SkinManager* skin, const skin::LumLookAndFeel::ImageButtonBuilder& build);

    Tone3000View m_view;
    app::GlobalConfiguration* m_settings;
    std::unique_ptr<ScaledContent> m_content;
    std::unique_ptr<ScaleConstrainer> m_constrainer;
    std::unique_ptr<juce::ResizableBorderComponent> m_borderResizer;
    std::unique_ptr<GripResizer> m_grip;
    std::unique_ptr<juce::Button> m_netbookButton;
    // The button's x from the skin, counted from the right end of the content's width.
    int m_netbookOffset = 0;
    bool m_placed = false;
    // The top-level window of the last ShowNear's host.
    juce::Component::SafePointer<juce::Component> m_host;
};

// Shows the view at its design size, scaled uniformly and centred, with black bars around it.
class Tone3000Window::ScaledContent : public juce::Component
{
public:
    ScaledContent(juce::Component& view, int designWidth, int designHeight);
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Component& m_view;
    int m_designWidth;
    int m_designHeight;
};

// Keeps the window at the view's proportions while it is resized.
class Tone3000Window::ScaleConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    explicit ScaleConstrainer(Tone3000Window& window);
    void checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                     const juce::Rectangle<int>& limits, bool top, bool left, bool bottom, bool right) override;

private:
    Tone3000Window& m_window;
};

// The invisible corner handle over the view's resize mark.
class Tone3000Window::GripResizer : public juce::ResizableCornerComponent
{
public:
    using juce::ResizableCornerComponent::ResizableCornerComponent;
    void paint(juce::Graphics&) override {}
};
