#pragma once
#include "effects/library/BlockLibraryManager.h"
#include <functional>
#include <mutex>
#include <vector>

namespace effects
{
// Writes the library's modified records on a thread of its own, so that whoever asks (the message thread) never
// waits for the disk. Asks made while a write runs are taken together by one more write. Deleting the writer
// finishes the write in progress and one still asked for before it returns, so a quit loses nothing.
class LibraryFileWriter : private juce::Thread
{
public:
    // Told on the writer's thread when a write has ended, with its failures; the write counts as done only once
    // this has returned.
    using Written = std::function<void(std::vector<LibraryWriteFailure> failures)>;

    LibraryFileWriter(BlockLibraryManager& library, Written written);
    ~LibraryFileWriter() override;

    // Any thread; the writer's thread starts with the first ask.
    void Write();
    // Whether a write is asked for or running.
    bool IsWriting() const;

private:
    void run() override;
    bool TakeAsk();

    BlockLibraryManager& m_library;
    const Written m_written;
    mutable std::mutex m_state;
    bool m_asked = false;
    bool m_running = false;
};
}
