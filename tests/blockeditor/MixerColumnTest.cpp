#include "app/UiPrompts.h"
#include "blockeditor/EditorSkin.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "support/EditorSkin.h"
#include <gtest/gtest.h>
#include <map>

namespace
{
std::vector<int> ParameterIdsOf(const effects::EditorControlList& controls)
{
    std::vector<int> ids;
    for (const auto& control : controls)
        ids.push_back(control->parameterId);
    return ids;
}

juce::String Names(const effects::EditorControlList& controls)
{
    juce::StringArray names;
    for (const auto& control : controls)
        names.add(control->name);
    return names.joinIntoString(", ");
}
}

// The Level/Mix column right of the page divider is the same on every page of a block, the members its main page
// shows in the same order, on every page whose layout has a column; a page whose layout has none places no mixer
// controls (they would stand over its parameters). Pages copied one by one had lost the column, or kept only one
// of its members, or shown them in another order.
TEST(MixerColumn, EveryPageOfABlockShowsTheColumnOfItsMainPage)
{
    app::ScriptedUiPrompts prompts;
    effects::KvEffectLayoutManager layouts;
    effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
    ASSERT_TRUE(prompts.shown.empty());

    std::vector<std::unique_ptr<paramctrl::KvPageLayout>> pageLayouts;
    blockeditor::ReadPageLayouts(&testsupport::EditorSkin(), pageLayouts);
    ASSERT_FALSE(pageLayouts.empty());
    std::map<int, bool> hasColumn;
    for (const auto& pageLayout : pageLayouts)
        hasColumn[static_cast<int>(pageLayout->layoutId)] = pageLayout->mixerX != 0;
    const auto columnPlace = [&](const effects::EffectPage& page) {
        const auto found = hasColumn.find(page.layout);
        return found != hasColumn.end() && found->second;
    };

    int pagesWithAColumn = 0;
    for (const auto& layout : layouts.Layouts())
    {
        if (layout->variants.empty() || layout->variants.front()->pages.empty())
            continue;
        const auto& main = *layout->variants.front()->pages.front();
        const auto column = columnPlace(main) ? ParameterIdsOf(main.mixerControls) : std::vector<int> {};
        for (const auto& variant : layout->variants)
            for (const auto& page : variant->pages)
            {
                const auto where = layout->name + " / " + variant->name + " / " + page->name;
                if (!columnPlace(*page))
                {
                    EXPECT_TRUE(page->mixerControls.empty())
                        << where << ": its layout has no column, yet it places " << Names(page->mixerControls);
                    continue;
                }
                EXPECT_EQ(ParameterIdsOf(page->mixerControls), column)
                    << where << " shows " << Names(page->mixerControls) << "; its main page "
                    << Names(main.mixerControls);
                pagesWithAColumn += column.empty() ? 0 : 1;
            }
    }
    EXPECT_GT(pagesWithAColumn, 0);
}
