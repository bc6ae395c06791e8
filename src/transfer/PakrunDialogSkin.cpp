#include "transfer/PakrunDialog.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkSheet.h"

namespace transfer
{
namespace
{
const char* const kReleaseNotes =
    "[[heading]]PAKRUN 3.1.0\n\n"
    "Pakrun is built into Corvane: it sends preset, cab, NAM and firmware files to your Kestrel and receives "
    "backups from it.\n\n"
    "This version identifies the connected Kestrel, shows its firmware and watches its MIDI ports.";
}

void PakrunDialog::InitializeSkinComponents()
{
    m_widgets.Build();
    m_widgets.PlaceFooterLink();
    WireButtons();
}

void PakrunDialog::ShowReleaseNotes()
{
    ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, kReleaseNotes, "OK", this);
}
}
