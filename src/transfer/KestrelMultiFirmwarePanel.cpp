/*
 * Puts a consent question in front of sending one firmware package file, and passes the file's
 * bytes to the listener when no consent is needed or the owner presses Send.
 */
#include "transfer/KestrelMultiFirmwarePanel.h"
#include "transfer/FirmwarePackage.h"
#include "transfer/pkSheet.h"

namespace transfer
{
const char* const kCabBankConsentTitle = "Kestrel Original/Mark I Detected";
const char* const kCabBankConsentText =
    "IMPORTANT: On the Kestrel Original/Mark I, firmware 33 replaces 'User Cab Bank 2' with storage for NAM models. "
    "Any IRs in User Cab Bank 2 will be permanently erased.\n\nIf you want to back up User Cab Bank 2 first, click "
    "Cancel to return to Pakrun, create your backup, then run the update again.";

void KestrelMultiFirmwarePanel::BeginFile(FileRow* row, int index)
{
    if (row == nullptr)
        return;
    const auto block = ReadRowFile(*row);
    if (block.isEmpty())
        return;
    if (NeedsCabBankConsent(block, versionInfo, deviceInfo, offer.major)
        && !ShowSheetOkCancel(m_sheets, juce::MessageBoxIconType::WarningIcon, kCabBankConsentTitle,
                              kCabBankConsentText, "Send", "Cancel", getParentComponent()))
    {
        if (m_listener != nullptr)
            m_listener->panelClose();
        return;
    }
    if (m_listener == nullptr)
        return;
    // Both indexes are set before the listener is called, so whatever it does during the send
    // already finds this row's index; a missing row, an empty file, a Cancel or no listener leaves
    // them as they were.
    sendingIndex = index;
    programmingIndex = -1;
    m_listener->panelSendFirmware(block);
}
}
