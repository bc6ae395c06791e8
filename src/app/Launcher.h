#pragma once
#include <juce_core/juce_core.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace app
{
// True for an http or https URL with a host and no white space or control characters.
bool IsLaunchableUrl(const juce::String& url);

// Opens web pages, files and folders with the desktop's default application.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Each returns false, doing nothing, when the target is refused (see IsLaunchableUrl; files and folders
    // must exist) or the opener could not be started.
    virtual bool OpenUrl(const juce::String& url) = 0;
    virtual bool OpenFile(const juce::File& fileOrFolder) = 0;
    // Opens the folder that holds the file.
    bool RevealInFolder(const juce::File& file);
};

// Starts xdg-open with the target as its one argument, never through a shell.
class XdgOpenLauncher final : public Launcher
{
public:
    bool OpenUrl(const juce::String& url) override;
    bool OpenFile(const juce::File& fileOrFolder) override;

private:
    bool Start(const juce::String& argument);

    // Finished openers are reaped on the next start; none is ever killed.
    std::vector<std::unique_ptr<juce::ChildProcess>> m_openers;
};

// Test double: checks targets as the real one does and records what it would open.
class RecordingLauncher final : public Launcher
{
public:
    bool OpenUrl(const juce::String& url) override;
    bool OpenFile(const juce::File& fileOrFolder) override;

    juce::StringArray opened;
};
}
