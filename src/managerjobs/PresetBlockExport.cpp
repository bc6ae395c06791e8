#include "managerjobs/PresetBlockExport.h"
#include "device/jobs/BlockJobs.h"
#include "device/KvDeviceManager.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"
#include "managerjobs/ManageJobLink.h"
#include "managerjobs/TulvarManageThread.h"

namespace managerjobs
{
juce::String PresetBlockPrefix(int shownNumber, const juce::String& presetName)
{
    return juce::File::createLegalFileName(juce::String::formatted("%04d_", shownNumber) + presetName.trim());
}

std::vector<std::unique_ptr<effects::BlockRecord>> TulvarManageThread::TakeCreatedBlocks()
{
    if (isThreadRunning())
        return {};
    return std::move(m_createdBlocks);
}

// Operation 9: each preset is selected and every block of its grid, then its controllers and performance blocks,
// is read with its modifiers into a new library record named after the preset. The records wait in the worker
// until the window hands them to the library.
void TulvarManageThread::ExportPresetBlocks()
{
    const auto folder = juce::Time::getCurrentTime().formatted("%Y%m%d-%H%M%S");
    Publish(0.0, "Exporting Preset Blocks: Initializing...");
    ManageJobLink link(*this, m_requests, m_links.effects);
    const int n = m_jobs.size();
    for (int i = 0; i < n && !threadShouldExit(); ++i)
    {
        bool current = false;
        auto* started = StartPresetJob(i, current);
        if (started == nullptr)
            return;
        if (!current)
            continue;
        auto& job = *started;
        // A preset whose state cannot be read is saved as far as known: no name, no grid blocks.
        device::PresetStateBlock state;
        link.QueryCurrentState(true, state);
        const auto prefix =
            PresetBlockPrefix(static_cast<int>(job.location) + m_links.presetDisplayOffset, state.presetName);
        const double progress = (i + 1.0) / (n + 1.0);
        std::vector<juce::uint16> blocks;
        for (const auto& cell : state.cells)
            if (cell.effectId != 0 && !effects::IsShuntBlockId(cell.effectId))
                blocks.push_back(static_cast<juce::uint16>(cell.effectId));
        blocks.push_back(kestrel::kEffectIdControllers);
        blocks.push_back(kestrel::kEffectIdPerformance);
        for (const auto effectId : blocks)
        {
            if (threadShouldExit())
                return;
            juce::String blockName;
            effects::GetEffectName(effectId, blockName);
            Publish(progress, "Exporting Blocks: " + prefix + ": " + blockName);
            auto record = std::make_unique<effects::BlockRecord>();
            device::jobs::CopyBlock(link, *record, effectId);
            record->name = prefix + "-" + blockName;
            record->folderName = folder + "/" + prefix;
            record->modified = true;
            record->timeStamp = false;
            m_createdBlocks.push_back(std::move(record));
        }
        MarkDone(job);
    }
}
}
