#pragma once
#include "net/Http.h"
#include <juce_graphics/juce_graphics.h>
#include <map>
#include <set>
#include <vector>

namespace ui
{
// Fetches remote pictures once per address on four worker threads, makes square thumbnails of them and keeps
// the newest 512 (at most 48 MiB beyond one) in memory; hands them to every subscriber on the message thread.
// Only http and https addresses are fetched, through the program's web door, without any credentials; any
// failure delivers a null picture.
class ImageLoader
{
public:
    struct Subscription
    {
        ImageLoader* loader = nullptr;
        juce::uint64 token = 0;
    };

    ImageLoader();
    ~ImageLoader();

    // Calls back at once with a cached picture; otherwise once it arrives. Message thread; url not empty.
    void subscribe(const juce::String& url, int size, std::function<void(const juce::Image&)> callback,
                   Subscription& subscription);
    void unsubscribe(Subscription& subscription);

    // Fetches and makes the thumbnail; null on any failure. Worker threads.
    juce::Image produce(const juce::String& url, int size);

    // How many pictures are cached, and whether url has a job queued or running.
    int cachedCount() const;
    bool isPending(const juce::String& url) const;

    static constexpr int kMaxEntries = 512;
    static constexpr juce::uint64 kMaxBytes = 48u * 1024u * 1024u;
    static constexpr int kTimeoutMs = 8000;
    static constexpr juce::int64 kMaxBodyBytes = 8 * 1024 * 1024;

private:
    // A queued fetch, on a job thread: the image, handed to the subscribers on the message thread.
    void Load(juce::WeakReference<ImageLoader> self, const juce::String& url, int size);
    struct Subscriber
    {
        juce::uint64 token;
        juce::String url;
        std::function<void(const juce::Image&)> callback;
    };

    void deliver(const juce::String& url, const juce::Image& image);
    bool hasSubscriber(const juce::String& url) const;

    juce::CriticalSection m_lock;
    std::map<juce::String, juce::Image> m_cache;
    std::vector<juce::String> m_order;
    juce::uint64 m_cacheBytes = 0;
    std::set<juce::String> m_pending;
    std::vector<Subscriber> m_subscribers;
    juce::uint64 m_nextToken = 1;
    net::Http m_http;
    net::JobThreads m_jobs { "tone image", 4 };

    JUCE_DECLARE_WEAK_REFERENCEABLE(ImageLoader)
};
}
