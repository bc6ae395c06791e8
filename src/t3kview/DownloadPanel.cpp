/*
 * Paints a dimmed backdrop with a centred card and keeps a progress bar and a Cancel button on it.
 * The card in paint and the children in resized are measured from the same centre point, so moving
 * one calls for moving the other; the owner sets the text and progress, then repaints.
 */
#include "t3kview/DownloadPanel.h"
#include "t3b/Look.h"

namespace t3kview
{
DownloadPanel::DownloadPanel()
{
    setComponentID("t3k.download");
    m_progressBar.setPercentageDisplay(false);
    m_progressBar.setColour(juce::ProgressBar::foregroundColourId, juce::Colour(0xFF3B82D6));
    m_progressBar.setColour(juce::ProgressBar::backgroundColourId, juce::Colour(0xFE2A2A2A));
    addAndMakeVisible(m_progressBar);
    m_cancelButton.setTitle("Cancel");
    m_cancelButton.onClick = [this] {
        if (onCancel)
            onCancel();
    };
    addAndMakeVisible(m_cancelButton);
}

void DownloadPanel::resized()
{
    const int cx = getWidth() / 2;
    const int cy = getHeight() / 2;
    m_progressBar.setBounds(cx - 240, cy - 12, 480, 22);
    const int width = 120;
    m_cancelButton.setBounds(cx - width / 2, cy + 30, width, 36);
}

void DownloadPanel::paint(juce::Graphics& g)
{
    const float cx = static_cast<float>(getWidth() / 2);
    const float cy = static_cast<float>(getHeight() / 2);
    g.fillAll(juce::Colour(0x8C000000));
    g.setColour(juce::Colour(0xFF1F1F1F));
    g.fillRoundedRectangle(cx - 260.0f, cy - 86.0f, 520.0f, 172.0f, 8.0f);
    g.setColour(juce::Colour(0xFF333333));
    g.drawRoundedRectangle(cx - 259.5f, cy - 85.5f, 519.0f, 171.0f, 8.0f, 1.0f);
    g.setColour(juce::Colour(0xFFF2F2F2));
    g.setFont(t3b::UiFont(t3b::Plain, 16.0f));
    g.drawFittedText(statusText, juce::roundToInt(cx) - 240, juce::roundToInt(cy) - 70, 480, 48,
                     juce::Justification::centred, 2);
}

juce::String DownloadStatusText(int done, int total, const juce::String& name)
{
    // A lone model is named and done is ignored; otherwise name is ignored, so 2 of 5 gives
    // "Downloading 5 captures from TONE3000..." with "2 of 5 downloaded" on the second line.
    if (total == 1)
        return "Downloading \"" + name + "\" from TONE3000...";
    return "Downloading " + juce::String(total) + " captures from TONE3000...\n" + juce::String(done) + " of "
           + juce::String(total) + " downloaded";
}
}
