#include "ir/IrResampler.h"
#include <cmath>

namespace ir
{
namespace
{
// The Blackman constants as the device's tables use them: 32-bit floats widened to double.
constexpr double kBlackmanA0 = static_cast<double>(0.42f);
constexpr double kBlackmanA2 = static_cast<double>(0.08f);

double BesselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    const double quarter = x * x / 4.0;
    for (int k = 1; k < 200; ++k)
    {
        term *= quarter / (static_cast<double>(k) * k);
        sum += term;
        if (term < sum * 1e-18)
            break;
    }
    return sum;
}

double Sinc(double u)
{
    return u == 0.0 ? 1.0 : std::sin(M_PI * u) / (M_PI * u);
}
}

IrResampler::IrResampler(CaptureKey key) : m_key(key)
{
    m_fft = m_fftEngines.Obtain(14);
    for (auto& spectrum : m_spectra)
        spectrum.assign(2 * static_cast<size_t>(m_fftSize), 0.0);
    BuildTables();
}

IrResampler::~IrResampler()
{
    ClearCache();
}

void IrResampler::ClearCache()
{
    records.clear();
}

void IrResampler::BuildTables()
{
    for (int n = 0; n < kFadeLength; ++n)
        m_fade[static_cast<size_t>(n)] = 0.5 + 0.5 * std::cos(M_PI * n / 64.0);

    m_table.assign(static_cast<size_t>(kResamplePhases) * kResampleTaps, 0.0);
    for (int p = 0; p < kResamplePhases; ++p)
    {
        double* row = m_table.data() + static_cast<size_t>(p) * kResampleTaps;
        long double sum = 0.0L; // wide, so each row comes out at unit gain to the last bit
        for (int k = 0; k < kResampleTaps; ++k)
        {
            const double x = k + p / 2048.0;
            const double w =
                kBlackmanA0 - 0.5 * std::cos(2.0 * M_PI * x / 64.0) + kBlackmanA2 * std::cos(4.0 * M_PI * x / 64.0);
            const double y = 0.8 * (32.0 - x) + 1e-18;
            const double s = y == 0.0 ? 1.0 : std::sin(M_PI * y) / (M_PI * y);
            row[k] = s * w;
            sum += row[k];
        }
        for (int k = 0; k < kResampleTaps; ++k)
            row[k] = static_cast<double>(row[k] / sum);
    }

    m_velvetFilter.assign(kVelvetTaps, 0.0);
    const double cutoff = 7.0 / 60.0;
    const double beta = 13.0;
    const double i0Beta = BesselI0(beta);
    double sum = 0.0;
    for (int n = 0; n < kVelvetTaps; ++n)
    {
        const double r = 2.0 * n / (kVelvetTaps - 1) - 1.0;
        const double kaiser = BesselI0(beta * std::sqrt(std::max(0.0, 1.0 - r * r))) / i0Beta;
        m_velvetFilter[static_cast<size_t>(n)] = cutoff * Sinc(cutoff * (n - 512)) * kaiser;
        sum += m_velvetFilter[static_cast<size_t>(n)];
    }
    for (double& tap : m_velvetFilter)
        tap /= sum;
}

void PolyphaseResample(const double* in, int32_t inputCount, double* out, int32_t count, const double* table, double a)
{
    const double step = 1.0 - a;
    const int64_t lastCentre = static_cast<int64_t>(inputCount) - 33;
    double pos = 0.0;
    for (int32_t n = 0; n < count; ++n, pos += step)
    {
        const double whole = std::floor(pos);
        const int32_t f = static_cast<int32_t>((pos - whole) * 2048.0);
        const int64_t base = static_cast<int64_t>(whole) - (f == 0 ? 1 : 0);
        const int64_t c = std::min(base, lastCentre);
        const int64_t t0 = std::max<int64_t>(31 - c, 0);
        const double* row = table + static_cast<size_t>(f != 0 ? 2048 - f : 0) * kResampleTaps;
        double sum = 0.0;
        for (int64_t k = t0; k < kResampleTaps; ++k)
            sum += in[c + k - 31] * row[k];
        out[n] = sum;
    }
}
}
