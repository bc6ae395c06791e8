#include "comm/ports/CombinedMidiPortBackend.h"

namespace comm
{
namespace
{
const char* const prefixes[2] = { "1:", "2:" };
}

CombinedMidiPortBackend::CombinedMidiPortBackend(std::unique_ptr<MidiPortBackend> first,
                                                 std::unique_ptr<MidiPortBackend> second)
    : m_backends { std::move(first), std::move(second) }
{
}

juce::Array<MidiPortEndpoint> CombinedMidiPortBackend::Merge(juce::Array<MidiPortEndpoint> (MidiPortBackend::*list)())
{
    juce::Array<MidiPortEndpoint> merged;
    for (int i = 0; i < 2; ++i)
        if (m_backends[i] != nullptr)
            for (auto endpoint : (m_backends[i].get()->*list)())
            {
                endpoint.identifier = prefixes[i] + endpoint.identifier;
                merged.add(endpoint);
            }
    return merged;
}

juce::Array<MidiPortEndpoint> CombinedMidiPortBackend::AvailableInputs()
{
    return Merge(&MidiPortBackend::AvailableInputs);
}

juce::Array<MidiPortEndpoint> CombinedMidiPortBackend::AvailableOutputs()
{
    return Merge(&MidiPortBackend::AvailableOutputs);
}

MidiPortBackend* CombinedMidiPortBackend::Route(const juce::String& identifier, juce::String& inner) const
{
    for (int i = 0; i < 2; ++i)
        if (m_backends[i] != nullptr && identifier.startsWith(prefixes[i]))
        {
            inner = identifier.substring(juce::String(prefixes[i]).length());
            return m_backends[i].get();
        }
    return nullptr;
}

std::unique_ptr<OpenMidiInput> CombinedMidiPortBackend::OpenInput(const juce::String& identifier, MidiInputSink& sink)
{
    juce::String inner;
    auto* backend = Route(identifier, inner);
    return backend != nullptr ? backend->OpenInput(inner, sink) : nullptr;
}

std::unique_ptr<OpenMidiOutput> CombinedMidiPortBackend::OpenOutput(const juce::String& identifier)
{
    juce::String inner;
    auto* backend = Route(identifier, inner);
    return backend != nullptr ? backend->OpenOutput(inner) : nullptr;
}
}
