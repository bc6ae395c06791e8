#pragma once
#include "commands/NexoCommandTarget.h"

namespace mainwindow
{
class MainAppWindow;
}

namespace corvane
{
// What the command target carries out through the main window, its content and the content's panels;
// updateTooltips applies the tooltip setting to the application's tooltip window.
commands::WindowActions MakeCommandWindowActions(mainwindow::MainAppWindow& window,
                                                 std::function<void()> updateTooltips);
}
