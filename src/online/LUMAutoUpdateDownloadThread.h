#pragma once
#include "online/DownloadThread.h"

namespace online
{
// Largest installer taken from the site.
constexpr juce::int64 kMaxInstallerBytes = juce::int64(1) << 30;

// Downloads an installer into a file: through a temporary file beside it, so a failure keeps any old file.
// kNothingWritten: the file could not be written; kDownloadError also for a wrapped installer, whose key is not
// shipped.
class LUMAutoUpdateDownloadThread : public DownloadThread
{
public:
    LUMAutoUpdateDownloadThread(const juce::URL& url, const juce::File& target, bool encrypted,
                                juce::int64 maxBytes = kMaxInstallerBytes);
    ~LUMAutoUpdateDownloadThread() override;

    const juce::File& GetTarget() const { return m_target; }

private:
    bool Refuses() const override { return m_encrypted; }
    juce::OutputStream* BeginBody() override;
    int EndBody(int outcome) override;

    const juce::File m_target;
    const bool m_encrypted;
    std::unique_ptr<juce::TemporaryFile> m_temporary;
    std::unique_ptr<juce::FileOutputStream> m_out;
};
}
