#pragma once
#include <array>

namespace transfer
{
// One of the window's four help links: its widget, the setting that holds its address and the address used
// while that setting is not set.
struct HelpLink
{
    const char* widget;
    const char* settingKey;
    const char* defaultAddress;
};

// The manual, the introduction video, the forum and support, in the window's order.
const std::array<HelpLink, 4>& HelpLinks();
}
