#pragma once
#include <juce_core/juce_core.h>

namespace t3kview
{
// One run of model downloads: the names in request order, each model's data once it arrived, the error
// lines in the order the failures came, and how many answers are outstanding.
struct DownloadBatch
{
    explicit DownloadBatch(const juce::StringArray& modelNames);

    juce::StringArray names;
    juce::Array<juce::MemoryBlock> data;
    juce::Array<bool> done;
    juce::StringArray errors;
    int remaining = 0;

    // Records model i's answer (empty data is a failure: nothing to install); true when it was the last.
    bool Answer(int i, const juce::MemoryBlock* arrived, const juce::String& error);
    // The models that arrived, in request order.
    juce::StringArray ArrivedNames() const;
    juce::Array<juce::MemoryBlock> ArrivedData() const;
};

// What an empty download says.
constexpr const char* kEmptyFileText = "the file is empty";

// A model's file name: its name made legal and trimmed ("model" when nothing is left) with ".nam".
juce::String ModelFileName(const juce::String& modelName);

// Writes bytes over target through a temporary file beside it. Never deletes: empty bytes fail.
bool WriteModelFile(const juce::File& target, const juce::MemoryBlock& bytes);

// Where the save dialogs start: ~/Downloads when it is a folder, else the documents folder.
juce::File ModelSaveStartFolder();
}
