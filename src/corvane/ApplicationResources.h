#pragma once
#include "app/UiPrompts.h"
#include "skin/SkinArchive.h"
#include <functional>

namespace corvane
{
// The first step of start-up: the skin and its images, drawables and fonts from the resource archive compiled
// into the program. When they cannot be loaded, or there is no skin manager, the player is told ("Unable to load
// application resources.") and requestQuit is called; start-up then goes no further. True when they loaded.
bool LoadApplicationResources(skin::SkinManager* skin, skin::SkinArchiveBytes archive, app::UiPrompts& prompts,
                              const std::function<void()>& requestQuit);
}
