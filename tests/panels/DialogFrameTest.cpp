#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "comm/wire/BlockTypeIds.h"
#include "panels/overlay/ConfigPageChoice.h"
#include "panels/overlay/DialogFrame.h"
#include <gtest/gtest.h>

using panels::DialogFrame;

TEST(DialogFrame, CentresThePanelAndPutsTheBodyBelowTheTitleStrip)
{
    struct Case
    {
        int width, height;
        juce::Rectangle<int> panel, body;
    };
    const Case cases[] = {
        { 790, 470, { 245, 231, 790, 470 }, { 246, 258, 788, 442 } },
        { 791, 470, { 245, 231, 791, 470 }, { 246, 258, 789, 442 } }, // an odd half is truncated
        { 660, 240, { 310, 346, 660, 240 }, { 311, 373, 658, 212 } },
        { 0, 0, { 640, 466, 0, 0 }, { 641, 493, -2, -28 } }, // a section without a size
    };
    for (const auto& c : cases)
    {
        const auto frame = DialogFrame::Centred(c.width, c.height);
        EXPECT_EQ(frame.panel, c.panel) << c.width << " x " << c.height;
        EXPECT_EQ(frame.body, c.body) << c.width << " x " << c.height;
    }
}

// The panel's left and top edges are inside; its right and bottom edges already count as outside.
TEST(DialogFrame, APressOnTheRightOrBottomEdgeIsOutside)
{
    const auto frame = DialogFrame::Centred(790, 470);
    struct Case
    {
        juce::Point<int> at;
        bool outside;
    };
    const Case cases[] = { { { 245, 300 }, false }, { { 1035, 300 }, true }, { { 1034, 300 }, false },
                           { { 500, 231 }, false }, { { 500, 701 }, true },  { { 500, 700 }, false },
                           { { 244, 300 }, true },  { { 0, 0 }, true } };
    for (const auto& c : cases)
        EXPECT_EQ(frame.IsOutside(c.at), c.outside) << c.at.toString();
}

namespace dialogframetest
{
class SettingsPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        variant = effects::EffectLayoutManager::FindVariant(layouts.FindEffectLayout(kestrel::kBlockTypeFootController),
                                                            "Config");
        ASSERT_NE(variant, nullptr);
        ASSERT_EQ(variant->pages.size(), 3u);
    }

    std::vector<juce::String> NamesShown(const effects::EffectPage& page, effects::FirmwareVersion firmware) const
    {
        std::vector<juce::String> names;
        for (const auto* entry : panels::EntriesShown(page, firmware))
            names.push_back(entry->name);
        return names;
    }

    const effects::EditorControl* Entry(const effects::EffectPage& page, const juce::String& name) const
    {
        for (const auto* entry : panels::EntriesShown(page, { 99, 0 }))
            if (entry->name == name)
                return entry;
        return nullptr;
    }

    app::ScriptedUiPrompts prompts;
    effects::KvEffectLayoutManager layouts;
    const effects::EffectVariant* variant = nullptr;
};
}

using dialogframetest::SettingsPages;

// The first page in document order whose range holds the firmware wins: the second page has only an upper bound
// and would fit older firmware too.
TEST_F(SettingsPages, TheFirmwareChoosesThePage)
{
    struct Case
    {
        effects::FirmwareVersion firmware;
        size_t page;
    };
    const Case cases[] = { { { 5, 5 }, 0 },  { { 16, 5 }, 0 }, { { 16, 6 }, 1 },
                           { { 19, 1 }, 1 }, { { 19, 2 }, 2 }, { { 33, 2 }, 2 } };
    for (const auto& c : cases)
        EXPECT_EQ(panels::ChooseSettingsPage(variant, c.firmware), variant->pages[c.page].get())
            << c.firmware.major << "." << c.firmware.minor;
}

// On the oldest page the last three settings of the first row come with firmware 5.06, 6.04 and 6.05; the others
// keep their places.
TEST_F(SettingsPages, EntriesOfTheFirstPageFollowTheirOwnGates)
{
    const auto& page = *variant->pages[0];
    const auto has = [&](effects::FirmwareVersion firmware, const char* name) {
        const auto names = NamesShown(page, firmware);
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    struct Case
    {
        effects::FirmwareVersion firmware;
        bool lcdHold, holdMode, tr6Mode;
    };
    const Case cases[] = { { { 5, 5 }, false, false, false },
                           { { 5, 6 }, true, false, false },
                           { { 6, 4 }, true, true, false },
                           { { 6, 5 }, true, true, true } };
    for (const auto& c : cases)
    {
        EXPECT_EQ(has(c.firmware, "Main LCD Message Hold"), c.lcdHold) << c.firmware.minor;
        EXPECT_EQ(has(c.firmware, "Hold Function Mode"), c.holdMode) << c.firmware.minor;
        EXPECT_EQ(has(c.firmware, "TR6 Layout Mode"), c.tr6Mode) << c.firmware.minor;
        EXPECT_TRUE(has(c.firmware, "Bank Size"));
        EXPECT_TRUE(has(c.firmware, "CS6 Exclusive"));
    }
    const auto* bankSize = Entry(page, "Bank Size");
    ASSERT_NE(bankSize, nullptr);
    EXPECT_TRUE(bankSize->hasExactPosition);
    EXPECT_EQ(bankSize->exactX, 456);
}

// A variant without a page for the firmware gives none, and so does no variant.
TEST_F(SettingsPages, NoPageFitsAFirmwareOutsideEveryRange)
{
    effects::EffectVariant future;
    future.pages.push_back(std::make_unique<effects::EffectPage>());
    future.pages.back()->SetLowerBound({ 40, 0 });
    future.pages.push_back(std::make_unique<effects::EffectPage>());
    future.pages.back()->pageNumber = 1;
    EXPECT_EQ(panels::ChooseSettingsPage(&future, { 33, 2 }), nullptr);
    EXPECT_EQ(panels::ChooseSettingsPage(&future, { 40, 0 }), future.pages[0].get());
    EXPECT_EQ(panels::ChooseSettingsPage(nullptr, { 33, 2 }), nullptr);
}

// The controller list has its current-view column from 12.06 and its startup-view column from 19.02.
TEST_F(SettingsPages, TheFirmwareChoosesTheControllerColumns)
{
    const auto* devices = effects::EffectLayoutManager::FindVariant(
        layouts.FindEffectLayout(kestrel::kBlockTypeFootController), "Devices");
    ASSERT_NE(devices, nullptr);
    struct Case
    {
        effects::FirmwareVersion firmware;
        bool currentView, startupView;
    };
    const Case cases[] = {
        { { 12, 5 }, false, false }, { { 12, 6 }, true, false }, { { 19, 1 }, true, false }, { { 19, 2 }, true, true }
    };
    for (const auto& c : cases)
    {
        const auto* page = panels::ChooseSettingsPage(devices, c.firmware);
        ASSERT_NE(page, nullptr);
        const auto names = NamesShown(*page, c.firmware);
        const auto has = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
        EXPECT_EQ(has("Current Window FC 1"), c.currentView) << c.firmware.major << "." << c.firmware.minor;
        EXPECT_EQ(has("FC Startup Window FC 4"), c.startupView) << c.firmware.major << "." << c.firmware.minor;
        EXPECT_TRUE(has("Version FC 4"));
    }
}
