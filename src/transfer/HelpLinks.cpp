#include "transfer/HelpLinks.h"

namespace transfer
{
const std::array<HelpLink, 4>& HelpLinks()
{
    static const std::array<HelpLink, 4> links { {
        { "btnManual", "HELP_MANUAL_URL", "https://www.quillon.example/pakrun/manual.pdf" },
        { "btnVideo", "HELP_VIDEO_URL", "https://www.quillon.example/pakrun/video" },
        { "btnForum", "HELP_FORUM_URL", "https://forum.quillon.example/pakrun" },
        { "btnSupport", "HELP_SUPPORT_URL", "https://www.quillon.example/support" },
    } };
    return links;
}
}
