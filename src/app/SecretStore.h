#pragma once
#include <juce_core/juce_core.h>
#include <map>
#include <memory>
#include <mutex>

namespace app
{
// Keeps small secrets (sign-in tokens) per service and account. Secrets are never logged.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The stored secret; empty when there is none or it cannot be read.
    virtual juce::String Load(const juce::String& service, const juce::String& account) = 0;
    // Replaces the secret; false when it could not be stored.
    virtual bool Save(const juce::String& service, const juce::String& account, const juce::String& secret) = 0;
    // Deletes the secret; true when none is left.
    virtual bool Remove(const juce::String& service, const juce::String& account) = 0;

    // The desktop keyring when one answers, else files in <settingsFolder>/secrets.
    static std::unique_ptr<SecretStore> ForCurrentUser(const juce::File& settingsFolder);
};

// Test double: keeps secrets in memory; any thread.
class MemorySecretStore final : public SecretStore
{
public:
    juce::String Load(const juce::String& service, const juce::String& account) override;
    bool Save(const juce::String& service, const juce::String& account, const juce::String& secret) override;
    bool Remove(const juce::String& service, const juce::String& account) override;

    bool Contains(const juce::String& service, const juce::String& account);

private:
    std::mutex m_lock;
    std::map<juce::String, juce::String> m_items;
};
}
