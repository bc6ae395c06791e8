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

TEST(SystemPrompts, JuceDialogsServeTheEngine)
{
    auto& dialogs = appui::SystemPrompts();
    EXPECT_NE(dynamic_cast<appui::JuceUiPrompts*>(&dialogs), nullptr);
    EXPECT_EQ(&app::UiPrompts::System(), &dialogs);
}
