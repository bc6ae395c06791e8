#!/usr/bin/env python3
"""Fails when a source under src/ writes a bare device number where the device's vocabulary has a name.

The names come from src/effects/tables/generate_tables.py (block types and the blocks' effect ids in
src/comm/wire/BlockTypeIds.h, the status word's codes in src/app/OperationStatusCodes.h) and from the one
table of command ids, src/comm/wire/CommandIds.h. What is found:

  - a block type compared with a number, given a number by a ternary, or a number as a case label of a switch
    over a block type;
  - a status code compared with a number (a status or code other than 0, outside the web clients, whose codes
    are HTTP's), as a case label of a switch over a status, or as a tracked code of EdgeOfStatus;
  - a command id compared with a number, a number as a case label of a switch over a command or an id, or a
    number (also one branch of a ternary) passed to SendFixedCommand, SendCommand, SendRecord, BuildCommand,
    SameId or CommandIdFor;
  - a local constant that names a block type, a status code, an effect or block id, or a command id by its
    number, or a local array of effect or block ids with a number among its items; counts, limits, periods,
    sizes and out-of-range markers are not ids and are left alone. The application's command ids have their
    names in src/app/AppCommandIds.h.

Comparing a block type with 0 by < or >= checks that it is not negative, and is left alone; so is a status of
0 (the device's "no error").

--self-test checks that every form above is found in planted lines, and that the forms left alone are.

Allow list: the files that hold the numbers, which are the vocabulary itself.
  src/comm/wire/BlockTypeIds.h, src/app/OperationStatusCodes.h   generated names
  src/app/AppCommandIds.h                                        the application's command ids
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
    "src/app/AppCommandIds.h",
}
ALLOWED_FOLDERS = ("src/emulator/",)
# The web clients' status codes are HTTP's.
WEB_FOLDERS = ("src/net/", "src/online/", "src/onlineui/", "src/t3k/", "src/t3kview/", "src/t3b/")

BLOCK_TYPE = r"\b\w*[Bb]lock_?[Tt]ype\w*(?:\(\))?"
BLOCK_TYPE_COMPARED = re.compile(BLOCK_TYPE + r"\s*(==|!=|<=|>=|<|>)\s*(\d+)\b(?!\.)")
BLOCK_TYPE_TERNARY = re.compile(BLOCK_TYPE + r"\s*(?<![=!<>])=(?!=)[^;]*\?\s*[^;:]*?(?<![\w.])([1-9]\d*)\b(?!\.)")
BLOCK_TYPE_TERNARY_ELSE = re.compile(BLOCK_TYPE + r"\s*(?<![=!<>])=(?!=)[^;]*\?[^;]*:\s*([1-9]\d*)\s*;")
STATUS_COMPARED = re.compile(
    r"(?<![\w.>])(?:\w+(?:\.|->))*(?:m_)?(?:(?:status|statusCode|GetStatus\(\))\s*(?:==|!=|<=|>=|<|>)|code\s*(?:==|!=))"
    r"\s*([1-9]\d*)\b(?!\.)"
)
COMMAND_COMPARED = re.compile(r"\bcommandId\s*(==|!=|<=|>=|<|>)\s*(\d+)\b")
COMMAND_CALL = re.compile(
    r"\b(SendFixedCommand|SendCommand|SendRecord|BuildCommand|SameId)\(\s*(?:[^,;()?]*\?\s*)?[1-9]\d*\b(?!\.)"
    r"|\b(SendFixedCommand|SendCommand|SendRecord|BuildCommand)\([^,;()?]*\?[^,;()]*:\s*[1-9]\d*\s*,"
)
COMMAND_ID_FOR = re.compile(r"\bCommandIdFor\(")
ID_ARRAY = re.compile(r"\bconstexpr\b[^=;]*\b(k\w*(?:Effect|Block)\w*Ids?\w*)\s*(?:\[\])?\s*=\s*\{([^}]*)\}")
TRACKED_STATUS = re.compile(r"\bEdgeOfStatus\([^;]*\{\s*\d+")
SWITCH = re.compile(r"\bswitch\s*\((.*)\)\s*\{?\s*$")
CASE_NUMBER = re.compile(r"\bcase\s+\d+\s*:")
LOCAL_CONSTANT = re.compile(
    r"\bconstexpr\s+[\w:]+\s+(k\w*BlockType\w*|kStatus\w*|k\w*Effect\w*|k\w*BlockId\w*|kCommand\w*|k\w*Command)"
    r"\s*=\s*(\d+)\s*;"
)
COUNT_OR_LIMIT = re.compile(r"(Count|Limit|Period|Size|OutOfRange|Param)$")
SWITCH_SUBJECTS = (
    ("a block type", re.compile(r"[Bb]lock_?[Tt]ype")),
    ("a status", re.compile(r"[Ss]tatus")),
    ("a command id", re.compile(r"[Cc]ommand")),
    ("an application command id", re.compile(r"\bid\b|\bID\b")),
)
# Over a plain id, only the application's command ids (1000 and up) are looked for.
APP_COMMAND_CASE = re.compile(r"\bcase\s+\d{4,}\s*:")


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
        case = APP_COMMAND_CASE if stack and stack[-1][0] == "an application command id" else CASE_NUMBER
        if stack and stack[-1][0] and case.search(line):
            findings.append((number, f"a case label that gives {stack[-1][0]} as a number"))
    return findings


def line_findings(line, web=False):
    code = strip_comment(line)
    found = []
    for match in BLOCK_TYPE_COMPARED.finditer(code):
        if match.group(2) == "0" and match.group(1) in ("<", ">="):
            continue
        found.append("a block type compared with a number")
    if BLOCK_TYPE_TERNARY.search(code) or BLOCK_TYPE_TERNARY_ELSE.search(code):
        found.append("a block type given as a number")
    if not web and STATUS_COMPARED.search(code):
        found.append("a status code compared with a number")
    if COMMAND_ID_FOR.search(code):
        found.append("a command id through CommandIdFor; use the CommandIdByModel of CommandIds.h")
    match = ID_ARRAY.search(code)
    if match and not COUNT_OR_LIMIT.search(match.group(1)) and re.search(r"(?<![\w.])[1-9]\d*\b(?!\.)", match.group(2)):
        found.append(f"a number among the ids of {match.group(1)}")
    if any(match.group(2) != "0" for match in COMMAND_COMPARED.finditer(code)):
        found.append("a command id compared with a number")
    if COMMAND_CALL.search(code):
        found.append("a command id as a number")
    if TRACKED_STATUS.search(code):
        found.append("a status code as a number")
    match = LOCAL_CONSTANT.search(code)
    if match and not COUNT_OR_LIMIT.search(match.group(1)):
        found.append(f"a local number for {match.group(1)}")
    return found


# Lines the checker must reject, one form each, and lines it must leave alone.
PLANTED = (
    "if (status == 24)",
    "    if (m_status != 16) return;",
    "if (record.code == 7)",
    "if (blockType == 37)",
    "const int blockType = target >= kFirstShunt ? 6 : EffectIdToBlockType(target);",
    "int blockType = known ? EffectIdToBlockType(id) : 37;",
    "SendFixedCommand(26, effect, parameter);",
    "SendCommand(CommandIdFor(m_codec.model, 26), 1, 1334, 0);",
    "if (BuildCommand(current ? 86 : 0, argument, code, 0, message))",
    "SendRecord(current ? kReadValue : 25, 1, 2, nullptr);",
    "if (commandId == 57)",
    "constexpr juce::uint16 kFootControllerEffect = 199;",
    "constexpr juce::uint16 kSetupBlockId = 1;",
    "constexpr int kManageNamCommand = 1315;",
    "constexpr std::array<uint16_t, 3> kSpecialBlockIds = { 2, 199, 201 };",
    "constexpr juce::uint16 kOutputEffectIds[] = { kEffectIdOutput1, 43, 44, 45 };",
)
PLANTED_SWITCHES = (
    ("switch (commandId)", "case 88: break;"),
    ("switch (id)", "case 1200: return true;"),
    ("switch (info.commandID)", "case 2000: break;"),
    ("switch (status)", "case 24: break;"),
    ("switch (blockType)", "case 37: break;"),
)
LEFT_ALONE = (
    "if (record.status != 0)",
    "if (blockType < 0)",
    "if (status == kStatusRefreshNamModelsEnd)",
    "const int blockType = shunt ? kBlockTypeShunt : EffectIdToBlockType(target);",
    "if (BuildCommand(current ? kResetDevice : kReadBack, argument, code, 0, message))",
    "SendCommand(kValueWithName.For(model), kEffectIdGlobal, kDeviceNameOfGlobal, 0);",
    "constexpr int kEffectPoolSize = 210;",
    "constexpr juce::uint16 kOutputEffectIds[] = { kEffectIdOutput1, kEffectIdOutput2 };",
    "constexpr float kDelayBlockScale = 0.5f;",
    "constexpr juce::uint16 kTargetEffectParam = 8;",
    "else if (code >= 2 && open[code - 2u] > 0)",
)


def self_test():
    """Every planted form is found and every form left alone is; returns the failures."""
    failures = [f"not found: {line}" for line in PLANTED if not line_findings(line)]
    failures += [f"found: {line}" for line in LEFT_ALONE if line_findings(line)]
    for subject, label in PLANTED_SWITCHES:
        if not switch_findings([f"    {subject}", "    {", f"        {label}", "    }"]):
            failures.append(f"not found: {label} in {subject}")
    if line_findings("if (status == 404)", web=True):
        failures.append("found: an HTTP status in a web client")
    if switch_findings(["    switch (id)", "    {", "        case 14: return \"SAMPLES\";", "    }"]):
        failures.append("found: a small number in a switch over a plain id")
    return failures


def main():
    if "--self-test" in sys.argv[1:]:
        failures = self_test()
        for failure in failures:
            print(f"check-vocabulary self-test: {failure}", file=sys.stderr)
        if not failures:
            print(f"check-vocabulary self-test: {len(PLANTED) + len(PLANTED_SWITCHES)} planted forms found, "
                  f"{len(LEFT_ALONE) + 1} left alone")
        return 1 if failures else 0
    files = subprocess.run(
        ["git", "ls-files", "--", "src/*.cpp", "src/*.h"], cwd=ROOT, check=True, capture_output=True, text=True
    ).stdout.split()
    problems = []
    for name in files:
        if name in ALLOWED_FILES or name.startswith(ALLOWED_FOLDERS):
            continue
        lines = (ROOT / name).read_text(encoding="utf-8", errors="replace").split("\n")
        web = name.startswith(WEB_FOLDERS)
        for number, line in enumerate(lines, 1):
            problems += [f"{name}:{number}: {message}" for message in line_findings(line, web)]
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
