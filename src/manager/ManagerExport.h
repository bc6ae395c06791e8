#pragma once
#include "manager/ManagerSession.h"

namespace manager
{
// Export: writes the slots an export operation read from the device to ".syx" files where the player chooses.
class ManagerExport
{
public:
    explicit ManagerExport(ManagerSession& session) : m_session(session) {}

    // Ends the armed export of the shown tab: one source goes to a chosen file, several into a chosen folder.
    void WriteFiles();

private:
    juce::MemoryBlock ExportImage(const juce::MemoryBlock& data) const;

    ManagerSession& m_session;
};
}
