#pragma once
#include "app/UiPrompts.h"
#include "t3k/Client.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class Tone3000View;

namespace t3kview
{
class DownloadPanel;

// The browser's model downloads, one audition or one install at a time: the progress card over the view, the
// hand-over of what arrived to the view's listener, and the saving of models no listener took.
// Message thread only.
class ModelDownloads
{
public:
    ModelDownloads(Tone3000View& view, t3k::Client& client, app::UiPrompts& prompts, const juce::String& appName);
    ~ModelDownloads();

    void DownloadAudition(const t3k::Model& model);
    void InstallModels(const juce::Array<t3k::Model>& models);
    // Asks where, then writes the models as ".nam" files; never overwrites in a folder.
    void SaveModels(const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data);
    void ShowDownloadProgress(int done, int total, const juce::String& name);
    // Drops the running download: the panel goes at once and later answers do nothing.
    void CancelDownload();
    bool IsDownloading() const { return m_downloading; }
    DownloadPanel* GetDownloadPanel() { return m_downloadPanel.get(); }

private:
    void EndDownload();
    void ShowDownloadError(const juce::String& lines);

    Tone3000View& m_view;
    t3k::Client& m_client;
    app::UiPrompts& m_prompts;
    juce::String m_appName;
    bool m_downloading = false;
    std::unique_ptr<DownloadPanel> m_downloadPanel;
    // Last members: their wrapped replies do nothing once they go. A cancel drops the downloads, never a chooser
    // that is open.
    t3k::AsyncScope m_saveScope;
    t3k::AsyncScope m_downloadScope;
};
}
