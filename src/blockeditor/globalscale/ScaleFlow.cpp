/*
 * Carries out the scale menu's export and import between the page's controls and a scale file.
 * Export collects the value texts of the shift controls in page order, and import sends the file's
 * values to the shift controls in that same order, so a value is matched by position and not by
 * parameter number. Both go through the prompts for the file choice and for errors, and each
 * remembers its own folder in the settings when there are any.
 */
#include "blockeditor/globalscale/ScaleFlow.h"

namespace blockeditor::globalscale
{
namespace
{
constexpr const char* kScaleAlertTitle = "Corvane";

// Uses the prompts without a test, so callers must have checked them for null first.
void AlertScale(const ScaleFlowLinks& links, const juce::String& message)
{
    links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, kScaleAlertTitle, message, links.owner);
}

juce::File StartFolder(const juce::String& remembered)
{
    // Works on a copy, which leaves the remembered setting as it is; only a confirmed file choice
    // changes that.
    auto path = remembered;
    app::EnsureExistingFolder(path);
    return juce::File(path);
}
}

void ShowScaleMenu(const ScaleFlowLinks& links, juce::Component* at)
{
    if (links.prompts == nullptr || at == nullptr)
        return;
    juce::PopupMenu menu;
    // Ids start at 1 because a menu gives 0 when it is dismissed, and then neither branch runs.
    menu.addItem(1, "Export...");
    menu.addItem(2, "Import...");
    const int choice = links.prompts->ShowMenu(menu, at);
    if (choice == 1)
        ExportGlobalScale(links);
    else if (choice == 2)
        ImportGlobalScale(links);
}

void ExportGlobalScale(const ScaleFlowLinks& links)
{
    if (links.prompts == nullptr)
        return;
    juce::StringArray values;
    for (auto* control : links.controls)
        if (control != nullptr && IsShiftParam(control->paramId))
            values.add(control->valueText);
    // Texts the device has not reported yet would be written empty and read back as 0.
    for (const auto& value : values)
        if (value.trim().isEmpty())
        {
            AlertScale(links, "The scale's values have not been read from the device yet. Please try again.");
            return;
        }

    // Without settings the remembered folder is an empty text, and StartFolder gets that.
    const auto folder = StartFolder(links.settings != nullptr ? links.settings->m_mruDirectory : juce::String());
    const auto start = folder.getChildFile(DefaultScaleFileName(links.scaleIndex) + kScaleExtension);
    juce::File chosen;
    if (!links.prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Global Scale", start, "*.glblscale",
                                   chosen))
        return;
    // Stored as soon as a file is chosen, so the folder is remembered even if writing then fails.
    if (links.settings != nullptr)
        links.settings->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
    const auto file = WithScaleExtension(chosen);
    // Blank values were already turned away above with their own message, so what is left to
    // report here is a failed write.
    if (WriteScaleFile(file, values, links.device) != ScaleWriteResult::Written)
        AlertScale(links, "Unable to create file.");
}

void ImportGlobalScale(const ScaleFlowLinks& links)
{
    if (links.prompts == nullptr)
        return;
    const auto folder = StartFolder(links.settings != nullptr ? links.settings->m_mruDirImport : juce::String());
    juce::File chosen;
    if (!links.prompts->ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import Global Scale", folder, "*.glblscale",
                                   chosen))
        return;
    if (links.settings != nullptr)
        links.settings->m_mruDirImport = chosen.getParentDirectory().getFullPathName();
    juce::StringArray values;
    const auto error = ReadScaleFile(chosen, values);
    // The whole file is read and judged before the first send, so a refused file changes nothing
    // on the device.
    if (error != ScaleReadError::None)
    {
        AlertScale(links, ScaleReadErrorText(error));
        return;
    }
    // Counts the values used, not the controls passed. With values "0" and "2" and the controls
    // null, shift, other, shift, the first shift gets 0 and the second gets 2.
    int next = 0;
    for (auto* control : links.controls)
    {
        // A file with fewer values than the page has shifts leaves the remaining ones as they are;
        // surplus values are ignored.
        if (next >= values.size())
            break;
        if (control == nullptr || !IsShiftParam(control->paramId))
            continue;
        if (links.send)
            links.send(control->paramId, static_cast<float>(LeadingInteger(values[next])));
        ++next;
    }
}
}
