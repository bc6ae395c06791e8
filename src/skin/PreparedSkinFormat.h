#pragma once
#include <cstddef>
#include <cstdint>

namespace skin
{
// The prepared skin that src/skin/PrepareSkin.py writes at build time: the skin description as tables, read
// without parsing, and every other file of the skin as a stored member, read where it lies.
// All numbers are little-endian 32-bit words; every offset counts from the first byte of the skin.
//
//   header      magic "CVSK", version, total size, then (count, offset) of each table:
//               texts, elements, attributes, members
//   texts       (offset, length) of each UTF-8 text, without terminating zero
//   elements    (tag text, first attribute, attribute count, child count) in document order: an element's
//               children follow it, each with its own children, before its next sibling
//   attributes  (name text, value text), an element's attributes in a row in their document order
//   members     (name text, offset, size) in name order
namespace prepared
{
constexpr char kMagic[4] = { 'C', 'V', 'S', 'K' };
constexpr uint32_t kVersion = 1;

enum HeaderWord : size_t
{
    kVersionWord = 1,
    kTotalSizeWord,
    kTextCountWord,
    kTextOffsetWord,
    kElementCountWord,
    kElementOffsetWord,
    kAttributeCountWord,
    kAttributeOffsetWord,
    kMemberCountWord,
    kMemberOffsetWord,
    kHeaderWords
};

constexpr size_t kHeaderBytes = kHeaderWords * 4;
constexpr size_t kTextRecordWords = 2;
constexpr size_t kElementRecordWords = 4;
constexpr size_t kAttributeRecordWords = 2;
constexpr size_t kMemberRecordWords = 3;
}
}
