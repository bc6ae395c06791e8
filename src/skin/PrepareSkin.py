#!/usr/bin/env python3
"""Turns a skin folder (without its tools/ folder) plus fonts under "Fonts/" into one prepared skin file.

The program reads the file where it lies in memory: the description "__components.xml" comes as a table of
elements and attributes, so nothing is parsed at start-up, and every other file of the folder is one stored
member, so nothing is unpacked. The layout is the one src/skin/PreparedSkinFormat.h describes; all numbers are
little-endian 32-bit words.

Usage: PrepareSkin.py SKIN_DIR OUTPUT [FONT...]
"""

import os
import re
import struct
import sys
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


def main(argv):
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
