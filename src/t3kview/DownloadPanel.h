#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
// The card that covers the view while models download: a one- or two-line text, a bar (busy while progress
// is outside 0 to 1) and Cancel. It takes every click, so nothing behind it can be used.
class DownloadPanel : public juce::Component
{
public:
    DownloadPanel();

    std::function<void()> onCancel;
    double progress = -1.0;
    juce::String statusText;

    juce::TextButton& GetCancelButton() { return m_cancelButton; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::ProgressBar m_progressBar { progress };
    juce::TextButton m_cancelButton { "Cancel" };
};

// The texts of the panel: one model is named, several are counted.
juce::String DownloadStatusText(int done, int total, const juce::String& name);
}
