#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace footctrl
{
// "Show Edits On": the connected foot controllers FC1-FC4 the editor keeps on the layout and view it shows, and
// follows back when they change. Each send arms an allowance of two replies taken as its echoes.
class ShowEditsFollow
{
public:
    static constexpr int kControllerCount = 4;
    static constexpr int kFirstLayoutParameter = 2237;
    static constexpr int kEchoAllowance = 2;

    struct Send
    {
        int parameterId = 0;
        int value = 0;
        bool operator==(const Send& other) const { return parameterId == other.parameterId && value == other.value; }
    };

    // What a reply asks of the editor: nothing, or show layout / view (0-based).
    struct Follow
    {
        enum class What
        {
            None,
            Layout,
            View
        } what = What::None;
        int index = 0;
    };

    // Rebinds the followed controllers from the four buttons; viewBase is the first controller's view parameter,
    // or 0 where the firmware has none (before 12.04).
    void Bind(const std::array<bool, kControllerCount>& followed, int viewBase);
    bool IsActive() const { return m_active; }
    // The writes that put every followed controller on layout and view (both 0-based), in the order FC1 layout,
    // FC1 view, FC2 layout, ...; each arms its echo allowance.
    std::vector<Send> Push(int layout, int view);
    // A reply of effect 199: an echo of a send only counts down its allowance; any later one is followed.
    Follow OnReply(int parameterId, int value);

private:
    struct Target
    {
        int parameterId = -1;
        int echoes = 0;
    };
    std::array<Target, kControllerCount> m_layouts {}, m_views {};
    bool m_active = false;
};
}
