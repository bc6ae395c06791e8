/*
 * Draws a disc with a thin ring behind the label's text and lets mouse clicks through to the
 * component beneath.
 */
#include "grid/GlobalBlockLabel.h"

namespace grid
{
GlobalBlockLabel::GlobalBlockLabel()
{
    setColour(juce::Label::textColourId, juce::Colours::black);
    setJustificationType(juce::Justification::centredBottom);
    setInterceptsMouseClicks(false, false);
}

void GlobalBlockLabel::paint(juce::Graphics& g)
{
    // The diameter is the shorter side: a label of 40 by 17 gets a disc of 17 starting at x 12 (20
    // - 8).
    const int d = juce::jmin(getWidth(), getHeight());
    const int x = getWidth() / 2 - d / 2;
    g.setColour(ringColour);
    g.fillEllipse((float) x, 0.0f, (float) d, (float) d);
    // Inset by 1 on every side, which leaves a ring 1 pixel wide; jmax keeps tiny sizes from going
    // negative.
    g.setColour(fillColour);
    g.fillEllipse((float) (x + 1), 1.0f, (float) juce::jmax(d - 2, 0), (float) juce::jmax(d - 2, 0));
    juce::Label::paint(g);
}
}
