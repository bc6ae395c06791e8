/*
 * Runs the editor twice over one settings store and checks what each run leaves there. The first
 * run starts from seeded values and must fill in the missing keys. The second starts from that
 * result with the window position and refresh rate changed, and must keep both.
 */
#include "EditorProcess.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

TEST_F(EditorRun, StartsShowsWindowAndKeepsSettings)
{
    // Allowing a second instance keeps an editor that runs elsewhere on this machine out of the test.
    juce::StringPairArray seed;
    seed.set("ALLOW_MORE_THAN_ONE", "1");
    seed.set("MOUSE_SCROLLING", "2");
    seed.set("LANGUAGE", "4");
    Seed(seed);

    RunOnce();
    // A fatal assertion inside RunOnce only leaves RunOnce, so the test has to stop itself here.
    if (HasFatalFailure())
        return;
    {
        const auto settings = OpenSettings();
        const char* keys[] = { "MAIN_WINDOW_STATE",   "MRU_DIRECTORY", "BLOCKS_DEFS_DIR", "TEMPLATES_DIR", "MIDI_IN",
                               "GLOBAL_REFRESH_RATE", "PRESET_MRU",    "KNOB_CONTRAST",   "SHOW_TOOLTIPS" };
        for (const auto* key : keys)
            EXPECT_TRUE(settings->containsKey(key)) << key;
        EXPECT_EQ(settings->getValue("EDITOR_VERSION"), "69379");
        EXPECT_EQ(settings->getValue("MIDI_IN"), "Kestrel");
        EXPECT_EQ(settings->getValue("MOUSE_SCROLLING"), "2") << "the stored value was read";
        // Seeded as 4, yet expected back as 1, unlike MOUSE_SCROLLING.
        EXPECT_EQ(settings->getValue("LANGUAGE"), "1");
        EXPECT_TRUE(settings->getValue("MAIN_WINDOW_STATE").isNotEmpty());
        EXPECT_TRUE(juce::File(settings->getValue("BLOCKS_DEFS_DIR")).isDirectory()) << "library folder created";
        EXPECT_TRUE(juce::File(settings->getValue("BLOCKS_DEFS_DIR")).isAChildOf(m_home.get()));
    }

    // A second start reads back what the first one left, including a window moved in between.
    auto state = juce::StringArray::fromTokens(OpenSettings()->getValue("MAIN_WINDOW_STATE"), " ", "");
    // StringArray::set appends when the index is past the end, so a shorter state would grow
    // instead of being changed.
    ASSERT_GE(state.size(), 4);
    state.set(0, "40");
    state.set(1, "30");
    juce::StringPairArray moved;
    moved.set("MAIN_WINDOW_STATE", state.joinIntoString(" "));
    moved.set("GLOBAL_REFRESH_RATE", "3");
    Seed(moved);

    RunOnce();
    if (HasFatalFailure())
        return;
    const auto settings = OpenSettings();
    // The trailing space stops "40 300" from matching.
    EXPECT_TRUE(settings->getValue("MAIN_WINDOW_STATE").startsWith("40 30 "))
        << settings->getValue("MAIN_WINDOW_STATE");
    EXPECT_EQ(settings->getValue("GLOBAL_REFRESH_RATE"), "3");
    EXPECT_EQ(settings->getValue("MOUSE_SCROLLING"), "2");
}
