/*
 * Answers modifier commands from the working preset's map, whose key is a pair of effect id and
 * parameter id and whose value is the modifier's own effect id. Creation hands out an id that no
 * entry uses, and removal looks an entry up by that id and also empties the block stored under it.
 * The preset is marked edited only when the map changes.
 */
#include "emulator/ModifierCommands.h"
#include "emulator/BlockChangeCounters.h"

namespace emulator
{

ModifierCommands::ModifierCommands(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_catalogue(catalogue)
{
}

DeviceCommand ModifierCommands::ModifierOf(const DeviceCommand& request)
{
    const auto key = std::make_pair(static_cast<int>(request.arg1), static_cast<int>(request.arg2));
    const auto found = m_state.working.modifiers.find(key);
    auto reply = ReplyTo(request);
    // Zero means no modifier; it cannot clash with an id made here, since those start at 3.
    reply.arg3 = found == m_state.working.modifiers.end() ? 0 : static_cast<uint32_t>(found->second);
    return reply;
}

DeviceCommand ModifierCommands::CreateModifier(const DeviceCommand& request)
{
    const auto key = std::make_pair(static_cast<int>(request.arg1), static_cast<int>(request.arg2));
    if (m_catalogue.FindParam(key.first, key.second) == nullptr)
        return FailureOf(request, status::kBadArgument);
    auto& modifiers = m_state.working.modifiers;
    auto reply = ReplyTo(request);
    // Asking again for a parameter that has a modifier returns the same id and leaves the edited
    // mark alone.
    if (const auto found = modifiers.find(key); found != modifiers.end())
    {
        reply.arg3 = static_cast<uint32_t>(found->second);
        return reply;
    }
    // Takes the lowest free id from 3 to 34: with 3 and 5 in use, the new one is 4. When all 32
    // are in use the command is refused.
    for (int modifierId = 3; modifierId <= 34; ++modifierId)
    {
        bool used = false;
        for (const auto& entry : modifiers)
            used = used || entry.second == modifierId;
        if (used)
            continue;
        modifiers[key] = modifierId;
        m_state.MarkEdited();
        reply.arg3 = static_cast<uint32_t>(modifierId);
        return reply;
    }
    return FailureOf(request, status::kRefused);
}

// Command 59: removes the modifier of that effect id; its block forgets its settings.
DeviceCommand ModifierCommands::RemoveModifier(const DeviceCommand& request)
{
    const int modifierId = static_cast<int>(request.arg1);
    auto& modifiers = m_state.working.modifiers;
    for (auto entry = modifiers.begin(); entry != modifiers.end(); ++entry)
        if (entry->second == modifierId)
        {
            // Erasing makes the iterator invalid, so this branch must return without going round
            // the loop again.
            modifiers.erase(entry);
            if (auto found = m_state.working.blocks.find(modifierId); found != m_state.working.blocks.end())
            {
                // Emptied on all channels, so that a later modifier given this id starts from the
                // catalogue's defaults.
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
