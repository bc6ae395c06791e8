#include "../QuietDisplay.h"
#include "app/UiPrompts.h"
#include "online/exchange/ResultColumns.h"
#include "onlineui/exchange/TulvarChange.h"
#include "support/ExchangeStandIn.h"
#include <gtest/gtest.h>

namespace exchangewaystest
{
using online::exchange::ItemKind;

// The dialog with a device side that records what it is sent.
class RecordingExchange : public onlineui::exchange::TulvarChange
{
public:
    using TulvarChange::TulvarChange;

    struct Sent
    {
        ItemKind kind;
        juce::MemoryBlock data;
        bool audition;
        int target;
    };
    std::vector<Sent> sent;

    bool SendPresetToDevice(const juce::MemoryBlock& data, bool audition) override
    {
        sent.push_back({ ItemKind::preset, data, audition, 0 });
        return false; // nothing to wait for
    }
    bool SendCabToDevice(const juce::MemoryBlock& data, bool audition, int target) override
    {
        sent.push_back({ ItemKind::cab, data, audition, target });
        return false;
    }
};

// The player's ways through the dialog on the stand-in site, which serves whole items.
class ExchangeWays : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!onlineuitest::PrepareDisplay())
            GTEST_SKIP() << "no X display";
        for (int i = 1; i <= 31; ++i)
        {
            standin::ExchangeCatalogue::Entry entry { "preset", i, "Preset " + juce::String(i), "Ann",
                                                      "p" + juce::String(i) + ".syx" };
            entry.downloads = i % 7;
            catalogue.entries.push_back(entry);
            catalogue.files["presets/p" + juce::String(i) + ".syx"] = std::string("\xF0\x01", 2) + char(i) + "\xF7";
        }
        standin::ExchangeCatalogue::Entry cab { "cab", 40, "Green 4x12", "Bo", "green.syx" };
        cab.velvet = true;
        cab.live = true;
        cab.tonematch = true;
        cab.cabtype = "2x12";
        catalogue.entries.push_back(cab);
        catalogue.files["cabs/green.syx"] = std::string("\xF0\x02\x28\xF7", 4);
        settingsFile.setValue(online::exchange::kExchangeSiteKey, site.baseUrl());
        onlineui::exchange::ExchangeLinks links;
        links.prompts = &prompts;
        links.settingsFile = &settingsFile;
        links.timeoutMs = 2000;
        dialog = std::make_unique<RecordingExchange>(links);
        dialog->OnCommand(16, 4);
        ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    }

    bool Settle(const std::function<bool()>& done = {})
    {
        for (int i = 0; i < 1000; ++i)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
            if ((!done || done()) && !dialog->IsBusy())
                return true;
        }
        return false;
    }

    std::vector<juce::StringPairArray> Searches()
    {
        std::vector<juce::StringPairArray> forms;
        for (const auto& request : site.requests())
            if (request.path == "/corvane/search2.php")
                forms.push_back(standin::parseForm(request.body));
        return forms;
    }

    int Count(const juce::String& path) { return site.count("GET", path) + site.count("POST", path); }

    template <typename Widget>
    Widget* ChildOf(juce::Component& parent, const juce::String& text = {})
    {
        for (auto* child : parent.getChildren())
            if (auto* widget = dynamic_cast<Widget*>(child))
                if (text.isEmpty() || child->getName() == text
                    || (dynamic_cast<juce::Button*>(child) != nullptr
                        && dynamic_cast<juce::Button*>(child)->getButtonText() == text))
                    return widget;
        return nullptr;
    }

    standin::ExchangeCatalogue catalogue;
    standin::Server site { [this](const standin::Recorded& r) { return catalogue.Serve(r); } };
    juce::PropertySet settingsFile;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<RecordingExchange> dialog;
};

// Every field the site describes reaches the item, the table's cells and the details pane.
TEST_F(ExchangeWays, WholeItemsReachTheTableAndTheDetails)
{
    const auto& preset = dialog->ItemsOf(ItemKind::preset).at(0);
    EXPECT_EQ(preset.id, 1);
    EXPECT_EQ(preset.date, "2024-05-17");
    EXPECT_EQ(preset.fw, "18.00");
    EXPECT_EQ(preset.genre, "Rock");
    EXPECT_EQ(preset.artist, "The Stand-Ins");
    EXPECT_EQ(preset.song, "Loopback");
    EXPECT_EQ(preset.instrument, "Guitar");
    EXPECT_EQ(preset.description, "Shared on the stand-in.");
    EXPECT_EQ(preset.filename, "p1.syx");
    EXPECT_EQ(preset.downloads, 1);

    dialog->SelectTab(ItemKind::cab);
    const auto& cab = dialog->ItemsOf(ItemKind::cab).at(0);
    EXPECT_EQ(cab.cabtype, "2x12");
    EXPECT_TRUE(cab.velvet);
    EXPECT_TRUE(cab.live);
    EXPECT_TRUE(cab.tonematch);
    EXPECT_EQ(online::exchange::CellText(cab, "velvet", "bool"), "Y");
    EXPECT_EQ(dialog->GetDetails().GetNameText(), "Green 4x12");
    EXPECT_EQ(dialog->GetDetails().GetLineText(1), "Velvet: Y");
    EXPECT_EQ(dialog->GetDetails().GetLineText(2), "Tonematch of a live amp/cab: Y");
}

}
