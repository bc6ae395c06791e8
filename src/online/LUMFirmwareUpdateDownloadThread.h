#pragma once
#include "online/DownloadThread.h"
#include "online/FirmwareFeedReader.h"

namespace online
{
// Downloads an offered firmware file into memory, stored as received (the encrypted flag and the opaque text
// only ride along for the installer). Its data is read once the thread has ended with kWritten.
class LUMFirmwareUpdateDownloadThread : public DownloadThread
{
public:
    LUMFirmwareUpdateDownloadThread(const juce::URL& url, bool encrypted, const juce::String& opaque,
                                    juce::int64 maxBytes = kMaxFirmwareBytes);
    ~LUMFirmwareUpdateDownloadThread() override;

    const juce::MemoryBlock& GetData() const { return m_data; }
    bool IsEncrypted() const { return m_encrypted; }
    const juce::String& GetOpaque() const { return m_opaque; }

private:
    juce::OutputStream* BeginBody() override;
    int EndBody(int outcome) override;

    const bool m_encrypted;
    const juce::String m_opaque;
    juce::MemoryBlock m_data;
    std::unique_ptr<juce::MemoryOutputStream> m_out;
};
}
