#pragma once
#include "app/UiPrompts.h"
#include "device/jobs/PresetImport.h"

namespace comm
{
class SysExMultiMsgTimer;
}

namespace device::jobs
{
// Sends an import plan through the engine's paced sender, each message waiting for the device's
// acknowledgement, and tells the user when the device stopped accepting part-way. Message thread only.
class PresetImportTransfer
{
public:
    PresetImportTransfer(comm::SysExMultiMsgTimer& sender, app::UiPrompts& prompts);

    // Shows the plan's error and sends nothing when it has one. False when nothing was started (an error,
    // an empty plan, or the sender busy with another transfer).
    bool Start(ImportPlan plan, uint8_t model);
    // Call on every heartbeat while running; true once the transfer has ended and its outcome is known.
    bool Poll();
    bool IsRunning() const { return m_running; }
    const ImportOutcome& GetOutcome() const { return m_outcome; }

private:
    comm::SysExMultiMsgTimer& m_sender;
    app::UiPrompts& m_prompts;
    ImportPlan m_plan;
    ImportOutcome m_outcome;
    bool m_running = false;
};
}
