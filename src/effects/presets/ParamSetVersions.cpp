#include "effects/presets/ParamSetVersions.h"
#include <vector>

namespace effects::presets
{
namespace
{
struct FirmwareRow
{
    uint32_t major;
    uint32_t minor;
    uint16_t version;
};

const std::vector<FirmwareRow>* FirmwareTable(int model)
{
    static const std::vector<FirmwareRow> model16 = {
        { 1, 2, 256 },  { 1, 17, 257 }, { 2, 0, 259 },  { 2, 4, 260 },  { 2, 5, 261 },  { 3, 1, 262 },  { 3, 2, 263 },
        { 5, 2, 265 },  { 6, 1, 266 },  { 9, 0, 267 },  { 11, 1, 271 }, { 12, 2, 275 }, { 12, 8, 278 }, { 13, 1, 279 },
        { 14, 0, 280 }, { 15, 0, 281 }, { 16, 0, 290 }, { 16, 1, 291 }, { 16, 2, 292 }, { 16, 3, 293 }, { 16, 5, 294 },
        { 17, 0, 295 }, { 17, 1, 296 }, { 17, 2, 297 }, { 20, 0, 298 }, { 20, 1, 300 }, { 20, 2, 301 }, { 20, 4, 302 },
        { 21, 0, 307 }, { 21, 2, 308 }, { 23, 0, 312 }, { 23, 5, 313 }, { 25, 0, 314 }, { 26, 0, 315 }, { 27, 1, 316 },
        { 27, 2, 317 }, { 27, 4, 318 }, { 28, 3, 319 }, { 29, 2, 320 }, { 31, 0, 322 }, { 31, 3, 323 }, { 31, 4, 324 },
        { 32, 4, 326 }, { 33, 0, 327 },
    };
    static const std::vector<FirmwareRow> model17 = {
        { 1, 0, 256 }, { 1, 2, 257 },  { 1, 4, 258 },  { 1, 6, 259 },  { 3, 2, 261 }, { 4, 0, 262 },
        { 4, 1, 268 }, { 5, 0, 270 },  { 6, 0, 274 },  { 8, 0, 279 },  { 9, 0, 315 }, { 9, 1, 316 },
        { 9, 2, 318 }, { 11, 1, 320 }, { 12, 0, 323 }, { 13, 0, 326 },
    };
    static const std::vector<FirmwareRow> model18 = {
        { 1, 0, 267 }, { 2, 0, 296 },  { 2, 1, 297 },  { 2, 3, 298 },  { 3, 0, 302 },  { 4, 0, 307 },
        { 4, 1, 308 }, { 6, 0, 313 },  { 6, 1, 314 },  { 8, 0, 315 },  { 8, 1, 316 },  { 8, 2, 318 },
        { 9, 0, 319 }, { 10, 1, 320 }, { 11, 0, 324 }, { 12, 0, 326 }, { 13, 0, 327 },
    };
    static const std::vector<FirmwareRow> model20 = { { 1, 0, 259 }, { 1, 3, 260 } };
    static const std::vector<FirmwareRow> model21 = { { 1, 0, 259 }, { 3, 0, 267 } };
    switch (model)
    {
        case 16: return &model16;
        case 17: return &model17;
        case 18: return &model18;
        case 20: return &model20;
        case 21: return &model21;
        default: return nullptr;
    }
}

// Rows 1-45 of the version equivalence table; columns: model 16, 17, 18, models 20 and 21.
const uint16_t kVersionEquivalence[45][4] = {
    { 275, 257, 259, 257 }, { 276, 257, 259, 257 }, { 277, 257, 259, 257 }, { 278, 258, 259, 257 },
    { 279, 258, 259, 257 }, { 280, 259, 259, 257 }, { 281, 266, 259, 257 }, { 290, 266, 259, 257 },
    { 291, 268, 259, 257 }, { 292, 266, 259, 257 }, { 293, 262, 259, 257 }, { 294, 267, 267, 257 },
    { 295, 267, 267, 257 }, { 296, 269, 296, 257 }, { 297, 269, 297, 257 }, { 297, 269, 298, 257 },
    { 297, 270, 298, 257 }, { 299, 270, 299, 257 }, { 300, 271, 299, 257 }, { 301, 271, 300, 257 },
    { 302, 271, 302, 257 }, { 303, 273, 304, 257 }, { 304, 273, 304, 257 }, { 305, 273, 305, 257 },
    { 306, 273, 306, 257 }, { 307, 274, 307, 257 }, { 308, 274, 308, 257 }, { 309, 274, 308, 257 },
    { 311, 274, 313, 257 }, { 312, 274, 313, 257 }, { 313, 278, 313, 257 }, { 314, 279, 314, 257 },
    { 315, 315, 315, 257 }, { 316, 316, 316, 257 }, { 317, 317, 317, 257 }, { 318, 318, 318, 260 },
    { 319, 319, 319, 260 }, { 320, 320, 320, 260 }, { 321, 321, 321, 260 }, { 322, 322, 322, 260 },
    { 323, 323, 323, 260 }, { 323, 323, 324, 260 }, { 324, 323, 325, 260 }, { 326, 326, 326, 260 },
    { 327, 326, 327, 260 },
};

int EquivalenceColumn(int model)
{
    switch (model)
    {
        case 16: return 0;
        case 17: return 1;
        case 18: return 2;
        case 20:
        case 21: return 3;
        default: return -1;
    }
}

uint16_t NewestVersion(int model)
{
    switch (model)
    {
        case 16:
        case 18: return 327;
        case 17: return 326;
        default: return 0;
    }
}

bool AtOrBelow(uint32_t major, uint32_t minor, uint32_t refMajor, uint32_t refMinor)
{
    return major < refMajor || (major == refMajor && minor <= refMinor);
}
}

uint16_t GetParamSetVersion(uint32_t firmwareMajor, uint32_t firmwareMinor, int model)
{
    const auto* table = FirmwareTable(model);
    if (table == nullptr)
        return 0;
    const uint32_t major = firmwareMajor & ~0x40u;
    uint16_t version = 0;
    for (const FirmwareRow& row : *table)
        if (AtOrBelow(row.major, row.minor, major, firmwareMinor))
            version = row.version;
    return version;
}

void GetFirmwareForParamSet(int model, uint16_t version, uint32_t& firmwareMajor, uint32_t& firmwareMinor)
{
    const auto* table = FirmwareTable(model);
    if (table == nullptr || model == 20 || model == 21)
        return;
    const FirmwareRow* found = nullptr;
    for (const FirmwareRow& row : *table)
        if (row.version <= version)
            found = &row;
    if (found == nullptr)
        return;
    firmwareMajor = found->major;
    firmwareMinor = found->minor;
}

uint16_t TargetParamSetVersion(int sourceModel, int targetModel, uint16_t sourceVersion)
{
    const int s = EquivalenceColumn(sourceModel);
    const int t = EquivalenceColumn(targetModel);
    uint16_t best = 0;
    bool found = false;
    if (s >= 0 && t >= 0)
    {
        for (const auto& row : kVersionEquivalence)
        {
            if (row[s] <= sourceVersion && (!found || row[t] > best))
            {
                best = row[t];
                found = true;
            }
        }
    }
    return found ? best : NewestVersion(targetModel);
}
}
