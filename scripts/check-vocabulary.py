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
    IsAnyOf list, as the first item of a table row ("{ 1108, ..."), as the number of a named row
    ("{ "btnTuner", 1301 }"), as either bound of a range pair in a table of command ranges, joined to an argument
    ("(effectId << 16) | 2000u"), among the items of an array of commands (over several lines too), as the first
    argument of a command's runner (RunCommand, performCommand, invokeDirectly), or as a case label of a switch
    over an id.

Comparing a block type with 0 by < or >= checks that it is not negative, and is left alone; so is a status of
0 (the device's "no error").

  - a model byte that src/comm/wire/SysExFunction.h names (MODEL_KESTREL, MODEL_ANY, the scanner's wildcards)
    compared for equality with a model, model id or model byte (unless the line lists models it does not name
    too), or given to a local constant named "...Model";
  - a function byte (the frame's vocabulary, src/comm/wire/SysExFunction.h) written in hexadecimal where that
    vocabulary names it: compared with a function, an accessor of one or byte 5 of a message (byte 5 compared with
    any number), as a case label of a switch over a function, in a OneOf list, passed to BuildSysExMessage or
    AppendSysExMessage, or given to a local constant named "...Function".

Numbers are found however C++ writes them: decimal or hexadecimal, with or without a u, l or ull suffix. A
comparison that bounds a width (command <= 0xFFFF, blockId < 0x4000) names no id and is left alone.

--self-test checks that every form above is found in planted lines, and that the forms left alone are.
--fixture FILE checks FILE as a new source under src/: every line marked "// planted" must be reported, and no
other line.

Allow list: the files that hold the numbers, which are the vocabulary itself.
  src/comm/wire/BlockTypeIds.h, src/app/OperationStatusCodes.h   generated names
  src/app/AppCommandIds.h                                        the application's command ids
  src/effects/EffectTypeTables.cpp, src/effects/ParamNameTables.cpp  generated tables
  src/effects/EffectTypes.h                                      the shunts' ids
  src/comm/wire/CommandIds.h                                     the table of command ids
  src/comm/wire/SysExFunction.h                                  the function bytes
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
    "src/comm/wire/SysExFunction.h",
}
ALLOWED_FOLDERS = ("src/emulator/",)
# A number as C++ writes it: decimal or hexadecimal, with or without an unsigned or long suffix (26, 0x1A, 2000u).
SUFFIX = r"(?:[uU](?:ll|LL|l|L)?|(?:ll|LL|l|L)[uU]?)?"
NUMBER = r"(?:0[xX][0-9A-Fa-f]+|\d+)" + SUFFIX + r"(?![\w.])"
NONZERO = r"(?:0[xX]0*[1-9A-Fa-f][0-9A-Fa-f]*|[1-9]\d*)" + SUFFIX + r"(?![\w.])"
NUMBER_IN_TEXT = re.compile(r"(?<![\w.])" + NUMBER)


def value_of(number):
    """The value of a number written as NUMBER matches it."""
    digits = number.rstrip("uUlL")
    return int(digits, 16) if digits[:2] in ("0x", "0X") else int(digits)


def is_bound(operator, number):
    """Whether a comparison checks a width or a sign rather than naming an id: 0, or an order against a power of
    two or one below it from 0x7F up (command <= 0xFFFF, blockId < 0x4000)."""
    value = value_of(number)
    if value == 0:
        return True
    return operator not in ("==", "!=") and value >= 0x7F and (value & (value + 1) == 0 or value & (value - 1) == 0)


def values_in(text):
    return [value_of(match.group(0)) for match in NUMBER_IN_TEXT.finditer(text)]


# The web clients' status codes are HTTP's.
WEB_FOLDERS = ("src/net/", "src/online/", "src/onlineui/", "src/t3k/", "src/t3kview/", "src/t3b/")

BLOCK_TYPE = r"\b\w*[Bb]lock_?[Tt]ype\w*(?:\(\))?"
BLOCK_TYPE_COMPARED = re.compile(BLOCK_TYPE + r"\s*(==|!=|<=|>=|<|>)\s*(" + NUMBER + ")")
BLOCK_TYPE_TERNARY = re.compile(BLOCK_TYPE + r"\s*(?<![=!<>])=(?!=)[^;]*\?\s*[^;:]*?(?<![\w.])(" + NONZERO + ")")
BLOCK_TYPE_TERNARY_ELSE = re.compile(BLOCK_TYPE + r"\s*(?<![=!<>])=(?!=)[^;]*\?[^;]*:\s*(" + NONZERO + r")\s*;")
STATUS_COMPARED = re.compile(
    r"(?<![\w.>])(?:\w+(?:\.|->))*(?:m_)?(?:(?:status|statusCode|GetStatus\(\))\s*(?:==|!=|<=|>=|<|>)|code\s*(?:==|!=))"
    r"\s*(" + NONZERO + ")"
)
# A command id held by a record or a variable: commandId, command, cmd, GetCommandId(); the application's
# commandID of JUCE is left to the application-command forms.
# A plain command or cmd is compared for equality only: a bound on it is a count's (a scene's MIDI commands).
COMMAND_HOLDER = r"(?<![\w.>])(?:\w+(?:\.|->))*(?:commandId|command|cmd|GetCommandId\(\))"
COMMAND_COMPARED = re.compile(
    r"(?<![\w.>])(?:\w+(?:\.|->))*(?:(?:commandId|GetCommandId\(\))\s*(==|!=|<=|>=|<|>)|(?:command|cmd)\s*(==|!=))"
    r"\s*(" + NUMBER + ")"
)
COMMAND_COMPARED_REVERSED = re.compile(r"(?<![\w.])(" + NONZERO + r")\s*(?:==|!=)\s*" + COMMAND_HOLDER.replace("(?<![\\w.>])", "") + r"\b")
COMMAND_CALL = re.compile(
    r"\b(SendFixedCommand|SendCommand|SendRecord|BuildCommand|SameId)\(\s*(?:[^,;()?]*\?\s*)?" + NONZERO
    + r"|\b(SendFixedCommand|SendCommand|SendRecord|BuildCommand)\([^,;()?]*\?[^,;()]*:\s*" + NONZERO + r"\s*,"
)
COMMAND_ID_FOR = re.compile(r"\bCommandIdFor\(")
COMMAND_GIVEN = re.compile(r"\b(?:command|commandId)\s*(?<![=!<>])=(?!=)\s*" + NONZERO + r"\s*;")
ID_ARRAY = re.compile(r"\bconstexpr\b[^=;]*\b(k\w*(?:Effect|Block)\w*Ids?\w*)\s*(?:\[\])?\s*=\s*\{([^}]*)\}")
TRACKED_STATUS = re.compile(r"\bEdgeOfStatus\([^;]*\{\s*" + NUMBER)
SWITCH = re.compile(r"\bswitch\s*\((.*)\)\s*\{?\s*$")
CASE_NUMBER = re.compile(r"\bcase\s+(" + NUMBER + r")\s*:")
LOCAL_CONSTANT = re.compile(
    r"\bconstexpr\s+[\w:]+\s+(k\w*BlockType\w*|kStatus\w*|k\w*Effect\w*|k\w*BlockId\w*|kCommand\w*|k\w*Command)"
    r"\s*=\s*(" + NUMBER + r")\s*;"
)
LOCAL_ID_CONSTANT = re.compile(r"\bconstexpr\s+[\w:]+\s+(k\w*Id)\s*=\s*(" + NONZERO + r")\s*;")
# Ids of other kinds than effects, which share the effects' small numbers.
OTHER_ID_KIND = re.compile(r"(Param|Text|Unit|Step|Item|Bank|App|Setlist)Id$")
EFFECT_ID = r"\b\w*[Ee]ffect_?[Ii][Dd]\w*(?:\(\))?"
EFFECT_ID_COMPARED = re.compile(EFFECT_ID + r"\s*(==|!=|<=|>=|<|>)\s*(" + NONZERO + ")")
EFFECT_ID_RANGE = re.compile(r"\b\w*Range\(\s*" + EFFECT_ID + r"\s*,\s*(?:(" + NUMBER + r")|[^,()]+,\s*(" + NUMBER + r")\s*\))")
COUNT_OR_LIMIT = re.compile(r"(Count|Limit|Period|Size|OutOfRange|Param)$")


def app_command_numbers():
    """The numbers the application's command ids name, read from their one table."""
    text = (ROOT / "src/app/AppCommandIds.h").read_text(encoding="utf-8")
    return {int(number) for number in re.findall(r"constexpr\s+int\s+k\w+\s*=\s*(\d+)\s*;", text)}


def model_byte_numbers():
    """The model bytes the frame's vocabulary names: the Kestrel's and the probe's. The scanner's wildcards (254,
    255) are never sent and share their numbers with markers and bounds of a byte."""
    text = (ROOT / "src/comm/wire/SysExFunction.h").read_text(encoding="utf-8")
    return {value_of(number) for number in re.findall(r"\bMODEL_(?!SCAN_)\w+\s*=\s*(\w+)\s*;", text)}


def function_code_numbers():
    """The function bytes the frame's vocabulary names, read from its one enum."""
    text = (ROOT / "src/comm/wire/SysExFunction.h").read_text(encoding="utf-8")
    return {int(number, 16) for number in re.findall(r"\bFN_\w+\s*=\s*0[xX]([0-9A-Fa-f]+)\s*,", text)}


APP_COMMANDS = app_command_numbers()


def effect_id_numbers():
    """The numbers the device's effect ids are named by: the generated ids and the first shunt's."""
    numbers = set()
    for name in ("src/comm/wire/BlockTypeIds.h", "src/effects/EffectTypes.h"):
        text = (ROOT / name).read_text(encoding="utf-8")
        numbers |= {int(n) for n in re.findall(r"constexpr[^=;]*\bk\w*(?:EffectId|ShuntId)\w*\s*=\s*(\d+)\s*;", text)}
    return numbers


EFFECT_IDS = effect_id_numbers()
FUNCTION_CODES = function_code_numbers()
MODEL_BYTES = model_byte_numbers()
COMMAND_VARIABLE = r"(?<![\w.>])(?:\w+(?:\.|->))*(?:id|Id|ID|commandId|commandID|command|cmd|itemId|menuId|result)"
APP_COMMAND_FORMS = (
    ("compared with a command id", re.compile(COMMAND_VARIABLE + r"\s*(?:==|!=|<=|>=|<|>)\s*(" + NUMBER + ")")),
    ("as an offset from a command id", re.compile(COMMAND_VARIABLE + r"\s*[-+]\s*(" + NUMBER + ")")),
    ("joined to a command id", re.compile(r"\|\s*(" + NUMBER + ")")),
    ("as a bound of InRange", re.compile(r"\bInRange\(\s*[^,()]+,\s*(" + NUMBER + ")")),
    ("as a bound of InRange", re.compile(r"\bInRange\(\s*[^,()]+,[^,()]+,\s*(" + NUMBER + r")\s*\)")),
    ("in an IsAnyOf list", re.compile(r"\bIsAnyOf\(\s*[^,()]+,\s*\{([^}]*)\}")),
    ("as the first item of a table row", re.compile(r"\{\s*(" + NUMBER + r")\s*,\s*(?:['\"]|[A-Za-z_])")),
    ("as the number of a named row", re.compile(r"\{\s*\"[^\"]*\"\s*,\s*(" + NUMBER + r")\s*\}")),
    ("as a bound of a range pair", re.compile(r"\{\s*(" + NUMBER + r")\s*,\s*(" + NUMBER + r")\s*\}")),
    ("given to a command's runner", re.compile(r"\b(?:\w*[Cc]ommand|invokeDirectly)\(\s*(" + NUMBER + ")")),
)
# The function byte of a message: a variable or accessor named so, or byte 5 of the raw data. A function byte
# written in hexadecimal where the frame's vocabulary names it is found; so is any number compared with byte 5.
FUNCTION_HOLDER = r"(?:\b(?:\w+(?:\.|->))*(?:function|\w*Function\(\)|f|r)|(?:\bbytes|\bdata|\)|\w*Bytes\([^()]*\))\[5\])"
FUNCTION_COMPARED = re.compile(FUNCTION_HOLDER + r"\s*(?:==|!=|<=|>=|<|>)\s*(0[xX][0-9A-Fa-f]+" + SUFFIX + r"(?![\w.]))")
BYTE_FIVE_COMPARED = re.compile(r"(?:\bbytes|\bdata|\)|\w*Bytes\([^()]*\))\[5\]\s*(?:==|!=)\s*(" + NUMBER + ")")
FUNCTION_LIST = re.compile(r"\bOneOf\(\s*[^,()]+,\s*\{([^}]*)\}")
FUNCTION_ARGUMENT = re.compile(r"\b(?:BuildSysExMessage|AppendSysExMessage)\(\s*[^,()]+,\s*(" + NUMBER + ")")
# An array of commands, on one line or several: const int kCommandsOutsideMenus[] = { 2000, 2001, ... };
COMMAND_ARRAY = re.compile(r"\b(k\w*Command\w*)\s*\[[^\]]*\]\s*=\s*\{")
# A model byte held by a model, modelId, modelByte, deviceModel, sourceModel... or GetModelId(); compared for
# equality only, as the order of models (model >= 16 && model <= 18) is the generation's ranges, not one model. A
# line that also compares the model with a model the vocabulary does not name (model == 16 || model == 17) lists a
# set of the generation's models, and is left to be named with them.
MODEL_HOLDER = r"(?<![\w.>])(?:\w+(?:\.|->))*(?:m_)?(?:\w*[Mm]odel(?:Id|Byte)?|GetModelId\(\))"
MODEL_COMPARED = re.compile(MODEL_HOLDER + r"\s*(?:==|!=)\s*(" + NUMBER + ")")
LOCAL_MODEL_CONSTANT = re.compile(r"\bconstexpr\s+[\w:]+\s+(k\w*Model)\s*=\s*(" + NUMBER + r")\s*;")
LOCAL_FUNCTION_CONSTANT = re.compile(r"\bconstexpr\s+[\w:]+\s+(k\w*Function)\s*=\s*(0[xX][0-9A-Fa-f]+)\s*;")
SWITCH_SUBJECTS = (
    ("a block type", re.compile(r"[Bb]lock_?[Tt]ype")),
    ("an effect id", re.compile(r"[Ee]ffect_?[Ii][Dd]")),
    ("a status", re.compile(r"[Ss]tatus")),
    ("a command id", re.compile(r"[Cc]ommand")),
    ("an application command id", re.compile(r"\bid\b|\bID\b")),
    ("a function byte", re.compile(r"^\s*(?:f|r|function|\w*Function\(\))\s*$")),
)


def case_is_bare(kind, written):
    """Whether a case label of this number gives the switch's subject as a number where a name exists.

    Over a plain id only the application's command ids (1000 and up) are looked for; over a function, only the
    function codes the frame names, written in hexadecimal as function bytes are (a foot switch's function is a
    small decimal number)."""
    number = value_of(written)
    if kind == "an application command id":
        return number >= 1000
    if kind == "a function byte":
        return written[:2] in ("0x", "0X") and number in FUNCTION_CODES
    return True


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
        kind = stack[-1][0] if stack else None
        if kind and any(case_is_bare(kind, m.group(1)) for m in CASE_NUMBER.finditer(line)):
            findings.append((number, f"a case label that gives {kind} as a number"))
    return findings


def line_findings(line, web=False):
    code = strip_comment(line)
    found = []
    for match in BLOCK_TYPE_COMPARED.finditer(code):
        if value_of(match.group(2)) == 0 and match.group(1) in ("<", ">="):
            continue
        found.append("a block type compared with a number")
    if BLOCK_TYPE_TERNARY.search(code) or BLOCK_TYPE_TERNARY_ELSE.search(code):
        found.append("a block type given as a number")
    if not web and STATUS_COMPARED.search(code):
        found.append("a status code compared with a number")
    if COMMAND_ID_FOR.search(code):
        found.append("a command id through CommandIdFor; use the CommandIdByModel of CommandIds.h")
    match = ID_ARRAY.search(code)
    if match and not COUNT_OR_LIMIT.search(match.group(1)) and any(values_in(match.group(2))):
        found.append(f"a number among the ids of {match.group(1)}")
    if any(not is_bound(match.group(1) or match.group(2), match.group(3)) for match in COMMAND_COMPARED.finditer(code)):
        found.append("a command id compared with a number")
    elif COMMAND_COMPARED_REVERSED.search(code):
        found.append("a command id compared with a number")
    if COMMAND_CALL.search(code) or COMMAND_GIVEN.search(code):
        found.append("a command id as a number")
    if TRACKED_STATUS.search(code):
        found.append("a status code as a number")
    match = LOCAL_CONSTANT.search(code)
    if match and not COUNT_OR_LIMIT.search(match.group(1)):
        found.append(f"a local number for {match.group(1)}")
    match = LOCAL_ID_CONSTANT.search(code)
    if match and value_of(match.group(2)) in EFFECT_IDS and not OTHER_ID_KIND.search(match.group(1)):
        found.append(f"a local number for the effect id {match.group(1)}")
    if any(not is_bound(match.group(1), match.group(2)) for match in EFFECT_ID_COMPARED.finditer(code)):
        found.append("an effect id compared with a number")
    if EFFECT_ID_RANGE.search(code):
        found.append("an effect id range given by numbers")
    for form, pattern in APP_COMMAND_FORMS:
        for match in pattern.finditer(code):
            numbers = [number for group in match.groups() for number in values_in(group)]
            if any(number >= 1000 and number in APP_COMMANDS for number in numbers):
                found.append(f"an application command id {form}")
                break
    if any(value_of(match.group(1)) in FUNCTION_CODES for match in FUNCTION_COMPARED.finditer(code)):
        found.append("a function byte compared with a number")
    if BYTE_FIVE_COMPARED.search(code) and not FUNCTION_COMPARED.search(code):
        found.append("a function byte compared with a number")
    match = FUNCTION_LIST.search(code)
    if match and any(number in FUNCTION_CODES for number in values_in(match.group(1))):
        found.append("a function byte as a number in a list")
    match = FUNCTION_ARGUMENT.search(code)
    if match and value_of(match.group(1)) in FUNCTION_CODES:
        found.append("a function byte passed as a number")
    models = [value_of(match.group(1)) for match in MODEL_COMPARED.finditer(code)]
    if models and all(model in MODEL_BYTES for model in models):
        found.append("a model byte compared with a number")
    match = LOCAL_MODEL_CONSTANT.search(code)
    if match and value_of(match.group(2)) in MODEL_BYTES:
        found.append(f"a local number for the model byte {match.group(1)}")
    match = LOCAL_FUNCTION_CONSTANT.search(code)
    if match and value_of(match.group(2)) in FUNCTION_CODES:
        found.append(f"a local number for the function byte {match.group(1)}")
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
    "if ((commandId >= 9 && commandId <= 16) || commandId == 82)",
    "else if (!InRange(effectId, 37, 209))",
    "juce::ApplicationCommandTarget::InvocationInfo info((juce::CommandID)((effectId << 16) | 2000u));",
    "constexpr juce::uint64 kGroupedBlockTypes = 0x18C001EEF7FFFFC8ull;",
    "if (record.commandId == 0x58)",
    "if (f == 0x61 && ParseSystemDumpHeader(message, size))",
    "if (f == 0 || f > 0x7C)",
    "else if (function == 0x5A || function == 0x7A)",
    "if (transaction == nullptr || transaction->GetRequestFunction() != 0x01)",
    "    || reply.getRawData()[0] != 0xF0 || reply.getRawData()[5] != 1)",
    "block.getSize() > 5 && bytes[5] == 0x7D;",
    "const bool lumen = Bytes(block)[5] == 0x5A;",
    "if (!OneOf(r, { 0x01, 0x12, 0x2B }))",
    "constexpr juce::uint8 kPresetHeaderFunction = 0x77;",
    "comm::BuildSysExMessage(upload, 0x77, header, 4, 16);",
    "    { \"btnTuner\", 1301 },       { \"btnSave\", 1118 },     { \"btnControllers\", 2404 },",
    "        case kestrel::kBlockTypeCabinet: out.typeParamId = model == 16 && firmware.major >= 22 ? s : kNone; break;",
    "    return firmware.model != 16 || (firmware.major & ~0x40u) < kFirmwareWithoutUser2",
    "            Identity().deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize && GetModelId() == 16;",
    "constexpr int kKestrelModel = 16;",
    "        return RunCommand(1109 + scene);",
    "        m_links.performCommand(1206);",
)
PLANTED_SWITCHES = (
    ("switch (commandId)", "case 88: break;"),
    ("switch (id)", "case 1200: return true;"),
    ("switch (info.commandID)", "case 2000: break;"),
    ("switch (status)", "case 24: break;"),
    ("switch (blockType)", "case 37: break;"),
    ("switch (state.editorEffectId)", "case 201: return \"btnPerform\";"),
    ("switch (f)", "case 0x67:"),
    ("switch (record.commandId)", "case 0x58: OnCommandReply88(record.arg1, record.arg3); break;"),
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
    "        return RunCommand(app::cmd::kChooseScene1 + scene);",
    "SendFixedCommand(kCommandIds::kSetValue, 1109, 0);",
    "constexpr int kDefaultWidth = 1200;",
    "{ 1080, 12 },  { 1188, 12 },",
    "if (index >= 1024 && index < 2048)",
    "jassert(command <= 0xFFFF);",
    "if (command < 1 || command > kSceneMidiCommands)",
    "if (effectId > 0xFFFF || !m_to.presetState.GetBlockChannel((juce::uint16) effectId, channel))",
    "jassert(blockId < 0x4000);",
    "if (category == 4 && function == 3)",
    "if (!HasValidChecksum(frame.Data(), frame.Size()) && !OneOf(f, { 0x0D, 0x0E, 0x10 }))",
    "constexpr juce::uint8 kClearCabFunction = 0x1B;",
    "constexpr size_t kFunctionByte = 5;",
    "constexpr juce::uint32 kIdTextEndMarker = 0xFFFFFFFFu;",
    "m_links.performCommand((id << 16) | kInsertLibraryBlockCommand);",
    "    { \"editTempo\", 12 },",
    "const int perItem = (currentModel >= 16 && currentModel <= 18) ? 10 : 66;",
    "if (m_sourceModel == 6 || m_sourceModel == 7)",
    "return model == 16 || model == 17 || model == 18;",
    "static constexpr juce::uint8 kNoModel = 254;",
    "constexpr int kLastModel = 255;",
)


def array_findings(lines):
    """(line number, message) of arrays of commands that hold an application command id as a number; an array may
    run over several lines, and is reported on its first."""
    findings = []
    for number, raw in enumerate(lines, 1):
        match = COMMAND_ARRAY.search(strip_comment(raw))
        if not match:
            continue
        items = strip_comment(raw)[match.end():]
        for following in lines[number:]:
            if "}" in items:
                break
            items += " " + strip_comment(following)
        if any(value >= 1000 and value in APP_COMMANDS for value in values_in(items.split("}", 1)[0])):
            findings.append((number, f"an application command id as a number among {match.group(1)}"))
    return findings


def file_problems(name, text):
    """The findings of one source file, "name:line: message" each."""
    lines = text.split("\n")
    web = name.startswith(WEB_FOLDERS)
    problems = []
    for number, line in enumerate(lines, 1):
        problems += [f"{name}:{number}: {message}" for message in line_findings(line, web)]
    problems += [f"{name}:{number}: {message}" for number, message in array_findings(lines)]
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
    outside = ["const int kCommandsOutsideMenus[] = { kInsertBlock, kMoveBlock,", "    1218, 1219, 1117 };"]
    if not array_findings(outside):
        failures.append("not found: an application command id on the second line of " + outside[0])
    if array_findings(["constexpr int kSceneMidiCommands[] = { 1, 2, 3 };"]):
        failures.append("found: small numbers in an array of commands")
    if switch_findings(["    switch (function)", "    {", "        case 1: SetValueList(rows, 0, BankList(context)); break;", "    }"]):
        failures.append("found: a foot switch's function in a switch over a function")
    failures += planted_file_failures()
    return failures


def check_fixture(path):
    """Reports what the checker finds in path, read as a new source under src/; fails unless exactly the lines
    marked "// planted" are found."""
    text = path.read_text(encoding="utf-8")
    problems = file_problems(f"src/planted/{path.name}", text)
    for problem in problems:
        print(f"check-vocabulary fixture: {problem}")
    found = {int(problem.split(":")[1]) for problem in problems}
    marked = {number for number, line in enumerate(text.split("\n"), 1) if "// planted" in line}
    failures = [f"planted but not found: line {number}" for number in sorted(marked - found)]
    failures += [f"found but not planted: line {number}" for number in sorted(found - marked)]
    for failure in failures:
        print(f"check-vocabulary fixture: {failure}", file=sys.stderr)
    if not failures:
        print(f"check-vocabulary fixture: the gate fails on each of the {len(marked)} planted lines of {path.name}")
    return 1 if failures else 0


def main():
    if "--self-test" in sys.argv[1:]:
        failures = self_test()
        for failure in failures:
            print(f"check-vocabulary self-test: {failure}", file=sys.stderr)
        if not failures:
            print(f"check-vocabulary self-test: {len(PLANTED) + len(PLANTED_SWITCHES)} planted forms found, "
                  f"{len(LEFT_ALONE) + 4} left alone")
        return 1 if failures else 0
    if "--fixture" in sys.argv[1:]:
        return check_fixture(Path(sys.argv[sys.argv.index("--fixture") + 1]))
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
