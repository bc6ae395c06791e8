#include "effects/library/LibraryFileWriter.h"

namespace effects
{
LibraryFileWriter::LibraryFileWriter(BlockLibraryManager& library, Written written)
    : juce::Thread("Library writer"), m_library(library), m_written(std::move(written))
{
}

LibraryFileWriter::~LibraryFileWriter()
{
    signalThreadShouldExit();
    notify();
    // Waits as long as the disk takes: a write is never cut short.
    stopThread(-1);
}

void LibraryFileWriter::Write()
{
    {
        const std::lock_guard<std::mutex> lock(m_state);
        m_asked = true;
        if (!isThreadRunning())
            startThread();
    }
    notify();
}

bool LibraryFileWriter::IsWriting() const
{
    const std::lock_guard<std::mutex> lock(m_state);
    return m_asked || m_running;
}

bool LibraryFileWriter::TakeAsk()
{
    const std::lock_guard<std::mutex> lock(m_state);
    m_running = m_asked;
    m_asked = false;
    return m_running;
}

void LibraryFileWriter::run()
{
    for (;;)
    {
        // An ask is served even when the owner is going: its records would otherwise wait for another save.
        if (TakeAsk())
        {
            auto failures = m_library.WriteModifiedBlocks();
            if (m_written)
                m_written(std::move(failures));
            const std::lock_guard<std::mutex> lock(m_state);
            m_running = false;
            continue;
        }
        if (threadShouldExit())
            return;
        wait(-1);
    }
}
}
