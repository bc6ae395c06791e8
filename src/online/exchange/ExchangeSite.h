#pragma once
#include "online/exchange/TulvarChangeItem.h"
#include <optional>

namespace online::exchange
{
// The setting that names the exchange site's root; empty by default.
constexpr const char* kExchangeSiteKey = "EXCHANGE_SITE_URL";
constexpr const char* kUnreachableMessage = "The exchange could not be reached.";

// Largest search or counter reply, and largest item file, taken from the site.
constexpr juce::int64 kMaxReplyBytes = 8 * 1024 * 1024;
constexpr juce::int64 kMaxFileBytes = 16 * 1024 * 1024;
// How long one request may take.
constexpr int kExchangeTimeoutMs = 15000;

// The addresses of the site's four requests under its root (https, or http on a loopback host).
struct ExchangeSite
{
    juce::URL root;

    juce::URL SearchUrl() const;
    juce::URL CounterUrl() const;
    // "presets/" or "cabs/" and the file name, percent-encoded so it stays one path segment; null for an empty
    // name.
    std::optional<juce::URL> DownloadUrl(ItemKind kind, const juce::String& filename) const;
};

// What the player reads when the setting is empty: the exchange is offline, and what can still be done.
juce::String NoExchangeSiteMessage();

// The site named by the setting; null with error set (NoExchangeSiteMessage() when the setting is empty).
std::optional<ExchangeSite> ExchangeSiteFrom(const juce::String& setting, juce::String& error);

// True when the bytes are whole SysEx: they start with F0 and end with F7.
bool IsFramedSysEx(const juce::MemoryBlock& bytes);

// A file name the site gave, made a legal name of one file with the ".syx" extension.
juce::String LocalFileName(const juce::String& siteName);
}
