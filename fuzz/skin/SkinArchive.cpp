// Feeds skin archives, skin descriptions and single archive members to the skin loader and its readers.
// The first byte picks what the rest is: 0 a whole archive (zip or prepared skin), 1 a description, 2..5 one member
// (image, drawable, font, serialised typeface) inside an otherwise valid archive.
#include "skin/KvImageDepot.h"
#include "skin/SkinArchive.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include <cstddef>
#include <cstdint>

// Kept for the whole process: shutting JUCE down from a static destructor races other statics.
juce::ScopedJuceInitialiser_GUI* juceRuntime = nullptr;

namespace
{
const char* const kDescription =
    "<SKIN skinEngineVersion=\"2.0\" skin=\"resources.zip\"><GridUnitSkin><BlockIcons>"
    "<BlockIcon name=\"Amp\" bgNormal=\"m.png\" svgNormal=\"m.svg\"/></BlockIcons></GridUnitSkin>"
    "<MenuBarSkin font=\"m.ttf\" fontSize=\"12\"/><TooltipSkin font=\"m.stf\"/></SKIN>";

juce::MemoryBlock ArchiveWithMember(const char* name, const uint8_t* data, size_t size)
{
    juce::ZipFile::Builder builder;
    builder.addEntry(new juce::MemoryInputStream(kDescription, std::strlen(kDescription), true), 0, "__components.xml",
                     juce::Time(2024, 0, 1, 12, 0));
    builder.addEntry(new juce::MemoryInputStream(data, size, true), 0, name, juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

void UseSkin(skin::SkinManager& manager)
{
    skin::LumLookAndFeel look;
    look.InitializeSkin(&manager);
    if (const auto* grid = manager.FindSection("GridUnitSkin"))
    {
        skin::KvImageDepot depot;
        depot.LoadFromGridSkin(&manager, *grid);
        depot.FindBlockImages(58);
    }
    std::unique_ptr<juce::Drawable> copy(manager.GetDrawable("m.svg", true));
    manager.GetTypeface("m.ttf");
    manager.GetImageNamed("m.png");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (juceRuntime == nullptr)
        juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    if (size < 1)
        return 0;
    const int mode = data[0] % 6;
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;

    skin::SkinManager manager;
    if (mode == 0)
    {
        skin::LoadSkinFromArchive(manager, rest, restSize);
    }
    else if (mode == 1)
    {
        const juce::MemoryBlock description(rest, restSize);
        manager.LoadSkin(&description);
    }
    else
    {
        static const char* const kMemberNames[] = { "m.png", "m.svg", "m.ttf", "m.stf" };
        const auto archive = ArchiveWithMember(kMemberNames[mode - 2], rest, restSize);
        skin::LoadSkinFromArchive(manager, archive.getData(), archive.getSize());
    }
    UseSkin(manager);
    juce::ImageCache::releaseUnusedImages();
    return 0;
}
