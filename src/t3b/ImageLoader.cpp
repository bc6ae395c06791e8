/*
 * Fetches pictures on background jobs, shares one fetch among those who ask for the same url, and
 * keeps the results in a bounded cache. subscribe answers from the cache or queues Load; Load
 * calls produce and posts the result to the message thread, where deliver caches it and calls the
 * subscribers. m_lock guards the cache, the pending set and the subscribers, and is never held
 * during a fetch or a callback.
 */
#include "t3b/ImageLoader.h"
#include "t3b/Thumbnail.h"

namespace ui
{
void ImageLoader::Load(juce::WeakReference<ImageLoader> self, const juce::String& url, int size)
{
    {
        const juce::ScopedLock lock(m_lock);
        // Nobody wants the picture any more, so the fetch is skipped. Clearing the pending mark
        // under the same lock lets a later subscribe queue a new job.
        if (!hasSubscriber(url))
        {
            m_pending.erase(url);
            return;
        }
    }
    auto image = produce(url, size);
    if (m_jobs.ShouldStop())
        return;
    // The message may run after the loader is gone; the weak reference is then null and the result
    // is dropped.
    juce::MessageManager::callAsync([loader = std::move(self), url, image] {
        if (auto* alive = loader.get())
            alive->deliver(url, image);
    });
}

ImageLoader::ImageLoader() = default;

ImageLoader::~ImageLoader()
{
    // Cleared first, so results already posted to the message thread find no loader.
    masterReference.clear();
    // Fetches in flight end now, so the wait for the threads is short.
    m_http.shutdown();
    m_jobs.Stop();
}

void ImageLoader::subscribe(const juce::String& url, int size, std::function<void(const juce::Image&)> callback,
                            Subscription& subscription)
{
    jassert(callback != nullptr && url.isNotEmpty());
    {
        const juce::ScopedLock lock(m_lock);
        const auto cached = m_cache.find(url);
        if (cached == m_cache.end())
        {
            subscription = { this, m_nextToken++ };
            m_subscribers.push_back({ subscription.token, url, std::move(callback) });
            // A fetch for this url is already queued or running, and its deliver will serve this
            // subscriber too.
            if (!m_pending.insert(url).second)
                return;
        }
        else
        {
            // Copied before unlocking, because the cache entry may go while the lock is open. The
            // callback runs before subscribe returns, and subscription is left untouched.
            const auto image = cached->second;
            const juce::ScopedUnlock unlock(m_lock);
            callback(image);
            return;
        }
    }
    // The weak reference is made here, on the message thread, where the loader clears it when it goes.
    m_jobs.Add([this, self = juce::WeakReference<ImageLoader>(this), url, size] { Load(self, url, size); });
}

void ImageLoader::unsubscribe(Subscription& subscription)
{
    if (subscription.loader == nullptr)
        return;
    // Does not stop a fetch under way. A token whose callback has already been taken matches
    // nothing, so a late call only resets the subscription.
    const juce::ScopedLock lock(m_lock);
    m_subscribers.erase(std::remove_if(m_subscribers.begin(), m_subscribers.end(),
                                       [&](const Subscriber& s) { return s.token == subscription.token; }),
                        m_subscribers.end());
    subscription = {};
}

juce::Image ImageLoader::produce(const juce::String& url, int size)
{
    net::HttpRequest request;
    request.url = juce::URL(url);
    request.timeoutMs = kTimeoutMs;
    request.maxRedirects = 5;
    request.maxResponseBytes = kMaxBodyBytes;
    const auto response = m_http.perform(request);
    // A failure of any kind ends as a null image, which subscribers receive like a picture.
    if (response.status < 200 || response.status > 299 || response.body.getSize() == 0)
        return {};
    return DecodeThumbnail(response.body.getData(), response.body.getSize(), size);
}

int ImageLoader::cachedCount() const
{
    const juce::ScopedLock lock(m_lock);
    return (int) m_cache.size();
}

bool ImageLoader::isPending(const juce::String& url) const
{
    const juce::ScopedLock lock(m_lock);
    return m_pending.count(url) != 0;
}

// Takes no lock itself; the caller must hold m_lock.
bool ImageLoader::hasSubscriber(const juce::String& url) const
{
    return std::any_of(m_subscribers.begin(), m_subscribers.end(), [&](const Subscriber& s) { return s.url == url; });
}

void ImageLoader::deliver(const juce::String& url, const juce::Image& image)
{
    {
        const juce::ScopedLock lock(m_lock);
        m_pending.erase(url);
        // Null images are cached as well, so a failed url is not fetched again until its entry is
        // dropped. They count as an entry but as 0 bytes; a 100 x 50 picture counts as 20000.
        if (m_cache.emplace(url, image).second)
        {
            m_order.push_back(url);
            m_cacheBytes +=
                image.isValid() ? (juce::uint64) image.getWidth() * (juce::uint64) image.getHeight() * 4u : 0u;
        }
        // Drops entries in the order they were added, not last used. The size test keeps the
        // newest picture even if it alone exceeds kMaxBytes.
        while (!m_order.empty()
               && ((int) m_cache.size() > kMaxEntries || (m_cacheBytes > kMaxBytes && m_cache.size() >= 2)))
        {
            const auto oldest = m_cache.find(m_order.front());
            if (oldest->second.isValid())
                m_cacheBytes -=
                    (juce::uint64) oldest->second.getWidth() * (juce::uint64) oldest->second.getHeight() * 4u;
            m_cache.erase(oldest);
            m_order.erase(m_order.begin());
        }
    }
    // Takes one subscriber at a time and searches afresh each round, since a callback may
    // subscribe or unsubscribe others. Each is removed before its call, so it is called once.
    for (;;)
    {
        std::function<void(const juce::Image&)> callback;
        {
            const juce::ScopedLock lock(m_lock);
            const auto found = std::find_if(m_subscribers.begin(), m_subscribers.end(),
                                            [&](const Subscriber& s) { return s.url == url; });
            if (found == m_subscribers.end())
                return;
            callback = std::move(found->callback);
            m_subscribers.erase(found);
        }
        callback(image);
    }
}
}
