#pragma once
#include "mainwindow/ContentLinks.h"

namespace transfer
{
class PakrunDialog;
struct TransferToolOutcome;
}

namespace mainwindow
{
// Runs the transfer tool over the editor: a command opens it once the current message is handled, it runs
// modally with the device lock handed over, and what a finished run changed on the device is read again.
class TransferToolLauncher : private juce::AsyncUpdater
{
public:
    explicit TransferToolLauncher(const ContentLinks& links) : m_links(links) {}

    // Command 1300 "Pakrun...": opens the tool; nothing while it is open.
    void OpenTransferTool();
    // The tool with the file loaded for sending (a firmware file the player agreed to hand over).
    void OpenTransferToolWithFile(const juce::String& path);
    bool IsTransferToolOpen() const { return m_transferTool != nullptr; }
    // Closes the tool's window unless a transfer runs in it.
    void EndIdleTransferTool();

private:
    // Runs the tool modally.
    void handleAsyncUpdate() override;
    // Reads again what a finished run of the tool changed on the device.
    void RefreshAfterTransfer(const transfer::TransferToolOutcome& outcome);

    const ContentLinks& m_links;
    // The tool's window while it runs, else null.
    transfer::PakrunDialog* m_transferTool = nullptr;
    // The file the next run loads for sending; none for a plain run.
    juce::File m_pendingTransferFile;
};
}
