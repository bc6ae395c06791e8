#pragma once
#include <array>

namespace t3kview
{
// The column grid that the tone list's header, its rows and its placeholder rows share, in list pixels. Each
// column keeps 12 pixels clear at both sides; the picture sits before the first column, from x 12.
struct ToneColumn
{
    const char* title;
    int textX;
    int textWidth;
    bool rightAligned;
};

enum ToneColumnIndex
{
    kNameColumn,
    kCreatorColumn,
    kTypeColumn,
    kFormatColumn,
    kDownloadsColumn,
    kFavoritesColumn,
    kModelsColumn
};

inline const std::array<ToneColumn, 7>& ToneColumns()
{
    static const std::array<ToneColumn, 7> columns { {
        { "Name", 90, 342, false },
        { "Creator", 456, 186, false },
        { "Type", 666, 116, false },
        { "Format", 806, 76, false },
        { "Downloads", 906, 104, true },
        { "Favorites", 1034, 92, true },
        { "Models", 1150, 76, true },
    } };
    return columns;
}

// A placeholder row's rounded bars; y is measured from the row's centre.
struct PlaceholderBar
{
    float x, y, width, height, corner;
};

inline const std::array<PlaceholderBar, 8>& PlaceholderBars()
{
    static const std::array<PlaceholderBar, 8> bars { {
        { 12.0f, -24.0f, 53.0f, 48.0f, 6.0f },
        { 90.0f, -7.0f, 342.0f * 0.7f, 14.0f, 4.0f },
        { 456.0f, -7.0f, (210.0f - 24.0f) * 0.6f, 14.0f, 4.0f },
        { 666.0f, -7.0f, (140.0f - 24.0f) * 0.6f, 14.0f, 4.0f },
        { 806.0f, -7.0f, (100.0f - 24.0f) * 0.6f, 14.0f, 4.0f },
        { 962.0f, -7.0f, 48.0f, 14.0f, 4.0f },
        { 1078.0f, -7.0f, 48.0f, 14.0f, 4.0f },
        { 1178.0f, -7.0f, 48.0f, 14.0f, 4.0f },
    } };
    return bars;
}
}
