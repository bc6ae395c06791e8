// Skin archives whose members have names of arbitrary bytes, the input being one such name (a folder part and
// a suffix of an image, drawable or font come with it from the bytes). The loader takes the skin or refuses it
// as a whole, and every member name the skin keeps is valid UTF-8.
#include "app/Utf8Text.h"
#include "skin/SkinArchive.h"
#include "support/RawZip.h"
#include <cstdlib>

namespace
{
// Kept for the whole process: shutting JUCE down from a static destructor races other statics.
juce::ScopedJuceInitialiser_GUI* juceRuntime = nullptr;

const char* const kDescription = "<SKIN skinEngineVersion=\"2.0\" skin=\"resources.zip\"><GridUnitSkin/></SKIN>";
const char* const kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"/>";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (juceRuntime == nullptr)
        juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    const std::string name(reinterpret_cast<const char*>(data), size);
    const auto archive = RawZip({ { "__components.xml", kDescription }, { name, kSvg }, { name + ".svg", kSvg } });
    skin::SkinManager manager;
    const auto result = skin::LoadSkinFromArchive(manager, archive.getData(), archive.getSize());
    const bool text = app::PassesTextDoorUnchanged(data, size);
    if (result.wasOk() != text)
        std::abort();
    if (text)
    {
        const auto shown = app::TextFromUtf8(data, size) + ".svg";
        std::unique_ptr<juce::Drawable> copy(manager.GetDrawable(shown, true));
        if (copy == nullptr)
            std::abort();
    }
    return 0;
}
