// Feeds arbitrary bytes to the colour-assignments reader; a parsed tree must write back and parse again.
#include "app/ColorAssignments.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    app::ColorAssignments tree;
    if (!app::ParseColorAssignments(data, size, tree))
    {
        if (!tree.sets.empty())
            std::abort();
        return 0;
    }

    const auto image = app::SerializeColorAssignments(tree);
    app::ColorAssignments again;
    if (!app::ParseColorAssignments(image.getData(), image.getSize(), again) || again.sets.size() != tree.sets.size())
        std::abort();
    return 0;
}
