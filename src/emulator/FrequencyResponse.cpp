/*
 * Computes the curve an equalizer or filter graph shows. ResponseLevels walks the graph points,
 * adds up BandGainDb of the bands at each point's frequency and scales the sum to the graph's
 * height. Bells, shelves and tilts are smooth formulas over the distance in octaves, while the
 * other shapes are power ratios turned into dB. No state is kept between calls.
 */
#include "emulator/FrequencyResponse.h"
#include "emulator/CurveShapes.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr double kResponseEdgeDb = 24.0;
constexpr double kDeepestDb = -60.0;

// 10 log10 of a power ratio, no deeper than the graph ever needs.
double PowerDb(double ratio)
{
    // The inner floor avoids the logarithm of 0, which a notch reaches at its centre; the result
    // there is -60 dB.
    return std::max(kDeepestDb, 10.0 * std::log10(std::max(ratio, 1e-12)));
}
}

double PointFrequency(int i)
{
    // The first point gives 20 Hz and the last 20 * 1000 = 20000 Hz.
    return 20.0 * std::pow(1000.0, static_cast<double>(i) / (kCurvePoints - 1));
}

double BandGainDb(const Band& band, double frequency)
{
    // The floors on frequency and q keep the divisions below from dividing by 0.
    const double corner = std::max(band.frequency, 1.0);
    const double octaves = std::log2(frequency / corner);
    const double ratio = frequency / corner;
    const double q = std::max(band.q, 0.1);
    switch (band.shape)
    {
        case BandShape::Bell:
        {
            // The width is in octaves: with q 2 it is 0.5, so half an octave from the centre a 12
            // dB bell still gives 12 * exp(-0.5), about 7.3 dB.
            const double width = 1.0 / q;
            return band.gainDb * std::exp(-(octaves * octaves) / (2.0 * width * width));
        }
        // Half the gain is reached at the corner, and nearly all of it a few octaves below.
        case BandShape::LowShelf: return band.gainDb / (1.0 + std::exp(3.0 * octaves));
        case BandShape::HighShelf: return band.gainDb / (1.0 + std::exp(-3.0 * octaves));
        case BandShape::Tilt: return band.gainDb * std::tanh(octaves / 2.0);
        // With order 2 the corner gives 1/2, about -3 dB, and one octave above it 1/17, about
        // -12.3 dB.
        case BandShape::LowPass: return PowerDb(1.0 / (1.0 + std::pow(ratio, 2.0 * band.order)));
        case BandShape::HighPass: return PowerDb(1.0 / (1.0 + std::pow(1.0 / ratio, 2.0 * band.order)));
        case BandShape::BandPass:
        {
            // The difference is 0 at the centre, which gives 0 dB, and has the same size an octave
            // above as an octave below.
            const double off = q * (ratio - 1.0 / ratio);
            return PowerDb(1.0 / (1.0 + off * off));
        }
        case BandShape::Notch:
        {
            const double x2 = ratio * ratio;
            const double stop = (1.0 - x2) * (1.0 - x2);
            return PowerDb(stop / (stop + x2 / (q * q)));
        }
    }
    return 0.0;
}

std::vector<float> ResponseLevels(const std::vector<Band>& bands, double offsetDb)
{
    std::vector<float> points(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
    {
        double db = offsetDb;
        for (const auto& band : bands)
            db += BandGainDb(band, PointFrequency(i));
        // A sum of 12 dB becomes 0.5; sums beyond 24 dB either way are held at the edge.
        points[static_cast<size_t>(i)] = static_cast<float>(std::clamp(db / kResponseEdgeDb, -1.0, 1.0));
    }
    return points;
}
}
