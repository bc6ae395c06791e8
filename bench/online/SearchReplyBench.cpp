// A 200-result search reply turned into records and handed to the result table, against a plain
// juce::JSON::parse of the same text in the same run (goal: under 10 ms, at most three parses' time).
#include "online/exchange/ResultColumns.h"
#include "online/exchange/SearchReply.h"
#include "onlineui/exchange/ExchangeTable.h"
#include <benchmark/benchmark.h>

namespace
{
constexpr int kResults = 200;

// Builds the JSON text by hand, 200 objects in one results array, while totalResults says 1000, as
// in a reply that holds one page of a larger search.
juce::MemoryBlock ReplyText()
{
    juce::String text = "{\"totalResults\":1000,\"results\":[";
    for (int i = 0; i < kResults; ++i)
    {
        // The comma goes before each object but the first, so the array has no trailing comma. The
        // remainder keeps the day to one digit after the fixed 0: i = 199 gives 199 % 9 + 1 = 2,
        // so day 02.
        text << (i == 0 ? "" : ",") << "{\"id\":" << i << ",\"author\":\"Player " << i << "\",\"name\":\"Preset " << i
             << "\",\"date\":\"2026-12-0" << (i % 9 + 1) << "\",\"downloads\":" << (i * 7)
             << ",\"fw\":\"20.0\",\"genre\":\"Rock\",\"artist\":\"Band " << i
             << "\",\"song\":\"Song\",\"instrument\":\"Guitar\",\"tonematch\":" << (i % 2 == 0 ? "true" : "false")
             << ",\"description\":\"A preset shared for the benchmark, number " << i
             << ", with a description of a usual length.\",\"filename\":\"preset" << i << ".syx\"}";
    }
    text << "]}";
    // The byte count leaves out the terminating zero, so the block holds the JSON alone.
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

const juce::MemoryBlock& Reply()
{
    // Built on the first call and kept, so both benchmarks read the same bytes.
    static const auto reply = ReplyText();
    return reply;
}

void BM_ReplyToTable(benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    onlineui::exchange::ExchangeTable table(online::exchange::ItemKind::preset);
    table.setSize(980, 400);
    const auto& columns = online::exchange::ColumnsOf(online::exchange::ItemKind::preset);
    for (auto _ : state)
    {
        const auto reply = online::exchange::ParseSearchReply(Reply(), online::exchange::ItemKind::preset);
        table.SetResults(&reply.items);
        // The texts the table's rows paint.
        size_t characters = 0;
        for (const auto& item : reply.items)
            for (const auto& column : columns)
                characters +=
                    static_cast<size_t>(online::exchange::CellText(item, column.identifier, column.type).length());
        benchmark::DoNotOptimize(characters);
        // The table was given a pointer into this iteration's reply, so it has to let go before
        // the reply is destroyed at the closing brace.
        table.SetResults(nullptr);
    }
}
BENCHMARK(BM_ReplyToTable)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParse(benchmark::State& state)
{
    // Converted once ahead of the loop, which leaves only the parse in the timing.
    const auto text = Reply().toString();
    for (auto _ : state)
    {
        auto parsed = juce::JSON::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMillisecond);
}
