#pragma once
#include "controls/ParamBinding.h"
#include <array>

namespace controls
{
// The polling state of one device curve.
struct GraphChannel
{
    bool enabled = false;
    int pointCount = -1; // the device's status number of the points the graph holds; -1 before any arrived
    int askedCount = -1; // the status number whose points were last asked for
    juce::uint16 markerParamId = 0xFFFF;
    ParamRequestTrack curveRequest;
    ParamRequestTrack pointsRequest;
    ParamRequestTrack markerRequest;

    // Takes the device's status number for the curve: true when its points are to be asked for now. The answer
    // to a points request can be lost (cancelled or timed out), so the points are asked for again once the last
    // request's time is out, and at once for a newer status.
    bool TakeStatus(int status, juce::uint32 nowMs)
    {
        curveRequest.Clear();
        if (pointCount == status)
            return false;
        if (askedCount != status)
            pointsRequest.Clear();
        if (!pointsRequest.ShouldSend(nowMs))
            return false;
        askedCount = status;
        return true;
    }

    // The points asked for arrived: the status they were asked for is the one drawn.
    void TakePoints()
    {
        pointsRequest.Clear();
        pointCount = askedCount;
    }
};

// A widget that draws curves the device computes: its owner polls the enabled channels and feeds it the points
// and marker levels the device answers.
class CurveGraph
{
public:
    static constexpr int kChannelCount = 4;

    virtual ~CurveGraph() = default;

    // The points of curve index, count of them.
    virtual void SetGraphData(int index, const float* values, int count) = 0;
    // Shows or hides the marker of curve index.
    virtual void SetCurveParam(unsigned index, bool show) = 0;
    // Moves the marker of curve index to level.
    virtual void SetCurveLevel(unsigned index, float level) = 0;
    // The two marker labels, as fractions of the graph's width.
    virtual void SetMarkerLabelA(float fraction) = 0;
    virtual void SetMarkerLabelB(float fraction) = 0;
    // Draws the curves up to index, curve index itself only when visible.
    virtual void ShowCurve(int index, bool visible) = 0;

    bool sequentialRequests = false;
    std::array<GraphChannel, kChannelCount> channels;
};
}
