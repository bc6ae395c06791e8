#pragma once
#include "app/UiPrompts.h"
#include "online/LUMAutoUpdateThread.h"
#include "onlineui/LUMAutoUpdate.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace onlineui
{
// Job codes of the main window's update work.
constexpr int kEditorUpdateRequestJob = 2; // "Check for Editor Updates...": always answers
constexpr int kBackgroundUpdateCheckJob = 5; // after the device was identified: speaks only of a newer offer

// The editor's running version.
constexpr online::VersionTriple kEditorVersion { 1, 15, 3 };

// The main window's update jobs: a check reads the feed on its worker, the heartbeat polls it, and its outcome
// is shown after the tick. A job stays current until what it shows has closed. Message thread only.
class UpdateJobs : private juce::AsyncUpdater
{
public:
    struct Links
    {
        const skin::SkinManager* skin = nullptr;
        // Holds the update site's address; not owned, may be null.
        juce::PropertySet* settings = nullptr;
        app::UiPrompts* prompts = nullptr;
        // The main window, owner of the messages.
        juce::Component* window = nullptr;
        // Called with the job's code once it has ended.
        std::function<void(int)> finished;
    };

    explicit UpdateJobs(Links links);
    ~UpdateJobs() override;

    // Starts the check of a job code; false for codes that are no update job. firmware is the device's, or major
    // online::kUnknownFirmwareMajor.
    bool Start(int code, const online::VersionTriple& firmware);
    // Each heartbeat tick: once the check has ended, its outcome is shown after the tick.
    void Poll();
    // True while the offer or its dialog shows.
    bool IsShowing() const;

    LUMAutoUpdate* GetComponent() const { return m_component.get(); }

private:
    void handleAsyncUpdate() override;
    void ShowOutcome();
    void Finish();

    Links m_links;
    int m_job = 0;
    std::unique_ptr<online::LUMAutoUpdateThread> m_check;
    // The ended check's outcome, waiting to be shown.
    std::unique_ptr<online::LUMAutoUpdateThread> m_ended;
    std::unique_ptr<LUMAutoUpdate> m_component;
};
}
