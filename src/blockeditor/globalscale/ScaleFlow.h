#pragma once
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "blockeditor/globalscale/ScaleFile.h"
#include "controls/ParamBinding.h"
#include <functional>

namespace blockeditor::globalscale
{
// What the scale menu's export and import work with; the controls are the visible page's, in page order.
struct ScaleFlowLinks
{
    app::UiPrompts* prompts = nullptr;
    app::GlobalConfiguration* settings = nullptr; // may be null
    juce::Component* owner = nullptr;
    juce::Array<LUMEffectParam*> controls;
    ScaleFileDevice device;
    // The selected custom scale, counted from 0.
    int scaleIndex = 0;
    // Sends a value of the Global block's parameter with command 9, not recorded for undo.
    std::function<void(juce::uint16 paramId, float value)> send;
};

// The menu arrow's "Export..." and "Import..." menu, shown at the control. Message thread only.
void ShowScaleMenu(const ScaleFlowLinks& links, juce::Component* at);
void ExportGlobalScale(const ScaleFlowLinks& links);
void ImportGlobalScale(const ScaleFlowLinks& links);
}
