/*
 * Puts a guidance card in front of an audition's download when the mode asks for it. The model
 * waits in m_pendingAudition while the card is open, and FinishGuidance either downloads it or
 * drops it.
 */
#include "t3kview/GuidancePanel.h"
#include "t3kview/Tone3000View.h"

void Tone3000View::ShowAuditionGuidance(const t3k::Model& model)
{
    if (m_downloading || m_guidancePanel != nullptr)
        return;
    // Mode 0 shows the card every time, mode 1 until an audition has been confirmed once, and
    // other values go straight to the download.
    if ((guidanceMode != 0 && guidanceMode != 1) || (guidanceMode == 1 && m_guidanceShown))
    {
        DownloadAudition(model);
        return;
    }
    m_pendingAudition = model;
    m_guidancePanel = std::make_unique<t3kview::GuidancePanel>();
    m_guidancePanel->Choose(guidanceMode);
    m_guidancePanel->onCancel = [this] { FinishGuidance(false); };
    m_guidancePanel->onAudition = [this] { FinishGuidance(true); };
    m_guidancePanel->setBounds(getLocalBounds());
    addAndMakeVisible(*m_guidancePanel);
    m_guidancePanel->toFront(false);
    if (m_guidancePanel->isShowing())
        m_guidancePanel->GetAuditionButton().grabKeyboardFocus();
}

void Tone3000View::FinishGuidance(bool audition)
{
    // Copied before the pending model is cleared below, since the download comes last.
    const auto model = m_pendingAudition;
    int chosen = guidanceMode;
    if (m_guidancePanel != nullptr)
    {
        chosen = m_guidancePanel->ChosenMode();
        // The card may be finishing from inside one of its own buttons: it goes on a later turn of the loop.
        std::shared_ptr<t3kview::GuidancePanel> panel(m_guidancePanel.release());
        removeChildComponent(panel.get());
        juce::MessageManager::callAsync([panel] {});
    }
    else if (!audition)
        return;
    m_pendingAudition = {};
    if (isShowing())
        grabKeyboardFocus();
    if (!audition)
        return;
    // Set only when the user goes on, so in mode 1 a cancelled card appears again next time.
    // Switching from mode 0 to 1 on the card stores 1 and sets this flag, so the next audition
    // downloads at once.
    m_guidanceShown = true;
    if (chosen != guidanceMode)
    {
        guidanceMode = chosen;
        if (onGuidanceModeChanged)
            onGuidanceModeChanged(chosen);
    }
    DownloadAudition(model);
}
