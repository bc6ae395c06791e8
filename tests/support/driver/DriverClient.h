#pragma once
#include <juce_core/juce_core.h>
#include <functional>
#include <string>

namespace driver
{
// A reply of the test centre: ok with its values, or the problem it named.
struct Reply
{
    bool ok = false;
    juce::StringArray values;
    juce::String problem;

    juce::String Value() const { return values[0]; }
};

// The test's end of the driver socket (requests in DriverRequests.h). One request at a time; each waits for its
// reply, at most the reply limit.
class DriverClient
{
public:
    DriverClient() = default;
    ~DriverClient();
    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    // Connects to the socket in folder once the editor listens there, polling for at most limitMs while
    // stillRunning holds.
    bool Connect(const juce::File& folder, int limitMs, const std::function<bool()>& stillRunning);
    bool IsConnected() const { return m_socket >= 0; }

    Reply Ask(const juce::StringArray& words, int limitMs = 60000);

    // The property of the component, or empty when the request failed.
    juce::String Get(const juce::String& id, const juce::String& property);
    // Polls the property (every 20 ms, at most limitMs) until done holds for its value; the last value read goes
    // to last.
    bool WaitFor(const juce::String& id, const juce::String& property,
                 const std::function<bool(const juce::String&)>& done, int limitMs, juce::String* last = nullptr);
    bool WaitForValue(const juce::String& id, const juce::String& property, const juce::String& expected, int limitMs);
    // Polls until done holds, at most limitMs.
    static bool Poll(const std::function<bool()>& done, int limitMs, int stepMs = 20);

private:
    void Close();

    int m_socket = -1;
    std::string m_pending;
};
}
