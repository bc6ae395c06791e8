/*
 * Runs one download job at a time, for an audition of one model or an install of several, behind a
 * panel with progress and Cancel. Replies gather in a batch; when the last is in, the panel goes,
 * errors are shown and the data passes to the view's listener, or for installs to a file chooser
 * if the listener does not take it. Replies are wrapped in scopes, so cancelling is done by
 * replacing the scope.
 */
#include "t3kview/ModelDownloads.h"
#include "t3kview/DownloadPanel.h"
#include "t3kview/ModelFiles.h"
#include "t3kview/Tone3000View.h"

namespace t3kview
{
ModelDownloads::ModelDownloads(Tone3000View& view, t3k::Client& client, app::UiPrompts& prompts,
                               const juce::String& appName)
    : m_view(view), m_client(client), m_prompts(prompts), m_appName(appName)
{
}

ModelDownloads::~ModelDownloads() = default;

void ModelDownloads::ShowDownloadProgress(int done, int total, const juce::String& name)
{
    // The panel is made on the first call of a job and reused until EndDownload removes it.
    if (m_downloadPanel == nullptr)
    {
        m_downloadPanel = std::make_unique<DownloadPanel>();
        m_downloadPanel->onCancel = [this] { CancelDownload(); };
        m_downloadPanel->setBounds(m_view.getLocalBounds());
        m_view.addAndMakeVisible(*m_downloadPanel);
    }
    m_downloadPanel->statusText = DownloadStatusText(done, total, name);
    // One model gives no countable progress, so -1 keeps the bar busy; with several, 2 of 5 gives
    // 0.4.
    m_downloadPanel->progress = total == 1 ? -1.0 : static_cast<double>(done) / static_cast<double>(total);
    m_downloadPanel->repaint();
    m_downloadPanel->toFront(false);
}

void ModelDownloads::EndDownload()
{
    m_downloading = false;
    m_view.setMouseCursor(juce::MouseCursor::NormalCursor);
    m_downloadPanel.reset();
}

void ModelDownloads::CancelDownload()
{
    // Replies wrapped by the old scope do nothing from here on, so a late one can't end or feed
    // the next job.
    m_downloadScope = t3k::AsyncScope();
    EndDownload();
}

void ModelDownloads::ShowDownloadError(const juce::String& lines)
{
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, m_appName, "Could not download from TONE3000:\n" + lines,
                          &m_view);
}

void ModelDownloads::DownloadAudition(const t3k::Model& model)
{
    if (m_downloading)
        return;
    m_downloading = true;
    m_view.setMouseCursor(juce::MouseCursor::WaitCursor);
    ShowDownloadProgress(0, 1, model.name);
    const auto name = model.name;
    m_client.downloadModelData(model, m_downloadScope.wrap([this, name](t3k::Result<juce::MemoryBlock> result) {
        EndDownload();
        DownloadBatch batch { juce::StringArray(name) };
        batch.Answer(0, result.value ? &*result.value : nullptr,
                     t3k::describeError(result.status, result.message, "Download"));
        if (!batch.errors.isEmpty())
            ShowDownloadError(batch.errors[0]);
        else if (m_view.listener != nullptr)
            m_view.listener->OnAuditionModel(m_view, name, batch.data.getReference(0));
    }));
}

void ModelDownloads::InstallModels(const juce::Array<t3k::Model>& models)
{
    if (m_downloading || models.isEmpty())
        return;
    m_downloading = true;
    m_view.setMouseCursor(juce::MouseCursor::WaitCursor);
    juce::StringArray names;
    for (const auto& model : models)
        names.add(model.name);
    // Shared by the replies, which outlive this call; the index i ties an answer to its model
    // whatever order they come in.
    auto batch = std::make_shared<DownloadBatch>(names);
    ShowDownloadProgress(0, names.size(), names[0]);
    for (int i = 0; i < models.size(); ++i)
        m_client.downloadModelData(
            models.getReference(i), m_downloadScope.wrap([this, batch, i](t3k::Result<juce::MemoryBlock> result) {
                const bool last = batch->Answer(i, result.value ? &*result.value : nullptr,
                                                t3k::describeError(result.status, result.message, "Download"));
                const int total = batch->names.size();
                if (!last)
                {
                    // With 5 models and 3 still remaining this shows 2; the first name goes
                    // unused, as a total above 1 shows counts.
                    ShowDownloadProgress(total - batch->remaining, total, batch->names[0]);
                    return;
                }
                EndDownload();
                if (!batch->errors.isEmpty())
                    ShowDownloadError(batch->errors.joinIntoString("\n"));
                // Failures don't hold back the rest: if 2 of 5 fail, the message lists the errors
                // and the other 3 go on.
                const auto arrivedNames = batch->ArrivedNames();
                if (arrivedNames.isEmpty())
                    return;
                const auto arrivedData = batch->ArrivedData();
                if (m_view.listener != nullptr && m_view.listener->OnInstallModels(m_view, arrivedNames, arrivedData))
                    return;
                SaveModels(arrivedNames, arrivedData);
            }));
}

void ModelDownloads::SaveModels(const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
{
    if (names.isEmpty())
        return;
    const auto start = ModelSaveStartFolder();
    const bool single = names.size() == 1;
    // A scope of its own, so cancelling a later download leaves an open chooser working; names and
    // data are copied as it answers later.
    auto done = m_saveScope.wrap([this, names, data, single](const juce::File& chosen) {
        // An empty File means the chooser was dismissed.
        if (chosen == juce::File())
            return;
        bool ok = true;
        for (int i = 0; i < names.size(); ++i)
        {
            // The free name is looked up on disk after the previous write, so two models of the
            // same name get separate files.
            const auto target =
                single ? chosen
                       : chosen.getNonexistentChildFile(ModelFileName(names[i]).dropLastCharacters(4), ".nam", false);
            // The write stands before && ok, so one failure does not skip the files after it.
            ok = WriteModelFile(target, i < data.size() ? data.getReference(i) : juce::MemoryBlock()) && ok;
        }
        if (!ok)
            m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, m_appName,
                                  "Could not save the NAM models to " + chosen.getFullPathName(), &m_view);
    });
    if (single)
        m_prompts.ChooseFileAsync(app::UiPrompts::ChooserMode::SaveFile, "Save NAM model",
                                  start.getChildFile(ModelFileName(names[0])), "*.nam", std::move(done));
    else
        m_prompts.ChooseFileAsync(app::UiPrompts::ChooserMode::ChooseFolder, "Choose a folder for the NAM models",
                                  start, {}, std::move(done));
}
}
