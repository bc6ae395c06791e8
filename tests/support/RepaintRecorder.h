#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace testsupport
{
// Stands in for a component's cached image to record the repaints asked of the component itself: the whole
// component, or each area in its own coordinates. The component owns it once set; nothing is painted through it.
struct RepaintRecorder : juce::CachedComponentImage
{
    void paint(juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++repaints;
        ++wholeRepaints;
        return false;
    }
    bool invalidate(const juce::Rectangle<int>& area) override
    {
        ++repaints;
        areas.push_back(area);
        return false;
    }
    void releaseResources() override {}

    // Sets a fresh recorder on the component and gives it to the caller to read; the repaint that setting it asks
    // for is not counted.
    static RepaintRecorder& On(juce::Component& component)
    {
        auto* recorder = new RepaintRecorder();
        component.setCachedComponentImage(recorder);
        *recorder = {};
        return *recorder;
    }

    int repaints = 0;
    int wholeRepaints = 0;
    std::vector<juce::Rectangle<int>> areas;
};
}
