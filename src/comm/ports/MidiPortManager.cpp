/*
 * Turns what the backend offers into two lists of ports and keeps at most one input and one output
 * open from them. The lists stay empty until RefreshPortLists runs, so opening by index, name or
 * identifier needs a refresh first. Each open call picks an entry under the list lock and hands it
 * to OpenInputEntry or OpenOutputEntry, which replaces the open port and stores the entry as its
 * description. Incoming messages take a separate path: HandleIncomingMessage appends them under
 * the receive lock and calls the wake callback, and TakeReceived hands them over in one swap.
 */
#include "comm/ports/MidiPortManager.h"

namespace comm
{
namespace
{
// Exact matching is case-sensitive; with exact false, "synth" finds "My Synth 2".
bool NameMatches(const MidiPortInfo& entry, const juce::String& name, bool exact)
{
    if (exact)
        return entry.name == name || entry.displayName == name;
    return entry.name.containsIgnoreCase(name) || entry.displayName.containsIgnoreCase(name);
}

// The endpoint name fills both name and displayName, so the two are equal in every entry built
// here.
juce::Array<MidiPortInfo> ToPortInfos(const juce::Array<MidiPortEndpoint>& endpoints)
{
    juce::Array<MidiPortInfo> infos;
    for (const auto& endpoint : endpoints)
        infos.add({ endpoint.name, endpoint.name, endpoint.identifier, MidiPortInfo::MidiPort });
    return infos;
}
}

MidiPortManager::MidiPortManager(MidiPortBackend& backend) : m_backend(backend) {}

MidiPortManager::~MidiPortManager()
{
    // The wake callback goes first, so nothing that arrives during the close can call it. The
    // explicit closes matter because members are destroyed in reverse order of declaration:
    // m_input would otherwise outlive the receive buffer and the locks it delivers into.
    SetWakeCallback(nullptr);
    CloseInput();
    CloseOutput();
}

void MidiPortManager::RefreshPortLists()
{
    // The backend is asked before a list lock is taken, so readers of the lists do not wait for
    // it.
    auto inputs = ToPortInfos(m_backend.AvailableInputs());
    auto outputs = ToPortInfos(m_backend.AvailableOutputs());
    {
        const juce::ScopedLock sl(m_inputs.listLock);
        m_inputs.list.swapWith(inputs);
    }
    const juce::ScopedLock sl(m_outputs.listLock);
    m_outputs.list.swapWith(outputs);
}

juce::Array<MidiPortInfo> MidiPortManager::GetInputList() const
{
    const juce::ScopedLock sl(m_inputs.listLock);
    return m_inputs.list;
}

juce::Array<MidiPortInfo> MidiPortManager::GetOutputList() const
{
    const juce::ScopedLock sl(m_outputs.listLock);
    return m_outputs.list;
}

bool MidiPortManager::OpenInputEntry(const MidiPortInfo& entry)
{
    const juce::ScopedLock sl(m_portLock);
    // The old input is closed before the new one is tried, so a failed open leaves no input open
    // and an empty description. CloseInput takes m_portLock again, which works because
    // juce::CriticalSection is re-entrant.
    CloseInput();
    m_input = m_backend.OpenInput(entry.identifier, *this);
    if (m_input == nullptr)
        return false;
    m_input->Start();
    // m_portLock is still held, so the name and identifier getters cannot see the new port with
    // the old description.
    const juce::ScopedLock dl(m_inputs.descriptionLock);
    m_inputs.description = entry;
    return true;
}

bool MidiPortManager::OpenOutputEntry(const MidiPortInfo& entry)
{
    const juce::ScopedLock sl(m_portLock);
    CloseOutput();
    m_output = m_backend.OpenOutput(entry.identifier);
    if (m_output == nullptr)
        return false;
    const juce::ScopedLock dl(m_outputs.descriptionLock);
    m_outputs.description = entry;
    return true;
}

bool MidiPortManager::OpenInput(int index)
{
    // The list lock is held until the port has been opened, so a refresh cannot change what index
    // refers to. An index outside the list returns before any close, and the port open until then
    // stays open.
    const juce::ScopedLock sl(m_inputs.listLock);
    if (!juce::isPositiveAndBelow(index, m_inputs.list.size()))
        return false;
    return OpenInputEntry(m_inputs.list[index]);
}

bool MidiPortManager::OpenOutput(int index)
{
    const juce::ScopedLock sl(m_outputs.listLock);
    if (!juce::isPositiveAndBelow(index, m_outputs.list.size()))
        return false;
    return OpenOutputEntry(m_outputs.list[index]);
}

// Holding listLock throughout keeps the entry reference valid while open uses it. Without a match
// open is not called and the current port stays; once an entry matches, the entry openers passed
// in here close the current port even if the new one then fails.
bool MidiPortManager::OpenFirstMatching(Direction& direction, const std::function<bool(const MidiPortInfo&)>& matches,
                                        const std::function<bool(const MidiPortInfo&)>& open)
{
    const juce::ScopedLock sl(direction.listLock);
    for (const auto& entry : direction.list)
        if (matches(entry) && open(entry))
            return true;
    return false;
}

bool MidiPortManager::OpenInputByName(const juce::String& name, bool exact)
{
    return OpenFirstMatching(
        m_inputs, [&](const MidiPortInfo& e) { return NameMatches(e, name, exact); },
        [this](const MidiPortInfo& e) { return OpenInputEntry(e); });
}

bool MidiPortManager::OpenOutputByName(const juce::String& name, bool exact)
{
    return OpenFirstMatching(
        m_outputs, [&](const MidiPortInfo& e) { return NameMatches(e, name, exact); },
        [this](const MidiPortInfo& e) { return OpenOutputEntry(e); });
}

bool MidiPortManager::OpenInputByIdentifier(const juce::String& identifier)
{
    return OpenFirstMatching(
        m_inputs, [&](const MidiPortInfo& e) { return e.identifier == identifier; },
        [this](const MidiPortInfo& e) { return OpenInputEntry(e); });
}

bool MidiPortManager::OpenOutputByIdentifier(const juce::String& identifier)
{
    return OpenFirstMatching(
        m_outputs, [&](const MidiPortInfo& e) { return e.identifier == identifier; },
        [this](const MidiPortInfo& e) { return OpenOutputEntry(e); });
}

bool MidiPortManager::CloseInput()
{
    const juce::ScopedLock sl(m_portLock);
    if (m_input == nullptr)
        return false;
    // Delivery is stopped while the object still exists, and only then is it destroyed.
    m_input->Stop();
    m_input.reset();
    const juce::ScopedLock dl(m_inputs.descriptionLock);
    m_inputs.description = {};
    return true;
}

bool MidiPortManager::CloseOutput()
{
    const juce::ScopedLock sl(m_portLock);
    if (m_output == nullptr)
        return false;
    m_output.reset();
    const juce::ScopedLock dl(m_outputs.descriptionLock);
    m_outputs.description = {};
    return true;
}

bool MidiPortManager::IsInputOpen() const
{
    const juce::ScopedLock sl(m_portLock);
    return m_input != nullptr;
}

bool MidiPortManager::IsOutputOpen() const
{
    const juce::ScopedLock sl(m_portLock);
    return m_output != nullptr;
}

// The caller holds m_portLock and works out isOpen under it, so the answer and the description
// belong to the same port. When closed, name is left as it was.
bool MidiPortManager::GetName(const Direction& direction, bool isOpen, bool useName, juce::String& name) const
{
    if (!isOpen)
        return false;
    const juce::ScopedLock dl(direction.descriptionLock);
    name = useName ? direction.description.name : direction.description.displayName;
    return true;
}

bool MidiPortManager::GetInputName(bool useName, juce::String& name) const
{
    const juce::ScopedLock sl(m_portLock);
    return GetName(m_inputs, m_input != nullptr, useName, name);
}

bool MidiPortManager::GetOutputName(bool useName, juce::String& name) const
{
    const juce::ScopedLock sl(m_portLock);
    return GetName(m_outputs, m_output != nullptr, useName, name);
}

bool MidiPortManager::GetInputIdentifier(juce::String& identifier) const
{
    const juce::ScopedLock sl(m_portLock);
    if (m_input == nullptr)
        return false;
    const juce::ScopedLock dl(m_inputs.descriptionLock);
    identifier = m_inputs.description.identifier;
    return true;
}

bool MidiPortManager::GetOutputIdentifier(juce::String& identifier) const
{
    const juce::ScopedLock sl(m_portLock);
    if (m_output == nullptr)
        return false;
    const juce::ScopedLock dl(m_outputs.descriptionLock);
    identifier = m_outputs.description.identifier;
    return true;
}

// Looks at the list of the last refresh, not at the backend, and compares name alone with case
// respected.
bool MidiPortManager::ListHasName(const Direction& direction, const juce::String& name)
{
    const juce::ScopedLock sl(direction.listLock);
    for (const auto& entry : direction.list)
        if (entry.name == name)
            return true;
    return false;
}

bool MidiPortManager::HasInputPort(const juce::String& name) const
{
    return ListHasName(m_inputs, name);
}

bool MidiPortManager::HasOutputPort(const juce::String& name) const
{
    return ListHasName(m_outputs, name);
}

bool MidiPortManager::Send(const juce::MidiMessage& message)
{
    // The lock is held during the write so that another thread cannot close and destroy the output
    // in the middle of it.
    const juce::ScopedLock sl(m_portLock);
    if (m_output == nullptr)
        return false;
    m_output->SendMessageNow(message);
    return true;
}

void MidiPortManager::HandleIncomingMessage(const juce::MidiMessage& message)
{
    {
        // m_portLock is not taken here, so a message can arrive while another thread is sending or
        // closing. All events get position 0, and MidiBuffer keeps events of equal position in the
        // order they were added.
        const juce::ScopedLock sl(m_receiveLock);
        m_received.addEvent(message, 0);
    }
    // The receive lock is already released, so the callback does not hold up a thread in
    // TakeReceived.
    const juce::ScopedLock wl(m_wakeLock);
    if (m_wake)
        m_wake();
}

void MidiPortManager::TakeReceived(juce::MidiBuffer& into)
{
    const juce::ScopedLock sl(m_receiveLock);
    // The swap hands over everything received so far; whatever the caller's buffer held comes back
    // in exchange and is dropped by the clear. One call may take the messages of several wakes, so
    // a later wake can find the buffer empty.
    into.swapWith(m_received);
    m_received.clear();
}

void MidiPortManager::SetWakeCallback(std::function<void()> wake)
{
    // Waits for a callback running on another thread, so the old one is no longer in use there
    // once this returns.
    const juce::ScopedLock wl(m_wakeLock);
    m_wake = std::move(wake);
}
}
