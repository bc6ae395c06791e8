#!/usr/bin/env python3
"""Fails when a source under src/ writes a bare device number where the device's vocabulary has a name.

The names come from src/effects/tables/generate_tables.py (block types and the blocks' effect ids in
src/comm/wire/BlockTypeIds.h, the status word's codes in src/app/OperationStatusCodes.h) and from the one
table of command ids, src/comm/wire/CommandIds.h. What is found:

  - a block type compared with a number, or a number as a case label of a switch over a block type;
  - a status code as a case label of a switch over a status, or as a tracked code of EdgeOfStatus;
  - a command id compared with a number, or passed as a number to SendFixedCommand, BuildCommand or SameId;
  - a local constant that names a block type, a status code, an effect id or a device command id (below 1000;
    the application's menu command ids start at 1000) by its number; counts, limits, periods, sizes and
    out-of-range markers are not ids and are left alone.

Comparing a block type with 0 by < or >= checks that it is not negative, and is left alone.

Allow list: the files that hold the numbers, which are the vocabulary itself.
  src/comm/wire/BlockTypeIds.h, src/app/OperationStatusCodes.h   generated names
  src/effects/EffectTypeTables.cpp, src/effects/ParamNameTables.cpp  generated tables
  src/comm/wire/CommandIds.h                                     the table of command ids
  src/emulator/                                                  the emulated device, which keeps its own tables
                                                                 as the device does
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ALLOWED_FILES = {
    "src/comm/wire/BlockTypeIds.h",
    "src/app/OperationStatusCodes.h",
    "src/effects/EffectTypeTables.cpp",
    "src/effects/ParamNameTables.cpp",
    "src/comm/wire/CommandIds.h",
}
ALLOWED_FOLDERS = ("src/emulator/",)

BLOCK_TYPE = r"\b\w*[Bb]lock_?[Tt]ype\w*(?:\(\))?"
BLOCK_TYPE_COMPARED = re.compile(BLOCK_TYPE + r"\s*(==|!=|<=|>=|<|>)\s*(\d+)\b(?!\.)")
COMMAND_COMPARED = re.compile(r"\bcommandId\s*(==|!=|<=|>=|<|>)\s*(\d+)\b")
COMMAND_CALL = re.compile(r"\b(SendFixedCommand|BuildCommand|SameId)\(\s*\d+")
TRACKED_STATUS = re.compile(r"\bEdgeOfStatus\([^;]*\{\s*\d+")
SWITCH = re.compile(r"\bswitch\s*\((.*)\)\s*\{?\s*$")
CASE_NUMBER = re.compile(r"\bcase\s+\d+\s*:")
LOCAL_CONSTANT = re.compile(
    r"\bconstexpr\s+[\w:]+\s+(k\w*BlockType\w*|kStatus\w*|k\w*EffectId\w*|kCommand\w*|k\w*Command)\s*=\s*(\d+)\s*;"
)
COUNT_OR_LIMIT = re.compile(r"(Count|Limit|Period|Size|OutOfRange)$")
SWITCH_SUBJECTS = (("block type", re.compile(r"[Bb]lock_?[Tt]ype")), ("status", re.compile(r"[Ss]tatus")))


def strip_comment(line):
    return line.split("//", 1)[0]


def switch_findings(lines):
    """(line number, message) of numeric case labels in switches over a block type or a status."""
    findings = []
    stack = []  # (kind or None, brace depth of the switch body)
    depth = 0
    pending = None
    for number, raw in enumerate(lines, 1):
        line = strip_comment(raw)
        match = SWITCH.search(line.strip())
        if match:
            pending = next((kind for kind, pattern in SWITCH_SUBJECTS if pattern.search(match.group(1))), None)
            pending = (pending,)
        for char in line:
            if char == "{":
                depth += 1
                if pending is not None:
                    stack.append((pending[0], depth))
                    pending = None
            elif char == "}":
                if stack and stack[-1][1] == depth:
                    stack.pop()
                depth -= 1
        if stack and stack[-1][0] and CASE_NUMBER.search(line):
            findings.append((number, f"a {stack[-1][0]} as a number in a case label"))
    return findings


def line_findings(line):
    code = strip_comment(line)
    found = []
    for match in BLOCK_TYPE_COMPARED.finditer(code):
        if match.group(2) == "0" and match.group(1) in ("<", ">="):
            continue
        found.append("a block type compared with a number")
    if any(match.group(2) != "0" for match in COMMAND_COMPARED.finditer(code)):
        found.append("a command id compared with a number")
    if COMMAND_CALL.search(code):
        found.append("a command id as a number")
    if TRACKED_STATUS.search(code):
        found.append("a status code as a number")
    match = LOCAL_CONSTANT.search(code)
    if match and not COUNT_OR_LIMIT.search(match.group(1)) and not (
        "Command" in match.group(1) and int(match.group(2)) >= 1000
    ):
        found.append(f"a local number for {match.group(1)}")
    return found


def main():
    files = subprocess.run(
        ["git", "ls-files", "--", "src/*.cpp", "src/*.h"], cwd=ROOT, check=True, capture_output=True, text=True
    ).stdout.split()
    problems = []
    for name in files:
        if name in ALLOWED_FILES or name.startswith(ALLOWED_FOLDERS):
            continue
        lines = (ROOT / name).read_text(encoding="utf-8", errors="replace").split("\n")
        for number, line in enumerate(lines, 1):
            problems += [f"{name}:{number}: {message}" for message in line_findings(line)]
        problems += [f"{name}:{number}: {message}" for number, message in switch_findings(lines)]
    if problems:
        print("check-vocabulary: bare device numbers; use the names of the generated headers or CommandIds.h:",
              file=sys.stderr)
        print("\n".join(f"  {problem}" for problem in sorted(problems)), file=sys.stderr)
        return 1
    print(f"check-vocabulary: {len(files)} files name the device's numbers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
