#pragma once
#include "t3kview/CallbackTimer.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class Tone3000View;

namespace t3b
{
class Flyout;
}

namespace t3kview
{
class ToneRow;

// The larger picture beside a list while the mouse rests on a row's picture: it shows once the mouse has rested a
// moment, only for a row of the list page shown, within the visible part of the scroll area. Message thread only.
class ArtPreview
{
public:
    explicit ArtPreview(Tone3000View& view);
    ~ArtPreview();

    void SetHoveredRow(ToneRow& row, bool overArt);
    void HidePreview();
    // While the mouse rests on a picture and the moment before the preview has not passed yet.
    bool IsWaiting() const { return m_previewTimer.isTimerRunning(); }
    t3b::Flyout& GetFlyout() { return *m_flyout; }

private:
    void ShowPreview();

    Tone3000View& m_view;
    std::unique_ptr<t3b::Flyout> m_flyout;
    juce::Component::SafePointer<ToneRow> m_hoveredRow;
    CallbackTimer m_previewTimer { [this] { ShowPreview(); } };
};
}
