/*
 * Tracks a run of downloads and puts model data on disk. Replies are stored at their model's
 * index, whatever order they come in, so the names and data handed out, both filtered by the same
 * flags, stay parallel. The file helpers build on juce::File.
 */
#include "t3kview/ModelFiles.h"

namespace t3kview
{
DownloadBatch::DownloadBatch(const juce::StringArray& modelNames) : names(modelNames), remaining(modelNames.size())
{
    // One slot per name up front lets Answer set entries by index.
    for (int i = 0; i < names.size(); ++i)
    {
        data.add({});
        done.add(false);
    }
}

bool DownloadBatch::Answer(int i, const juce::MemoryBlock* arrived, const juce::String& error)
{
    jassert(juce::isPositiveAndBelow(i, names.size()));
    if (arrived != nullptr && arrived->getSize() > 0)
    {
        data.set(i, *arrived);
        done.set(i, true);
    }
    else
        errors.add("\"" + names[i] + "\": " + (arrived != nullptr ? juce::String(kEmptyFileText) : error));
    // Failures count down too, so each index must be answered exactly once.
    --remaining;
    return remaining <= 0;
}

juce::StringArray DownloadBatch::ArrivedNames() const
{
    juce::StringArray arrived;
    for (int i = 0; i < names.size(); ++i)
        if (done[i])
            arrived.add(names[i]);
    return arrived;
}

juce::Array<juce::MemoryBlock> DownloadBatch::ArrivedData() const
{
    juce::Array<juce::MemoryBlock> arrived;
    for (int i = 0; i < names.size(); ++i)
        if (done[i])
            arrived.add(data[i]);
    return arrived;
}

juce::String ModelFileName(const juce::String& modelName)
{
    // "Amp: Clean" loses its colon and becomes "Amp Clean.nam".
    auto name = juce::File::createLegalFileName(modelName).trim();
    // A name made only of illegal characters would leave the hidden file ".nam".
    if (name.isEmpty() || name == "." || name == "..")
        name = "model";
    return name + ".nam";
}

bool WriteModelFile(const juce::File& target, const juce::MemoryBlock& bytes)
{
    // replaceWithData deletes the target when given zero bytes, so empty data has to stop here.
    if (bytes.getSize() == 0)
        return false;
    return target.replaceWithData(bytes.getData(), bytes.getSize());
}

juce::File ModelSaveStartFolder()
{
    const auto downloads = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile("Downloads");
    return downloads.isDirectory() ? downloads : juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
}
}
