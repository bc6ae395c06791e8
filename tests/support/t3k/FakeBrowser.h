#pragma once
#include "app/Launcher.h"
#include <mutex>
#include <thread>
#include <vector>

namespace t3ktest
{
// A browser that, when asked to open the authorize page, fetches it and follows its redirect to the
// loopback server, each visit on a thread of its own.
class FakeBrowser final : public app::Launcher
{
public:
    ~FakeBrowser() override;

    bool OpenUrl(const juce::String& url) override;
    bool OpenFile(const juce::File&) override { return false; }

    // Fetches url (following a redirect when follow) on a thread of its own.
    void visit(const juce::String& url, bool follow);
    void join();

    bool follow = true;
    bool failToOpen = false;
    std::mutex lock;
    juce::StringArray opened;
    juce::StringArray landed; // addresses reached after the redirect

private:
    std::vector<std::thread> m_visits;
};

// GET of url; returns the status and fills the Location header and body.
int fetch(const juce::String& url, juce::String& location, juce::String& body);
}
