#pragma once
#include "t3k/Records.h"
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace t3kview
{
class GuidancePanel;
class ModelDownloads;

// The guidance card shown over the view before an audition, unless its mode says it was seen; Audition on the
// card goes on to the download. Message thread only.
class AuditionGuidance
{
public:
    AuditionGuidance(juce::Component& view, ModelDownloads& downloads);
    ~AuditionGuidance();

    // 0 every time, 1 once per run, 2 never; the window sets it from the settings and stores changes.
    int guidanceMode = 1;
    std::function<void(int mode)> onGuidanceModeChanged;

    void ShowAuditionGuidance(const t3k::Model& model);
    void FinishGuidance(bool audition);
    GuidancePanel* GetGuidancePanel() { return m_guidancePanel.get(); }

private:
    juce::Component& m_view;
    ModelDownloads& m_downloads;
    std::unique_ptr<GuidancePanel> m_guidancePanel;
    t3k::Model m_pendingAudition;
    bool m_guidanceShown = false;
};
}
