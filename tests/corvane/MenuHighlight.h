#pragma once
#include "ScreenInput.h"
#include <optional>
#include <vector>

namespace editortest
{
// An open pop-up menu read from its picture: where its entries lie, and which one the highlight is on. The
// picture taken before any key was pressed, with nothing highlighted, is the reference: the highlight is where a
// later picture differs from it.
class MenuHighlight
{
public:
    MenuHighlight(Display* display, Window menu) : m_display(display), m_menu(menu), m_plain(Rows(display, menu))
    {
        int start = -1;
        for (int y = 0; y <= static_cast<int>(m_plain.size()); ++y)
        {
            const bool text = y < static_cast<int>(m_plain.size()) && !IsBlank(m_plain[static_cast<size_t>(y)]);
            if (text && start < 0)
                start = y;
            else if (!text && start >= 0)
            {
                // A separator's line is a run of a row or two; an entry's text is taller.
                if (y - start > kSeparatorRows)
                    m_entries.push_back({ start, y });
                start = -1;
            }
        }
    }

    // The menu once its entries show and hold still for kSettledMs; nothing when they did not within limitMs. A
    // menu's window is mapped before its first paint, and a starved editor can leave it blank or half drawn for
    // longer than a still picture alone tells apart.
    static std::optional<MenuHighlight> WhenDrawn(Display* display, Window menu, int limitMs = 10000)
    {
        std::optional<MenuHighlight> read;
        double sameSince = 0;
        const bool settled = PollFor(
            [&] {
                MenuHighlight now(display, menu);
                const auto at = juce::Time::getMillisecondCounterHiRes();
                if (now.EntryCount() == 0 || !read || now.m_plain != read->m_plain)
                {
                    read = std::move(now);
                    sameSince = at;
                    return false;
                }
                return at - sameSince >= kSettledMs;
            },
            limitMs, 20);
        return settled ? read : std::nullopt;
    }

    int EntryCount() const { return static_cast<int>(m_entries.size()); }

    // Where the entry at index lies against the highlight: 0 on it, negative when the highlight is above it,
    // positive below it, and kNone while nothing is highlighted.
    int HighlightAgainst(int index) const
    {
        const auto now = Rows(m_display, m_menu);
        if (now.size() != m_plain.size() || index < 0 || index >= EntryCount())
            return kNone;
        int top = -1, bottom = -1;
        for (size_t y = 0; y < now.size(); ++y)
            if (now[y] != m_plain[y])
            {
                top = top < 0 ? static_cast<int>(y) : top;
                bottom = static_cast<int>(y);
            }
        if (top < 0)
            return kNone;
        const auto& entry = m_entries[static_cast<size_t>(index)];
        const int middle = (entry.first + entry.second) / 2;
        return middle < top ? 1 : middle > bottom ? -1 : 0;
    }

    static constexpr int kNone = 1 << 20;

private:
    static constexpr int kSeparatorRows = 2;
    static constexpr double kSettledMs = 300;
    static constexpr int kBorder = 3;

    using Row = std::vector<unsigned long>;

    static std::vector<Row> Rows(Display* display, Window window)
    {
        const WindowPicture picture(display, window);
        std::vector<Row> rows(static_cast<size_t>(picture.Height()));
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = kBorder; x < picture.Width() - kBorder; ++x)
                rows[static_cast<size_t>(y)].push_back(picture.At(x, y));
        return rows;
    }

    // One colour across: no text on the row.
    static bool IsBlank(const Row& row)
    {
        return std::all_of(row.begin(), row.end(), [&](unsigned long p) { return p == row.front(); });
    }

    Display* m_display;
    Window m_menu;
    std::vector<Row> m_plain;
    std::vector<std::pair<int, int>> m_entries; // first row, row past the last
};
}
