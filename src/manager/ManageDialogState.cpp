#include "manager/ManageDialogState.h"

namespace manager
{
void ManageDialogState::ListLocation(int index)
{
    auto* location = locations.Get(index);
    const auto* item = items[index];
    if (location == nullptr || item == nullptr || index >= static_cast<int>(entries.size()))
        return;
    location->Empty();
    location->name = entries[(size_t) index].name.trim();
    location->hasColour = item->hasNumberBox;
    location->colour = item->numberBoxColour.getARGB();
    location->cabResolution = entries[(size_t) index].cabResolution;
}
}
