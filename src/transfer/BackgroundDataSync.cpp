#include "transfer/BackgroundDataSync.h"
#include <fcntl.h>
#include <unistd.h>

namespace transfer
{
BackgroundDataSync::BackgroundDataSync(const juce::File& file)
    : m_descriptor(::open(file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC))
{
    // A sync on any descriptor of a file writes the data every descriptor of it has written.
    if (m_descriptor >= 0)
        m_thread = std::thread([this] { Run(); });
}

BackgroundDataSync::~BackgroundDataSync()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void BackgroundDataSync::Request()
{
    if (m_descriptor < 0)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_wanted = true;
    }
    m_wake.notify_one();
}

void BackgroundDataSync::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;)
    {
        m_wake.wait(lock, [this] { return m_wanted || m_stopping; });
        if (m_stopping)
            return;
        m_wanted = false;
        lock.unlock();
        ::fdatasync(m_descriptor);
        lock.lock();
    }
}
}
