#include "effects/presets/ParamValueTables.h"
#include <array>
#include <cstddef>
#include <vector>

namespace effects::presets
{
namespace
{
using Row4 = std::array<int, 4>;
using Row2 = std::array<int, 2>;

// Columns: 16, 17, 18, models 20 and 21.
int FourColumn(int model)
{
    return (model >= 16 && model <= 18) ? model - 16 : (model == 20 || model == 21) ? 3 : -1;
}

// Columns: 16-18, model 20.
int TwoColumn(int model)
{
    return (model >= 16 && model <= 18) ? 0 : model == 20 ? 1 : -1;
}

template <std::size_t N>
int Lookup(const std::vector<std::array<int, N>>& rows, int targetColumn, int sourceColumn, int value)
{
    if (targetColumn < 0 || sourceColumn < 0)
        return -1;
    for (const auto& row : rows)
        if (row[static_cast<std::size_t>(sourceColumn)] == value)
            return row[static_cast<std::size_t>(targetColumn)];
    return -1;
}

int Lookup4(const std::vector<Row4>& rows, int target, int source, int value)
{
    return Lookup(rows, FourColumn(target), FourColumn(source), value);
}

int Lookup2(const std::vector<Row2>& rows, int target, int source, int value)
{
    return Lookup(rows, TwoColumn(target), TwoColumn(source), value);
}

const std::vector<Row4> kCompressorTypes = {
    { 0, 0, 0, 0 },     { 1, 1, 1, -1 },  { 2, 2, 2, -1 },  { 3, 3, 3, -1 }, { 4, 4, 4, -1 },
    { 5, -1, 5, -1 },   { 6, -1, 6, -1 }, { 7, 5, 7, 1 },   { 8, 6, 8, -1 }, { 9, -1, 9, -1 },
    { 10, -1, -1, -1 }, { 11, 7, 10, 2 }, { 12, 8, 11, 3 },
};
const std::vector<Row4> kCompressorModes = {
    { 0, 0, 0, 0 }, { 1, -1, 1, 1 }, { 2, 1, 2, 2 }, { 3, -1, 3, 3 }, { 4, 2, 4, 4 }
};
const std::vector<Row4> kControllerValues = { { 0, 0, 0, 0 }, { 1, 1, 1, 0 }, { 2, -1, 2, 0 }, { 3, -1, -1, 0 } };
const std::vector<Row4> kMultiplexerValues = {
    { 0, 0, 0, -1 }, { 1, 1, 1, -1 }, { 2, 2, 2, -1 },  { 3, 3, 3, -1 },   { 4, -1, 4, -1 }, { 5, -1, 5, -1 },
    { 6, 4, 6, -1 }, { 7, 5, 7, -1 }, { 8, -1, 8, -1 }, { 9, -1, -1, -1 }, { 10, 6, 9, -1 }, { 11, 7, 10, -1 },
};
const std::vector<Row4> kCabinetBanks = { { 0, 0, 0, -1 }, { 1, 1, 1, -1 }, { 2, 2, 2, -1 },
                                          { 3, 2, 2, -1 }, { 4, 3, 3, -1 }, { 5, 4, 4, -1 } };

std::vector<Row4> ModifierSourceRows()
{
    std::vector<Row4> rows;
    const int first[12] = { 10, 17, 18, -1, -1, 19, -1, 20, 21, 22, 11, 12 };
    for (int r = 0; r < 12; ++r)
        rows.push_back({ r, r, r, first[r] });
    for (int r = 12; r < 48; ++r)
    {
        int x = -1;
        if (r >= 12 && r <= 15)
            x = 13 + (r - 12);
        else if (r >= 28 && r <= 33)
            x = std::array<int, 6> { 23, 24, 25, 26, 11, 12 }[static_cast<std::size_t>(r - 28)];
        else if (r == 40 || r == 41)
            x = 11 + (r - 40);
        rows.push_back({ r, r + 2, r + 1, x });
    }
    for (int r = 48; r < 64; ++r)
    {
        const int x = (r == 48 || r == 56) ? 11 : (r == 49 || r == 57) ? 12 : -1;
        rows.push_back({ r, -1, -1, x });
    }
    const int late[11] = { 27, 28, 29, -1, -1, -1, 30, 31, 32, 33, -1 };
    for (int r = 64; r < 75; ++r)
        rows.push_back({ r, r - 14, r - 15, late[r - 64] });
    rows.push_back({ -1, -1, 11, -1 });
    rows.push_back({ -1, -1, 12, -1 });
    rows.push_back({ -1, -1, -1, 34 });
    rows.push_back({ -1, -1, -1, 35 });
    rows.push_back({ -1, -1, -1, 36 });
    return rows;
}

const std::vector<Row2> kMultiDelayValues = {
    { 0, 0 },   { 1, 1 },   { 2, 2 },   { 3, 3 },   { 4, 4 },   { 5, 5 },   { 6, 6 },   { 7, 7 },   { 8, 8 },
    { 9, 9 },   { 10, 10 }, { 11, 13 }, { 12, 11 }, { 13, 12 }, { 14, 13 }, { 15, 14 }, { 16, 15 }, { 17, 16 },
    { 18, 8 },  { 19, 0 },  { 20, 18 }, { 21, 17 }, { 22, 17 }, { 23, 18 }, { 24, 19 }, { 25, 19 }, { 26, 20 },
    { 27, 21 }, { 28, 22 }, { 29, 23 }, { 30, 24 }, { 31, 25 }, { 32, 26 }, { 33, 27 },
};
const std::vector<Row2> kPitchValues = {
    { 0, 0 },   { 1, 1 },  { 2, 2 },  { 3, 3 },   { 4, 4 },   { 5, 5 },  { 6, 6 },
    { 7, 7 },   { 8, 8 },  { 9, 9 },  { 10, 10 }, { 11, 11 }, { 12, 3 }, { 13, 5 },
    { 14, 12 }, { 15, 0 }, { 8, 13 }, { 2, 14 },  { 4, 15 },  { 3, 16 }, { 3, 17 },
};

std::vector<Row2> DriveRows()
{
    std::vector<Row2> rows;
    for (int r = 0; r <= 36; ++r)
        rows.push_back({ r, r });
    const Row2 middle[] = { { 37, 31 }, { 38, 34 }, { 39, 37 }, { 40, 38 }, { 41, 39 }, { 42, 31 },
                            { 43, 40 }, { 44, 34 }, { 45, 41 }, { 46, 42 }, { 47, 43 }, { 48, 44 },
                            { 49, 45 }, { 50, 47 }, { 51, 45 }, { 52, 47 } };
    rows.insert(rows.end(), std::begin(middle), std::end(middle));
    for (int r = 53; r <= 67; ++r)
        rows.push_back({ r, r - 5 });
    return rows;
}

// Type on 16-18, type on 20, companion value on 20.
const std::array<int, 3> kDriveCompanions[] = {
    { 34, 34, 1 }, { 38, 34, 0 }, { 44, 34, 2 }, { 49, 45, 1 },
    { 51, 45, 0 }, { 31, 31, 2 }, { 37, 31, 0 }, { 42, 31, 1 },
};
}

int MapCompressorType(int target, int source, int value)
{
    return Lookup4(kCompressorTypes, target, source, value);
}
int MapCompressorMode(int target, int source, int value)
{
    return Lookup4(kCompressorModes, target, source, value);
}
int MapControllerValue(int target, int source, int value)
{
    return Lookup4(kControllerValues, target, source, value);
}
int MapMultiplexerValue(int target, int source, int value)
{
    return Lookup4(kMultiplexerValues, target, source, value);
}
int MapCabinetBank(int target, int source, int value)
{
    return Lookup4(kCabinetBanks, target, source, value);
}

int MapModifierSource(int target, int source, int value)
{
    static const std::vector<Row4> rows = ModifierSourceRows();
    return Lookup4(rows, target, source, value);
}

int MapMultiDelayValue(int target, int source, int value)
{
    return Lookup2(kMultiDelayValues, target, source, value);
}
int MapPitchValue(int target, int source, int value)
{
    return Lookup2(kPitchValues, target, source, value);
}

std::pair<int, int> MapDriveValue(int target, int source, int driveType)
{
    static const std::vector<Row2> rows = DriveRows();
    const int type = Lookup2(rows, target, source, driveType);
    if (TwoColumn(target) != 1 || TwoColumn(source) != 0)
        return { type, -1 };
    for (const auto& row : kDriveCompanions)
        if (row[0] == driveType)
            return { type, row[2] };
    return { type, 0 };
}

int MapMicrophoneFirstList(int value)
{
    if (value < 0 || value > 38)
        return -1;
    return value <= 19 ? value : value <= 28 ? value + 1 : value + 2;
}

int MapMicrophoneSecondList(int value)
{
    if (value < 0 || value > 42)
        return -1;
    return value == 0 ? 0 : value <= 4 ? value + 1 : value + 2;
}
}
