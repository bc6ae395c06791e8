/*
 * Checks a prepared skin's tables once and then reads them in place, without copying the bytes.
 * The constructor runs the checks in a fixed order, each relying on the ones before it, and stores
 * the outcome in m_valid. The raw readers Word, RecordWord and TextAt test no bounds, so the
 * public readers ask m_valid first. WalkElements serves twice: it proves the shape of the element
 * table during the checks, and it gives each element its parent when BuildDescription makes the
 * tree.
 */
#include "skin/PreparedSkin.h"
#include "app/GuardedXml.h"
#include "app/Utf8Text.h"
#include "skin/ArchiveMember.h"
#include "skin/PreparedSkinFormat.h"

namespace skin
{
using namespace prepared;

namespace
{
// Where the header keeps a table's record count and byte offset, as word indexes, and how many
// words one of its records takes.
struct Table
{
    HeaderWord count;
    HeaderWord offset;
    size_t recordWords;
};

// CheckTables runs over these rows; a table left out here would be read without its bounds having
// been checked.
constexpr Table kTables[] = { { kTextCountWord, kTextOffsetWord, kTextRecordWords },
                              { kElementCountWord, kElementOffsetWord, kElementRecordWords },
                              { kAttributeCountWord, kAttributeOffsetWord, kAttributeRecordWords },
                              { kMemberCountWord, kMemberOffsetWord, kMemberRecordWords } };

// Element record words.
enum ElementWord : size_t
{
    kTag,
    kFirstAttribute,
    kAttributeCount,
    kChildCount
};
}

PreparedSkin::PreparedSkin(const void* data, size_t size) : m_bytes(static_cast<const juce::uint8*>(data)), m_size(size)
{
    // The order matters: the magic test turns away null, CheckTables proves that records can be
    // read, and CheckTexts that texts can be, which CheckElements needs for its names. The first
    // failure stops the rest.
    m_valid = StartsLikePreparedSkin(data, size) && CheckTables() && CheckTexts() && CheckElements() && CheckMembers();
}

bool PreparedSkin::StartsLikePreparedSkin(const void* data, size_t size)
{
    return data != nullptr && size >= sizeof(kMagic) && std::memcmp(data, kMagic, sizeof(kMagic)) == 0;
}

// The offset is in bytes and is not tested: callers stay inside what CheckTables has accepted.
juce::uint32 PreparedSkin::Word(size_t offset) const
{
    return juce::ByteOrder::littleEndianInt(m_bytes + offset);
}

// tableWord names the header word that holds the table's offset, not its count. For word 1 of text
// record 3, with 2 words a record, the address is the table's offset + (3 * 2 + 1) * 4, so 28
// bytes into the table.
juce::uint32 PreparedSkin::RecordWord(size_t tableWord, size_t recordWords, juce::uint32 index, size_t word) const
{
    return Word(Word(tableWord * 4) + ((size_t) index * recordWords + word) * 4);
}

// The text has no terminating zero, so data is of use only together with length.
PreparedSkin::Text PreparedSkin::TextAt(juce::uint32 index) const
{
    const auto offset = RecordWord(kTextOffsetWord, kTextRecordWords, index, 0);
    return { reinterpret_cast<const char*>(m_bytes + offset),
             (size_t) RecordWord(kTextOffsetWord, kTextRecordWords, index, 1) };
}

juce::String PreparedSkin::StringAt(juce::uint32 index) const
{
    const auto text = TextAt(index);
    return juce::String::fromUTF8(text.data, (int) text.length);
}

bool PreparedSkin::CheckTables() const
{
    // The size test comes first because Word reads the header, which is 11 words or 44 bytes long.
    if (m_size < kHeaderBytes || Word(kVersionWord * 4) != kVersion || Word(kTotalSizeWord * 4) != m_size)
        return false;
    for (const auto& table : kTables)
    {
        const auto offset = (juce::uint64) Word(table.offset * 4);
        // 64-bit arithmetic keeps a large count from wrapping: 268435456 element records of 16
        // bytes are 4294967296 bytes, which would be 0 in 32 bits and seem to fit.
        const auto bytes = (juce::uint64) Word(table.count * 4) * table.recordWords * 4;
        // An empty table too must give an offset behind the header and within the skin.
        if (offset < kHeaderBytes || offset + bytes > m_size)
            return false;
    }
    // There must be a root: BuildDescription takes the first element and counts down from elements
    // - 1.
    return Word(kElementCountWord * 4) > 0;
}

bool PreparedSkin::CheckTexts() const
{
    const auto count = Word(kTextCountWord * 4);
    for (juce::uint32 index = 0; index < count; ++index)
    {
        const auto offset = (juce::uint64) RecordWord(kTextOffsetWord, kTextRecordWords, index, 0);
        const auto length = (juce::uint64) RecordWord(kTextOffsetWord, kTextRecordWords, index, 1);
        // The range is tested before the text is looked at, so the text test reads only bytes of
        // the skin.
        if (offset + length > m_size || !app::PassesTextDoorUnchanged(m_bytes + offset, (size_t) length))
            return false;
    }
    return true;
}

bool PreparedSkin::CheckElements() const
{
    const auto texts = Word(kTextCountWord * 4);
    // Widened to 64 bits so that first + count below cannot wrap before it is compared.
    const auto attributes = (juce::uint64) Word(kAttributeCountWord * 4);
    // Tag and attribute names are checked once per text: 0 not yet, 1 a name, 2 no name.
    std::vector<juce::uint8> nameChecks(texts, 0);
    auto isName = [&](juce::uint32 index) {
        // Comes before the cache is touched, which has one entry per text.
        if (index >= texts)
            return false;
        if (nameChecks[index] == 0)
        {
            const auto text = TextAt(index);
            nameChecks[index] = text.length > 0
                                        && juce::XmlElement::isValidXmlName(
                                            juce::StringRef(juce::String::fromUTF8(text.data, (int) text.length)))
                                    ? 1
                                    : 2;
        }
        return nameChecks[index] == 1;
    };

    return WalkElements([&](juce::uint32 index, juce::uint32) {
        auto word = [&](ElementWord w) { return RecordWord(kElementOffsetWord, kElementRecordWords, index, w); };
        const auto first = (juce::uint64) word(kFirstAttribute);
        const auto count = (juce::uint64) word(kAttributeCount);
        // With first 5 and count 3 the element owns attribute records 5, 6 and 7, so the table
        // must hold at least 8.
        if (!isName(word(kTag)) || first + count > attributes)
            return false;
        // An attribute's name must be a valid XML name; its value may be any text in the table, an
        // empty one included.
        for (auto attribute = (juce::uint32) first; attribute < first + count; ++attribute)
            if (!isName(RecordWord(kAttributeOffsetWord, kAttributeRecordWords, attribute, 0))
                || RecordWord(kAttributeOffsetWord, kAttributeRecordWords, attribute, 1) >= texts)
                return false;
        return true;
    });
}

// Children still to come of each open element, the root's first: the table must close every element it opens,
// and open none after the root is closed.
bool PreparedSkin::WalkElements(const std::function<bool(juce::uint32, juce::uint32)>& visit) const
{
    const auto elements = Word(kElementCountWord * 4);
    // A stack of the path from the root to the current element. Child counts 2, 0, 1, 0 give a
    // root with children 1 and 2, and element 3 inside 2.
    std::vector<std::pair<juce::uint32, juce::uint32>> open; // element, children still to come
    for (juce::uint32 index = 0; index < elements; ++index)
    {
        // Only finished elements on top are closed. One whose last child is still open has 0 to
        // come as well, but stays below that child until it is closed.
        while (!open.empty() && open.back().second == 0)
            open.pop_back();
        // The stack must be empty at element 0 and at no other; empty later on means a second
        // root.
        if (open.empty() != (index == 0))
            return false;
        const auto parent = open.empty() ? 0 : open.back().first;
        if (!open.empty())
            --open.back().second;
        // A child count is taken as it stands here; one too large for the table leaves children to
        // come and fails the final test.
        open.emplace_back(index, RecordWord(kElementOffsetWord, kElementRecordWords, index, kChildCount));
        // The depth limit also bounds the tree that BuildDescription makes. The visit comes after
        // the element is opened and before its children.
        if (open.size() > (size_t) app::kMaxXmlDepth || !visit(index, parent))
            return false;
    }
    return std::all_of(open.begin(), open.end(), [](const auto& element) { return element.second == 0; });
}

bool PreparedSkin::CheckMembers() const
{
    const auto texts = Word(kTextCountWord * 4);
    const auto count = Word(kMemberCountWord * 4);
    for (juce::uint32 index = 0; index < count; ++index)
    {
        const auto name = RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 0);
        const auto offset = (juce::uint64) RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 1);
        const auto size = (juce::uint64) RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 2);
        // The sum is 64-bit, so an offset near the 32-bit limit cannot wrap to a small end. The
        // name needs only a valid index, its text having passed CheckTexts.
        if (name >= texts || offset + size > m_size || size > kMaxSkinMemberBytes)
            return false;
    }
    return true;
}

std::unique_ptr<juce::XmlElement> PreparedSkin::BuildDescription() const
{
    if (!m_valid)
        return nullptr;
    const auto texts = Word(kTextCountWord * 4);
    const auto elements = Word(kElementCountWord * 4);

    // Each text becomes one string, each name one identifier, shared by every element that uses it.
    std::vector<juce::String> strings(texts);
    // Marks texts already converted, since an empty string in the list could also be a converted
    // empty text.
    std::vector<bool> made(texts, false);
    std::vector<juce::Identifier> names(texts);
    // Both helpers return references into vectors that are sized beforehand and never grow, so the
    // references hold while an element is built.
    auto string = [&](juce::uint32 index) -> const juce::String& {
        if (!made[index])
        {
            strings[index] = StringAt(index);
            made[index] = true;
        }
        return strings[index];
    };
    auto name = [&](juce::uint32 index) -> const juce::Identifier& {
        if (names[index].isNull())
            names[index] = juce::Identifier(string(index));
        return names[index];
    };

    std::vector<std::unique_ptr<juce::XmlElement>> tree(elements);
    std::vector<juce::uint32> parents(elements, 0);
    // The result can be ignored: the constructor has walked the same table with success. Elements
    // are only made here and linked afterwards.
    WalkElements([&](juce::uint32 index, juce::uint32 parent) {
        auto word = [&](ElementWord w) { return RecordWord(kElementOffsetWord, kElementRecordWords, index, w); };
        auto element = std::make_unique<juce::XmlElement>(name(word(kTag)));
        const auto first = word(kFirstAttribute);
        // When an element repeats an attribute name, setAttribute replaces the value, so the last
        // one counts.
        for (auto attribute = first; attribute < first + word(kAttributeCount); ++attribute)
            element->setAttribute(name(RecordWord(kAttributeOffsetWord, kAttributeRecordWords, attribute, 0)),
                                  string(RecordWord(kAttributeOffsetWord, kAttributeRecordWords, attribute, 1)));
        tree[index] = std::move(element);
        parents[index] = parent;
        return true;
    });
    // From the last element back, each goes in front of its parent's children: siblings end up in table order.
    for (auto index = elements - 1; index > 0; --index)
        tree[parents[index]]->prependChildElement(tree[index].release());
    return std::move(tree.front());
}

// Names are copied into strings, but data points into the skin's own bytes and lasts only as long
// as they do.
std::vector<PreparedSkin::Member> PreparedSkin::GetMembers() const
{
    std::vector<Member> members;
    if (!m_valid)
        return members;
    const auto count = Word(kMemberCountWord * 4);
    members.reserve(count);
    for (juce::uint32 index = 0; index < count; ++index)
        members.push_back({ StringAt(RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 0)),
                            m_bytes + RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 1),
                            (size_t) RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 2) });
    return members;
}

// Compares UTF-8 bytes, so case counts, and the first match wins. On false, data and size keep
// what the caller put there.
bool PreparedSkin::FindMember(const juce::String& name, const void*& data, size_t& size) const
{
    if (!m_valid)
        return false;
    const auto* wanted = name.toRawUTF8();
    const auto wantedLength = std::strlen(wanted);
    const auto count = Word(kMemberCountWord * 4);
    // A plain scan, because CheckMembers does not test that the names are in order.
    for (juce::uint32 index = 0; index < count; ++index)
    {
        const auto text = TextAt(RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 0));
        if (text.length != wantedLength || std::memcmp(text.data, wanted, wantedLength) != 0)
            continue;
        data = m_bytes + RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 1);
        size = RecordWord(kMemberOffsetWord, kMemberRecordWords, index, 2);
        return true;
    }
    return false;
}
}
