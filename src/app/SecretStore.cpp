/*
 * Chooses where secrets are kept, the keyring if available and otherwise a "secrets" folder under
 * the settings, and provides a store that lives in memory. The memory store's methods share one
 * map and hold its lock throughout.
 */
#include "app/SecretStore.h"
#include "app/FileSecretStore.h"
#include "app/KeyringSecretStore.h"

namespace app
{
std::unique_ptr<SecretStore> SecretStore::ForCurrentUser(const juce::File& settingsFolder)
{
    if (KeyringSecretStore::IsAvailable())
        return std::make_unique<KeyringSecretStore>();
    return std::make_unique<FileSecretStore>(settingsFolder.getChildFile("secrets"));
}

namespace
{
juce::String ItemKey(const juce::String& service, const juce::String& account)
{
    // The line break keeps pairs apart: "ab" with "c" and "a" with "bc" would otherwise both give
    // "abc".
    return service + "\n" + account;
}
}

juce::String MemorySecretStore::Load(const juce::String& service, const juce::String& account)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto found = m_items.find(ItemKey(service, account));
    // A missing item and a stored empty secret look alike here; Contains tells them apart.
    return found == m_items.end() ? juce::String() : found->second;
}

bool MemorySecretStore::Save(const juce::String& service, const juce::String& account, const juce::String& secret)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_items[ItemKey(service, account)] = secret;
    return true;
}

bool MemorySecretStore::Remove(const juce::String& service, const juce::String& account)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Removing an item that is not there also succeeds.
    m_items.erase(ItemKey(service, account));
    return true;
}

bool MemorySecretStore::Contains(const juce::String& service, const juce::String& account)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_items.count(ItemKey(service, account)) != 0;
}
}
