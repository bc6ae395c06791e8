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
    SameId or CommandIdFor, or given to a command or commandId member or variable;
  - an effect id compared with a number, given a range by numbers (InIdRange(effectId, 126, 129)), or a number
    as a case label of a switch over an effect id;
  - a local constant that names a block type, a status code, an effect or block id (also any constant named
    "...Id" whose number is an effect id's, unless its name says it is a parameter's, text's or other id), or a
    command id by its number, or a local array of effect or block ids with a number among its
    items; counts, limits, periods, sizes and out-of-range markers are not ids and are left alone;
  - an application command id (a number that src/app/AppCommandIds.h names) written as a number where a
    command id is meant: compared with a command or id variable, offset from one, as a bound of InRange, in an
    IsAnyOf list, as the first item of a table row ("{ 1108, ..."), as either bound of a range pair in a
    table of command ranges, or as a case label of a switch over an id.

Comparing a block type with 0 by < or >= checks that it is not negative, and is left alone; so is a status of
0 (the device's "no error").

--self-test checks that every form above is found in planted lines, and that the forms left alone are.

Allow list: the files that hold the numbers, which are the vocabulary itself.
  src/comm/wire/BlockTypeIds.h, src/app/OperationStatusCodes.h   generated names
  src/app/AppCommandIds.h                                        the application's command ids
  src/effects/EffectTypeTables.cpp, src/effects/ParamNameTables.cpp  generated tables
  src/effects/EffectTypes.h                                      the shunts' ids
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
    "src/effects/EffectTypes.h",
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
COMMAND_GIVEN = re.compile(r"\b(?:command|commandId)\s*(?<![=!<>])=(?!=)\s*[1-9]\d*\s*;")
ID_ARRAY = re.compile(r"\bconstexpr\b[^=;]*\b(k\w*(?:Effect|Block)\w*Ids?\w*)\s*(?:\[\])?\s*=\s*\{([^}]*)\}")
TRACKED_STATUS = re.compile(r"\bEdgeOfStatus\([^;]*\{\s*\d+")
SWITCH = re.compile(r"\bswitch\s*\((.*)\)\s*\{?\s*$")
CASE_NUMBER = re.compile(r"\bcase\s+\d+\s*:")
LOCAL_CONSTANT = re.compile(
    r"\bconstexpr\s+[\w:]+\s+(k\w*BlockType\w*|kStatus\w*|k\w*Effect\w*|k\w*BlockId\w*|kCommand\w*|k\w*Command)"
    r"\s*=\s*(\d+)\s*;"
)
LOCAL_ID_CONSTANT = re.compile(r"\bconstexpr\s+[\w:]+\s+(k\w*Id)\s*=\s*([1-9]\d*)\s*;")
# Ids of other kinds than effects, which share the effects' small numbers.
OTHER_ID_KIND = re.compile(r"(Param|Text|Unit|Step|Item|Bank|App|Setlist)Id$")
EFFECT_ID = r"\b\w*[Ee]ffect_?[Ii][Dd]\w*(?:\(\))?"
EFFECT_ID_COMPARED = re.compile(EFFECT_ID + r"\s*(==|!=|<=|>=|<|>)\s*([1-9]\d*)\b(?!\.)")
EFFECT_ID_RANGE = re.compile(r"\b\w*Range\(\s*" + EFFECT_ID + r"\s*,\s*(?:(\d+)\b|[^,()]+,\s*(\d+)\s*\))")
COUNT_OR_LIMIT = re.compile(r"(Count|Limit|Period|Size|OutOfRange|Param)$")


def app_command_numbers():
    """The numbers the application's command ids name, read from their one table."""
    text = (ROOT / "src/app/AppCommandIds.h").read_text(encoding="utf-8")
    return {int(number) for number in re.findall(r"constexpr\s+int\s+k\w+\s*=\s*(\d+)\s*;", text)}


APP_COMMANDS = app_command_numbers()


def effect_id_numbers():
    """The numbers the device's effect ids are named by: the generated ids and the first shunt's."""
    numbers = set()
    for name in ("src/comm/wire/BlockTypeIds.h", "src/effects/EffectTypes.h"):
        text = (ROOT / name).read_text(encoding="utf-8")
        numbers |= {int(n) for n in re.findall(r"constexpr[^=;]*\bk\w*(?:EffectId|ShuntId)\w*\s*=\s*(\d+)\s*;", text)}
    return numbers


EFFECT_IDS = effect_id_numbers()
COMMAND_VARIABLE = r"(?<![\w.>])(?:\w+(?:\.|->))*(?:id|Id|ID|commandId|commandID|command|cmd|itemId|menuId|result)"
APP_COMMAND_FORMS = (
    ("compared with a command id", re.compile(COMMAND_VARIABLE + r"\s*(?:==|!=|<=|>=|<|>)\s*(\d{4})\b")),
    ("as an offset from a command id", re.compile(COMMAND_VARIABLE + r"\s*[-+]\s*(\d{4})\b")),
    ("as a bound of InRange", re.compile(r"\bInRange\(\s*[^,()]+,\s*(\d{4})\b")),
    ("as a bound of InRange", re.compile(r"\bInRange\(\s*[^,()]+,[^,()]+,\s*(\d{4})\s*\)")),
    ("in an IsAnyOf list", re.compile(r"\bIsAnyOf\(\s*[^,()]+,\s*\{([^}]*)\}")),
    ("as the first item of a table row", re.compile(r"\{\s*(\d{4})\s*,\s*(?:['\"]|[A-Za-z_])")),
    ("as a bound of a range pair", re.compile(r"\{\s*(\d{4})\s*,\s*(\d{4})\s*\}")),
)
SWITCH_SUBJECTS = (
    ("a block type", re.compile(r"[Bb]lock_?[Tt]ype")),
    ("an effect id", re.compile(r"[Ee]ffect_?[Ii][Dd]")),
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
    if COMMAND_CALL.search(code) or COMMAND_GIVEN.search(code):
        found.append("a command id as a number")
    if TRACKED_STATUS.search(code):
        found.append("a status code as a number")
    match = LOCAL_CONSTANT.search(code)
    if match and not COUNT_OR_LIMIT.search(match.group(1)):
        found.append(f"a local number for {match.group(1)}")
    match = LOCAL_ID_CONSTANT.search(code)
    if match and int(match.group(2)) in EFFECT_IDS and not OTHER_ID_KIND.search(match.group(1)):
        found.append(f"a local number for the effect id {match.group(1)}")
    if any(match.group(2) != "0" for match in EFFECT_ID_COMPARED.finditer(code)):
        found.append("an effect id compared with a number")
    if EFFECT_ID_RANGE.search(code):
        found.append("an effect id range given by numbers")
    for form, pattern in APP_COMMAND_FORMS:
        for match in pattern.finditer(code):
            numbers = [int(n) for group in match.groups() for n in re.findall(r"(?<![\w.])\d{4}\b", group)]
            if any(number in APP_COMMANDS for number in numbers):
                found.append(f"an application command id {form}")
                break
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
    "constexpr uint16_t kNamPlayerId = 206;",
    "    juce::uint32 command = 9;",
    "if (cell.effectId >= 42 && cell.effectId <= 45)",
    "|| InIdRange(effectId, 182, 185) || effectId == 190;",
    "if (id == 1316 || id == 1900)",
    "if (id >= 2217 && id <= 2220) return id - 2217;",
    "return InRange(id, 1200, 1203) || InRange(id, 2000, 2004);",
    "return IsAnyOf(id, { 1316, 1400, 1401 });",
    "    { 1108, \"Rename Preset\", \"Click to rename preset\", \"\" },",
    "    { 1000, 'S', Command | Control | Shift },",
    "      { { 1000, 1005 }, { 1100, 1100 } } },",
)
PLANTED_SWITCHES = (
    ("switch (commandId)", "case 88: break;"),
    ("switch (id)", "case 1200: return true;"),
    ("switch (info.commandID)", "case 2000: break;"),
    ("switch (status)", "case 24: break;"),
    ("switch (blockType)", "case 37: break;"),
    ("switch (state.editorEffectId)", "case 201: return \"btnPerform\";"),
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
    "constexpr juce::uint32 kDuplicateNameTextId = 14;",
    "constexpr juce::uint16 kDisplayModeParamId = 7500;",
    "constexpr juce::uint32 kActiveSetlistId = 14637;",
    "if (effectId != 0 && !IsShuntBlockId(effectId))",
    "return InRange(id, app::cmd::kBlockCut, app::cmd::kBlockDelete);",
    "constexpr int kDefaultWidth = 1200;",
    "{ 1080, 12 },  { 1188, 12 },",
    "if (index >= 1024 && index < 2048)",
)


def file_problems(name, text):
    """The findings of one source file, "name:line: message" each."""
    lines = text.split("\n")
    web = name.startswith(WEB_FOLDERS)
    problems = []
    for number, line in enumerate(lines, 1):
        problems += [f"{name}:{number}: {message}" for message in line_findings(line, web)]
    problems += [f"{name}:{number}: {message}" for number, message in switch_findings(lines)]
    return problems


def planted_file_failures():
    """Every planted form is found again when all of them stand in one new file, each where it was planted."""
    lines = ["#include \"something/New.h\"", ""]
    expected = []
    for line in PLANTED:
        lines.append(line)
        expected.append(len(lines))
    for subject, label in PLANTED_SWITCHES:
        lines += [f"    {subject}", "    {", f"        {label}", "    }"]
        expected.append(len(lines) - 1)
    found = {int(problem.split(":")[1]) for problem in file_problems("src/something/New.cpp", "\n".join(lines))}
    return [f"not found in a new file: {lines[number - 1].strip()}" for number in expected if number not in found]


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
    failures += planted_file_failures()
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
        problems += file_problems(name, (ROOT / name).read_text(encoding="utf-8", errors="replace"))
    if problems:
        print("check-vocabulary: bare device numbers; use the names of the generated headers or CommandIds.h:",
              file=sys.stderr)
        print("\n".join(f"  {problem}" for problem in sorted(problems)), file=sys.stderr)
        return 1
    print(f"check-vocabulary: {len(files)} files name the device's numbers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
