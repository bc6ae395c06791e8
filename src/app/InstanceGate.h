#pragma once
#include <juce_events/juce_events.h>
#include <deque>
#include <functional>
#include <mutex>

namespace app
{
// Keeps the editor to one running instance per settings folder when the player allows only one. The first
// instance holds a local socket named after its settings folder and hears from every later one, which hands it
// its command line and ends. A socket of the abstract namespace goes with the process that holds it, so an
// editor that was killed leaves nothing behind that would keep the next one from starting. Only an instance of
// the same user is told or heard. Made and destroyed on the message thread.
class InstanceGate final : private juce::Thread, private juce::AsyncUpdater
{
public:
    // Called on the message thread with the command line of a later instance.
    using Heard = std::function<void(const juce::String& commandLine)>;

    // Takes the gate of settingsFolder for this process; when another instance of this user holds it, hands that
    // one commandLine instead (AnotherHoldsIt). A gate that can be neither taken nor handed over (the socket
    // does not open, a program of another user holds the name) lets this instance run on its own.
    InstanceGate(const juce::File& settingsFolder, const juce::String& commandLine, Heard heard);
    ~InstanceGate() override;

    // Whether another instance holds the gate and was handed this one's command line: this one should end.
    bool AnotherHoldsIt() const { return m_handedOver; }
    // Whether this instance holds the gate and hears later ones.
    bool IsHeld() const { return m_listener >= 0; }

private:
    bool Take();
    bool HandOver(const juce::String& commandLine);
    void run() override;
    void Hear(int connection);
    void handleAsyncUpdate() override;

    std::string m_name;
    Heard m_heard;
    int m_listener = -1;
    bool m_handedOver = false;
    // Command lines read by the listening thread, handed to m_heard on the message thread.
    std::mutex m_heardLinesLock;
    std::deque<juce::String> m_heardLines;
};
}
