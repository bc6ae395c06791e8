#include "emulator/IrCaptureService.h"
#include <gtest/gtest.h>

using namespace emulator;

namespace
{
// The 128 values of a capture curve (0 frequency, 1 time) after the given number of tests and captures.
Bytes CurveAfter(uint32_t sweeps, uint32_t curve)
{
    CaptureRecord capture;
    capture.sweeps = sweeps;
    capture.held = sweeps > 0;
    DeviceCommand request;
    request.commandId = 35;
    request.arg1 = kCaptureGraphId;
    request.arg2 = curve;
    return CaptureCurveData(capture, request).payload;
}
}

// Each test or capture records a cabinet of its own: both curves change from one to the next, and none of a run of
// captures repeats an earlier one.
TEST(CaptureCurves, BothCurvesDifferFromCaptureToCapture)
{
    for (const uint32_t curve : { 0u, 1u })
    {
        std::vector<Bytes> seen;
        for (uint32_t sweeps = 1; sweeps <= 24; ++sweeps)
        {
            const auto values = CurveAfter(sweeps, curve);
            ASSERT_EQ(values.size(), 128u * 4u);
            for (size_t earlier = 0; earlier < seen.size(); ++earlier)
                EXPECT_NE(values, seen[earlier])
                    << "curve " << curve << " of capture " << sweeps << " repeats that of capture " << earlier + 1;
            seen.push_back(values);
        }
    }
}

// Before the first test or capture there is nothing to draw: both curves come without values.
TEST(CaptureCurves, NoCurveBeforeTheFirstCapture)
{
    for (const uint32_t curve : { 0u, 1u })
        EXPECT_TRUE(CurveAfter(0, curve).empty()) << "curve " << curve;
}
