/*
 * Works out the geometry of a label's group lines and the split of a masked text, without drawing
 * anything.
 */
#include "controls/LabelGroupLines.h"

namespace controls
{
std::vector<juce::Line<float>> GroupLineSegments(float w, float h, float t, int justification, int style)
{
    std::vector<juce::Line<float>> lines;
    const float m = h / 2.0f;
    const auto addLeft = [&](float end) {
        if (style == 1)
            lines.emplace_back(0.0f, 0.0f, 0.0f, m);
        else if (style != 2)
            lines.emplace_back(0.0f, h, 0.0f, m);
        lines.emplace_back(0.0f, m, end, m);
    };
    const auto addRight = [&](float start) {
        lines.emplace_back(start, m, w, m);
        if (style == 1)
            lines.emplace_back(w, 0.0f, w, m);
        else if (style != 2)
            lines.emplace_back(w, h, w, m);
    };
    const juce::Justification j(justification);
    // With w 100, h 20 and t 40, centred text gets lines from 0 to 30 and from 70 to 100 at y 10,
    // right-aligned text one from 0 to 60 and left-aligned text one from 40 to 100. With none of
    // these flags the list stays empty.
    if (j.testFlags(juce::Justification::horizontallyCentred))
    {
        addLeft(w / 2.0f - t / 2.0f);
        addRight(w / 2.0f + t / 2.0f);
    }
    else if (j.testFlags(juce::Justification::right))
        addLeft(w - t);
    else if (j.testFlags(juce::Justification::left))
        addRight(t);
    return lines;
}

std::pair<juce::String, juce::String> SplitAtCharMask(const juce::String& text, int maskIndex)
{
    if (maskIndex < 1)
        return { {}, text };
    // "ABCDE" at 2 gives "AB" and "CDE"; an index past the end puts the whole text in the first
    // part.
    return { text.substring(0, maskIndex), text.substring(maskIndex) };
}
}
