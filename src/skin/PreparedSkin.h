#pragma once
#include <juce_core/juce_core.h>
#include <functional>
#include <vector>

namespace skin
{
// A prepared skin (the build's form of a skin, see PreparedSkinFormat.h) read where it lies: the bytes must stay
// in place while it and the element trees and member bytes it hands out are used. Every table is checked when
// it is made; a skin that fails any check is not valid and hands out nothing.
class PreparedSkin
{
public:
    PreparedSkin(const void* data, size_t size);

    // True when the bytes begin as a prepared skin does (they may still be damaged further on).
    static bool StartsLikePreparedSkin(const void* data, size_t size);

    bool IsValid() const { return m_valid; }

    // The skin description as an element tree; null when the skin is not valid.
    std::unique_ptr<juce::XmlElement> BuildDescription() const;

    struct Member
    {
        juce::String name;
        const void* data = nullptr;
        size_t size = 0;
    };

    // Every member in stored order; none when the skin is not valid.
    std::vector<Member> GetMembers() const;

    // The bytes of the member of exactly that name; false when there is none or the skin is not valid.
    bool FindMember(const juce::String& name, const void*& data, size_t& size) const;

private:
    struct Text
    {
        const char* data;
        size_t length;
    };

    juce::uint32 Word(size_t offset) const;
    juce::uint32 RecordWord(size_t tableWord, size_t recordWords, juce::uint32 index, size_t word) const;
    Text TextAt(juce::uint32 index) const;
    juce::String StringAt(juce::uint32 index) const;
    bool CheckTables() const;
    bool CheckTexts() const;
    bool CheckElements() const;
    // Visits each element with its parent (the root with itself), in table order; false when the table's shape
    // is broken or a visit says so.
    bool WalkElements(const std::function<bool(juce::uint32 index, juce::uint32 parent)>& visit) const;
    bool CheckMembers() const;

    const juce::uint8* m_bytes;
    size_t m_size;
    bool m_valid = false;
};
}
