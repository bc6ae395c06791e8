#include "emulator/BlockChangeCounters.h"
#include "emulator/CommandProcessor.h"

namespace emulator
{
// Command 59: removes the modifier of that effect id; its block forgets its settings.
DeviceCommand CommandProcessor::RemoveModifier(const DeviceCommand& request)
{
    const int modifierId = static_cast<int>(request.arg1);
    auto& modifiers = m_state.working.modifiers;
    for (auto entry = modifiers.begin(); entry != modifiers.end(); ++entry)
        if (entry->second == modifierId)
        {
            modifiers.erase(entry);
            if (auto found = m_state.working.blocks.find(modifierId); found != m_state.working.blocks.end())
            {
                for (auto& values : found->second.values)
                    values.clear();
                NoteBlockChanged(m_state, found->second);
            }
            m_state.MarkEdited();
            return ReplyTo(request);
        }
    return FailureOf(request, status::kBadArgument);
}
}
