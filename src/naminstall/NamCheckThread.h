#pragma once
#include "nam/NamModel.h"
#include <juce_core/juce_core.h>
#include <atomic>
#include <memory>
#include <vector>

namespace LUM_NAM
{
// Reads and checks model files off the message thread. The owner reads the results and errors only
// once IsFinished() holds and the thread has ended.
class NamCheckThread : public juce::Thread
{
public:
    NamCheckThread(const juce::StringArray& names, std::vector<juce::MemoryBlock> data);
    ~NamCheckThread() override;

    void run() override;

    int FileCount() const;
    int CurrentIndex() const { return m_currentIndex.load(); }
    bool IsFinished() const { return m_finished.load(); }
    const juce::StringArray& Names() const { return m_names; }

    std::vector<std::unique_ptr<NAM_MODEL>> TakeResults() { return std::move(m_results); }
    const juce::StringArray& Errors() const { return m_errors; }

private:
    juce::StringArray m_names;
    std::vector<juce::MemoryBlock> m_data;
    std::atomic<int> m_currentIndex { 0 };
    std::atomic<bool> m_finished { false };
    std::vector<std::unique_ptr<NAM_MODEL>> m_results;
    juce::StringArray m_errors;
};
}
