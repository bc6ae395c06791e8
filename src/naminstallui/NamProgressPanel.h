#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace naminstallui
{
// Covers its host while the installer works: a text above a progress bar (progress -1 is indeterminate).
class NamProgressPanel : public juce::Component
{
public:
    NamProgressPanel();

    void SetText(const juce::String& text);
    const juce::String& GetText() const { return m_text; }
    void SetProgress(double value) { m_progress = value; }
    double GetProgress() const { return m_progress; }
    juce::ProgressBar& GetBar() { return m_bar; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    double m_progress = -1.0;
    juce::ProgressBar m_bar { m_progress };
    juce::String m_text;
};
}
