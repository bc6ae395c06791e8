#!/usr/bin/env python3
"""Writes src/effects/EffectTypeTables.cpp and src/effects/ParamNameTables.cpp from the data beside this script.

Run it after editing block_types.csv, effect_types.csv or param_names.txt; --check only reports whether the
committed files match their data (exit status 1 when they do not).
"""
import csv
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
EFFECTS = HERE.parent
MAP_LINE_LIMIT = 110


def data_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]


def effect_type_tables():
    out = [
        "// Generated from the block-type table; do not edit by hand.",
        '#include "effects/EffectTypes.h"',
        "",
        "namespace effects",
        "{",
        "const BLOCK_TYPE_INFO BlockTypeTable[kBlockTypeCount + 1] = {",
        "    // type, max instances, channels, parameters, type, bypass mode, bypass, mix, global mix, name",
    ]
    for row in csv.reader(data_lines(HERE / "block_types.csv")):
        name = f'"{row[9]}"' if row[9] else "nullptr"
        out.append("    {" + ", ".join(row[:9] + [name]) + "},")
    out += ["    {-1, 0, 0, 0, -1, -1, -1, -1, -1, nullptr},", "};", ""]

    out.append("const EFFECT_TYPE_PAIR EffectTypeMap[kEffectTypePairCount + 1] = {")
    line = "   "
    for effect_id, block_type in csv.reader(data_lines(HERE / "effect_types.csv")):
        item = f" {{{block_type}, {effect_id}}},"
        if len(line) + len(item) > MAP_LINE_LIMIT:
            out.append(line)
            line = "   "
        line += item
    out += [line, "    {kEffectTypeMapEnd, 0},", "};", "}"]
    return "\n".join(out) + "\n"


def param_name_tables():
    tables = []
    for line in data_lines(HERE / "param_names.txt"):
        if line.startswith("["):
            name, block_types = line[1:].split("]")
            tables.append((name, [int(t) for t in block_types.split()], []))
        else:
            param_id, param_name = line.split(" ", 1)
            tables[-1][2].append((int(param_id), param_name))

    out = [
        "// Generated from the parameter name lists; do not edit by hand.",
        '#include "effects/ParamNameTables.h"',
        "",
        "namespace effects",
        "{",
        "namespace",
        "{",
    ]
    for name, _, entries in tables:
        out.append(f"const ParamNameEntry {name}[] = {{")
        out += [f'    {{{param_id}, "{param_name}"}},' for param_id, param_name in entries]
        out += ["    {kParamNameTableEnd, nullptr},", "};", ""]
    out += [
        "}",
        "",
        "const ParamNameEntry* ParamNameTableForBlockType(int blockType)",
        "{",
        "    switch (blockType)",
        "    {",
    ]
    for name, block_types, _ in sorted(tables, key=lambda table: table[1][0]):
        out += [f"        case {block_type}:" for block_type in block_types]
        out.append(f"            return {name};")
    out += ["        default:", "            return nullptr;", "    }", "}", "}"]
    return "\n".join(out) + "\n"


def main():
    check = sys.argv[1:] == ["--check"]
    stale = []
    for file_name, text in (("EffectTypeTables.cpp", effect_type_tables()), ("ParamNameTables.cpp", param_name_tables())):
        target = EFFECTS / file_name
        if check:
            if target.read_text(encoding="utf-8") != text:
                stale.append(file_name)
        else:
            target.write_text(text, encoding="utf-8")
    for file_name in stale:
        print(f"{file_name} does not match its data; run {Path(__file__).name}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
