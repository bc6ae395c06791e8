#include "transfer/PakrunDialog.h"
#include "transfer/TransferSkin.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkSheet.h"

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
    const auto version = "Pakrun " + FormatVersion(kToolVersion[0], kToolVersion[1], kToolVersion[2]);
    ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, "RELEASE NOTES",
                     version + "\n\n" + ReadTransferSkinText("Pakrun-Release-Notes.txt"), "Close", this);
}
}
