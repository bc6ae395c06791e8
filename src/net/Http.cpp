/*
 * Runs web requests, either on the caller's thread with perform or on pooled threads with send.
 * Each running exchange keeps its stream in m_active under m_activeLock, which is how cancelAll
 * and shutdown reach it from another thread. The destructor shuts down before it stops the pool,
 * because stopping waits for the running jobs.
 */
#include "net/Http.h"

namespace net
{
namespace
{
bool SendsBody(const juce::String& method)
{
    return method == "POST" || method == "PUT" || method == "PATCH";
}

bool AllowedScheme(const juce::URL& url)
{
    const auto scheme = url.getScheme().toLowerCase();
    return (scheme == "http" || scheme == "https") && url.getDomain().isNotEmpty();
}

// Builds a fresh response, so status stays 0 and a partly read body never reaches the caller.
HttpResponse Failure(const juce::String& error)
{
    HttpResponse response;
    response.error = error;
    return response;
}
}

Http::Http() = default;

Http::~Http()
{
    // The exchanges in flight end at once, so the wait for the threads is short.
    shutdown();
    m_jobs.Stop();
}

void Http::shutdown()
{
    std::lock_guard<std::mutex> lock(m_activeLock);
    m_closed = true;
    for (auto* stream : m_active)
        stream->cancel();
}

void Http::cancelAll()
{
    // Leaves m_closed alone, so only the streams registered at this moment are ended.
    std::lock_guard<std::mutex> lock(m_activeLock);
    for (auto* stream : m_active)
        stream->cancel();
}

HttpResponse Http::perform(const HttpRequest& request)
{
    const auto host = request.url.getDomain();
    if (!AllowedScheme(request.url))
        return Failure("Refused address: only http and https are used.");

    juce::String extraHeaders;
    for (const auto& key : request.headers.getAllKeys())
        extraHeaders << key << ": " << request.headers[key] << "\r\n";

    auto url = request.url;
    // A body given with another method, such as GET, is left out.
    if (SendsBody(request.method) && request.body.isNotEmpty())
        url = url.withPOSTData(request.body);

    juce::WebInputStream stream(url, false);
    stream.withExtraHeaders(extraHeaders)
        .withCustomRequestCommand(request.method)
        .withConnectionTimeout(juce::jmax(1, request.timeoutMs))
        .withNumRedirectsToFollow(juce::jmax(0, request.maxRedirects));

    {
        // The check and the insertion share one lock: shutdown either finds the stream in the set
        // and cancels it, or has already closed the door.
        std::lock_guard<std::mutex> lock(m_activeLock);
        if (m_closed)
            return Failure("Could not reach " + host);
        m_active.insert(&stream);
    }
    // Declared after the stream and so destroyed before it; the set never holds a pointer to a
    // dead stream, whichever return is taken.
    struct Unregister
    {
        Http& http;
        juce::WebInputStream* stream;
        ~Unregister()
        {
            std::lock_guard<std::mutex> lock(http.m_activeLock);
            http.m_active.erase(stream);
        }
    } unregister { *this, &stream };

    HttpResponse response;
    const bool connected = stream.connect(nullptr);
    const int status = stream.getStatusCode();
    if (!connected || status == 0)
    {
        // A failed connect without a stream error keeps its status, but has no body or headers.
        response.status = stream.isError() ? 0 : status;
        if (response.status == 0)
            response.error = "Could not reach " + host;
        return response;
    }

    juce::MemoryOutputStream body(response.body, false);
    char buffer[16384];
    while (!stream.isExhausted())
    {
        const int read = stream.read(buffer, (int) sizeof(buffer));
        if (read <= 0)
            break;
        // Checked before writing, so the body never outgrows the limit; a reply of exactly the
        // limit passes.
        if ((juce::int64) body.getDataSize() + read > request.maxResponseBytes)
            return Failure("The reply from " + host + " is too large.");
        body.write(buffer, (size_t) read);
    }
    // The memory stream may have allocated more than it wrote; flushing trims the block, which the
    // size comparison below relies on.
    body.flush();
    const auto announced = stream.getTotalLength();
    if (stream.isError() || (announced >= 0 && (juce::int64) response.body.getSize() != announced))
        return Failure("The reply from " + host + " was cut off.");

    response.status = status;
    const auto headers = stream.getResponseHeaders();
    for (const auto& key : headers.getAllKeys())
        response.headers.set(key.toLowerCase(), headers[key]);
    return response;
}

void Http::send(const HttpRequest& request, std::function<void(HttpResponse)> callback)
{
    jassert(callback);
    // The request is copied because the caller's may be gone when the job runs. The response is
    // shared because the posted function must be copyable. A job dropped by the pool never calls
    // back.
    m_jobs.Add([this, request, callback = std::move(callback)] {
        auto response = std::make_shared<HttpResponse>(perform(request));
        juce::MessageManager::callAsync([callback, response] { callback(std::move(*response)); });
    });
}
}
