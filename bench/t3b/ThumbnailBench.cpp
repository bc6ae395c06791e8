// One result picture on a loader thread: a 2048 x 2048 JPEG decoded, cropped and scaled to 512 (goal: under
// 60 ms, and at most 1.5 times the plain decode of the same bytes measured in the same run).
#include "skin/ImageDecoder.h"
#include "t3b/Thumbnail.h"
#include <benchmark/benchmark.h>

namespace
{
const juce::MemoryBlock& Jpeg()
{
    static const juce::MemoryBlock bytes = [] {
        juce::Image image(juce::Image::RGB, 2048, 2048, false);
        juce::Graphics g(image);
        g.setGradientFill(
            juce::ColourGradient(juce::Colours::orange, 0.0f, 0.0f, juce::Colours::teal, 2048.0f, 2048.0f, false));
        g.fillAll();
        juce::Random random(7);
        for (int i = 0; i < 400; ++i)
        {
            g.setColour(juce::Colour(static_cast<juce::uint32>(random.nextInt())).withAlpha(1.0f));
            g.fillEllipse(random.nextFloat() * 2048.0f, random.nextFloat() * 2048.0f, 120.0f, 80.0f);
        }
        juce::MemoryOutputStream out;
        juce::JPEGImageFormat jpeg;
        jpeg.setQuality(0.85f);
        jpeg.writeImageToStream(image, out);
        return out.getMemoryBlock();
    }();
    return bytes;
}

void BM_Thumbnail512(benchmark::State& state)
{
    const auto& bytes = Jpeg();
    for (auto _ : state)
    {
        const auto thumbnail = ui::DecodeThumbnail(bytes.getData(), bytes.getSize(), 512);
        benchmark::DoNotOptimize(thumbnail.getWidth());
    }
}
BENCHMARK(BM_Thumbnail512)->Unit(benchmark::kMillisecond);

void BM_PlainDecode(benchmark::State& state)
{
    const auto& bytes = Jpeg();
    for (auto _ : state)
    {
        const auto image = skin::DecodeSkinImage(bytes.getData(), bytes.getSize());
        benchmark::DoNotOptimize(image.getWidth());
    }
}
BENCHMARK(BM_PlainDecode)->Unit(benchmark::kMillisecond);
}
