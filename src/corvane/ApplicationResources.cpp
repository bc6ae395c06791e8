/*
 * Loads the compiled-in skin, testing the pointer before it is dereferenced, and on failure shows
 * the message before asking the program to quit.
 */
#include "corvane/ApplicationResources.h"

namespace corvane
{
bool LoadApplicationResources(skin::SkinManager* skin, skin::SkinArchiveBytes archive, app::UiPrompts& prompts,
                              const std::function<void()>& requestQuit)
{
    if (skin != nullptr && skin::LoadCompiledInSkin(*skin, archive).wasOk())
        return true;
    prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Unable to load application resources.");
    requestQuit();
    return false;
}
}
