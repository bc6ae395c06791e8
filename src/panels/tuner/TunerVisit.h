#pragma once
#include "visits/PanelVisit.h"
#include "visits/PollRules.h"
#include "panels/tuner/TunerContent.h"

namespace panels::tuner
{
// The tuner's heartbeat visit: while it shows, each reading is asked for again as soon as its last request
// was answered or has timed out, at most once a tick; the replies are processed in every case.
class TunerVisit : public visits::PanelVisit
{
public:
    explicit TunerVisit(TunerContent& tuner) : m_tuner(tuner) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        if (m_tuner.isVisible() && m_tuner.IsSettingsShown())
            AskDueSettings(tick.nowMs, tick.intervals.paramPollMs);
        else if (m_tuner.isVisible())
            AskDueReadings(tick.nowMs);
        m_tuner.Conversation().PollTransactions();
    }
    void CollectReplies() override { m_tuner.Conversation().PollTransactions(); }

private:
    // The settings page's values, at the parameter interval, each once its last request was answered or
    // has timed out; the readings wait meanwhile.
    void AskDueSettings(juce::uint32 nowMs, juce::uint32 intervalMs)
    {
        if (!m_settingsPoll.Run(nowMs, intervalMs))
            return;
        for (const auto& control : m_tuner.GetSettingsPage().GetControls())
            if (control->paramId != 0xFFFF && control->valueRequest.ShouldSend(nowMs))
                m_tuner.Conversation().SendCommand26(control->effectId, control->paramId);
    }

    void AskDueReadings(juce::uint32 nowMs)
    {
        auto& readings = m_tuner.GetReadings();
        for (int i = 0; i < kReadingCount; ++i)
        {
            const auto reading = static_cast<Reading>(i);
            const auto query = readings.QueryOf(reading);
            auto& record = readings.Record(reading);
            if (!query || record.IsPending(nowMs))
                continue;
            record.MarkRequested(nowMs);
            m_tuner.Conversation().SendCommand25(query->effectId, query->parameterId);
        }
    }

    TunerContent& m_tuner;
    visits::PollStamp m_settingsPoll;
};
}
