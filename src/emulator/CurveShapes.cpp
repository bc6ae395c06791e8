#include "emulator/CurveShapes.h"
#include "emulator/BlockCurves.h"
#include <map>

namespace emulator
{
std::vector<float> CurvePoints(int blockType, int curve, const CurveInputs& inputs)
{
    using Drawing = std::vector<float> (*)(int curve, const CurveInputs& inputs);
    static const std::map<int, Drawing> kDrawings = {
        { 1, GlobalOutputEqCurve }, { 2, ControllersCurve },  { 3, ModifierCurve }, { 7, CompressorCurve },
        { 8, GraphicEqCurve },      { 9, ParametricEqCurve }, { 11, CabinetCurve }, { 12, ReverbCurve },
        { 19, PhaserCurve },        { 22, TremoloCurve },     { 24, FilterCurve },  { 33, MegatapCurve },
    };
    const auto found = kDrawings.find(blockType);
    if (found == kDrawings.end() || curve < 0)
        return std::vector<float>(kCurvePoints, 0.0f);
    return found->second(curve, inputs);
}
}
