/*
 * Shows a level from 0 to 1 as a bar of coloured rectangles and repaints only what a new level
 * changes. A linear value enters through ValueToLevel, which converts it to dB, may move the zone
 * marks and passes a fraction to SetLevel; StoreLevel keeps it and marks the changed strip for
 * repainting. Strips and fills both round through PositionOf, so they agree on the pixel where the
 * bar ends.
 */
#include "controls/LUMMeter.h"
#include <cmath>
#include <utility>

// Adding a half before the cast rounds to the nearest pixel: 0.25 of 50 gives 12.5 + 0.5, so 13. A
// NaN gives 0, and the limit keeps huge fractions within the range of int.
static int PositionOf(float fraction, int length)
{
    const double position = (double) fraction * length + 0.5;
    if (!std::isfinite(position))
        return position > 0 ? length : 0;
    return (int) juce::jlimit(-1.0e6, 1.0e6, position);
}

LUMMeter::LUMMeter(const controls::MeterProps& props) : m_props(props)
{
    FollowBaseColour();
}

int LUMMeter::LevelPosition() const
{
    return PositionOf(m_level, m_props.horizontal ? getWidth() : getHeight());
}

void LUMMeter::StoreLevel(float level)
{
    if (level == m_level)
        return;
    const int before = LevelPosition();
    m_level = level;
    // Only the stretch between the old and the new end of the bar changes colour; a level that ends the bar on the
    // same pixel changes nothing on the screen.
    const int after = LevelPosition();
    if (after == before)
        return;
    // In a vertical meter 100 pixels high, a rise from 0.25 to 0.5 gives from 25 and length 25;
    // the bar grows upwards, so the strip starts at y 50.
    const int from = juce::jmin(before, after), length = std::abs(after - before);
    if (m_props.horizontal)
        repaint(from, 0, length, getHeight());
    else
        repaint(0, getHeight() - from - length, getWidth(), length);
}

void LUMMeter::SetLevel(float level)
{
    // NaN needs its own test because the comparisons in jlimit would let it through.
    StoreLevel(std::isnan(level) ? 0.0f : juce::jlimit(0.0f, 1.0f, level));
}

float LUMMeter::ValueToLevel(float value, float minDb, float maxDb)
{
    const float range = maxDb - minDb;
    const auto marks = std::make_pair(m_props.preClipMark, m_props.clipMark);
    float d = 0.0f;
    switch (m_props.type)
    {
        // The floor keeps log10 away from 0 and holds gain at -60 dB or more; the floor of the two
        // VU cases is -50 dB.
        case controls::MeterGain: d = 20.0f * std::log10(juce::jmax(value, 0.001f)); break;
        case controls::MeterVu:
            d = 10.0f * std::log10(juce::jmax(value, 0.00001f));
            // This is 0 dB as a fraction of the range, replacing the mark from the props: for -60
            // to 12 dB it is 60 / 72, about 0.83.
            m_props.clipMark = (0.0f - minDb) / range;
            break;
        case controls::MeterVuInternal:
            d = 10.0f * std::log10(juce::jmax(value, 0.00001f));
            m_props.preClipMark = (0.0f - minDb) / range;
            m_props.clipMark = (12.0f - minDb) / range;
            break;
        default: StoreLevel(0.0f); return 0.0f;
    }
    // Moved marks recolour the zones beside them, wherever the level ends.
    if (marks != std::make_pair(m_props.preClipMark, m_props.clipMark))
        repaint();
    d = std::isnan(d) ? minDb : juce::jlimit(minDb, maxDb, d);
    // A zero range has no position; such a meter shows an empty bar.
    SetLevel(range != 0.0f ? (d - minDb) / range : 0.0f);
    return d;
}

std::vector<LUMMeter::Fill> LUMMeter::Fills(int w, int h) const
{
    const auto& p = m_props;
    std::vector<Fill> fills;
    // Later fills cover earlier ones, so their order matters. In a horizontal meter 200 wide with
    // marks at 0.75 and 0.875, a level of 0.9 lights 0 to 180, then recolours from 150 as pre-clip
    // and from 175 as clip.
    fills.push_back({ { 0, 0, w, h }, p.offColor });
    if (p.horizontal)
    {
        const int l = PositionOf(m_level, w), pre = PositionOf(p.preClipMark, w), c = PositionOf(p.clipMark, w);
        fills.push_back({ { pre, 0, w - pre, h }, p.offPreClipColor });
        fills.push_back({ { c, 0, w - c, h }, p.offClipColor });
        fills.push_back({ { 0, 0, juce::jmin(l, w), h }, p.onColor });
        if (l - pre >= 1)
            fills.push_back({ { pre, 0, l - pre, h }, p.onPreClipColor });
        if (l - c >= 1)
            fills.push_back({ { c, 0, l - c, h }, p.onClipColor });
    }
    else
    {
        // y runs downwards, so the marks are measured from the top: a mark at 0.75 in a height of
        // 100 lies at y 25.
        const int l = PositionOf(m_level, h), pre = PositionOf(1.0f - p.preClipMark, h),
                  c = PositionOf(1.0f - p.clipMark, h), top = h - l;
        fills.push_back({ { 0, 0, w, pre }, p.offPreClipColor });
        fills.push_back({ { 0, 0, w, c }, p.offClipColor });
        fills.push_back({ { 0, top, w, l }, p.onColor });
        if (pre - top >= 1)
            fills.push_back({ { 0, top, w, pre - top }, p.onPreClipColor });
        if (c - top >= 1)
            fills.push_back({ { 0, top, w, c - top }, p.onClipColor });
    }
    return fills;
}

void LUMMeter::paint(juce::Graphics& g)
{
    for (const auto& fill : Fills(getWidth(), getHeight()))
    {
        g.setColour(fill.colour);
        g.fillRect(fill.area);
    }
}

namespace controls
{
std::unique_ptr<LUMMeter> CreateMeter(const MeterProps& props)
{
    auto limited = props;
    // A mark above 1 becomes 1, which leaves the clip zone empty.
    limited.clipMark = juce::jlimit(0.0f, 1.0f, props.clipMark);
    auto meter = std::make_unique<LUMMeter>(limited);
    meter->setBounds(props.bounds);
    return meter;
}
}
