// A 32 MiB body from a loopback site through the download threads, against a plain read of the same address
// into memory in the same run. The loopback site sends far faster than a reader takes the body in, and the
// stream keeps what it has received but not yet handed out in one buffer that each read cuts its bytes off the
// front of: the cost of a read grows with that backlog, and under the sanitizer a 32 MiB body takes the
// download threads about a minute. CI's single run reads 256 KiB.
#include "online/LUMAutoUpdateDownloadThread.h"
#include "online/LUMFirmwareUpdateDownloadThread.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>

namespace
{
const juce::int64 kBodyBytes = benchworkload::Pick(juce::int64(32) << 20, juce::int64(256) << 10);

// Answers every request on 127.0.0.1 with kBodyBytes and their length, one connection at a time.
class LoopbackSite : private juce::Thread
{
public:
    LoopbackSite() : juce::Thread("LoopbackSite")
    {
        m_listener.createListener(0, "127.0.0.1");
        m_chunk.fillWith(0x5a);
        startThread();
    }
    ~LoopbackSite() override
    {
        signalThreadShouldExit();
        m_listener.close();
        stopThread(5000);
    }

    juce::URL Url() const { return juce::URL("http://127.0.0.1:" + juce::String(m_listener.getBoundPort()) + "/fw"); }

private:
    void run() override
    {
        while (!threadShouldExit())
        {
            if (m_listener.waitUntilReady(true, 200) != 1)
                continue;
            std::unique_ptr<juce::StreamingSocket> connection(m_listener.waitForNextConnection());
            if (connection != nullptr)
                Serve(*connection);
        }
    }

    void Serve(juce::StreamingSocket& connection)
    {
        char request[4096];
        juce::String head;
        while (!head.contains("\r\n\r\n"))
        {
            if (connection.waitUntilReady(true, 5000) != 1)
                return;
            const int read = connection.read(request, (int) sizeof(request), false);
            if (read <= 0)
                return;
            head += juce::String(request, (size_t) read);
        }
        const auto reply = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                           + juce::String(kBodyBytes) + "\r\nConnection: close\r\n\r\n";
        connection.write(reply.toRawUTF8(), (int) reply.getNumBytesAsUTF8());
        for (juce::int64 sent = 0; sent < kBodyBytes && !threadShouldExit();)
        {
            const int size = (int) juce::jmin<juce::int64>((juce::int64) m_chunk.getSize(), kBodyBytes - sent);
            const int written = connection.write(m_chunk.getData(), size);
            if (written > 0)
                sent += written;
            else if (connection.waitUntilReady(false, 30000) != 1) // the reader is slower: wait for room
                return;
        }
    }

    juce::StreamingSocket m_listener;
    juce::MemoryBlock m_chunk { 65536 };
};

LoopbackSite& Site()
{
    static LoopbackSite site;
    return site;
}

void BM_PlainReadIntoMemory(benchmark::State& state)
{
    for (auto _ : state)
    {
        juce::WebInputStream stream(Site().Url(), false);
        juce::MemoryBlock data;
        if (!stream.connect(nullptr) || stream.readIntoMemoryBlock(data) != (size_t) kBodyBytes)
            state.SkipWithError("the plain read fell short");
        benchmark::DoNotOptimize(data.getData());
    }
    state.SetBytesProcessed(state.iterations() * kBodyBytes);
}
BENCHMARK(BM_PlainReadIntoMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirmwareDownloadThread(benchmark::State& state)
{
    for (auto _ : state)
    {
        online::LUMFirmwareUpdateDownloadThread download(Site().Url(), false, {}, kBodyBytes);
        download.startThread();
        download.waitForThreadToExit(-1);
        if (download.GetResult() != online::DownloadThread::kWritten)
            state.SkipWithError("the download failed");
    }
    state.SetBytesProcessed(state.iterations() * kBodyBytes);
}
BENCHMARK(BM_FirmwareDownloadThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InstallerDownloadThread(benchmark::State& state)
{
    const auto target = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("corvane-bench.pkg");
    for (auto _ : state)
    {
        online::LUMAutoUpdateDownloadThread download(Site().Url(), target, false);
        download.startThread();
        download.waitForThreadToExit(-1);
        if (download.GetResult() != online::DownloadThread::kWritten)
            state.SkipWithError("the download failed");
    }
    target.deleteFile();
    state.SetBytesProcessed(state.iterations() * kBodyBytes);
}
BENCHMARK(BM_InstallerDownloadThread)->Unit(benchmark::kMillisecond)->UseRealTime();
}
