#pragma once
#include "DrivenEditor.h"
#include "support/ExchangeStandIn.h"

// The exchange window as the editor runs reach it: its command, and the start that opens it on the stand-in site.
namespace exchangeway
{
// Tools > "Tulvar-Change".
constexpr auto kExchangeCommand = "1310";

// Starts the editor pointed at the stand-in site and, once it has ended its start-up work, opens the exchange window
// and waits until it lists the presets of the site's first search; false (the run failed) when a step did not
// happen.
inline bool StartOnExchange(editortest::DrivenRun& run, standin::Server& site, int listedPresets)
{
    const int limitMs = editortest::DrivenRun::kStartLimitMs;
    juce::StringPairArray seed;
    seed.set("EXCHANGE_SITE_URL", site.baseUrl());
    if (!run.StartDriven(seed))
        return false;
    if (!run.WaitForStartUpDone())
    {
        ADD_FAILURE() << "the editor never ended its start-up\n" << run.EditorLog();
        return false;
    }
    run.ActWhenReady({ "command", kExchangeCommand }, limitMs);
    const auto listed = "Tulvar-Change: listed " + juce::String(listedPresets) + " presets";
    if (!editortest::PollFor([&] { return run.Announced(listed); }, limitMs))
    {
        ADD_FAILURE() << "the exchange window never announced \"" << listed << "\"\n" << run.EditorLog();
        return false;
    }
    return true;
}
}
