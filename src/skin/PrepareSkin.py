#!/usr/bin/env python3
"""Turns a skin folder (without its tools/ folder) plus fonts under "Fonts/" into one prepared skin file.

The program reads the file where it lies in memory: the description "__components.xml" comes as a table of
elements and attributes, so nothing is parsed at start-up, and every other file of the folder is one stored
member, so nothing is unpacked. The layout is the one src/skin/PreparedSkinFormat.h describes; all numbers are
little-endian 32-bit words.

Usage: PrepareSkin.py SKIN_DIR OUTPUT [FONT...]
       PrepareSkin.py --self-test   (refuses each description it cannot carry unchanged, carries the others)
"""

import os
import re
import struct
import sys
import tempfile
import xml.parsers.expat

MAGIC = b"CVSK"
VERSION = 1
DESCRIPTION = "__components.xml"
HEADER_WORDS = 11


class SkinError(Exception):
    pass


class Strings:
    """Every distinct text once; elements, attributes and members refer to texts by index."""

    def __init__(self):
        self.index = {}
        self.texts = []

    def add(self, text):
        if text not in self.index:
            self.index[text] = len(self.texts)
            self.texts.append(text.encode("utf-8"))
        return self.index[text]


def read_description(path, strings):
    """The description's elements in document order (tag, first attribute, attribute count, child count) and
    its attributes (name, value), as the program's XML reader would read them."""
    with open(path, "rb") as f:
        raw = f.read()
    # An XML parser turns tabs and line breaks inside attribute values into spaces, the program's reader keeps
    # them: refuse them rather than carry a value that differs.
    if re.search(rb'=\s*"[^"]*[\t\r\n][^"]*"', raw) or re.search(rb"=\s*'[^']*[\t\r\n][^']*'", raw):
        raise SkinError(f"{path}: an attribute value spans lines or holds a tab; write &#10; or &#9; instead")

    elements = []
    attributes = []
    open_elements = []

    def start(tag, attrs):
        if open_elements:
            elements[open_elements[-1]][3] += 1
        elements.append([strings.add(tag), len(attributes), len(attrs) // 2, 0])
        for i in range(0, len(attrs), 2):
            attributes.append((strings.add(attrs[i]), strings.add(attrs[i + 1])))
        open_elements.append(len(elements) - 1)

    def end(_tag):
        open_elements.pop()

    def text(data):
        if data.strip():
            raise SkinError(f"{path}: text between elements is not carried: {data.strip()[:40]!r}")

    parser = xml.parsers.expat.ParserCreate("UTF-8")
    parser.ordered_attributes = True
    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = text
    try:
        parser.Parse(raw, True)
    except xml.parsers.expat.ExpatError as error:
        raise SkinError(f"{path}: {error}") from error
    return elements, attributes


def member_files(skin_dir, fonts):
    """(member name, file path) of every file the skin carries, in name order."""
    members = {}
    for folder, subfolders, files in os.walk(skin_dir):
        relative = os.path.relpath(folder, skin_dir)
        if relative == ".":
            subfolders[:] = [name for name in subfolders if name != "tools"]
        for name in files:
            member = name if relative == "." else relative.replace(os.sep, "/") + "/" + name
            if member != DESCRIPTION:
                members[member] = os.path.join(folder, name)
    for font in fonts:
        members["Fonts/" + os.path.basename(font)] = font
    return sorted(members.items())


def align(size):
    return (size + 3) & ~3


def prepare(skin_dir, fonts):
    strings = Strings()
    elements, attributes = read_description(os.path.join(skin_dir, DESCRIPTION), strings)
    if not elements:
        raise SkinError(f"{skin_dir}: the description holds no element")
    members = [(strings.add(name), path) for name, path in member_files(skin_dir, fonts)]

    strings_at = HEADER_WORDS * 4
    elements_at = strings_at + len(strings.texts) * 8
    attributes_at = elements_at + len(elements) * 16
    members_at = attributes_at + len(attributes) * 8
    data_at = members_at + len(members) * 12

    text_records, text_bytes, offset = [], bytearray(), data_at
    for text in strings.texts:
        text_records.append(struct.pack("<2I", offset + len(text_bytes), len(text)))
        text_bytes += text
    offset = align(data_at + len(text_bytes))
    text_bytes += b"\0" * (offset - data_at - len(text_bytes))

    member_records, member_bytes = [], bytearray()
    for name, path in members:
        with open(path, "rb") as f:
            content = f.read()
        member_records.append(struct.pack("<3I", name, offset + len(member_bytes), len(content)))
        member_bytes += content + b"\0" * (align(len(content)) - len(content))

    total = offset + len(member_bytes)
    header = MAGIC + struct.pack("<10I", VERSION, total, len(strings.texts), strings_at, len(elements), elements_at,
                                 len(attributes), attributes_at, len(members), members_at)
    body = b"".join(text_records)
    body += b"".join(struct.pack("<4I", *element) for element in elements)
    body += b"".join(struct.pack("<2I", *attribute) for attribute in attributes)
    body += b"".join(member_records)
    prepared = header + body + bytes(text_bytes) + bytes(member_bytes)
    assert len(prepared) == total
    return prepared


def read_back(prepared):
    """The tables of a prepared skin: (texts, elements, attributes, members by name)."""
    words = struct.unpack_from("<10I", prepared, 4)

    def table(count, offset, record):
        return struct.iter_unpack(record, prepared[offset:offset + count * struct.calcsize(record)])

    texts = [prepared[o:o + n].decode("utf-8") for o, n in table(words[2], words[3], "<2I")]
    elements = list(table(words[4], words[5], "<4I"))
    attributes = [(texts[n], texts[v]) for n, v in table(words[6], words[7], "<2I")]
    members = {texts[n]: prepared[o:o + size] for n, o, size in table(words[8], words[9], "<3I")}
    return texts, elements, attributes, members


def self_test():
    """Returns the failures: each description the program would read otherwise is refused, the others carried."""
    refused = {
        "a value across lines": b'<SKIN skin="r.zip" note="one\ntwo"/>',
        "a value with a tab": b"<SKIN skin='r.zip' note='one\ttwo'/>",
        "text between elements": b'<SKIN skin="r.zip">words</SKIN>',
        "an element left open": b'<SKIN skin="r.zip">',
        "no element": b"<?xml version='1.0'?>",
    }
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for what, description in refused.items():
            with open(os.path.join(folder, DESCRIPTION), "wb") as f:
                f.write(description)
            try:
                prepare(folder, [])
                failures.append(f"carried: {what}")
            except SkinError:
                pass

        os.makedirs(os.path.join(folder, "tools"))
        os.makedirs(os.path.join(folder, "png"))
        for name, content in (("tools/make.py", b"x"), ("png/b.png", b"bb"), ("a.svg", b"a")):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        with open(os.path.join(folder, DESCRIPTION), "wb") as f:
            f.write(b'<!-- c --><SKIN skin="r.zip" z="1" a="&amp;&#10;&lt;"><Widget/>\n<Widget b=""/></SKIN>')
        prepared = prepare(folder, [os.path.join(folder, "a.svg")])
        texts, elements, attributes, members = read_back(prepared)
        if prepared[:4] != MAGIC or struct.unpack_from("<I", prepared, 8)[0] != len(prepared):
            failures.append("header: not magic and size")
        if [(texts[e[0]], e[2], e[3]) for e in elements] != [("SKIN", 3, 2), ("Widget", 0, 0), ("Widget", 1, 0)]:
            failures.append(f"elements: {elements}")
        if attributes != [("skin", "r.zip"), ("z", "1"), ("a", "&\n<"), ("b", "")]:
            failures.append(f"attributes: {attributes}")
        if members != {"a.svg": b"a", "png/b.png": b"bb", "Fonts/a.svg": b"a"}:
            failures.append(f"members: {sorted(members)}")
    return failures


def main(argv):
    if argv[1:] == ["--self-test"]:
        failures = self_test()
        for failure in failures:
            print(failure, file=sys.stderr)
        return 1 if failures else 0
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    skin_dir, output, fonts = argv[1], argv[2], argv[3:]
    try:
        prepared = prepare(skin_dir, fonts)
    except (SkinError, OSError) as error:
        print(f"Could not prepare the skin: {error}", file=sys.stderr)
        return 1
    temporary = output + ".part"
    with open(temporary, "wb") as f:
        f.write(prepared)
    os.replace(temporary, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
