/*
 * Finds the drawing function for a block type in a table and passes it the curve index and the
 * block's inputs. Block types without a row get the flat line.
 */
#include "emulator/CurveShapes.h"
#include "comm/wire/BlockTypeIds.h"
#include "emulator/BlockCurves.h"
#include <map>

namespace emulator
{
std::vector<float> CurvePoints(int blockType, int curve, const CurveInputs& inputs)
{
    using Drawing = std::vector<float> (*)(int curve, const CurveInputs& inputs);
    // Built once, on the first call; the functions share one signature, so another block type
    // needs just a row here.
    static const std::map<int, Drawing> kDrawings = {
        { kestrel::kBlockTypeGlobal, GlobalOutputEqCurve }, { kestrel::kBlockTypeControllers, ControllersCurve },
        { kestrel::kBlockTypeModifier, ModifierCurve },     { kestrel::kBlockTypeCompressor, CompressorCurve },
        { kestrel::kBlockTypeGraphicEq, GraphicEqCurve },   { kestrel::kBlockTypeParametricEq, ParametricEqCurve },
        { kestrel::kBlockTypeCabinet, CabinetCurve },       { kestrel::kBlockTypeReverb, ReverbCurve },
        { kestrel::kBlockTypePhaser, PhaserCurve },         { kestrel::kBlockTypeTremoloPanner, TremoloCurve },
        { kestrel::kBlockTypeFilter, FilterCurve },         { kestrel::kBlockTypeMegatapDelay, MegatapCurve },
    };
    const auto found = kDrawings.find(blockType);
    // Only negative indexes are stopped here; one past a block's last curve still reaches its
    // drawing function.
    if (found == kDrawings.end() || curve < 0)
        return MiddleLine();
    return found->second(curve, inputs);
}

std::vector<float> MiddleLine()
{
    return std::vector<float>(kCurvePoints, 0.0f);
}
}
