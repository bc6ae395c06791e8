#include "transfer/PakrunDialog.h"
#include "transfer/TransferSkin.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkSheet.h"
#include "transfer/pkTextPanel.h"

namespace transfer
{
namespace
{
// The version the tool shows for itself.
constexpr int kToolVersion[] = { 3, 1, 0 };
}

void PakrunDialog::InitializeSkinComponents()
{
    m_widgets.Build();
    m_widgets.PlaceFooterLink();
    WireButtons();
}

void PakrunDialog::ShowReleaseNotes()
{
    CloseTextPanel();
    m_textPanel = std::make_unique<pkTextPanel>(Sheets().skin);
    m_textPanel->SetHeading("RELEASE NOTES");
    m_textPanel->AddLine("Pakrun " + FormatVersion(kToolVersion[0], kToolVersion[1], kToolVersion[2]),
                         juce::Colour(0xffd2d2d2));
    m_textPanel->SetNotes(ReadTransferSkinText("Pakrun-Release-Notes.txt"), { 25, 94, 560, 346 });
    m_textPanel->SetButtons("Close", {}, true);
    m_textPanel->SetListener(this);
    addAndMakeVisible(*m_textPanel);
    m_textPanel->toFront(true);
    if (m_textPanel->isShowing())
        m_textPanel->grabKeyboardFocus();
    m_trace.Announce("panel RELEASE NOTES");
    UpdateControlsCover();
}

void PakrunDialog::CloseTextPanel()
{
    if (m_textPanel == nullptr)
        return;
    m_textPanel->SetListener(nullptr);
    removeChildComponent(m_textPanel.get());
    m_textPanel.reset();
    UpdateControlsCover();
}
}
