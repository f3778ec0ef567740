// What floats over the world: properties, the context menu, damage, the quest arrow and names.
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

/// The windows that the server can close, by its numbers for them.
enum class ClosableWindow : std::uint32_t {
    Paperdoll = 1,
    Status,
    Journal,
    Skills,
    Spellbook,
    Options,
    Radar,
    Profile,
    Party,
    Chat,
    Shop,
    Container,
};

class HudUi : public Singleton<HudUi> {
public:
    virtual ~HudUi() = default;

    /// `ItemProps::shown`, its list or the display mode has changed.
    virtual void OnItemPropsChanged() = 0;
    /// Replaces an earlier one of that object. `details` may be empty, and both lines may hold colour codes.
    virtual void ShowEquipmentInfo(Serial object, std::u16string_view title, std::u16string_view details) = 0;

    /// Shows the short form of what `ContextMenu` holds, in place of an open menu.
    virtual void OpenContextMenuFromServer() = 0;
    virtual void CloseContextMenu() = 0;

    virtual void ShowDamage(Serial mobile, int amount, HueId hue) = 0;
    virtual void SetQuestArrow(TilePoint tile, bool active) = 0;
    /// The answer to a name request.
    virtual void OnObjectNamed(Serial object, std::string_view name) = 0;
    /// With `owner` 0, every window of the kind. An unknown kind closes nothing.
    virtual void CloseWindows(ClosableWindow kind, Serial owner) = 0;
};

/// A program in which a text field can ask the server for the name of a target and wait for the answer. A program
/// without such a field owns none.
class NameAnswerUi : public Singleton<NameAnswerUi> {
public:
    virtual ~NameAnswerUi() = default;

    /// The field that asked for a name is not to get the next answer.
    virtual void StopAwaitingName() = 0;
};
