/*
 * Draws the response curves of the equalizer, filter, cabinet and reverb blocks. Each curve
 * function reads parameters by name through the inputs, describes the block as a list of bands and
 * hands that list to ResponseLevels with an overall level. A curve number the block does not have
 * gives the middle line instead. The graphic EQ centres are also available on their own, so that
 * band labels and drawn curves share the same frequencies.
 */
#include "emulator/BlockCurves.h"
#include "emulator/EqualizerBands.h"
#include "emulator/FrequencyResponse.h"
#include <cmath>

namespace emulator
{
namespace
{
// The centres of an octave-spaced graphic EQ of ten bands, 31 Hz to 16 kHz.
double OctaveBandCentre(int band)
{
    // Bands count from 0 here: band 0 is 31.25 Hz, band 5 is 1 kHz and band 9 is 16 kHz.
    return 31.25 * std::pow(2.0, band);
}

// The bands a graphic EQ type has: their centres and how wide each is (a bell's Q).
struct GraphicLayout
{
    std::vector<double> centres;
    double q = 2.0;
    // With this set, q is only a base value that GraphicEqCurve scales by each band's gain.
    bool gainNarrows = false; // each band narrows as it is raised or cut further
    bool shelvedEnds = false; // the lowest and highest band are shelves
};

// The type names must match those in GraphicEqBandCentres, which supplies the centres. A type in
// neither place gets ten octave bands with a Q of 2.
GraphicLayout GraphicLayoutOf(const juce::String& type)
{
    GraphicLayout layout { GraphicEqBandCentres(type), 2.0, false, false };
    if (type == "8 Band Passive")
        layout.q = 1.4;
    else if (type == "7 Band")
        layout.q = 1.6;
    else if (type == "5 Band Amp")
        layout.q = 1.2;
    else if (type == "3 Band Console")
    {
        layout.q = 1.0;
        layout.shelvedEnds = true;
    }
    else
        layout.gainNarrows = type == "10 Band Variable Q";
    return layout;
}

// A band n ("<prefix><n>", from 1) of a family of parameters.
double BandValue(const CurveInputs& inputs, const juce::String& prefix, int band)
{
    return inputs.value(prefix + juce::String(band));
}
}

std::vector<double> GraphicEqBandCentres(const juce::String& type)
{
    if (type == "8 Band Passive")
        return { 63.0, 125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0 };
    if (type == "7 Band")
        return { 100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0 };
    if (type == "5 Band Amp")
        return { 80.0, 250.0, 750.0, 2200.0, 6600.0 };
    if (type == "3 Band Console")
        return { 100.0, 1000.0, 10000.0 };
    return OctaveBandCentres();
}

std::vector<double> OctaveBandCentres()
{
    std::vector<double> centres;
    for (int band = 0; band < 10; ++band)
        centres.push_back(OctaveBandCentre(band));
    return centres;
}

juce::String BandCentreLabel(double hertz)
{
    if (hertz < 1000.0)
        return juce::String(std::lround(hertz)) + " Hz";
    // Rounds to a tenth of a kilohertz, and a whole result drops its decimal: 2200 becomes "2.2
    // kHz", 1000 becomes "1 kHz".
    const double tenths = std::round(hertz / 100.0) / 10.0;
    return (tenths == std::floor(tenths) ? juce::String(static_cast<long>(tenths)) : juce::String(tenths, 1)) + " kHz";
}

std::vector<float> GlobalOutputEqCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    std::vector<Band> bands;
    // Parameter names count from 1 but centres from 0, so GLOBAL_OUT1EQ1 sets the gain at 31.25
    // Hz.
    for (int band = 1; band <= 10; ++band)
        bands.push_back({ BandShape::Bell, OctaveBandCentre(band - 1), 2.0, BandValue(inputs, "GLOBAL_OUT1EQ", band) });
    return ResponseLevels(bands, 0.0);
}

std::vector<float> GraphicEqCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    const auto layout = GraphicLayoutOf(inputs.choice("GEQ_TYPE"));
    // A master Q of 0.7 is neutral and leaves each type's own width as it is; 1.4 doubles every
    // band's Q.
    const double masterQ = inputs.value("GEQ_MASTERQ") / 0.7;
    std::vector<Band> bands;
    const int count = static_cast<int>(layout.centres.size());
    for (int band = 1; band <= count; ++band)
    {
        const double gain = BandValue(inputs, "GEQ_GAIN", band);
        Band shaped { BandShape::Bell, layout.centres[static_cast<size_t>(band - 1)], layout.q * masterQ, gain };
        // The absolute value makes boost and cut narrow alike: the factor is 0.5 at 0 dB, 1.0 at 6
        // dB and 1.5 at 12 dB in either direction.
        if (layout.gainNarrows)
            shaped.q *= 0.5 + std::abs(gain) / 12.0;
        if (layout.shelvedEnds && band == 1)
            shaped.shape = BandShape::LowShelf;
        if (layout.shelvedEnds && band == count)
            shaped.shape = BandShape::HighShelf;
        bands.push_back(shaped);
    }
    return ResponseLevels(bands, 0.0);
}

// Each band takes its shape from its own type choice; a name not tested for below leaves it a
// bell.
std::vector<float> ParametricEqCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    constexpr int kBands = 5;
    std::vector<Band> bands;
    for (int band = 1; band <= kBands; ++band)
    {
        Band shaped { BandShape::Bell, BandValue(inputs, "PEQ_FREQ", band), BandValue(inputs, "PEQ_Q", band),
                      BandValue(inputs, "PEQ_GAIN", band) };
        const auto type = inputs.choice("PEQ_TYPE" + juce::String(band));
        // Integer division puts the split at 2, so bands 1 and 2 become low shelves and bands 3 to
        // 5 high shelves.
        if (type == "Shelving") // the lower bands shelve the lows, the upper ones the highs
            shaped.shape = band <= kBands / 2 ? BandShape::LowShelf : BandShape::HighShelf;
        else if (type == "Blocking")
            shaped.shape = BandShape::Notch;
        else if (type == "Low Pass")
            shaped.shape = BandShape::LowPass;
        else if (type == "High Pass")
            shaped.shape = BandShape::HighPass;
        bands.push_back(shaped);
    }
    return ResponseLevels(bands, 0.0);
}

std::vector<float> FilterCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    const auto type = inputs.choice("FILTER_TYPE");
    // The parameter counts from 0, so its value 0 means a first-order filter.
    const int order = static_cast<int>(inputs.value("FILTER_ORDER")) + 1;
    Band filter { BandShape::Bell, inputs.value("FILTER_FREQ"), inputs.value("FILTER_Q"), inputs.value("FILTER_GAIN"),
                  order };
    // The low and high cut are in the list whatever the filter type, so a type missing from the
    // table below still draws these two.
    std::vector<Band> bands = {
        { BandShape::HighPass, inputs.value("FILTER_LOWCUT"), 0.7, 0.0, 2 },
        { BandShape::LowPass, inputs.value("FILTER_HICUT"), 0.7, 0.0, 2 },
    };
    static const std::pair<const char*, BandShape> kShapes[] = {
        { "Low Pass", BandShape::LowPass },     { "High Pass", BandShape::HighPass },
        { "Band Pass", BandShape::BandPass },   { "Low Shelf", BandShape::LowShelf },
        { "High Shelf", BandShape::HighShelf }, { "Peaking", BandShape::Bell },
        { "Notch", BandShape::Notch },          { "Tilt EQ", BandShape::Tilt },
    };
    for (const auto& [name, shape] : kShapes)
        if (type == name)
        {
            filter.shape = shape;
            bands.push_back(filter);
        }
    return ResponseLevels(bands, inputs.value("FILTER_LEVEL"));
}

// Curves 0 to 3 are four cabs, whose parameters carry the suffixes 1 to 4. The cut parameters
// without a suffix apply to each of them on top of the cab's own cuts.
std::vector<float> CabinetCurve(int curve, const CurveInputs& inputs)
{
    if (curve < 0 || curve > 3)
        return MiddleLine();
    const auto n = juce::String(curve + 1);
    // A speaker's own shape: a low resonance, a rise to its presence peak and a steep fall above it, whose
    // frequencies move with the cab chosen; the nearer the mic, the more bass.
    const double cab = inputs.value("CABINET_TYPE" + n);
    // The fractional part spreads neighbouring cab numbers over 0 to 1 rather than moving them in
    // small steps: cab 1 gives 0.618 and cab 2 gives 0.236. For cab 2 the presence peak then lies
    // near 2354 Hz and the steep fall starts near 5090 Hz.
    const double tilt = std::fmod(cab * 0.618, 1.0);
    // A proximity of 10 gives the full 6 dB at the low resonance, and 0 leaves that bell flat.
    const double proximity = inputs.value("CABINET_PROXIMITY" + n) / 10.0;
    std::vector<Band> bands = {
        { BandShape::HighPass, 60.0 + 40.0 * tilt, 1.2, 0.0, 2 },
        { BandShape::Bell, 110.0 + 60.0 * tilt, 1.5, 6.0 * proximity },
        { BandShape::Bell, 2000.0 + 1500.0 * tilt, 1.2, 4.0 },
        { BandShape::LowPass, 4500.0 + 2500.0 * tilt, 0.7, 0.0, 4 },
        { BandShape::HighPass, inputs.value("CABINET_LOCUT" + n), 0.7, 0.0, 2 },
        { BandShape::LowPass, inputs.value("CABINET_HICUT" + n), 0.7, 0.0, 2 },
        { BandShape::HighPass, inputs.value("CABINET_LOCUT"), 0.7, 0.0, 2 },
        { BandShape::LowPass, inputs.value("CABINET_HICUT"), 0.7, 0.0, 2 },
    };
    return ResponseLevels(bands, inputs.value("CABINET_LEVEL" + n) - 6.0);
}

// A ratio of 1 leaves the high shelf flat, 3 lowers it by 2 dB, and a ratio below 1 raises the
// highs.
std::vector<float> ReverbCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    // A higher ratio damps the highs more: a shelf down from 4 kHz.
    const std::vector<Band> bands = {
        { BandShape::HighPass, inputs.value("REVERB_LOWCUT"), 0.7, 0.0, 2 },
        { BandShape::LowPass, inputs.value("REVERB_HICUT"), 0.7, 0.0, 2 },
        { BandShape::HighShelf, 4000.0, 0.7, -(inputs.value("REVERB_HFRATIO") - 1.0) },
    };
    return ResponseLevels(bands, inputs.value("REVERB_REVERBLEVEL"));
}
}
