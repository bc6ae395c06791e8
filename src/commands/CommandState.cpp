#include "commands/CommandState.h"
#include "effects/EffectTypes.h"
#include "comm/wire/BlockTypeIds.h"
#include "commands/CommandArithmetic.h"

namespace commands
{
namespace
{

bool IsAnyOf(int id, std::initializer_list<int> ids)
{
    for (auto candidate : ids)
        if (candidate == id)
            return true;
    return false;
}

bool PasteAllowed(int clipboardType, const CommandSnapshot& s, bool controllersInEditor, bool otherwise)
{
    if (clipboardType == 0)
        return false;
    if (clipboardType == kestrel::kBlockTypeControllers)
        return s.block.blockType == kestrel::kBlockTypeControllers || controllersInEditor;
    return otherwise;
}

bool ManagerBrowserCommand(int id)
{
    return InRange(id, 2200, 2212) || InRange(id, 2215, 2216) || InRange(id, 2217, 2222) || InRange(id, 2224, 2234)
           || InRange(id, 2497, 2508);
}

bool AllowedOffline(int id)
{
    return IsAnyOf(id, { 1316, 1400, 1401, 1402, 1900, 2548, 2549, 2551 }) || InRange(id, 2300, 2303);
}
}

CommandState OwnCommandState(int id, const CommandSnapshot& s)
{
    const auto& block = s.block;
    const bool controllersInEditor = s.editorEffectId == kestrel::kEffectIdControllers;
    const bool shunt = effects::IsNamedShuntId(block.effectId);
    const bool hasBlock = block.effectId != 0;
    const bool perform = s.performancePanelShown;
    const bool cell = s.selectedCell.has_value();
    const auto& manager = s.manager;
    const bool shown = s.managerShown;

    if (InRange(id, 1109, 1116))
        return { true, s.currentScene == id - 1109 };
    if (InRange(id, 2408, 2411))
    {
        const bool enabled = hasBlock && block.channelCount >= id - 2408 + 1;
        return { enabled, enabled && block.channel == id - 2408 };
    }
    if (InRange(id, 2414, 2448))
    {
        const auto channels = ChannelCopyChannels(id);
        return { channels && hasBlock && !shunt && channels->first < block.channelCount
                     && channels->second < block.channelCount,
                 false };
    }
    if (InRange(id, 2217, 2220) || InRange(id, 2497, 2508))
    {
        const int index = id <= 2220 ? id - 2217 : id - 2497 + 4;
        return { shown, manager.scratchpadIndex == index };
    }

    switch (id)
    {
        case 1200: return { hasBlock && !shunt && !controllersInEditor && !perform, false };
        case 1201:
        case 1208: return { (hasBlock || controllersInEditor) && !shunt && !perform, false };
        case 1202: return { PasteAllowed(s.blockClipboardType, s, controllersInEditor, cell), false };
        case 1203:
            return { hasBlock && block.effectId != kestrel::kEffectIdControllers && !controllersInEditor && !perform,
                     false };
        case 1205:
            return { cell && !perform && block.effectId != kestrel::kEffectIdControllers
                         && s.selectedCellHasConnections,
                     false };
        case 1206:
        case 1214:
        case 1215:
            return { !shunt && !perform && hasBlock && IsEffectIdOfModel16B(block.effectId, s.deviceModel), false };
        case 1207: return { hasBlock && block.channelCount >= 2, false };
        case 1209: return { cell && block.effectId != kestrel::kEffectIdControllers, false };
        case 1210: return { cell && !perform && s.selectedCell->row != 0, false };
        case 1211: return { cell && !perform && s.selectedCell->row != 5, false };
        case 1212: return { cell && !perform && s.selectedCell->column != 0, false };
        case 1213: return { cell && !perform && s.selectedCell->column != 13, false };
        case 1404: return { true, s.paused };
        case 1700: return { !shunt && (controllersInEditor || perform || hasBlock), false };
        case 1701:
        case 1702:
        case 1703: return { s.editorHasLibraryBlock, false };
        case 1901: return { s.snapshotCount > 0, false };
        case 2000:
        case 2002:
        case 2004: return { cell, false };
        case 2412:
        case 2494: return { hasBlock && block.channelCount >= 5, false };
        case 2413:
        case 2495: return { hasBlock && block.channelCount >= 6, false };
        case 2489: return { s.currentScene != 7, false };
        case 2510:
            return { PasteAllowed(s.channelClipboardType, s, controllersInEditor,
                                  s.channelClipboardType == block.blockType),
                     false };
        case 2511: return { hasBlock && !shunt, false };
        case 2542: return { s.canUndo, false };
        case 2543: return { s.canRedo, false };
        case 2550: return { cell && s.editorBlockType == kestrel::kBlockTypeAmplifier, false };
        case 2200:
        case 2201:
        case 2202:
        case 2204:
        case 2205:
        case 2206:
        case 2210:
        case 2216: return { shown, false };
        case 2203: return { shown && manager.browserItemCount > 0, false };
        case 2207:
        case 2208:
        case 2209:
        case 2215: return { shown && manager.selectedBrowserItems > 0, false };
        case 2224: return { shown && manager.selectedBrowserItems == 1, false };
        case 2211: return { shown, manager.showsOnlyFavorites };
        case 2212: return { shown && manager.autoAuditionEnabled, manager.autoAudition };
        case 2221: return { shown, manager.sortOrder == 1 && manager.sortStillValid };
        case 2222: return { shown, manager.sortOrder == 2 && manager.sortStillValid };
        case 2230: return { shown, manager.sortOrder == 3 && manager.sortStillValid };
        case 2231: return { shown, manager.sortOrder == 4 && manager.sortStillValid };
        case 2225:
        case 2226:
        case 2227: return { shown, s.irProcessingMode == id - 2224 };
        case 2228:
        case 2229: return { shown, s.irOutputFormat == id - 2227 };
        case 2232:
        case 2233:
        case 2234: return { shown, s.wavImportFormat == id - 2231 };
        default: break;
    }
    if (InRange(id, 1603, 1610))
        return { s.currentScene != id - 1603, false };
    if (InRange(id, 2480, 2487))
        return { s.currentScene != id - 2480, false };
    if (InRange(id, 2490, 2493))
        return { hasBlock && block.channelCount >= id - 2489, false };
    return { true, false };
}

CommandState EvaluateCommandState(int id, const CommandSnapshot& s, bool available)
{
    const auto own = OwnCommandState(id, s);
    bool active = false;
    if (!s.deviceIdle)
        active = id == 1404 && own.active;
    else if (s.paused)
        active = IsAnyOf(id, { 1401, 1402, 1404 });
    else if (!s.connected)
        active = AllowedOffline(id);
    else if (!s.dialogShown)
        active = own.active;
    else if (ManagerBrowserCommand(id))
        active = s.managerShown && own.active;
    else if (InRange(id, 2516, 2535) || id == 2542 || id == 2543)
        active = own.active;
    else
        active = IsAnyOf(id, { 2537, 2551, 1314, 1315, 1400, 1401, 1402, 1404 }) || InRange(id, 1301, 1306);
    return { active && available, own.ticked };
}
}
