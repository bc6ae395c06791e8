/*
 * Keeps the page's curve graphs supplied by a chain of requests and answers. Request sends command
 * 34 for each curve that is due; TakePointCount takes a curve's status number and sends command 35
 * when a graph wants new points; TakePoints converts and draws the values. Marker levels take a
 * separate route, from command 25 to TakeMarker. The request state lives in the graphs' channels,
 * so this class keeps none of its own.
 */
#include "blockeditor/GraphCurves.h"
#include "blockeditor/ValueRules.h"
#include "comm/engine/DeviceConversation.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/graph/CurveGraph.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace
{
constexpr int kGraphCapacity = 1024;
}

juce::Array<controls::CurveGraph*> GraphCurves::Graphs() const
{
    // Built anew on each call from the referenced control array, so it follows a page whose
    // controls have changed.
    juce::Array<controls::CurveGraph*> graphs;
    for (auto* control : m_controls)
        if (auto* graph = control->As<controls::CurveGraph>())
            graphs.add(graph);
    return graphs;
}

void GraphCurves::Request(juce::uint16 effectId, juce::uint32 nowMs, bool force)
{
    for (auto* graph : Graphs())
    {
        bool curveSent = false;
        for (size_t k = 0; k < controls::CurveGraph::kChannelCount; ++k)
        {
            auto& curve = graph->channels[k];
            if (curve.enabled)
            {
                if (force)
                    curve.curveRequest.Clear();
                // With sequentialRequests set, a later curve waits while an earlier one of the
                // same graph was asked in this pass: if curve 0 is sent, curve 1 gets its turn in
                // a pass where curve 0 is not due.
                const bool mayAsk = k == 0 || !graph->sequentialRequests || !curveSent;
                // A request without an answer is given up after its timeout, or the curve would
                // stay pending. The unsigned difference stays right when the millisecond counter
                // wraps.
                if (curve.curveRequest.pending && nowMs - curve.curveRequest.stampMs > curve.curveRequest.timeoutMs)
                    curve.curveRequest.Clear();
                if (mayAsk && curve.curveRequest.ShouldSend(nowMs))
                {
                    m_requests.SendCommand34(effectId, static_cast<juce::uint32>(k));
                    curveSent = true;
                }
            }
            // 0xFFFF marks a curve without a marker. The marker is asked for even when its curve
            // is disabled, and force does not affect it.
            if (curve.markerParamId != 0xFFFF && curve.markerRequest.ShouldSend(nowMs))
                m_requests.SendCommand25(effectId, curve.markerParamId);
        }
    }
}

void GraphCurves::TakeMarker(const comm::ParamValueEntry& entry)
{
    for (auto* graph : Graphs())
        for (size_t k = 0; k < controls::CurveGraph::kChannelCount; ++k)
        {
            auto& curve = graph->channels[k];
            if (curve.markerParamId != entry.parameterId)
                continue;
            curve.markerRequest.Clear();
            graph->SetCurveLevel(static_cast<unsigned>(k), entry.value);
            graph->SetCurveParam(static_cast<unsigned>(k), true);
        }
}

void GraphCurves::TakePointCount(juce::uint16 effectId, juce::uint32 curve, juce::uint32 count, juce::uint32 nowMs)
{
    if (curve >= controls::CurveGraph::kChannelCount)
        return;
    // One request serves every graph of the curve.
    bool ask = false;
    // The loop does not stop at the first graph that wants points, because each enabled channel
    // has to be given the status.
    for (auto* graph : Graphs())
    {
        auto& channel = graph->channels[curve];
        if (channel.enabled && channel.TakeStatus(static_cast<int>(count), nowMs))
            ask = true;
    }
    if (ask)
        m_requests.SendCommand35(effectId, curve);
}

bool GraphCurves::TakePoints(juce::uint32 effectId, juce::uint32 curve, const juce::uint8* values, int count,
                             std::uint32_t rtaSizeIndex)
{
    if (values == nullptr || count <= 0 || curve >= controls::CurveGraph::kChannelCount)
        return false;
    auto levels = CurveLevelsFromReply(values, count);
    const int received = static_cast<int>(levels.size());
    int shown = received;
    if (effects::EffectIdToBlockType(effectId) == kestrel::kBlockTypeRealtimeAnalyzer)
    {
        // The count indexes levels below, so it must not exceed the number of values received.
        shown = RtaValueCount(rtaSizeIndex, received, kGraphCapacity);
        for (int i = 0; i < shown; ++i)
            levels[static_cast<size_t>(i)] = RtaLevel(levels[static_cast<size_t>(i)]);
    }
    // Each graph draws only the curves it shows; the status number asked for is now the one drawn.
    for (auto* graph : Graphs())
    {
        auto& channel = graph->channels[curve];
        if (!channel.enabled)
            continue;
        channel.TakePoints();
        graph->SetGraphData(static_cast<int>(curve), levels.data(), shown);
    }
    return true;
}
}
