#pragma once
#include <juce_core/juce_core.h>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace transfer
{
// Pushes what a writer has put in a file so far to the disk on a thread of its own while the writer goes on, so
// the sync that ends the file finds little left to write (a bank's 6 MB took 15 ms to sync at the end). Syncing
// early changes nothing of what the file holds; a file it cannot open is simply not synced early.
class BackgroundDataSync
{
public:
    explicit BackgroundDataSync(const juce::File& file);
    // Waits for a sync under way, which the disk bounds.
    ~BackgroundDataSync();
    BackgroundDataSync(const BackgroundDataSync&) = delete;
    BackgroundDataSync& operator=(const BackgroundDataSync&) = delete;

    // Asks for one more sync of what is written; asks made while a sync runs are served by one sync after it.
    void Request();

private:
    void Run();

    int m_descriptor = -1;
    std::mutex m_lock; // m_wanted, m_stopping
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_stopping = false;
    std::thread m_thread;
};
}
