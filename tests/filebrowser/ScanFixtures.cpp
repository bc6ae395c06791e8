/*
 * Builds preset, cab, impulse-response and NAM test data in memory and lays it out as the folder
 * tree the scan tests read. The SysEx builders make an image and hand it to the program's own
 * packers, so the dumps have the form the program itself writes. Only WriteFixtureFolder touches
 * the disk; it calls the other builders and joins dumps into bank files. The scan tests expect
 * these exact names, models and channel counts, so a change here needs one there.
 */
#include "ScanFixtures.h"
#include "../ir/IrTestWav.h"
#include "../nam/NamFixtures.h"
#include "comm/wire/SysExFunction.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/PresetTranslator.h"
#include "emulator/PresetImage.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include <cstring>
#include <vector>

namespace scantest
{
juce::MemoryBlock PresetDump(uint8_t model, const char* name, bool damaged)
{
    const auto info = effects::presets::NexoModel(model);
    // Zero-filled, and 2048 bytes long for a model NexoModel does not know.
    juce::MemoryBlock image(info.has_value() ? info->imageBytes : 2048, true);
    if (model == comm::MODEL_KESTREL)
    {
        // A whole image, checksum and coded body included, as a Kestrel saves it: the device takes it back.
        emulator::PresetContent content;
        content.name = name;
        auto words = emulator::BuildPresetImage(content);
        // Changed after the image is built, so the rest of the image no longer agrees with this
        // word. The flag is read for this model only.
        if (damaged)
            words[2] ^= 0x5A5A;
        image.setSize(words.size() * 2, true);
        for (size_t i = 0; i < words.size(); ++i)
            effects::presets::WriteWord(image, i, words[i]);
    }
    else
    {
        auto* bytes = static_cast<uint8_t*>(image.getData());
        bytes[2] = 0x55;
        bytes[3] = 0xAA;
        // At most 31 characters go to bytes 8 to 38; byte 39 stays zero from the fill, so the name
        // is always terminated.
        std::strncpy(reinterpret_cast<char*>(bytes + 8), name, 31);
    }
    effects::presets::PresetTranslator writer;
    writer.SetResultImage(image, model);
    juce::MemoryBlock dump;
    writer.WriteSysEx(dump);
    return dump;
}

juce::MemoryBlock CabDump(uint8_t model, const char* name, bool lumen)
{
    // The body is nonzero throughout; only the 64 header bytes are cleared, before the name and
    // marker go in.
    std::vector<uint32_t> words(lumen ? ir::kLumenImageWords : ir::kStandardImageWords, 0x01000000u);
    auto* header = reinterpret_cast<uint8_t*>(words.data());
    std::memset(header, 0, 64);
    // An empty name makes an empty slot, marked by a first word of all ones, which the scan lists
    // as "EMPTY".
    if (*name == 0)
        words[0] = 0xFFFFFFFFu;
    else
        ir::SetCabIrName(header, name);
    // Byte 31 tells the two cab kinds apart. It lies outside the first word, so an empty slot
    // carries it too.
    header[31] = lumen ? ir::MARKER_LUMEN : ir::MARKER_STANDARD;
    juce::MemoryBlock out;
    if (lumen)
        ir::PackCabSysexHeader(words.data(), words.size() * 4, model, 6, 3, out);
    else
    {
        comm::FirmwareVersionInfo firmware;
        firmware.model = model;
        firmware.major = 20;
        const uint16_t info[5] = { 0, 100, 28, 0, 512 };
        ir::PackCabSysexData(words.data(), words.size() * 4, 2, 5, firmware, info, out);
    }
    return out;
}

juce::MemoryBlock IrFile(const char* name, bool lumen)
{
    // 324 bytes: 64 for the name, 4 for the resolution and 256 left at zero.
    juce::MemoryBlock file(64 + 4 + 4 * 64, true);
    auto* bytes = static_cast<uint8_t*>(file.getData());
    std::strncpy(reinterpret_cast<char*>(bytes), name, 63);
    // The only difference between the two kinds of ".ir" file: the scan lists 0x800 as kind 4 and
    // 0x10000 as kind 5.
    const uint32_t resolution = lumen ? 0x10000u : 0x800u;
    std::memcpy(bytes + 64, &resolution, 4);
    return file;
}

juce::String NamText(const juce::String& name)
{
    auto document = namtest::StandardA2();
    // The name goes into the JSON as it is, so it must hold no quotes or backslashes. An empty one
    // leaves the key out altogether, while the levels are written either way.
    document.metadata =
        (name.isEmpty() ? juce::String() : "\"name\": \"" + name + "\", ") + "\"loudness\": -18.5, \"gain\": 0.6";
    return document.ToJson();
}

juce::MemoryBlock NamSyx(const juce::String& name, int slot)
{
    // The model is read from the same JSON text a ".nam" fixture holds and then packed for the
    // given slot.
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint32 code = 0;
    LUM_NAM::ReadNamA2Model(NamText(name), *model, &code);
    juce::MemoryBlock out;
    LUM_NAM::PackNamModelBlock(*model, 1, slot, 16, out);
    return out;
}

void WriteFixtureFolder(const juce::File& folder)
{
    const auto write = [&](const juce::String& path, const juce::MemoryBlock& bytes) {
        const auto file = folder.getChildFile(path);
        // The folder must exist before the file can be written, and the paths here name
        // sub-folders not yet made.
        file.getParentDirectory().createDirectory();
        file.replaceWithData(bytes.getData(), bytes.getSize());
    };
    // A bank file is just its dumps one after another, with nothing between them.
    const auto joined = [](std::initializer_list<juce::MemoryBlock> parts) {
        juce::MemoryBlock out;
        for (const auto& part : parts)
            out.append(part.getData(), part.getSize());
        return out;
    };
    write("presets/clean16.syx", PresetDump(16, "Clean"));
    write("presets/lead17.syx", PresetDump(17, "Lead"));
    write("presets/old3.syx", PresetDump(3, "Old"));
    write("presets/bank16.syx", joined({ PresetDump(16, "B1"), PresetDump(16, "B2"), PresetDump(16, "B3") }));
    write("presets/sub/deep16.syx", PresetDump(16, "Deep"));

    write("cabs/std.syx", CabDump(16, "Std Cab", false));
    write("cabs/lumen.syx", CabDump(16, "Lumen Cab", true));
    write("cabs/cabbank.syx", joined({ CabDump(16, "Bank Cab", false), CabDump(16, "", false) }));
    // The spaces at the end test trimming: the scan is expected to list "Std IR".
    write("cabs/std.ir", IrFile("Std IR  ", false));
    write("cabs/lumen.ir", IrFile("Lumen IR", true));
    // The list's entry 0 is a filler, so the channel count indexes it directly: 2 gives
    // cabs/stereo.wav. Each channel holds the same ramp, from 0 to 63/128.
    for (const int channels : { 1, 2, 3 })
        irtest::WriteWav(folder.getChildFile(
                             juce::StringArray { "", "cabs/mono.wav", "cabs/stereo.wav", "cabs/three.wav" }[channels]),
                         48000.0, channels, 64, [](int, int i) { return (float) i / 128.0f; });

    // Needed because the ".nam" files are written directly and not through the helper that makes
    // folders.
    folder.getChildFile("nam").createDirectory();
    folder.getChildFile("nam/model.nam").replaceWithText(NamText("Fixture Amp"));
    folder.getChildFile("nam/unnamed.nam").replaceWithText(NamText({}));
    folder.getChildFile("nam/lstm.nam").replaceWithText("{\"architecture\": \"LSTM\", \"weights\": [0.5]}");
    write("nam/one.syx", NamSyx("Solo", 0));
    // The second model has no name, so the scan has to take one from the file.
    write("nam/nambank.syx", joined({ NamSyx("First", 0), NamSyx({}, 1) }));
}
}
