#pragma once
#include "support/driver/DriverRequests.h"
#include <juce_events/juce_events.h>
#include <atomic>
#include <memory>

namespace driver
{
// The test centre of the editor under test: it listens on the Unix-domain socket "driver.sock" in the private
// folder a test names, reads one request line at a time and answers each with one reply line (see
// DriverRequests.h for the requests). Each request is carried out on the message thread; the socket is served by
// a thread of its own. Only a peer of this process's own user is served.
class TestCentre : private juce::Thread
{
public:
    // Serves folder's socket; folder must be a folder of this user that no one else may enter (mode 0700).
    TestCentre(const juce::File& folder, DriverLinks links);
    ~TestCentre() override;

    // Whether the socket listens; otherwise why not.
    bool IsListening() const { return m_listener >= 0; }
    juce::String GetProblem() const { return m_problem; }

    // The folder named by the environment variable CORVANE_DRIVER_FOLDER; none when it is not set.
    static juce::File FolderFromEnvironment();

private:
    void run() override;
    void Serve(int connection);
    // Carries out one request on the message thread and returns its reply, or an error when the message thread
    // did not take it before the centre closed.
    juce::String AnswerOnMessageThread(const juce::String& request);

    DriverLinks m_links;
    int m_listener = -1;
    juce::String m_problem;
    juce::File m_socketFile;
    // Cleared on the message thread when the centre goes, so that a request still queued there does nothing.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
}
