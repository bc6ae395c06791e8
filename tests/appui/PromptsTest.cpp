#include <gtest/gtest.h>
#include "appui/JuceUiPrompts.h"

TEST(UiPromptsMenu, ScriptedAnswersThenDismisses)
{
    app::ScriptedUiPrompts prompts;
    prompts.menuAnswers = { 42 };
    app::UiPrompts& ui = prompts;

    juce::PopupMenu menu;
    EXPECT_EQ(ui.ShowMenu(menu), 42);
    EXPECT_EQ(ui.ShowMenu(menu), 0);
}

// The program's dialogs stand in only where a part was given no prompts; asking for them installs nothing that
// the engine would then use.
TEST(SystemPrompts, JuceDialogsStandInOnlyForPromptsNotGiven)
{
    auto& dialogs = appui::SystemPrompts();
    EXPECT_NE(dynamic_cast<appui::JuceUiPrompts*>(&dialogs), nullptr);
    EXPECT_EQ(&appui::PromptsOr(nullptr), &dialogs);
    app::ScriptedUiPrompts given;
    EXPECT_EQ(&appui::PromptsOr(&given), &given);
    EXPECT_NE(&app::UiPrompts::Headless(), &dialogs);
}
