/*
 * Shows a larger picture in a flyout once the mouse has rested on a row's picture for 150
 * milliseconds. SetHoveredRow remembers the row and starts the timer, which ends in ShowPreview,
 * where the conditions are checked afresh because the page may have changed during the wait.
 */
#include "t3kview/ArtPreview.h"
#include "t3b/Flyout.h"
#include "t3kview/ScrollArea.h"
#include "t3kview/Tone3000View.h"
#include "t3kview/ToneRow.h"

namespace t3kview
{
ArtPreview::ArtPreview(Tone3000View& view) : m_view(view), m_flyout(std::make_unique<t3b::Flyout>())
{
    m_flyout->setComponentID("t3k.preview");
    m_flyout->art.setComponentID("t3k.preview.art");
    m_view.addChildComponent(*m_flyout);
}

ArtPreview::~ArtPreview()
{
    // The timer calls back into this object, so it stops before the members go.
    m_previewTimer.stopTimer();
}

void ArtPreview::SetHoveredRow(ToneRow& row, bool overArt)
{
    // Entering another picture restarts the wait. A leave report counts only for the remembered
    // row, so one arriving late from the previous row does not cancel the new preview.
    if (overArt)
    {
        m_hoveredRow = &row;
        m_previewTimer.startTimer(150);
    }
    else if (m_hoveredRow == &row)
        HidePreview();
}

void ArtPreview::ShowPreview()
{
    // The safe pointer is null if the row was deleted during the wait.
    auto* row = m_hoveredRow.getComponent();
    const int page = m_view.GetPage();
    if (row == nullptr
        || (page != Tone3000View::kResultsPage && page != Tone3000View::kDiscoverPage
            && page != Tone3000View::kYourTonesPage))
        return;
    // The row must still sit inside the component being scrolled and overlap its visible part,
    // even partly.
    auto& scrollArea = m_view.GetScrollArea();
    auto* shown = scrollArea.getViewedComponent();
    if (!m_view.isVisible() || shown == nullptr || !shown->isParentOf(row)
        || !scrollArea.getLocalBounds().intersects(scrollArea.getLocalArea(row, row->getLocalBounds())))
        return;
    auto& art = row->GetArt();
    m_flyout->art.SetUrl(art.GetUrl());
    const auto thumbnail = m_view.getLocalArea(&art, art.getLocalBounds());
    m_flyout->setBounds(t3b::Flyout::PlaceBeside(thumbnail, scrollArea.getY(), scrollArea.getHeight()));
    m_flyout->setVisible(true);
    m_flyout->toFront(false);
}

void ArtPreview::HidePreview()
{
    m_previewTimer.stopTimer();
    m_hoveredRow = nullptr;
    m_flyout->setVisible(false);
}
}
