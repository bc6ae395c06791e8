#pragma once
#include "app/SecretStore.h"

namespace app
{
// The desktop keyring through the Secret Service (libsecret). Every call gives up after a few seconds.
class KeyringSecretStore final : public SecretStore
{
public:
    // True when a Secret Service answers on the session bus.
    static bool IsAvailable();

    juce::String Load(const juce::String& service, const juce::String& account) override;
    bool Save(const juce::String& service, const juce::String& account, const juce::String& secret) override;
    bool Remove(const juce::String& service, const juce::String& account) override;
};
}
