/*
 * Makes sure a folder exists and tells the user why when it cannot be made.
 */
#include "app/FolderCheck.h"

namespace app
{
bool EnsureFolderOrWarn(const juce::String& path, UiPrompts& prompts, const juce::String& title,
                        const juce::String& failurePrefix, const juce::String& advice)
{
    // JUCE's File asserts on relative paths, so a relative or empty path fails with its own
    // message before a File is built.
    const bool absolute = juce::File::isAbsolutePath(path);
    if (absolute && juce::File(path).isDirectory())
        return true;

    const auto result = absolute ? juce::File(path).createDirectory()
                                 : juce::Result::fail("\"" + path + "\" is not a full folder path.");
    if (result.wasOk())
        return true;

    prompts.ShowMessage(UiPrompts::Icon::Warning, title, failurePrefix + result.getErrorMessage() + "\n" + advice);
    return false;
}
}
