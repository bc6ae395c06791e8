#pragma once
#include "app/SecretStore.h"

namespace app
{
// One file of mode 0600 per item in a folder of mode 0700 that belongs to the user. Writes go to a new
// file in the folder that then replaces the item; neither the folder nor an item is used through a
// symbolic link.
class FileSecretStore final : public SecretStore
{
public:
    explicit FileSecretStore(const juce::File& folder);

    juce::String Load(const juce::String& service, const juce::String& account) override;
    bool Save(const juce::String& service, const juce::String& account, const juce::String& secret) override;
    bool Remove(const juce::String& service, const juce::String& account) override;

    // The item's file (it need not exist).
    juce::File ItemFile(const juce::String& service, const juce::String& account) const;

private:
    // Creates the folder when missing; false when it is a link, not a folder, not ours, or cannot be made private.
    bool PrepareFolder() const;

    std::mutex m_lock;
    juce::File m_folder;
};
}
