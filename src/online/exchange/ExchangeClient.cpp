/*
 * Turns searches, downloads and download counts into HTTP requests that all pass through Send,
 * which sets the busy flag and the timeout. Each public call checks the flag first, then wraps the
 * caller's callback so that a raw response becomes a parsed reply, a file or a bare completion. A
 * liveness token keeps late replies from touching a destroyed client.
 */
#include "online/exchange/ExchangeClient.h"

namespace online::exchange
{
namespace
{
net::HttpRequest FormPost(const juce::URL& url, const juce::String& body)
{
    // Built around the address: assigning a URL copies its empty post data through a null pointer.
    net::HttpRequest request { url, "POST", {}, body };
    request.headers.set("Content-Type", "application/x-www-form-urlencoded");
    request.maxResponseBytes = kMaxReplyBytes;
    return request;
}

bool Succeeded(const net::HttpResponse& response)
{
    return response.status >= 200 && response.status < 300;
}
}

ExchangeClient::ExchangeClient(int timeoutMs) : m_timeoutMs(timeoutMs) {}

ExchangeClient::~ExchangeClient()
{
    // The token goes before the HTTP pool is shut down, so a reply that arrives during shutdown
    // finds it expired and returns without touching members.
    m_alive.reset();
    m_http.shutdown();
}

void ExchangeClient::Send(net::HttpRequest request, std::function<void(net::HttpResponse)> done)
{
    m_busy = true;
    request.timeoutMs = m_timeoutMs;
    std::weak_ptr<int> alive = m_alive;
    m_http.send(request, [this, alive, done = std::move(done)](net::HttpResponse response) {
        if (alive.expired())
            return;
        // Cleared before the callback runs, so done can start the next request at once, for
        // example CountDownload after Download.
        m_busy = false;
        done(std::move(response));
    });
}

bool ExchangeClient::Search(const ExchangeSite& site, const SearchTerms& terms, const TulvarChangeRequest& request,
                            SearchDone done)
{
    if (m_busy)
        return false;
    const auto kind = request.kind;
    Send(FormPost(site.SearchUrl(), BuildSearchBody(terms, request)),
         [kind, done = std::move(done)](net::HttpResponse response) {
             // A failed request gives the same unreadable default reply as a body that is not a
             // JSON object.
             if (!Succeeded(response))
             {
                 done(SearchReply {});
                 return;
             }
             done(ParseSearchReply(response.body, kind));
         });
    return true;
}

bool ExchangeClient::Download(const ExchangeSite& site, ItemKind kind, const juce::String& filename, DownloadDone done)
{
    const auto url = site.DownloadUrl(kind, filename);
    if (m_busy || !url.has_value())
        return false;
    net::HttpRequest request { *url, "GET", {}, {} };
    request.maxResponseBytes = kMaxFileBytes;
    Send(request, [done = std::move(done)](net::HttpResponse response) {
        if (Succeeded(response) && IsFramedSysEx(response.body))
            done(std::move(response.body));
        else
            done(std::nullopt);
    });
    return true;
}

bool ExchangeClient::CountDownload(const ExchangeSite& site, int id, ItemKind kind, std::function<void()> done)
{
    // A negative id, such as the -1 an item starts with, is refused before anything is sent.
    if (m_busy || id < 0)
        return false;
    Send(FormPost(site.CounterUrl(), BuildCounterBody(id, kind)), [done = std::move(done)](net::HttpResponse) {
        if (done)
            done();
    });
    return true;
}
}
