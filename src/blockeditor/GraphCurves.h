#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace comm
{
class DeviceConversation;
struct ParamValueEntry;
}
namespace controls
{
class CurveGraph;
}
class LUMEffectParam;

namespace blockeditor
{
// The curves of the page's graphs: asks the device for each enabled curve's points and marker level, and
// draws what it answers. The graphs are the page's controls of the graph kind. Message thread only.
class GraphCurves
{
public:
    // The requests go through requests; the graphs are those among the page's controls.
    GraphCurves(comm::DeviceConversation& requests, const juce::Array<LUMEffectParam*>& controls)
        : m_requests(requests), m_controls(controls)
    {
    }

    // Asks for the curves of the block effectId that are due at nowMs; force asks again for all of them.
    void Request(juce::uint16 effectId, juce::uint32 nowMs, bool force);
    // A parameter value answered: the curves whose marker it is take its level.
    void TakeMarker(const comm::ParamValueEntry& entry);
    // The device's status number of a curve at nowMs; one that differs from the drawn points' asks for the points.
    void TakePointCount(juce::uint16 effectId, juce::uint32 curve, juce::uint32 count, juce::uint32 nowMs);
    // The points of a curve, as the reply's 32-bit floats; an analyzer block (its size choice rtaSizeIndex)
    // shows levels rather than powers. False when the reply holds no points of a curve.
    bool TakePoints(juce::uint32 effectId, juce::uint32 curve, const juce::uint8* values, int count,
                    std::uint32_t rtaSizeIndex);

private:
    // The curves of the page's controls that draw any.
    juce::Array<controls::CurveGraph*> Graphs() const;

    comm::DeviceConversation& m_requests;
    const juce::Array<LUMEffectParam*>& m_controls;
};
}
