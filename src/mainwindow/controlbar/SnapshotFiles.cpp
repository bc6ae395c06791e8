#include "mainwindow/controlbar/SnapshotFiles.h"
#include "app/StringHelpers.h"

namespace mainwindow
{
juce::String PresetFileBase(const juce::String& presetName)
{
    return juce::File::createLegalFileName(presetName.trim()).trim();
}

bool MakeSnapshotPath(const juce::String& folder, const juce::String& presetName, juce::Time time, juce::String& path)
{
    auto base = PresetFileBase(presetName);
    if (base.isEmpty())
        base = "unnamed";
    return app::MakeTimestampedFileName(folder, base + time.formatted("_%Y%m%d_%H%M%S"), ".syx", false, path);
}

juce::File WithSyxExtension(const juce::File& chosen)
{
    if (chosen.getFileName().endsWithIgnoreCase(".syx"))
        return chosen;
    return chosen.getSiblingFile(chosen.getFileName() + ".syx");
}

juce::Result WriteSnapshotData(const juce::File& target, const juce::MemoryBlock& data)
{
    juce::String error;
    app::WriteMemoryBlockToFile(error, target.getFullPathName(), data);
    return error.isEmpty() ? juce::Result::ok() : juce::Result::fail(error);
}
}
