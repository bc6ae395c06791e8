#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A panel the transfer window shows over its content (the backup selection, the firmware offer, the firmware
// package's files); it tells its listener how it was closed and what it asks for.
class pkPanel : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void panelOkay(pkPanel* panel) = 0;
        virtual void panelCancel(pkPanel* panel) = 0;
        // One firmware file to send now.
        virtual void panelSendFirmware(const juce::MemoryBlock& block) = 0;
        virtual void panelStopTransfer() = 0;
        // Closes the panels and shows the send page.
        virtual void panelShowSendMode() = 0;
        // Closes the panels and shows the receive page.
        virtual void panelClose() = 0;
    };

    void SetListener(Listener* listener) { m_listener = listener; }

protected:
    Listener* m_listener = nullptr;
};
}
