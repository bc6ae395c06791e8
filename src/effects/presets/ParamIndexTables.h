#pragma once
#include <cstdint>
#include <optional>

namespace effects::presets
{
// Maps a parameter index of block type `blockType` from the source model's numbering to the target's
// (models 16, 17, 18, 20, 21; model 18's numbering of some types depends on its version).
// -1 when the target lacks the parameter or a model is outside the generation; std::nullopt when the
// rows needed for the answer are not known.
std::optional<int> MapParamIndexKnown(int target, int source, uint16_t targetVersion, uint16_t sourceVersion,
                                      int blockType, int index);

// As above, with an unknown mapping given as -1.
int MapParamIndex(int target, int source, uint16_t targetVersion, uint16_t sourceVersion, int blockType, int index);

// The index of model 16's parameter `parameter` of a block type in a model's numbering; std::nullopt when
// the row is not known, -1 when the model lacks the parameter.
std::optional<int> ParamIndexOnModel(int model, uint16_t version, int blockType, int parameter);
}
