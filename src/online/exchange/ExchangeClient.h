#pragma once
#include "net/Http.h"
#include "online/exchange/ExchangeSite.h"
#include "online/exchange/SearchReply.h"
#include "online/exchange/SearchRequest.h"
#include <optional>

namespace online::exchange
{
// Talks to the exchange site: one request at a time, on the HTTP pool, each bounded in time and size; replies
// come back on the message thread, never after the client is gone. Message thread only.
class ExchangeClient
{
public:
    explicit ExchangeClient(int timeoutMs = kExchangeTimeoutMs);
    ~ExchangeClient();

    // True from a request's start until its reply has been handed over.
    bool IsBusy() const { return m_busy; }

    // Each returns false, sending nothing, while another request runs.
    using SearchDone = std::function<void(const SearchReply&)>;
    bool Search(const ExchangeSite& site, const SearchTerms& terms, const TulvarChangeRequest& request,
                SearchDone done);
    // The file arrives only from a 2xx reply that is whole SysEx; otherwise done gets null.
    using DownloadDone = std::function<void(std::optional<juce::MemoryBlock>)>;
    bool Download(const ExchangeSite& site, ItemKind kind, const juce::String& filename, DownloadDone done);
    // Tells the site an item was downloaded; the reply is not read.
    bool CountDownload(const ExchangeSite& site, int id, ItemKind kind, std::function<void()> done);

private:
    void Send(net::HttpRequest request, std::function<void(net::HttpResponse)> done);

    int m_timeoutMs;
    bool m_busy = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    net::Http m_http;
};
}
