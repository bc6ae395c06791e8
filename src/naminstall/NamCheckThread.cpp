/*
 * Parses model files on a background thread into ready models or error texts, and publishes an
 * atomic index and finished flag for an owner that polls.
 */
#include "naminstall/NamCheckThread.h"
#include "app/Utf8Text.h"
#include "nam/NamFileReader.h"

namespace LUM_NAM
{
NamCheckThread::NamCheckThread(const juce::StringArray& names, std::vector<juce::MemoryBlock> data)
    : juce::Thread("NAM model check"), m_names(names), m_data(std::move(data))
{
}

NamCheckThread::~NamCheckThread()
{
    // -1 waits without a time limit: run() tests for exit only between files, and the members it
    // uses must outlive it.
    stopThread(-1);
}

int NamCheckThread::FileCount() const
{
    // The shorter list sets the count, so 3 names with 2 blocks give 2 and both lists can be
    // indexed.
    return juce::jmin(m_names.size(), static_cast<int>(m_data.size()));
}

void NamCheckThread::run()
{
    const int count = FileCount();
    for (int i = 0; i < count && !threadShouldExit(); ++i)
    {
        m_currentIndex = i;
        auto model = std::make_unique<NAM_MODEL>();
        auto& data = m_data[static_cast<size_t>(i)];
        const auto text = app::TextFromUtf8(data.getData(), data.getSize());
        data.reset();
        juce::uint32 code = NAM_READ_UNUSABLE;
        if (ReadNamA2Model(text, *model, &code))
        {
            if (model->metadata.name[0] == 0)
                SetNamText(model->metadata.name, m_names[i]);
            m_results.push_back(std::move(model));
        }
        else if (code == NAM_READ_NOT_A2)
            m_errors.add("\"" + m_names[i] + "\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.");
        else if (count == 1)
            m_errors.add("The file does not contain a valid NAM A2 model.");
        else
            m_errors.add("\"" + m_names[i] + "\": The file does not contain a valid NAM A2 model.");
    }
    // Set last, also after an early exit, so results and errors no longer change once it reads
    // true.
    m_finished = true;
}
}
