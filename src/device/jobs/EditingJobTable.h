#pragma once
#include "device/jobs/BlockJobs.h"
#include "device/jobs/FootControllerJobs.h"
#include "device/jobs/PresetUpdateJobs.h"

namespace device::jobs
{
// The worker's work lists that the editing jobs read and fill.
struct EditingJobLists
{
    FcSwitchList* switches = nullptr;
    FcLayoutList* layouts = nullptr;
    BlockList* blocks = nullptr;
    juce::Array<BlockStateRecord>* blockStates = nullptr;
    const juce::Array<juce::uint64>* connections = nullptr;
    const PresetUpdateList* presetUpdates = nullptr;
    effects::BlockLibraryManager* library = nullptr;
    // What the layout paste wrote.
    FcPasteOutcome* pasteOutcome = nullptr;
};

// Runs editing jobs JOB_FIRST_EDITING to JOB_LAST_EDITING; false for a code that is not one of them (or whose list is missing).
bool RunEditingJobBody(JobLink& link, const EditingJobLists& lists, uint32_t jobCode, uint32_t argument);
}
