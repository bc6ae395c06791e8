/*
 * Builds the data the bundle tests share: byte blocks, zip archives made from named blocks, and
 * one sample bundle. Other tests compare against the sample's exact names, numbers and fill bytes,
 * so a change there has to be matched in their expectations.
 */
#include "BundleTestSupport.h"

namespace bundletest
{
juce::MemoryBlock Bytes(const juce::String& text)
{
    // The byte count leaves out the terminating zero, so the block holds the text alone.
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

juce::MemoryBlock Filled(size_t size, juce::uint8 value)
{
    juce::MemoryBlock block(size);
    block.fillWith(value);
    return block;
}

juce::MemoryBlock Zip(const std::vector<Member>& members)
{
    juce::ZipFile::Builder zip;
    // The streams refer to the members' bytes without copying them, so the members must stay alive
    // until writeToStream has run. The builder owns the streams. A fixed time keeps the entries
    // independent of the clock.
    for (const auto& member : members)
        zip.addEntry(new juce::MemoryInputStream(member.second.getData(), member.second.getSize(), false), 9,
                     member.first, juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream out;
    zip.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

bundle::BUNDLE_DATA SampleBundle()
{
    bundle::BUNDLE_DATA sample;
    sample.deviceId = 16;
    sample.deviceMajor = 17;
    sample.deviceMinor = 2;
    sample.location = 12;
    sample.name = "Crunch & \"Lead\"";
    sample.file = "Crunch & Lead.syx";
    sample.data = Filled(300, 0x11);

    auto* cabA = sample.cabs.add(new bundle::BUNDLE_CAB_DATA());
    cabA->cabId = 62;
    cabA->bank = 2;
    cabA->number = 5;
    cabA->name = "My <Cab>";
    cabA->file = "cabs/My Cab.syx";
    cabA->data = Filled(2000, 0x22);

    // Copies cabA with its file name and data, so both entries stand for one archive member. The
    // shared flag marks this one as the later user.
    auto* cabB = sample.cabs.add(new bundle::BUNDLE_CAB_DATA(*cabA));
    cabB->channel = 1;
    cabB->shared = true;

    // Has neither file nor data, so the map and the archive leave it out: three cabs here become
    // two after a round trip.
    auto* factory = sample.cabs.add(new bundle::BUNDLE_CAB_DATA());
    factory->cabId = 195;
    factory->bank = 0;
    factory->number = 7;
    factory->name = "Factory";

    auto* nam = sample.nams.add(new bundle::BUNDLE_NAM_DATA());
    nam->namId = 206;
    nam->slot = 3;
    nam->name = "Plexi";
    nam->file = "nam/Plexi.syx";
    nam->data = Filled(5000, 0x33);
    return sample;
}
}
