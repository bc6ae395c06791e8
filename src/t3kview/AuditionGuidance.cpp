/*
 * Puts a guidance card between an audition request and its download when the mode calls for it.
 * ShowAuditionGuidance either downloads at once or keeps the model and opens the card, whose two
 * buttons end in FinishGuidance.
 */
#include "t3kview/AuditionGuidance.h"
#include "t3kview/GuidancePanel.h"
#include "t3kview/ModelDownloads.h"

namespace t3kview
{
AuditionGuidance::AuditionGuidance(juce::Component& view, ModelDownloads& downloads)
    : m_view(view), m_downloads(downloads)
{
}

AuditionGuidance::~AuditionGuidance() = default;

void AuditionGuidance::ShowAuditionGuidance(const t3k::Model& model)
{
    // While a card is open the model it was opened for stays the pending one, as further requests
    // are ignored.
    if (m_downloads.IsDownloading() || m_guidancePanel != nullptr)
        return;
    // Mode 0 goes on to the card each time, mode 1 until an audition has been confirmed in this
    // object's lifetime, and other values go straight to the download.
    if ((guidanceMode != 0 && guidanceMode != 1) || (guidanceMode == 1 && m_guidanceShown))
    {
        m_downloads.DownloadAudition(model);
        return;
    }
    m_pendingAudition = model;
    m_guidancePanel = std::make_unique<GuidancePanel>();
    m_guidancePanel->Choose(guidanceMode);
    m_guidancePanel->onCancel = [this] { FinishGuidance(false); };
    m_guidancePanel->onAudition = [this] { FinishGuidance(true); };
    m_guidancePanel->setBounds(m_view.getLocalBounds());
    m_view.addAndMakeVisible(*m_guidancePanel);
    m_guidancePanel->toFront(false);
    if (m_guidancePanel->isShowing())
        m_guidancePanel->GetAuditionButton().grabKeyboardFocus();
}

void AuditionGuidance::FinishGuidance(bool audition)
{
    // A copy, because the pending model is cleared before the download starts.
    const auto model = m_pendingAudition;
    int chosen = guidanceMode;
    if (m_guidancePanel != nullptr)
    {
        chosen = m_guidancePanel->ChosenMode();
        // The card may be finishing from inside one of its own buttons: it goes on a later turn of the loop.
        std::shared_ptr<GuidancePanel> panel(m_guidancePanel.release());
        m_view.removeChildComponent(panel.get());
        // The empty callback only holds the last reference to the card, which is destroyed once
        // the message loop has run it.
        juce::MessageManager::callAsync([panel] {});
    }
    else if (!audition)
        return;
    m_pendingAudition = {};
    if (m_view.isShowing())
        m_view.grabKeyboardFocus();
    if (!audition)
        return;
    // Reached only on Audition: a cancelled card neither counts as shown nor changes the mode.
    m_guidanceShown = true;
    if (chosen != guidanceMode)
    {
        guidanceMode = chosen;
        if (onGuidanceModeChanged)
            onGuidanceModeChanged(chosen);
    }
    m_downloads.DownloadAudition(model);
}
}
