#include "device/jobs/PresetImportTransfer.h"
#include "comm/engine/SysExMultiMsgTimer.h"

namespace device::jobs
{
namespace
{
constexpr juce::uint32 kAcknowledgedMode = 1;

void Warn(app::UiPrompts& prompts, const juce::String& message)
{
    prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", message);
}
}

PresetImportTransfer::PresetImportTransfer(comm::SysExMultiMsgTimer& sender, app::UiPrompts& prompts)
    : m_sender(sender), m_prompts(prompts)
{
}

bool PresetImportTransfer::Start(ImportPlan plan, uint8_t model)
{
    if (m_running || m_sender.IsBusy())
        return false;
    m_outcome = {};
    if (plan.error.isNotEmpty())
    {
        Warn(m_prompts, plan.error);
        return false;
    }
    if (plan.items.empty())
        return false;
    juce::MemoryBlock bytes;
    for (const auto& item : plan.items)
        bytes.append(item.bytes.getData(), item.bytes.getSize());
    m_plan = std::move(plan);
    m_sender.QueueBytes(bytes.getData(), bytes.getSize(), model);
    m_sender.StartSending(kAcknowledgedMode);
    m_running = true;
    return true;
}

bool PresetImportTransfer::Poll()
{
    if (!m_running)
        return true;
    const auto state = m_sender.GetState();
    if (state == comm::SysExMultiMsgTimer::Running || state == comm::SysExMultiMsgTimer::Busy)
        return false;
    m_running = false;
    const auto sent = m_sender.GetSentCount();
    const auto accepted = state == comm::SysExMultiMsgTimer::Done ? sent : (sent > 0 ? sent - 1 : 0);
    m_outcome = DescribeImportOutcome(m_plan, accepted);
    if (!m_outcome.complete)
        Warn(m_prompts, m_outcome.message);
    return true;
}
}
