/*
 * Asks the player for a target name, settles whether an existing file may be replaced, and only
 * then touches the disk. The bytes go to a temporary file that takes the target's place as the
 * last step. The remembered folder is read first and updated only after a successful write, so a
 * cancelled or failed save leaves it alone.
 */
#include "onlineui/exchange/ExchangeFileSave.h"
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "online/exchange/ExchangeSite.h"

namespace onlineui::exchange
{
void ExchangeFileSave::Save(const juce::MemoryBlock& data, online::exchange::ItemKind kind,
                            const juce::String& siteName)
{
    jassert(m_prompts != nullptr);
    auto* prompts = m_prompts;
    // Without settings this is an empty File, whose path is not absolute, so the check below falls
    // back to the documents folder just as it does for a folder that has since been deleted.
    auto folder =
        m_settings != nullptr ? juce::File::createFileWithoutCheckingPath(m_settings->m_mruDirectory) : juce::File();
    if (!juce::File::isAbsolutePath(folder.getFullPathName()) || !folder.isDirectory())
        folder = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    const auto title = kind == online::exchange::ItemKind::preset ? "Save Preset to Disk" : "Save Cab to Disk";
    juce::File chosen;
    if (!prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, title,
                             folder.getChildFile(online::exchange::LocalFileName(siteName)), "*.syx", chosen))
        return;
    // The chooser asked about the name it returned; a name that gains ".syx" here is asked about again.
    if (!chosen.hasFileExtension(".syx"))
    {
        // Appends rather than swapping the extension, so "Lead.v2" becomes "Lead.v2.syx" and keeps
        // its full name.
        chosen = chosen.getSiblingFile(chosen.getFileName() + ".syx");
        if (chosen.exists()
            && !prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Tulvar-Change",
                                     chosen.getFileName() + " already exists.\nDo you want to replace it?", "Replace",
                                     "Cancel", &m_owner))
            return;
    }
    juce::String error;
    if (!chosen.getParentDirectory().createDirectory())
        error = "Cannot create the folder " + chosen.getParentDirectory().getFullPathName();
    else
    {
        // The temporary file is removed by its destructor, so a failed write leaves no stray file
        // behind.
        juce::TemporaryFile temporary(chosen);
        if (!temporary.getFile().replaceWithData(data.getData(), data.getSize())
            || !temporary.overwriteTargetFileWithTemporary())
            error = "Cannot write " + chosen.getFullPathName();
    }
    if (error.isNotEmpty())
    {
        prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Tulvar-Change", error, &m_owner);
        return;
    }
    if (m_settings != nullptr)
        m_settings->m_mruDirectory = chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
}
}
