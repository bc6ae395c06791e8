// The tone page lays its texts out on the message thread whenever they change: a 4 KB description holding 20
// web addresses at the page's width of 760 (goal: under 5 ms), and a title that wraps to two lines (under 1 ms).
#include "t3b/Look.h"
#include "t3b/TextBlock.h"
#include <benchmark/benchmark.h>

namespace
{
// Gives the same 4096 characters at every call, so runs can be compared. A round adds 123
// characters of plain text, or 189 to 190 with a link.
juce::String Description()
{
    juce::String text;
    for (int link = 0; text.length() < 4096; ++link)
    {
        text << "This capture of a vintage amplifier was made at several gain settings, with the cabinet "
                "miked close and the room left out. ";
        if (link < 20)
            text << "See https://www.example.com/tones/" << link << "?ref=corvane for the settings. ";
        if (link % 4 == 3)
            text << "\r\n\r\n";
    }
    // Twenty linked rounds and their five paragraph breaks take 3810 characters; three plain
    // rounds bring that to 4179, so the cut falls in plain text and never splits an address.
    return text.substring(0, 4096);
}

void BM_DescriptionLayout(benchmark::State& state)
{
    // Declared first so that it is destroyed last, after the font and the block that use JUCE.
    const juce::ScopedJuceInitialiser_GUI gui;
    const auto text = Description();
    t3b::TextBlock::Options options;
    options.font = t3b::UiFont(t3b::Plain, 15.0f);
    options.maxWidth = 760.0f;
    options.lineHeight = 24.0f;
    options.detectLinks = true;
    t3b::TextBlock block;
    for (auto _ : state)
    {
        // The text and the options are ready before the loop, so only the layout is timed.
        block.Layout(text, options);
        benchmark::DoNotOptimize(block.LineCount());
    }
    state.counters["links"] = (double) block.Links().size();
    state.counters["lines"] = block.LineCount();
}
BENCHMARK(BM_DescriptionLayout)->Unit(benchmark::kMillisecond);

void BM_TwoLineTitleLayout(benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    const juce::String title = "Dumble-style Overdrive Special, bright switch on, 1x12 open back, SM57 and R121 "
                               "blended, gain at two o'clock";
    t3b::TextBlock::Options options;
    options.font = t3b::UiFont(t3b::Plain, 22.0f);
    options.maxWidth = 760.0f;
    options.lineHeight = 28.0f;
    t3b::TextBlock block;
    for (auto _ : state)
    {
        block.Layout(title, options);
        benchmark::DoNotOptimize(block.LineCount());
    }
    // Shows in the report whether the title still wraps to two lines.
    state.counters["lines"] = block.LineCount();
}
BENCHMARK(BM_TwoLineTitleLayout)->Unit(benchmark::kMicrosecond);
}
