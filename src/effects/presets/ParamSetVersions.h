#pragma once
#include <cstdint>

namespace effects::presets
{
// The parameter-set version that names the parameter numbering of a model at a firmware (bit 6 of the
// major number is ignored); 0 for a model without table or a firmware older than its first row.
uint16_t GetParamSetVersion(uint32_t firmwareMajor, uint32_t firmwareMinor, int model);

// The firmware of the row with that version (or the last row below it). Leaves the outputs alone for a
// model without table or a version below the model's first row.
void GetFirmwareForParamSet(int model, uint16_t version, uint32_t& firmwareMajor, uint32_t& firmwareMinor);

// The parameter-set version on the target model that a source image of `sourceVersion` translates to.
uint16_t TargetParamSetVersion(int sourceModel, int targetModel, uint16_t sourceVersion);
}
