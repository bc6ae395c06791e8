/*
 * Builds the archive of compiled-in layout files once, on the first call, and hands every caller a
 * reference to that same object.
 */
#include "effects/layouts/EmbeddedLayouts.h"
#include "effects/layouts/LayoutHeaderCheck.h"

namespace effects
{
const LayoutArchive& CompiledInLayouts()
{
    static const LayoutArchive archive = [] {
        LayoutArchive files;
        for (const auto* file = embedded::kLayoutFiles; file->name != nullptr; ++file)
            files[file->name] = juce::String::fromUTF8(file->text, file->size);
        return files;
    }();
    return archive;
}
}
